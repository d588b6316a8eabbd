// Whole third-generation files with an extension block. The block may be anything: the
// season before it must open as an older reader would see it, and the rules, the history
// and the records of a newer program that are accepted must survive a save and a second
// reading, and any cut of the block it saved must be said.
#include "model/championship_file.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using namespace scorivel;

namespace {

// 107 + 23T + 34DS + 11D bytes, or 0 when the header is not there.
std::size_t contentSize(std::string_view bytes)
{
    if (bytes.size() < 107 || bytes.substr(0, 4) != std::string_view("\x03vr3", 4))
        return 0;
    const std::size_t teams = static_cast<unsigned char>(bytes[85]);
    const std::size_t matchdays = static_cast<unsigned char>(bytes[86]);
    return 107 + 23 * teams + 34 * matchdays * (teams / 2) + 11 * matchdays;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    static Championship c;
    resetChampionship(c, ChampionshipSettings{});
    std::string notice;
    if (decodeChampionship(bytes, c, nullptr, &notice) != DecodeStatus::Ok)
        return 0;

    const std::size_t content = contentSize(bytes);
    if (content != 0 && content <= bytes.size()) {
        static Championship older;
        resetChampionship(older, ChampionshipSettings{});
        if (decodeChampionship(bytes.substr(0, content), older) != DecodeStatus::Ok)
            __builtin_trap();
        Championship plain = c;
        plain.rules = {};
        plain.history.clear();
        plain.unknownExtensionRecords.clear();
        if (encodeChampionship(plain) != encodeChampionship(older))
            __builtin_trap(); // the block cost part of the season
    }

    const std::string saved = encodeChampionship(c);
    static Championship again;
    resetChampionship(again, ChampionshipSettings{});
    std::string secondNotice;
    if (decodeChampionship(saved, again, nullptr, &secondNotice) != DecodeStatus::Ok ||
        !(again.rules == c.rules) || !(again.history == c.history) ||
        again.unknownExtensionRecords != c.unknownExtensionRecords || !secondNotice.empty() ||
        encodeChampionship(again) != saved)
        __builtin_trap();

    // A block this version wrote, cut anywhere after its first byte, never reads as whole.
    const std::size_t savedContent = contentSize(saved);
    if (savedContent != 0 && saved.size() > savedContent + 1) {
        const std::size_t span = saved.size() - savedContent - 1;
        for (std::size_t k = 0; k < 4; ++k) {
            const std::size_t cut = savedContent + 1 + (size * 7919 + k * 104729) % span;
            std::string cutNotice;
            if (decodeChampionship(std::string_view(saved).substr(0, cut), again, nullptr, &cutNotice) !=
                    DecodeStatus::Ok ||
                cutNotice.empty())
                __builtin_trap();
        }
    }
    return 0;
}
