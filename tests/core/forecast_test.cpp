#include "cli_runner.h"
#include "engine/forecast.h"
#include "engine/season_import.h"
#include "engine/standings.h"
#include "model/file_io.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <sstream>

namespace scorivel {
namespace {

std::unique_ptr<Championship> openSeason()
{
    auto c = std::make_unique<Championship>();
    resetChampionship(*c, {});
    const auto text = readWholeFile(std::string(SCORIVEL_TEST_DATA_DIR) + "/exports/outlook-open/season.txt");
    EXPECT_TRUE(readSeasonText(text.bytes, *c).ok);
    return c;
}

TEST(Forecast, TheModelRanksTeamsByTheirGoalsAndShrinksTowardTheAverage)
{
    // A scores three a match, B none; C and D draw 1-1.
    const std::vector<PlayedMatch> played = {{0, 1, 3, 0}, {1, 0, 0, 3}, {2, 3, 1, 1}, {3, 2, 1, 1}};
    const GoalsModel model = fitGoalsModel(4, played);
    EXPECT_GT(model.attack[0], model.attack[2]);
    EXPECT_LT(model.attack[1], model.attack[2]);
    EXPECT_LT(model.defence[0], model.defence[1]);
    // Four matches say little: no strength runs far from 1.
    for (const double a : model.attack)
        EXPECT_TRUE(a > 0.4 && a < 2.5) << a;
    const GoalsModel none = fitGoalsModel(4, {});
    EXPECT_EQ(none.attack, std::vector<double>(4, 1.0));
    EXPECT_GT(none.home, 1.0);
}

TEST(Forecast, SimulatedPlacesStayWithinTheProvedBoundsAndRepeatWithTheSeed)
{
    const auto c = openSeason();
    const Forecast f = forecastSeason(*c, 2000, 7);
    const Forecast again = forecastSeason(*c, 2000, 7);
    const Forecast other = forecastSeason(*c, 2000, 8);
    EXPECT_EQ(f.counts, again.counts);
    EXPECT_NE(f.counts, other.counts);
    for (int t = 1; t <= f.teamCount; ++t) {
        const auto& row = f.counts[static_cast<std::size_t>(t - 1)];
        EXPECT_EQ(std::accumulate(row.begin(), row.end(), 0), 2000);
        for (int p = 1; p <= f.teamCount; ++p)
            if (p < f.outlook.rows[t].bestPosition || p > f.outlook.rows[t].worstPosition) {
                EXPECT_EQ(row[static_cast<std::size_t>(p - 1)], 0) << t << " " << p;
            }
    }
    for (int p = 1; p <= f.teamCount; ++p) {
        int total = 0;
        for (int t = 0; t < f.teamCount; ++t)
            total += f.counts[static_cast<std::size_t>(t)][static_cast<std::size_t>(p - 1)];
        EXPECT_EQ(total, 2000);
    }
}

TEST(Forecast, NoZeroOrHundredWithoutProof)
{
    struct Case {
        int count;
        bool impossible;
        bool certain;
        const char* text;
    };
    for (const Case& k :
         {Case{0, false, false, "<0,1"}, Case{0, true, false, "0"}, Case{1000, false, false, ">99,9"},
          Case{1000, false, true, "100"}, Case{1, false, false, "0,1"}, Case{999, false, false, "99,9"},
          Case{125, false, false, "12,5"}})
        EXPECT_EQ(chanceText(k.count, 1000, k.impossible, k.certain), k.text) << k.count;
}

TEST(Forecast, TheCommandLineExportsTheChances)
{
    test::TempDir dir;
    const std::string vrp = dir.file("s.vrp");
    const std::string ini = dir.file("s.ini");
    test::writeFileBytes(ini, "");
    ASSERT_EQ(test::runCli(
                  dir.path(),
                  {"import", std::string(SCORIVEL_TEST_DATA_DIR) + "/exports/outlook-open/season.txt", vrp})
                  .exitCode,
              0);
    const test::CliRun json = test::runCli(dir.path(), {"chances", vrp, "--format", "json", "--simulations",
                                                        "500", "--seed", "3", "--settings", ini});
    ASSERT_EQ(json.exitCode, 0) << json.err;
    EXPECT_NE(json.out.find("\"simulations\": 500"), std::string::npos);
    // Rennes, last and out of reach of ninth, is 10th in every simulation: proved, so 100 exactly.
    EXPECT_NE(json.out.find("\"equipe\": \"Rennes\", \"places\": [0, 0, 0, 0, 0, 0, 0, 0, 0, 100]"),
              std::string::npos)
        << json.out;
    const test::CliRun same =
        test::runCli(dir.path(), {"export", vrp, "chances", "--format", "json", "--simulations", "500",
                                  "--seed", "3", "--settings", ini});
    EXPECT_EQ(same.out, json.out);
    for (const char* format : {"text", "csv", "html"})
        EXPECT_EQ(test::runCli(dir.path(), {"chances", vrp, "--format", format, "--settings", ini}).exitCode,
                  0);
    EXPECT_EQ(test::runCli(dir.path(), {"chances", vrp, "--simulations", "0", "--settings", ini}).exitCode,
              2);
    EXPECT_EQ(test::runCli(dir.path(), {"trace", vrp, "chances", "--seed", "2", "--settings", ini}).exitCode,
              0);
}

} // namespace
} // namespace scorivel
