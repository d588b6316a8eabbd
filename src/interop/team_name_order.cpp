#include "interop/team_name_order.h"

#include "model/text.h"

#include <algorithm>

namespace scorivel {

namespace {

// The base letters of the Windows-1252 letters from 0xC0 to 0xFF, small and capital
// alike; '\0' where the byte stays itself.
constexpr char latinBase[] = "AAAAAAACEEEEIIIIDNOOOOO\0OUUUUYTSAAAAAAACEEEEIIIIDNOOOOO\0OUUUUYTY";

std::string collationKey(std::string_view name)
{
    std::string key;
    key.reserve(name.size());
    for (const char ch : name) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte >= 'a' && byte <= 'z') {
            key += static_cast<char>(byte - 'a' + 'A');
        } else if (byte >= 0xC0) {
            const char base = latinBase[byte - 0xC0];
            if (byte == 0xC6 || byte == 0xE6)
                key += "AE";
            else if (byte == 0xDF)
                key += "SS";
            else
                key += base != '\0' ? base : ch;
        } else if (byte == 0x8A || byte == 0x9A) {
            key += 'S';
        } else if (byte == 0x8C || byte == 0x9C) {
            key += "OE";
        } else if (byte == 0x8E || byte == 0x9E) {
            key += 'Z';
        } else if (byte == 0x9F) {
            key += 'Y';
        } else {
            key += ch;
        }
    }
    return key;
}

int compareBytes(std::string_view a, std::string_view b)
{
    // As unsigned bytes, so that accented letters sort after ASCII.
    const auto n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const auto x = static_cast<unsigned char>(a[i]);
        const auto y = static_cast<unsigned char>(b[i]);
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

} // namespace

bool teamNameBefore(std::string_view a, std::string_view b)
{
    if (const int byKey = compareBytes(collationKey(a), collationKey(b)); byKey != 0)
        return byKey < 0;
    if (const int byFolded = compareBytes(foldName(a), foldName(b)); byFolded != 0)
        return byFolded < 0;
    return compareBytes(a, b) < 0;
}

int insertTeamName(std::vector<std::string>& names, std::string name)
{
    const auto at =
        std::upper_bound(names.begin(), names.end(), name,
                         [](const std::string& x, const std::string& y) { return teamNameBefore(x, y); });
    const auto index = at - names.begin();
    names.insert(at, std::move(name));
    return static_cast<int>(index);
}

} // namespace scorivel
