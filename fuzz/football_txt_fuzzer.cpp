// The Football.TXT reader on arbitrary bytes, then the build of what it reads.

#include "interop/football_txt.h"
#include "season_import_check.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    scorivel::looksLikeFootballTxt(input);
    scorivel::fuzz::checkImportedSeason(scorivel::readFootballTxt(input));
    return 0;
}
