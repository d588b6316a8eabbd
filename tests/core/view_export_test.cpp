#include "app/export_command.h"
#include "cli_runner.h"
#include "support/failing_sink.h"
#include "test_support.h"

#include "engine/season_import.h"
#include "engine/standings.h"
#include "model/text.h"
#include "support/recording_platform.h"
#include "views/matchday_results.h"
#include "views/view_catalogue.h"
#include "views/view_export.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <memory>

namespace scorivel {
namespace {

const std::string exportsDir = std::string(SCORIVEL_TEST_DATA_DIR) + "/exports";
// The same views in English, each with golden files of its own.
const std::string englishExportsDir = std::string(SCORIVEL_TEST_DATA_DIR) + "/exports-en";

std::vector<std::string> argumentLines(const std::string& path)
{
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (!line.empty())
            lines.push_back(line);
    return lines;
}

// French cases by their folder name, English ones as "en/NAME".
std::vector<std::string> exportCases()
{
    std::vector<std::string> names;
    for (const auto& [dir, prefix] : {std::pair{exportsDir, ""}, std::pair{englishExportsDir, "en/"}})
        for (const auto& entry : std::filesystem::directory_iterator(dir))
            if (std::filesystem::exists(entry.path() / "args.txt"))
                names.push_back(prefix + entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class ExportGolden : public testing::TestWithParam<std::string> {};

// Each case folder holds season.txt, the export arguments after FILE (args.txt, one a
// line) and the bytes expected: imported, exported, compared whole.
TEST_P(ExportGolden, WritesItsExpectedBytes)
{
    const bool english = GetParam().starts_with("en/");
    const std::string folder =
        english ? englishExportsDir + "/" + GetParam().substr(3) : exportsDir + "/" + GetParam();
    test::TempDir dir;
    std::filesystem::copy_file(folder + "/season.txt", dir.file("season.txt"));
    test::writeFileBytes(dir.file("scorivel.ini"), "");
    const test::CliRun imported =
        test::runCli(dir.path(), {"import", dir.file("season.txt"), dir.file("s.vrp")});
    ASSERT_EQ(imported.exitCode, 0) << imported.err;

    std::vector<std::string> args = {"export", dir.file("s.vrp")};
    for (const std::string& arg : argumentLines(folder + "/args.txt"))
        // The hypothetical results are a file of the case.
        args.push_back(args.back() == "--what-if" ? folder + "/" + arg : arg);
    args.insert(args.end(), {"--settings", dir.file("scorivel.ini")});
    if (english)
        args.insert(args.begin(), {"--lang", "en"});
    const test::CliRun exported = test::runCli(dir.path(), args);
    EXPECT_EQ(exported.exitCode, 0) << exported.err;
    EXPECT_EQ(exported.out, test::readFileBytes(folder + "/expected.txt"));
}

INSTANTIATE_TEST_SUITE_P(Cases, ExportGolden, testing::ValuesIn(exportCases()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string name;
                             for (const char ch : info.param)
                                 name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return name;
                         });

std::unique_ptr<Championship> importedSmallSeason()
{
    auto c = std::make_unique<Championship>();
    resetChampionship(*c, ChampionshipSettings{});
    const std::string text = test::readFileBytes(exportsDir + "/standings-overall/season.txt");
    EXPECT_TRUE(readSeasonText(text, *c).ok);
    return c;
}

// The exported view, computed and prepared as the painting would first.
std::string exportOf(Championship& c, ViewId view)
{
    c.currentView = view;
    c.selectedTeam = "Lens";
    c.rangeFirst = 1;
    c.rangeLast = 3;
    recomputeView(c);
    prepareView(c);
    StringSink sink;
    EXPECT_TRUE(exportView(sink, c));
    return sink.data;
}

TEST(ViewExport, AFailedWriteStopsTheBlock)
{
    const auto c = importedSmallSeason();
    for (ViewId view : {ViewId::OverallStandings, ViewId::RangeStandings, ViewId::Defences,
                        ViewId::HomeResults, ViewId::TeamInformation, ViewId::Summary}) {
        const std::string whole = exportOf(*c, view);
        for (std::size_t limit : {std::size_t{0}, std::size_t{1}, whole.size() / 2, whole.size() - 1}) {
            FailingSink sink(limit);
            EXPECT_FALSE(exportView(sink, *c)) << view << " at " << limit;
            EXPECT_EQ(sink.data, whole.substr(0, sink.data.size())) << view;
        }
        FailingSink roomy(whole.size());
        EXPECT_TRUE(exportView(roomy, *c)) << view;
    }
}

TEST(ViewExport, MatchdayBlockStopsAtAFailedWrite)
{
    const auto c = importedSmallSeason();
    StringSink whole;
    ASSERT_TRUE(writeMatchdayResults(whole, *c, 1, championshipGoals(*c)));
    for (std::size_t limit = 0; limit < whole.data.size(); limit += 7) {
        FailingSink sink(limit);
        EXPECT_FALSE(writeMatchdayResults(sink, *c, 1, championshipGoals(*c))) << limit;
    }
}

TEST(ViewExport, NoTeamsGiveTheLinesAroundTheRows)
{
    Championship c;
    resetChampionship(c, ChampionshipSettings{});
    c.currentView = ViewId::RangeStandings;
    c.rangeFirst = c.rangeLast = 1;
    prepareView(c);
    StringSink sink;
    ASSERT_TRUE(exportView(sink, c));
    const std::string heading = w1252("Classement du championnat entre les journées n°1 et n°1");
    EXPECT_EQ(sink.data,
              "\r\n" + centredLine(heading) +
                  "\r\n\r\n\r\n      Equipes         Points    J      G      N      P    Pour  Contre  "
                  "Diff\r\n\r\n\r\n" +
                  centredLine(w1252("0 buts ont été marqués au total.")) + "\r\n\r\n");

    c.currentView = ViewId::AwayResults;
    prepareView(c);
    StringSink results;
    ASSERT_TRUE(exportView(results, c));
    EXPECT_NE(results.data.find("          0      0      0      0      0        0        0       +0\r\n"),
              std::string::npos)
        << results.data;
}

TEST(ViewExport, TeamResultsKeepEveryMatchBeyondTwentyOne)
{
    // Lens at home on all 42 matchdays: every match is kept, not only 21.
    Championship c;
    resetChampionship(c, ChampionshipSettings{});
    c.teamCount = 2;
    c.teams[1].name = "Lens";
    c.teams[2].name = "Metz";
    c.matchdayCount = maxMatchdays;
    for (int d = 1; d <= maxMatchdays; ++d) {
        c.slotTeams[d][1][1] = "Lens";
        c.slotTeams[d][1][2] = "Metz";
        c.slotGoals[d][1][1] = 1;
        c.slotGoals[d][1][2] = 0;
    }
    c.currentView = ViewId::HomeResults;
    c.selectedTeam = "Lens";
    prepareView(c);
    StringSink sink;
    ASSERT_TRUE(exportView(sink, c));
    EXPECT_NE(sink.data.find("Lens-Metz 1-0                           42e journ"), std::string::npos);
    EXPECT_NE(sink.data.find("          126     42     42      0      0       42        0      +42\r\n"),
              std::string::npos)
        << sink.data;
}

TEST(ViewExport, WriteFailureIsReportedWithTheStopIcon)
{
    RecordingPlatform platform;
    reportExportWriteFailure(platform);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, w1252("Le fichier n'a pas pu être écrit sur le disque"));
    EXPECT_EQ(platform.messages[0].caption, "Erreur");
    EXPECT_EQ(platform.messages[0].icon, MessageIcon::Stop);
    EXPECT_EQ(platform.messages[0].buttons, MessageButtons::Ok);
}

TEST(MatchGoals, ForfeitCountsThreeAndUnplayedNothing)
{
    Championship c;
    resetChampionship(c, ChampionshipSettings{});
    const struct {
        int home;
        int away;
        int goals;
    } cases[] = {{2, 1, 3}, {0, 0, 0}, {98, 98, 196}, {100, 0, 3}, {0, 100, 3}, {100, 100, 3}, {255, 4, 0}};
    for (const auto& test : cases) {
        c.slotGoals[1][1][1] = static_cast<std::uint8_t>(test.home);
        c.slotGoals[1][1][2] = static_cast<std::uint8_t>(test.away);
        EXPECT_EQ(matchGoals(c, 1, 1), test.goals) << test.home << "-" << test.away;
    }
}

} // namespace
} // namespace scorivel
