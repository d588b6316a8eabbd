// One path of the growth tables run a given number of times, for instruction counts:
// tools/callgrind-growth runs it twice with different repetitions and takes the
// difference, so that start-up and set-up drop out.
//
//   scorivel_growth_probe import FORMAT TEAMS REPS   (FORMAT: season footballtxt footballcsv
//                                                    footballdata json)
//   scorivel_growth_probe check MATCHDAYS REPS
//   scorivel_growth_probe progress MATCHDAYS LEVEL REPS

#include "../growth_seasons.h"

#include "engine/season_check.h"
#include "engine/season_import.h"
#include "engine/season_progress.h"
#include "engine/standings.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

using namespace scorivel;
using namespace scorivel::bench;

int usage()
{
    std::fputs("usage: scorivel_growth_probe import FORMAT TEAMS REPS | check MATCHDAYS REPS | "
               "progress MATCHDAYS LEVEL REPS\n",
               stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4)
        return usage();
    const std::string path = argv[1];
    if (path == "import" && argc == 5) {
        int format = -1;
        for (int f = 0; f <= 4; ++f)
            if (std::strcmp(argv[2], growthFormatName(static_cast<GrowthFormat>(f))) == 0)
                format = f;
        if (format < 0)
            return usage();
        const int n = std::atoi(argv[3]);
        const int reps = std::atoi(argv[4]);
        const std::string bytes = seasonInFormat(static_cast<GrowthFormat>(format), n);
        SeasonFileOptions options;
        options.fallbackTitle = "growth";
        const auto c = std::make_unique<Championship>();
        for (int r = 0; r < reps; ++r) {
            resetChampionship(*c, {});
            const SeasonImportResult result = importSeasonFile(bytes, options, *c);
            if (!result.ok) {
                std::fprintf(stderr, "%s\n", result.error.c_str());
                return 1;
            }
        }
        std::printf("%d\n", n * (n - 1));
        return 0;
    }
    if (path == "check" && argc == 4) {
        const auto c = growthSeason(22, std::atoi(argv[2]));
        computeOverallStandings(*c);
        std::size_t problems = 0;
        for (int r = 0; r < std::atoi(argv[3]); ++r)
            problems += checkSeason(*c).problems.size();
        std::printf("%d\n", c->matchdayCount * 11 + static_cast<int>(problems));
        return 0;
    }
    if (path == "progress" && argc == 5) {
        const int matchdays = std::atoi(argv[2]);
        const auto c = std::atoi(argv[3]) != 0 ? levelSeason(matchdays) : growthSeason(22, matchdays);
        if (std::atoi(argv[3]) != 0)
            c->rules = rulesFromPreset(RulesPreset::UefaGroups2021);
        computeOverallStandings(*c);
        int sum = 0;
        for (int r = 0; r < std::atoi(argv[4]); ++r)
            sum += std::make_unique<SeasonProgress>(computeSeasonProgress(*c))->positions[1][1];
        std::printf("%d\n", matchdays + 0 * sum);
        return 0;
    }
    return usage();
}
