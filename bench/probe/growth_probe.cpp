// One path of the growth tables run a given number of times, for instruction counts:
// tools/callgrind-growth runs it twice with different repetitions and takes the
// difference, so that start-up and set-up drop out.
//
//   scorivel_growth_probe import FORMAT TEAMS REPS   (FORMAT: season footballtxt footballcsv
//                                                    footballdata json)
//   scorivel_growth_probe check MATCHDAYS REPS
//   scorivel_growth_probe progress MATCHDAYS LEVEL REPS
//   scorivel_growth_probe export MATCHDAYS REPS      (settings, file, standings, text)

#include "../growth_seasons.h"

#include "engine/season_check.h"
#include "engine/season_import.h"
#include "engine/season_progress.h"
#include "engine/standings.h"
#include "model/championship_file.h"
#include "model/file_io.h"
#include "model/settings.h"
#include "model/text.h"
#include "views/view_catalogue.h"
#include "views/view_export.h"

#include <filesystem>
#include <unistd.h>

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
    if (path == "export" && argc == 4) {
        const int matchdays = std::atoi(argv[2]);
        const auto folder =
            std::filesystem::temp_directory_path() / ("scorivel-probe-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        const std::string settingsPath = (folder / "scorivel.ini").string();
        const std::string seasonPath = (folder / "season.vrp").string();
        saveFileAtomically(
            settingsPath,
            w1252("[points]\nvictoire=3\nnul=1\nd\xC3\xA9"
                  "faite=0\n[options]\nserie=8\n"
                  "[couleur titre]\nr=0\ng=0\nb=255\n[couleur divers]\nr=255\ng=0\nb=0\n"
                  "[couleur selection]\nr=192\ng=192\nb=192\n[couleur equipe favorite]\nr=255\ng=0\nb="
                  "255\n[position]\nminimize=0\nx=120\ny=80\n"));
        {
            const auto season = growthSeason(22, matchdays);
            season->fileName = seasonPath;
            computeOverallStandings(*season);
            saveChampionshipFile(*season);
        }
        const auto c = std::make_unique<Championship>();
        std::size_t bytes = 0;
        for (int r = 0; r < std::atoi(argv[3]); ++r) {
            const SettingsFile settings(settingsPath);
            resetChampionship(*c, readChampionshipSettings(settings, rgb(0, 0, 0)));
            c->fileName = seasonPath;
            loadChampionshipFile(*c);
            chooseView(*c, *findView(ViewId::OverallStandings));
            computeView(*c);
            StringSink out;
            exportView(out, *c);
            bytes += out.data.size();
        }
        std::filesystem::remove_all(folder);
        std::printf("%zu\n", bytes);
        return 0;
    }
    return usage();
}
