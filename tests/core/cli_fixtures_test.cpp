#include "cli_runner.h"
#include "engine/fixture_season.h"
#include "engine/season_check.h"
#include "model/championship_file.h"
#include "model/text.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace scorivel {
namespace {

using test::CliRun;
using test::runCli;

const std::string sixTeams = "Lens, Nantes, Lyon, Paris SG, Saint-Etienne, Brest";

Championship readBack(const std::string& path)
{
    Championship c = test::resetRecord();
    EXPECT_EQ(decodeChampionship(test::readFileBytes(path), c), DecodeStatus::Ok);
    return c;
}

TEST(CliFixtures, WritesEveryMatchdayAsUnplayedPairingsWithItsDate)
{
    test::TempDir dir;
    const std::string out = dir.file("calendar.vrp");
    const CliRun run = runCli(
        dir.path(), {"fixtures", out,          "--teams",  sixTeams,     "--title", "Régional 1",
                     "--start",  "07-08-2027", "--every",  "7",          "--skip",  "21-08-2027",
                     "--skip",   "28-08-2027", "--shared", "Lens=Brest", "--fix",   "3:Saint-Etienne-Lyon",
                     "--away",   "Paris SG:1", "--seed",   "4"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const Championship c = readBack(out);
    EXPECT_EQ(c.title.str(), w1252("Régional 1"));
    ASSERT_EQ(c.teamCount, 6);
    ASSERT_EQ(c.matchdayCount, 10);
    EXPECT_EQ(c.matchdayDates[1].str(), "07-08-2027");
    EXPECT_EQ(c.matchdayDates[2].str(), "14-08-2027");
    EXPECT_EQ(c.matchdayDates[3].str(), "04-09-2027"); // two skipped weeks
    EXPECT_EQ(c.matchdayDates[10].str(), "23-10-2027");
    std::set<std::pair<std::string, std::string>> pairs;
    for (int d = 1; d <= 10; ++d) {
        int sharedHome = 0;
        for (int m = 1; m <= 3; ++m) {
            EXPECT_EQ(c.slotGoals[d][m][1], notPlayedGoals);
            pairs.insert({c.slotTeams[d][m][1].str(), c.slotTeams[d][m][2].str()});
            sharedHome +=
                c.slotTeams[d][m][1].str() == "Lens" || c.slotTeams[d][m][1].str() == "Brest" ? 1 : 0;
        }
        EXPECT_EQ(sharedHome, 1) << d;
    }
    EXPECT_EQ(pairs.size(), 30u);
    bool fixedFound = false;
    for (int m = 1; m <= 3; ++m)
        fixedFound |= c.slotTeams[3][m][1].str() == "Saint-Etienne" && c.slotTeams[3][m][2].str() == "Lyon";
    EXPECT_TRUE(fixedFound);
    for (int m = 1; m <= 3; ++m)
        EXPECT_NE(c.slotTeams[1][m][1].str(), "Paris SG");

    // The season check sees fixtures to play, not missing ones.
    const SeasonCheck check = checkSeason(c);
    EXPECT_TRUE(check.clean());
    EXPECT_EQ(check.remaining.size(), 30u);
}

TEST(CliFixtures, SameSeedSameFileAndTeamsFromAFile)
{
    test::TempDir dir;
    test::writeFileBytes(dir.file("teams.txt"), "Lens\nNantes\r\n\nLyon\nParis SG\nBrest\n");
    std::vector<std::string> bytes;
    for (const char* seed : {"9", "9", "10"}) {
        const std::string out = dir.file(std::string("s") + seed + std::to_string(bytes.size()) + ".vrp");
        const CliRun run = runCli(dir.path(), {"fixtures", out, "--teams-file", dir.file("teams.txt"),
                                               "--scheme", "decale", "--seed", seed});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        bytes.push_back(test::readFileBytes(out));
    }
    EXPECT_EQ(bytes[0], bytes[1]);
    EXPECT_NE(bytes[0], bytes[2]);
    const Championship c = readBack(dir.file("s90.vrp"));
    EXPECT_EQ(c.teamCount, 5);
    EXPECT_EQ(c.matchdayCount, 10); // a bye each matchday
    EXPECT_EQ(c.teams[4].name.str(), "Paris SG");
}

TEST(CliFixtures, BadInputNamesItsOptionAndWritesNothing)
{
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const std::vector<Case> cases = {
        {{"--shared", "Lens=Foo"}, "--shared : équipe inconnue : Foo"},
        {{"--shared", "Lens=Lens"}, "--shared : Lens ne peut pas partager son terrain avec elle-même"},
        {{"--shared", "Lens=Nantes", "--shared", "Lyon=Lens"}, "--shared : Lens partage déjà un terrain"},
        {{"--fix", "40:Lens-Nantes"}, "--fix : attendu « N:A-B », N de 1 à 6 : 40:Lens-Nantes"},
        {{"--fix", "1:Lens-Nantes", "--fix", "1:Lyon-Lens"}, "--fix : Lens joue deux fois la journée 1"},
        {{"--away", "Lens:0"}, "--away : attendu « A:N », N de 1 à 6 : Lens:0"},
        {{"--start", "31-02-2027"}, "--start : date JJ-MM-AAAA qui existe attendue : 31-02-2027"},
        {{"--start", "01-08-2027", "--skip", "2027-08-08"},
         "--skip : date JJ-MM-AAAA qui existe attendue : 2027-08-08"},
        {{"--every", "7"}, "--every : demande une date de début"},
        {{"--scheme", "english"}, "--scheme : schéma inconnu (miroir, decale ou libre) : english"},
        {{"--shared", "Lens=Nantes", "--away", "Lens:2", "--away", "Nantes:2"},
         "--away : impossible de tenir ensemble les terrains partagés, les matchs fixés et les déplacements "
         "demandés"},
    };
    test::TempDir dir;
    const std::string out = dir.file("never.vrp");
    for (const Case& c : cases) {
        std::vector<std::string> args = {"fixtures", out, "--teams", "Lens, Nantes, Lyon, Brest"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const CliRun run = runCli(dir.path(), args);
        EXPECT_EQ(run.exitCode, 2) << c.message;
        EXPECT_EQ(run.err, "scorivel-cli fixtures: " + c.message + " ; rien n'est écrit\n");
        EXPECT_FALSE(std::filesystem::exists(out)) << c.message;
    }
    const CliRun twice = runCli(dir.path(), {"fixtures", out, "--teams", "Lens, Nantes, lens"});
    EXPECT_EQ(twice.err,
              "scorivel-cli fixtures: --teams : équipe nommée deux fois : lens ; rien n'est écrit\n");
    const CliRun none = runCli(dir.path(), {"fixtures", out});
    EXPECT_EQ(none.exitCode, 2);
    EXPECT_FALSE(std::filesystem::exists(out));
}

TEST(FixtureDates, EveryAndSkipFollowTheCalendar)
{
    EXPECT_FALSE(parseFixtureDate("29-02-2027"));
    EXPECT_TRUE(parseFixtureDate("29-02-2028"));
    EXPECT_FALSE(parseFixtureDate("29-02-2100"));
    EXPECT_FALSE(parseFixtureDate("1-02-2027"));
    FixtureDates dates;
    dates.start = parseFixtureDate("28-12-2027");
    dates.every = 3;
    dates.skipped = {*parseFixtureDate("31-12-2027"), *parseFixtureDate("03-01-2028")};
    const FixtureDateTexts texts = fixtureDateTexts(dates, 4);
    ASSERT_EQ(texts.texts.size(), 4u);
    EXPECT_EQ(texts.texts[0], "28-12-2027");
    EXPECT_EQ(texts.texts[1], "06-01-2028");
    EXPECT_EQ(texts.texts[2], "09-01-2028");
    EXPECT_EQ(texts.texts[3], "12-01-2028");
    dates.start = parseFixtureDate("01-12-2099");
    dates.every = 7;
    EXPECT_FALSE(fixtureDateTexts(dates, 10).error.empty());
}

} // namespace
} // namespace scorivel
