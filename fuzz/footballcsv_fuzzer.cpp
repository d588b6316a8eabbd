// The footballcsv layout: arbitrary rows under its header, then the build.

#include "interop/football_csv.h"
#include "season_import_check.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input =
        "Round,Date,Team 1,FT,HT,Team 2\n" + std::string(reinterpret_cast<const char*>(data), size);
    scorivel::fuzz::checkImportedSeason(scorivel::readFootballCsv(input));
    return 0;
}
