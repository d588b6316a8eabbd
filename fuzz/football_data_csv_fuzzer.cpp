// The football-data CSV layout: arbitrary rows under its header, then the build.

#include "interop/football_csv.h"
#include "season_import_check.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input = "Div,Date,Time,HomeTeam,AwayTeam,FTHG,FTAG,FTR\n" +
                              std::string(reinterpret_cast<const char*>(data), size);
    scorivel::fuzz::checkImportedSeason(scorivel::readFootballCsv(input));
    return 0;
}
