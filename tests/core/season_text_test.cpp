#include "cli_runner.h"
#include "test_support.h"

#include "engine/season_import.h"
#include "model/championship_file.h"
#include "model/text.h"
#include "model/translation.h"
#include "season_fixture.h"
#include "support/official_table.h"
#include "views/view_catalogue.h"
#include "views/view_export.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>

namespace scorivel {
namespace {

const std::string seasonsDir = std::string(SCORIVEL_TEST_DATA_DIR) + "/seasons";

using testing::freshRecord;

const std::string header = "title: Essai\npoints: 3 1 0\nteams: Nantes, Lens, Metz, Nîmes\n";

TEST(SeasonText, BuildsTheChampionshipAsTheDialogsWould)
{
    const auto c = freshRecord();
    const SeasonTextResult result =
        readSeasonText(header + "favourite: lens\n# a comment\n\nmatchday 1 03-08-2024\r\nlens-Nantes 2-1\n"
                                "Metz-Nîmes ff1\nmatchday 2\nNantes-Metz\n",
                       *c);
    ASSERT_TRUE(result.ok) << result.errorLine << ": " << result.error;
    EXPECT_TRUE(result.warnings.empty());
    EXPECT_EQ(c->title.str(), "Essai");
    EXPECT_EQ(c->teamCount, 4);
    EXPECT_EQ(c->matchdayCount, 2);
    EXPECT_TRUE(c->hasResults);
    EXPECT_EQ(c->favouriteTeam.str(), "Lens");
    EXPECT_EQ(c->matchdayDates[1].str(), "03-08-2024");
    EXPECT_EQ(c->matchdayDates[2].str(), "");
    EXPECT_EQ(c->slotTeams[1][1][1].str(), "lens");
    EXPECT_EQ(c->slotGoals[1][2][1], forfeitGoals);
    EXPECT_EQ(c->slotGoals[2][1][1], notPlayedGoals);
    // Sorted tallies, as a file saved by the program holds them.
    EXPECT_TRUE(c->overallCurrent);
    EXPECT_FALSE(c->recomputeNeeded);
    EXPECT_EQ(c->matchdaysPlayed, 1);
    // Nîmes won 3-0 by forfeit, Lens 2-1.
    EXPECT_EQ(windows1252ToUtf8(c->teams[1].name.view()), "Nîmes");
    EXPECT_EQ(c->teams[2].name.str(), "Lens");
    EXPECT_EQ(c->teams[2].points, 3);
}

TEST(SeasonText, NamesAreStoredInTheNamesDialogOrder)
{
    const auto c = freshRecord();
    ASSERT_TRUE(
        readSeasonText("title: x\npoints: 2 1 0\nteams: paris, Lens, PARIS FC, Évian, Nantes\n", *c).ok);
    std::vector<std::string> names;
    for (int t = 1; t <= c->teamCount; ++t)
        names.push_back(windows1252ToUtf8(c->teams[t].name.view()));
    // Letter case ignored; accented letters with their base letter.
    EXPECT_EQ(names, (std::vector<std::string>{"Évian", "Lens", "Nantes", "paris", "PARIS FC"}));
    EXPECT_FALSE(c->hasResults);
    EXPECT_EQ(c->winPoints, 2);
}

TEST(SeasonText, TitleKeepsItsLeadingSpacesAfterTheColon)
{
    const auto c = freshRecord();
    ASSERT_TRUE(readSeasonText("title:  d'été  \npoints: 3 1 0\nteams: A, B\n", *c).ok);
    EXPECT_EQ(c->title.str(), w1252(" d'été"));
}

struct ErrorCase {
    std::string text;
    int line;
    const char* reason; // part of the message
};

TEST(SeasonText, ErrorsNameTheLineAndTheReason)
{
    const std::string two = "title: x\npoints: 3 1 0\nteams: Lens, Metz\n";
    const std::string fortyThree = [] {
        std::string text = "title: x\npoints: 3 1 0\nteams: Lens, Metz\n";
        for (int d = 1; d <= 43; ++d)
            text += "matchday " + std::to_string(d) + "\nLens-Metz 1-0\n";
        return text;
    }();
    const ErrorCase cases[] = {
        {header + "matchday 1 x\nLens-Nantes 2-1\nLens-Lille 1-0\n", 6, "pas un match entre deux équipes"},
        {header + "matchday 1 x\nLens-Nantes 2-1\nMetz-Nîmes 99-0\n", 6, "pas un match entre deux équipes"},
        {header + "matchday 1 x\n Lens-Nantes 2-1\n", 5, "pas un match entre deux équipes"},
        {header + "matchday 1\nLens-Nantes 1-0\nMetz-Nîmes 1-0\nLens-Metz 0-0\n", 7, "a plus de 2 matchs"},
        {header + "matchday 1\nLens-Nantes 1-0\nmatchday 3\nLens-Metz 1-0\n", 6,
         "« matchday 2 DATE » attendu"},
        {header + "matchday 1\nmatchday 2\nLens-Metz 1-0\n", 4, "n'a aucun match"},
        {header + "matchday 1\nLens-Nantes 1-0\nmatchday 2\n", 6, "n'a aucun match"},
        {header + "matchday 1 12345678901\nLens-Metz 1-0\n", 4, "la date a plus de 10 caractères"},
        {header + "Lens-Nantes 2-1\n", 4, "ligne non reconnue : title:"},
        {header + "matchday 1\nLens-Nantes 2-1\nteams: A, B\n", 6,
         "teams: doit venir avant la première journée"},
        {header + "matchday 1\nLens-Nantes " + std::string(30, ' ') + "2-1\n", 5, "plus de 40 caractères"},
        {header + "favourite: Lille\nmatchday 1\nLens-Metz 1-0\n", 4,
         "favourite: « Lille » n'est pas une équipe"},
        {"points: 3 1 0\nteams: A, B\nmatchday 1\nA-B 1-0\n", 3, "il manque title:"},
        {"title: x\nteams: A, B\n", 2, "il manque points:"},
        {"title: x\npoints: 3 1 0\n", 2, "il manque teams:"},
        {"title: x\npoints: 3 1 0\n\n# end\n\n", 2, "il manque teams:"}, // the last line that says something
        {"\n\n\n", 0, "le fichier est vide"},
        {"", 0, "le fichier est vide"},
        {"# only a comment\n", 0, "le fichier est vide"},
        {"title: x\npoints: 3 1 0\nteams: Lens, Me\x7Fz\n", 3, "caractère de contrôle"},
        {"title: x\npoints: 3 1 0\nteams: Lens, Me\xC2\x81z\n", 3, "caractère de contrôle"},
        {"title: x\npoints: 3 1 0\nteams: Lens, Me\xC2\x9Fz\n", 3, "caractère de contrôle"},
        {"title: " + std::string(61, 'x') + "\n", 1, "le titre a plus de 60 caractères"},
        {"title: x\npoints: 3 1\n", 2, "trois nombres"},
        {"title: x\npoints: 3 1 100\n", 2, "trois nombres"},
        {"title: x\npoints: 3 1 -1\n", 2, "trois nombres"},
        {"title: x\npoints: 3 1 0\nteams: Lens\n", 3, "de 2 à 22 noms"},
        {"title: x\npoints: 3 1 0\nteams: A,B,C,D,E,F,G,H,I,J,K,L,M,N,O,P,Q,R,S,T,U,V,W\n", 3,
         "de 2 à 22 noms"},
        {"title: x\npoints: 3 1 0\nteams: Lens, , Metz\n", 3, "un nom d'équipe est vide"},
        {"title: x\npoints: 3 1 0\nteams: Lens, Metz, lens\n", 3, "l'équipe « lens » est citée deux fois"},
        {"title: x\npoints: 3 1 0\nteams: Lens, Olympique Marseille\n", 3,
         "« Olympique Marseille » a plus de 15 caractères"},
        {"title: x\ntitle: y\n", 2, "title: donné deux fois"},
        {"title: caf\xe9\n", 1, "hors de Windows-1252"},
        {std::string("title: a\0b\n", 11), 1, "caractère de contrôle"},
        {fortyThree, 88, "plus de 42 journées"},
    };
    for (const ErrorCase& test : cases) {
        const auto c = freshRecord();
        const SeasonTextResult result = readSeasonText(test.text, *c);
        EXPECT_FALSE(result.ok) << test.text;
        EXPECT_EQ(result.errorLine, test.line) << test.text << "\n" << result.error;
        EXPECT_NE(result.error.find(test.reason), std::string::npos) << result.error;
        // Every reason has its English text.
        (void)takeMissingTexts();
        setLanguage("en");
        const auto english = freshRecord();
        const SeasonTextResult translated = readSeasonText(test.text, *english);
        setLanguage(sourceLanguage);
        EXPECT_EQ(takeMissingTexts(), std::vector<std::string>{}) << translated.error;
        EXPECT_NE(translated.error, result.error);
    }
    setLanguage("en");
    const auto english = freshRecord();
    const SeasonTextResult twice =
        readSeasonText("title: x\npoints: 3 1 0\nteams: Lens, Metz, lens\n", *english);
    setLanguage(sourceLanguage);
    EXPECT_EQ(twice.error, "team 'lens' is listed twice");
}

TEST(SeasonText, AByteOrderMarkIsAccepted)
{
    const auto plain = freshRecord();
    ASSERT_TRUE(readSeasonText(header + "matchday 1\nLens-Metz 1-0\n", *plain).ok);
    const auto marked = freshRecord();
    const SeasonTextResult result =
        readSeasonText("\xEF\xBB\xBF" + header + "matchday 1\nLens-Metz 1-0\n", *marked);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(encodeChampionship(*marked), encodeChampionship(*plain));
    // Only at the start: elsewhere it is a character outside Windows-1252.
    const auto inside = freshRecord();
    EXPECT_FALSE(readSeasonText(header + "\xEF\xBB\xBFmatchday 1\nLens-Metz 1-0\n", *inside).ok);
}

TEST(SeasonText, MoreMatchdaysThanTheResultsEntryAllowsOnlyWarn)
{
    std::string text = "title: x\npoints: 3 1 0\nteams: Lens, Metz\n";
    for (int d = 1; d <= 3; ++d)
        text += "matchday " + std::to_string(d) + "\nLens-Metz 1-0\n";
    const auto c = freshRecord();
    const SeasonTextResult result = readSeasonText(text, *c);
    ASSERT_TRUE(result.ok) << result.error;
    ASSERT_EQ(result.warnings.size(), 1u);
    EXPECT_NE(result.warnings[0].find("ligne 8 : la journée 3 dépasse les 2 journées"), std::string::npos)
        << result.warnings[0];
    EXPECT_EQ(c->matchdayCount, 3);
}

// A row of a table file: position, name, played, won, drawn, lost, for, against, points.
struct TableRow {
    int position = 0;
    std::string name;
    std::array<int, 7> numbers{};
    bool operator==(const TableRow&) const = default;
};

std::vector<TableRow> expectedTable(const std::string& path)
{
    std::vector<TableRow> rows;
    for (const test::OfficialRow& official : test::readOfficialTable(path, 7)) {
        TableRow row;
        row.position = official.position;
        row.name = official.name;
        std::copy(official.figures.begin(), official.figures.end(), row.numbers.begin());
        rows.push_back(row);
    }
    return rows;
}

// The rows of an exported standings table, in the table file's column order.
std::vector<TableRow> exportedTable(const std::string& block)
{
    std::vector<TableRow> rows;
    std::istringstream in(block);
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        if (++lineNumber <= 6 || line.size() < 22)
            continue;
        TableRow row;
        row.position = std::stoi(line.substr(0, 2));
        std::string name = line.substr(6, 15);
        while (!name.empty() && name.back() == ' ')
            name.pop_back();
        row.name = name;
        std::istringstream fields(line.substr(21));
        int points, played, won, drawn, lost, goalsFor, goalsAgainst;
        fields >> points >> played >> won >> drawn >> lost >> goalsFor >> goalsAgainst;
        row.numbers = {played, won, drawn, lost, goalsFor, goalsAgainst, points};
        rows.push_back(row);
    }
    return rows;
}

TEST(RealSeasons, OverallExportAgreesWithThePublishedTables)
{
    for (const char* season : {"england-1-2011-12", "germany-1-2024-25", "turkey-1-2020-21",
                               "england-1-1994-95", "england-1-1888-89", "worldcup-groupE-1994"}) {
        const auto c = freshRecord();
        const SeasonTextResult result =
            readSeasonText(test::readFileBytes(seasonsDir + "/" + season + ".txt"), *c);
        ASSERT_TRUE(result.ok) << season << ": line " << result.errorLine << ": " << result.error;
        c->currentView = ViewId::OverallStandings;
        prepareView(*c);
        StringSink sink;
        ASSERT_TRUE(exportView(sink, *c));

        std::vector<TableRow> expected = expectedTable(seasonsDir + "/" + season + ".table.txt");
        if (std::string(season) == "england-1-1888-89") {
            // Published by goal average; by goal difference Stoke are 11th and Notts County 12th.
            ASSERT_EQ(expected[10].name, "Notts County");
            std::swap(expected[10], expected[11]);
            std::swap(expected[10].position, expected[11].position);
        }
        EXPECT_EQ(exportedTable(sink.data), expected) << season << "\n" << sink.data;
    }
}

TEST(RealSeasons, ImportWritesAFileThatReadsBackTheSame)
{
    test::TempDir dir;
    const std::string source = dir.file("season.txt");
    std::filesystem::copy_file(seasonsDir + "/england-1-1994-95.txt", source);
    const test::CliRun run = test::runCli(dir.path(), {"import", source, dir.file("out.vrp")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(run.err.empty()) << run.err;

    const auto direct = freshRecord();
    ASSERT_TRUE(readSeasonText(test::readFileBytes(source), *direct).ok);
    EXPECT_EQ(test::readFileBytes(dir.file("out.vrp")), encodeChampionship(*direct));
}

TEST(RealSeasons, TheLongSeasonOfTwelveTeamsWarnsOnImport)
{
    test::TempDir dir;
    const std::string source = dir.file("season.txt");
    std::filesystem::copy_file(seasonsDir + "/england-1-1888-89.txt", source);
    const test::CliRun run = test::runCli(dir.path(), {"import", source, dir.file("out.vrp")});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("avertissement : ligne "), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("la journée 23"), std::string::npos) << run.err;
    EXPECT_TRUE(std::filesystem::exists(dir.file("out.vrp")));
}

} // namespace
} // namespace scorivel
