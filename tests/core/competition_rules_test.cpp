#include "engine/explain.h"
#include "engine/season_import.h"
#include "engine/standings.h"
#include "engine/tie_break.h"
#include "model/settings.h"
#include "model/text.h"
#include "model/translation.h"
#include "model/view_id.h"
#include "season_fixture.h"
#include "support/official_table.h"
#include "test_support.h"
#include "views/view_catalogue.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

namespace scorivel {
namespace {

using Names = std::vector<std::string>;
using testing::makeChampionship;
using testing::rowNames;

const std::string seasonsDir = std::string(SCORIVEL_TEST_DATA_DIR) + "/seasons";

CompetitionRules customRules(std::vector<TieCriterion> criteria, bool sharedPlace = false)
{
    CompetitionRules rules;
    rules.preset = RulesPreset::Custom;
    rules.customOrder.criteria = std::move(criteria);
    rules.customOrder.sharedPlace = sharedPlace;
    return rules;
}

// The names of the given teams in the order the overall standings put them.
Names orderOf(Championship& c, const Names& teams)
{
    computeOverallStandings(c);
    Names order;
    for (const std::string& name : rowNames(c, c.teams))
        if (std::find(teams.begin(), teams.end(), name) != teams.end())
            order.push_back(name);
    return order;
}

// B and A level on points, B first in the table; each case makes A better on one
// criterion only (and worse or equal on those the original order reads first).
TEST(TieCriteria, EachCriterionAloneMovesTheBetterTeamAhead)
{
    using C = TieCriterion;
    const struct {
        C criterion;
        std::vector<testing::MatchdayLines> matchdays;
    } cases[] = {
        {C::GoalDifference, {{"A-C 2-0", "B-D 3-2"}}},
        {C::GoalsFor, {{"A-C 3-2", "B-D 2-0"}}},
        {C::FewerGoalsAgainst, {{"A-C 2-0", "B-D 3-2"}}},
        {C::GoalAverage, {{"A-C 2-1", "B-D 4-3"}}},
        {C::Wins, {{"A-C 1-0", "B-D 0-0"}, {"A-D 0-1", "B-C 0-0"}, {"C-D 0-0", "B-E 0-0"}}},
        {C::AwayGoals, {{"C-A 1-2", "B-D 2-1"}}},
        {C::AwayWins, {{"C-A 0-1", "B-D 1-0"}}},
        {C::PointsPerMatch, {{"A-C 1-0", "B-D 0-0"}, {"C-D 0-0", "B-E 0-0"}, {"D-E 0-0", "B-C 0-0"}}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(criterionSlug(k.criterion)));
        Championship c = makeChampionship({"B", "A", "C", "D", "E", "F"}, k.matchdays);
        c.rules = customRules({});
        EXPECT_EQ(orderOf(c, {"A", "B"}), (Names{"B", "A"})) << "without the criterion nothing moves";
        c.rules = customRules({k.criterion});
        EXPECT_EQ(orderOf(c, {"A", "B"}), (Names{"A", "B"}));
    }
}

// A, B, C and D level on points, difference and goals. Among the four A leads, D follows
// and B and C stand equal on every figure; B won their own meeting.
const std::vector<testing::MatchdayLines> fourLevelSeason = {
    {"A-B 1-0", "C-D 1-0", "E-F 0-0", "G-H 0-0"}, {"A-C 1-0", "D-B 1-0", "E-G 0-0", "F-H 0-0"},
    {"A-D 0-0", "B-C 1-0", "E-H 0-0", "F-G 0-0"}, {"B-E 1-0", "C-F 1-0", "D-G 1-0", "A-H 0-1"},
    {"B-F 0-0", "C-E 0-0", "A-G 0-1", "D-H 0-1"},
};

TEST(MiniLeague, ReapplyingToTheSmallerGroupSeparatesIt)
{
    using C = TieCriterion;
    Championship c = makeChampionship({"C", "B", "A", "D", "E", "F", "G", "H"}, fourLevelSeason);
    const Names group = {"A", "B", "C", "D"};
    computeOverallStandings(c);
    for (int t = 1; t <= c.teamCount; ++t) {
        if (c.teams[t].name.view() < "E") {
            ASSERT_EQ(c.teams[t].points, 7) << c.teams[t].name.str();
        }
    }

    c.rules = customRules({C::MiniLeaguePoints, C::MiniLeagueGoalDifference, C::MiniLeagueGoals});
    EXPECT_EQ(orderOf(c, group), (Names{"A", "D", "C", "B"})) << "without re-application B and C stay";

    c.rules = rulesFromPreset(RulesPreset::UefaGroups2021);
    EXPECT_EQ(orderOf(c, group), (Names{"A", "D", "B", "C"})) << "between B and C alone B won";
}

TEST(MiniLeague, ThreeTeamsInACycleStayLevel)
{
    // Each beat the next 1-0 and lost to the one before: every head-to-head figure is equal.
    const std::vector<testing::MatchdayLines> cycle = {{"A-B 1-0"}, {"B-C 1-0"}, {"C-A 1-0"}};
    for (const RulesPreset preset : {RulesPreset::WorldCup, RulesPreset::UefaGroups2021}) {
        Championship c = makeChampionship({"C", "A", "B", "D"}, cycle);
        c.rules = rulesFromPreset(preset);
        EXPECT_EQ(orderOf(c, {"A", "B", "C"}), (Names{"C", "A", "B"})) << "the order of the table stays";
    }
    Championship c = makeChampionship({"C", "A", "B", "D"}, cycle);
    c.rules = customRules({TieCriterion::MiniLeaguePoints}, true);
    computeOverallStandings(c);
    EXPECT_EQ(rowNames(c, c.teams), (Names{"C", "A", "B", "D"}));
    for (int p = 1; p <= 3; ++p)
        EXPECT_EQ(shownPosition(c.overallMarks, p), 1) << "a shared place";
    EXPECT_EQ(shownPosition(c.overallMarks, 4), 4);

    c.rules = customRules({TieCriterion::HeadToHead});
    computeOverallStandings(c);
    EXPECT_EQ(rowNames(c, c.teams).size(), 4u) << "the pairwise rule in a cycle ends";
}

TEST(GoalAverage, NoGoalConcededRanksAboveAnyRatio)
{
    Championship c = makeChampionship({"B", "A", "C", "D"}, {{"A-C 1-0", "B-D 9-1"}});
    c.rules = rulesFromPreset(RulesPreset::GoalAverage);
    EXPECT_EQ(orderOf(c, {"A", "B"}), (Names{"A", "B"}));
    c.rules = {};
    EXPECT_EQ(orderOf(c, {"A", "B"}), (Names{"B", "A"}));
}

TEST(HeadToHeadGuard, MeetingsCountOnlyOnceBothLegsArePlayed)
{
    // A beat B in the first leg; B has the better difference overall.
    std::vector<testing::MatchdayLines> season = {
        {"A-B 1-0", "C-D 0-0"}, {"B-C 3-0", "D-A 1-0"}, {"B-A", "C-D 0-0"}};
    Championship c = makeChampionship({"B", "A", "C", "D"}, season);
    c.rules = rulesFromPreset(RulesPreset::LaLiga);
    EXPECT_EQ(orderOf(c, {"A", "B"}), (Names{"B", "A"})) << "second leg not played: goal difference";
    const auto lines = explainStandings(c, c.teams, true, 1, c.matchdayCount);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.front().find(w1252("non retenues")), std::string::npos) << lines.front();

    c.rules = rulesFromPreset(RulesPreset::Bundesliga);
    EXPECT_EQ(orderOf(c, {"A", "B"}), (Names{"B", "A"})) << "Bundesliga: difference first anyway";

    testing::setMatch(c, 3, 1, "B-A 0-0");
    c.rules = rulesFromPreset(RulesPreset::LaLiga);
    EXPECT_EQ(orderOf(c, {"A", "B"}), (Names{"A", "B"})) << "both legs played: the meetings decide";
}

TEST(HeadToHeadGuard, BundesligaSharesThePlaceWhileALegIsMissing)
{
    // Level on points, difference and goals; A won the only leg played. D leads.
    Championship c =
        makeChampionship({"B", "A", "C", "D"}, {{"A-B 1-0", "C-D 0-0"}, {"B-C 1-0", "D-A 1-0"}, {"B-A"}});
    c.rules = rulesFromPreset(RulesPreset::Bundesliga);
    computeOverallStandings(c);
    ASSERT_EQ(rowNames(c, c.teams), (Names{"D", "B", "A", "C"}));
    EXPECT_EQ(shownPosition(c.overallMarks, 2), 2);
    EXPECT_EQ(shownPosition(c.overallMarks, 3), 2);
    EXPECT_EQ(shownPosition(c.overallMarks, 4), 4);

    testing::setMatch(c, 3, 1, "B-A 0-0");
    computeOverallStandings(c);
    EXPECT_EQ(rowNames(c, c.teams), (Names{"D", "A", "B", "C"})) << "both legs: A's meetings decide";
}

TEST(HeadToHeadGuard, PremierLeagueUsesTheMeetingsOnlyAcrossTheRelegationLine)
{
    // A and B level on points, difference and goals in 2nd and 3rd; A beat B. D leads on
    // goal difference.
    const std::vector<testing::MatchdayLines> season = {{"A-B 1-0", "C-D"}, {"B-C 1-0", "D-A 1-0"}};
    Championship c = makeChampionship({"B", "A", "C", "D"}, season);
    c.rules = rulesFromPreset(RulesPreset::PremierLeague);
    c.rules.relegationPlaces = 1; // the line below 3rd: nothing at stake between 2nd and 3rd
    computeOverallStandings(c);
    EXPECT_EQ(rowNames(c, c.teams), (Names{"D", "B", "A", "C"}));
    EXPECT_EQ(shownPosition(c.overallMarks, 3), 2) << "a shared place";
    const auto lines = explainStandings(c, c.teams, true, 1, c.matchdayCount);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1],
              w1252("B et A : 3 points chacun, différence de buts 0 chacun, buts marqués 1 chacun ; ils "
                    "partagent la même place."));

    c.rules.relegationPlaces = 2; // 3rd goes down: the meetings decide
    computeOverallStandings(c);
    EXPECT_EQ(rowNames(c, c.teams), (Names{"D", "A", "B", "C"}));
    EXPECT_EQ(shownPosition(c.overallMarks, 3), 3);
}

TEST(Deductions, CountFromTheirMatchdayInTheOverallAndRangeTablesOnly)
{
    Championship c = makeChampionship({"A", "B", "C", "D"}, {{"A-B 1-0", "C-D 0-0"}, {"A-C 1-0", "B-D 1-0"}});
    PointsDeduction deduction;
    deduction.team = "a";
    deduction.points = 4;
    deduction.fromMatchday = 2;
    deduction.reason = "finances";
    c.rules.deductions.push_back(deduction);

    computeOverallStandings(c);
    EXPECT_EQ(rowNames(c, c.teams), (Names{"B", "A", "C", "D"}));
    EXPECT_EQ(c.teams[2].points, 2);
    EXPECT_TRUE(c.overallMarks.deducted[2]);
    EXPECT_EQ(c.overallMarks.footnotes,
              (std::vector<std::string>{w1252("* A : 4 points de pénalité (finances)")}));

    const struct {
        ViewId view;
        int first;
        int last;
        int points;
    } tables[] = {{ViewId::RangeStandings, 1, 1, 3},
                  {ViewId::RangeStandings, 1, 2, 2},
                  {ViewId::RangeStandings, 2, 2, 0 - 1},
                  {ViewId::HomeStandings, 1, 2, 6}};
    for (const auto& t : tables) {
        SCOPED_TRACE(viewNumber(t.view) * 100 + t.first * 10 + t.last);
        c.currentView = t.view;
        c.rangeFirst = t.first;
        c.rangeLast = t.last;
        recomputeView(c);
        int points = -100;
        bool marked = false;
        for (int p = 1; p <= 4; ++p)
            if (c.viewRows[p].name.view() == "A") {
                points = c.viewRows[p].points;
                marked = c.viewMarks.deducted[static_cast<std::size_t>(p)];
            }
        EXPECT_EQ(points, t.points);
        EXPECT_EQ(marked, t.points != 3 && t.points != 6);
    }
}

TEST(ForfeitScale, FffAmateurTakesAPointFromTheForfeitingSide)
{
    Championship c = makeChampionship({"A", "B", "C", "D"}, {{"A-B ff1", "C-D 1-1"}});
    c.rules = rulesFromPreset(RulesPreset::FffAmateur);
    computeOverallStandings(c);
    EXPECT_EQ(rowNames(c, c.teams), (Names{"B", "C", "D", "A"}));
    EXPECT_EQ(c.teams[4].points, -1);
    EXPECT_EQ(c.teams[4].goalsAgainst, 3);
    EXPECT_EQ(c.teams[1].goalsFor, 3);

    c.rules.forfeit = {2, 0, 0};
    computeOverallStandings(c);
    EXPECT_EQ(c.teams[1].goalsFor, 2);
    EXPECT_EQ(c.teams[4].points, 0);
}

TEST(SerieA, ATwoTeamTieForTheTitleNeedsADecidingMatch)
{
    Championship c = makeChampionship({"A", "B", "C", "D"}, {{"A-C 1-0", "B-D 2-0"},
                                                             {"A-D 1-0", "B-C 1-0"},
                                                             {"A-B 1-1", "C-D 0-0"},
                                                             {"C-A 0-0", "D-B 0-0"},
                                                             {"D-A 0-0", "C-B 0-0"},
                                                             {"B-A 0-0", "D-C 0-0"}});
    c.rules = rulesFromPreset(RulesPreset::SerieA);
    computeOverallStandings(c);
    ASSERT_EQ(c.overallMarks.footnotes.size(), 1u);
    EXPECT_EQ(c.overallMarks.footnotes[0],
              w1252("Match d'appui nécessaire entre B et A (égalité de points pour le titre)."));
}

// ---- Real seasons --------------------------------------------------------------------

struct TableRow {
    int position = 0;
    std::string name;
    int points = 0;
    bool operator==(const TableRow&) const = default;
};

std::ostream& operator<<(std::ostream& out, const TableRow& row)
{
    return out << row.position << " " << row.name << " " << row.points;
}

std::vector<TableRow> publishedTable(const std::string& season)
{
    std::vector<TableRow> rows;
    for (const test::OfficialRow& official :
         test::readOfficialTable(seasonsDir + "/" + season + ".table.txt", 7))
        rows.push_back({official.position, official.name, official.figures.back()});
    return rows;
}

std::unique_ptr<Championship> loadSeason(const std::string& season)
{
    auto c = std::make_unique<Championship>();
    resetChampionship(*c, {});
    const SeasonTextResult result =
        readSeasonText(test::readFileBytes(seasonsDir + "/" + season + ".txt"), *c);
    EXPECT_TRUE(result.ok) << season << ": line " << result.errorLine << ": " << result.error;
    return c;
}

std::vector<TableRow> computedTable(Championship& c)
{
    computeOverallStandings(c);
    std::vector<TableRow> rows;
    for (int p = 1; p <= c.teamCount; ++p)
        rows.push_back({shownPosition(c.overallMarks, p), c.teams[p].name.str(), c.teams[p].points});
    return rows;
}

TEST(RealSeasons, EachCompetitionsRulesGiveItsPublishedTable)
{
    using C = TieCriterion;
    // Super Lig 2020-21 has no preset: its order as a custom one.
    const CompetitionRules superLig =
        customRules({C::MiniLeaguePoints, C::MiniLeagueGoalDifference, C::GoalDifference, C::GoalsFor});
    const struct {
        const char* season;
        CompetitionRules rules;
    } cases[] = {
        {"france-1-2023-24", {}}, // the season text names its rules and deduction
        {"netherlands-1-2023-24", {}},
        {"england-1-2023-24", {}},
        {"england-1-2011-12", rulesFromPreset(RulesPreset::PremierLeague)},
        {"england-1-1994-95", rulesFromPreset(RulesPreset::PremierLeague)},
        {"germany-1-2024-25", rulesFromPreset(RulesPreset::Bundesliga)},
        {"england-1-1888-89", rulesFromPreset(RulesPreset::GoalAverage)},
        {"worldcup-groupE-1994", rulesFromPreset(RulesPreset::WorldCup)},
        {"turkey-1-2020-21", superLig},
        {"france-1-2019-20", {}}, // stopped early, points-par-match
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.season);
        const auto c = loadSeason(k.season);
        if (k.rules.preset != RulesPreset::Classique)
            c->rules = k.rules;
        EXPECT_EQ(computedTable(*c), publishedTable(k.season));
    }
}

TEST(RealSeasons, Ligue1TwentyTwentyFourPutsMetzAboveLorientByTheMeetings)
{
    const auto c = loadSeason("france-1-2023-24");
    ASSERT_EQ(c->rules.preset, RulesPreset::Ligue1From2023);
    computeOverallStandings(*c);
    EXPECT_EQ(c->teams[16].name.view(), "Metz");
    EXPECT_EQ(c->teams[17].name.view(), "Lorient");

    const std::vector<std::string> lines = explainStandings(*c, c->teams, true, 1, c->matchdayCount);
    const std::string expected =
        w1252("Metz devant Lorient : 29 points chacun, différence de buts -23 chacun, "
              "confrontations directes 3 points chacun, différence de buts en "
              "confrontations directes 0 chacun, buts marqués en confrontations "
              "directes 4 chacun ; buts marqués à l'extérieur en confrontations "
              "directes : Metz 3, Lorient 2.");
    EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end())
        << windows1252ToUtf8(lines.back());

    // Under the original order Lorient's goals put it ahead.
    c->rules.preset = RulesPreset::Classique;
    computeOverallStandings(*c);
    EXPECT_EQ(c->teams[16].name.view(), "Lorient");
    EXPECT_EQ(c->teams[17].name.view(), "Metz");
    const auto classic = explainStandings(*c, c->teams, true, 1, c->matchdayCount);
    EXPECT_NE(std::find(classic.begin(), classic.end(),
                        w1252("Lorient devant Metz : 29 points chacun, différence de buts -23 chacun ; buts "
                              "marqués : Lorient 43, Metz 35.")),
              classic.end());
}

TEST(RealSeasons, PremierLeagueDeductionsCountFromTheirMatchday)
{
    const auto c = loadSeason("england-1-2023-24");
    computeOverallStandings(*c);
    const auto pointsIn = [&c](int last, std::string_view team) {
        c->currentView = ViewId::RangeStandings;
        c->rangeFirst = 1;
        c->rangeLast = last;
        recomputeView(*c);
        for (int p = 1; p <= c->teamCount; ++p)
            if (c->viewRows[p].name.view() == team)
                return std::pair{c->viewRows[p].points, c->viewMarks.deducted[static_cast<std::size_t>(p)]};
        return std::pair{-100, false};
    };
    // Everton: 6 points from matchday 13, 2 more from 33; Forest: 4 from 30.
    EXPECT_EQ(pointsIn(12, "Everton").second, false);
    EXPECT_TRUE(pointsIn(29, "Everton").second);
    EXPECT_FALSE(pointsIn(29, "Nottm Forest").second);
    EXPECT_TRUE(pointsIn(30, "Nottm Forest").second);
    EXPECT_EQ(pointsIn(38, "Everton").first, 40);
    c->currentView = ViewId::OverallStandings;
    recomputeView(*c);
    prepareView(*c);
    EXPECT_EQ(
        c->viewMarks.footnotes,
        (std::vector<std::string>{
            w1252(
                "* Everton : 8 points de pénalité (règles financières 2021-22, règles financières 2022-23)"),
            w1252("* Nottm Forest : 4 points de pénalité (règles financières 2022-23)")}));
}

// B has more points, A more points per match (A-C is never played).
const std::vector<testing::MatchdayLines> unevenSeason = {
    {"A-C 1-0", "B-D 1-0"}, {"A-D 1-0", "B-C 1-0"}, {"B-D 0-0", "A-C"}};

TEST(PointsPerMatch, RanksBeforePointsAndIsComparedExactly)
{
    Championship c = makeChampionship({"B", "A", "C", "D"}, unevenSeason);
    EXPECT_EQ(orderOf(c, {"A", "B"}), (Names{"B", "A"})) << "7 points in 3 against 6 in 2";
    c.rules = rulesFromPreset(RulesPreset::PointsPerMatch);
    EXPECT_EQ(orderOf(c, {"A", "B"}), (Names{"A", "B"}));
    c.rules = customRules({TieCriterion::PointsPerMatch});
    EXPECT_EQ(orderOf(c, {"A", "B"}), (Names{"B", "A"}))
        << "as a criterion it only parts teams level on points";

    // 4 points in 2 matches and 6 in 3 are level: goal difference decides, either way round.
    const struct {
        const char* lastB;
        Names order;
    } cases[] = {{"B-E 0-2", {"A", "B"}}, {"B-E 0-1", {"B", "A"}}}; // then goals: 2 against 1
    for (const auto& k : cases) {
        SCOPED_TRACE(k.lastB);
        Championship level = makeChampionship({"B", "A", "C", "D", "E"},
                                              {{"A-C 1-0", "B-D 1-0"}, {"A-D 0-0", "B-C 1-0"}, {k.lastB}});
        level.rules = rulesFromPreset(RulesPreset::PointsPerMatch);
        computeOverallStandings(level);
        const auto rowOf = [&level](std::string_view name) {
            for (int p = 1; p <= level.teamCount; ++p)
                if (level.teams[p].name.view() == name)
                    return level.teams[p];
            return StandingRow{};
        };
        ASSERT_EQ(rowOf("A").points * 3, rowOf("B").points * 2);
        ASSERT_EQ(rowOf("A").played * 3, rowOf("B").played * 2);
        EXPECT_EQ(orderOf(level, {"A", "B"}), k.order);
    }
}

TEST(PointsPerMatch, TheStoppedSeasonIsOrderedByPointsPerMatchThroughout)
{
    const auto c = loadSeason("france-1-2019-20");
    ASSERT_EQ(c->rules.preset, RulesPreset::PointsPerMatch);
    computeOverallStandings(*c);
    // An independent check of the order: points per match never rise down the table.
    for (int p = 1; p < c->teamCount; ++p) {
        const StandingRow& upper = c->teams[p];
        const StandingRow& lower = c->teams[p + 1];
        EXPECT_GE(static_cast<long long>(upper.points) * lower.played,
                  static_cast<long long>(lower.points) * upper.played)
            << upper.name.str() << " above " << lower.name.str();
    }
    const std::vector<std::string> lines = explainStandings(*c, c->teams, true, 1, c->matchdayCount);
    for (const char* expected : {"Strasbourg devant Angers : 38 points en 27 matchs contre 39 points en 28 "
                                 "matchs ; points par match : "
                                 "Strasbourg 1.41, Angers 1.39.",
                                 "Nice devant Reims : 41 points chacun, points par match 1.46 chacun ; "
                                 "confrontations directes : Nice 4 "
                                 "points, Reims 1."})
        EXPECT_NE(std::find(lines.begin(), lines.end(), w1252(expected)), lines.end()) << expected;
    int p = 1;
    while (c->teams[p].name.view() != "Strasbourg")
        ++p;
    EXPECT_EQ(explainRow(*c, c->teams, p, true, 1, c->matchdayCount).find("Strasbourg devant Angers"), 0u);
    // Paris SG's lead needs no word: more points per match and more points.
    EXPECT_EQ(explainRow(*c, c->teams, 1, true, 1, c->matchdayCount),
              w1252("Paris SG n'est à égalité de points avec aucune équipe voisine."));
}

TEST(Explain, SaysWhenOnlyTheOrderOfTheSortSeparatesTwoTeams)
{
    Championship c = makeChampionship({"A", "B", "C", "D"}, {{"A-C 1-0", "B-D 1-0"}});
    computeOverallStandings(c);
    const auto lines = explainStandings(c, c.teams, true, 1, c.matchdayCount);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0],
              w1252("A devant B : 3 points chacun, différence de buts +1 chacun, buts marqués 1 chacun, "
                    "confrontation directe sans vainqueur ; seul l'ordre du tri les sépare."));
    EXPECT_EQ(explainRow(c, c.teams, 1, true, 1, c.matchdayCount), lines[0]);
    EXPECT_EQ(explainRow(c, c.teams, 3, true, 1, c.matchdayCount), lines[1]);

    Championship alone = makeChampionship({"A", "B"}, {{"A-B 1-0"}});
    computeOverallStandings(alone);
    EXPECT_EQ(explainRow(alone, alone.teams, 1, true, 1, 1),
              w1252("A n'est à égalité de points avec aucune équipe voisine."));
}

} // namespace
} // namespace scorivel

namespace scorivel {
namespace {

const std::string textHeader = "title: T\npoints: 3 1 0\nteams: Lens, Nantes, Paris SG, Metz\n";

TEST(SeasonTextRules, RulesAndDeductionLinesBeforeTheFirstMatchday)
{
    Championship c = test::resetRecord();
    const SeasonTextResult result = parseSeasonText(textHeader + "deduction: paris sg 6 from 2 : DNCG\n"
                                                                 "rules: fff-amateur\n"
                                                                 "deduction: Metz 1\n"
                                                                 "matchday 1\nLens-Nantes 1-0\n",
                                                    c);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(c.rules.preset, RulesPreset::FffAmateur);
    EXPECT_EQ(c.rules.forfeit.forfeitPoints, -1);
    ASSERT_EQ(c.rules.deductions.size(), 2u);
    EXPECT_EQ(c.rules.deductions[0].team.view(), "Paris SG");
    EXPECT_EQ(c.rules.deductions[0].points, 6);
    EXPECT_EQ(c.rules.deductions[0].fromMatchday, 2);
    EXPECT_EQ(c.rules.deductions[0].reason, "DNCG");
    EXPECT_EQ(c.rules.deductions[1].fromMatchday, 1);
    EXPECT_TRUE(c.rules.deductions[1].reason.empty());

    Championship custom = test::resetRecord();
    ASSERT_TRUE(parseSeasonText(textHeader +
                                    "relegation: 2\n"
                                    "rules: custom h2h-points, h2h-goal-difference, goal-difference, "
                                    "after-both-legs, goals-for, shared-place\n"
                                    "matchday 1\nLens-Nantes 1-0\n",
                                custom)
                    .ok);
    EXPECT_EQ(custom.rules.preset, RulesPreset::Custom);
    EXPECT_EQ(custom.rules.relegationPlaces, 2);
    EXPECT_EQ(
        custom.rules.customOrder.criteria,
        (std::vector<TieCriterion>{TieCriterion::MiniLeaguePoints, TieCriterion::MiniLeagueGoalDifference,
                                   TieCriterion::GoalDifference, TieCriterion::GoalsFor}));
    EXPECT_TRUE(custom.rules.customOrder.headToHeadNeedsAllMeetings);
    EXPECT_TRUE(custom.rules.customOrder.sharedPlace);
    EXPECT_FALSE(custom.rules.customOrder.reapplyMiniLeague);

    Championship plain = test::resetRecord();
    plain.rules = rulesFromPreset(RulesPreset::Bundesliga); // as a settings preset would
    ASSERT_TRUE(parseSeasonText(textHeader + "matchday 1\nLens-Nantes 1-0\n", plain).ok);
    EXPECT_TRUE(plain.rules.isDefault()) << "no rules: line, the original rules";
}

TEST(SeasonTextRules, BadLinesNameTheirLineAndReason)
{
    const struct {
        std::string text;
        int line;
        std::string error;
    } cases[] = {
        {textHeader + "rules: ligue2\n", 4, "rules: règlement « ligue2 » inconnu (classique, premier-league"},
        {textHeader + "rules: laliga\nrules: laliga\n", 5, "rules: donné deux fois"},
        {"title: T\ndeduction: Metz 1\n", 2, "deduction: doit venir après teams:"},
        {textHeader + "deduction: Lyon 3\n", 4, "deduction: « Lyon » n'est pas une équipe"},
        {textHeader + "deduction: Metz 0\n", 4, "deduction: les points vont de 1 à 99"},
        {textHeader + "deduction: Metz 100\n", 4, "deduction: les points vont de 1 à 99"},
        {textHeader + "deduction: Metz 3 from 43\n", 4, "deduction: la journée après « from » va de 1 à 42"},
        {textHeader + "deduction: Metz\n", 4, "deduction: demande ÉQUIPE POINTS [from JOURNÉE] [: motif]"},
        {textHeader + "deduction: Metz 2 : " + std::string(61, 'x') + "\n", 4,
         "deduction: le motif a plus de 60 caractères"},
        {textHeader + "matchday 1\nrules: laliga\n", 5, "rules: doit venir avant la première journée"},
        {textHeader + "rules: custom wins, luck\n", 4, "rules: critère « luck » inconnu (goal-difference,"},
        {textHeader + "rules: custom wins, wins\n", 4, "rules: « wins » donné deux fois"},
        {textHeader + "relegation: 23\n", 4,
         "relegation: demande le nombre de places de relégation, de 0 à 22"},
        {textHeader + "relegation: 2\nrelegation: 3\n", 5, "relegation: donné deux fois"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.text);
        Championship c = test::resetRecord();
        const SeasonTextResult result = parseSeasonText(k.text, c);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.errorLine, k.line);
        EXPECT_EQ(result.error.substr(0, k.error.size()), k.error);
        // Every reason has its English text.
        (void)takeMissingTexts();
        setLanguage("en");
        Championship english = test::resetRecord();
        const SeasonTextResult translated = parseSeasonText(k.text, english);
        setLanguage(sourceLanguage);
        EXPECT_EQ(takeMissingTexts(), std::vector<std::string>{}) << translated.error;
        EXPECT_NE(translated.error, result.error);
    }
}

} // namespace
} // namespace scorivel

namespace scorivel {
namespace {

TEST(RulesSettings, NewChampionshipsTakeThePresetOfTheSettingsFile)
{
    test::TempDir dir;
    const std::string path = dir.file("scorivel.ini");
    SettingsFile settings(path);
    EXPECT_EQ(readChampionshipSettings(settings, 0).rulesPreset, RulesPreset::Classique);
    writeRulesSettings(settings, RulesPreset::LaLiga);
    EXPECT_EQ(test::readFileBytes(path), "[options]\nreglement=6\n");
    EXPECT_EQ(readChampionshipSettings(SettingsFile(path), 0).rulesPreset, RulesPreset::LaLiga);
    writeRulesSettings(settings, RulesPreset::Custom);
    EXPECT_EQ(test::readFileBytes(path), "[options]\nreglement=6\n") << "a custom order is not written";
    for (const char* value : {"11", "99", "-1", "abc"}) {
        test::writeFileBytes(path, std::string("[options]\nreglement=") + value + "\n");
        EXPECT_EQ(readChampionshipSettings(SettingsFile(path), 0).rulesPreset, RulesPreset::Classique)
            << value;
    }

    Championship c;
    ChampionshipSettings fromFile;
    fromFile.rulesPreset = RulesPreset::FffAmateur;
    resetChampionship(c, fromFile);
    EXPECT_EQ(c.rules, rulesFromPreset(RulesPreset::FffAmateur));
}

} // namespace
} // namespace scorivel
