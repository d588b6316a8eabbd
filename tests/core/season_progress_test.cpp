#include "engine/season_progress.h"

#include "engine/standings.h"
#include "model/text.h"
#include "season_fixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace scorivel {
namespace {

using testing::makeChampionship;

int rowOf(const SeasonProgress& p, std::string_view name)
{
    for (int t = 1; t <= p.teamCount; ++t)
        if (p.teams[t].view() == name)
            return t;
    ADD_FAILURE() << "no row for " << name;
    return 0;
}

TEST(SeasonProgress, PositionsAndPointsAfterEachMatchday)
{
    // The third matchday is entered but not played: the columns stop at the second.
    Championship c = makeChampionship({"A", "B", "C", "D"},
                                      {{"A-B 2-0", "C-D 1-0"}, {"D-A 3-0", "B-C 1-0"}, {"A-C", "B-D"}});
    const SeasonProgress p = computeSeasonProgress(c);
    EXPECT_EQ(p.matchdays, 2);
    ASSERT_EQ(p.teamCount, 4);
    const struct {
        const char* team;
        int positions[2];
        int points[2];
    } expected[] = {
        {"A", {1, 3}, {3, 3}},
        {"B", {4, 4}, {0, 3}},
        {"C", {2, 2}, {3, 3}},
        {"D", {3, 1}, {0, 3}},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.team);
        const int row = rowOf(p, e.team);
        for (int k = 1; k <= 2; ++k) {
            EXPECT_EQ(p.positions[row][k], e.positions[k - 1]) << "after matchday " << k;
            EXPECT_EQ(p.points[row][k], e.points[k - 1]) << "after matchday " << k;
        }
    }
    // Rows come in the order of the standings.
    EXPECT_EQ(p.teams[1].view(), "D");
    EXPECT_EQ(p.teams[4].view(), "B");
}

TEST(SeasonProgress, FullTiesFollowThePresentStandingsAndTheLastColumnIsTheTable)
{
    // After matchday 1 all four are level in everything; after matchday 2, C and D are.
    Championship c = makeChampionship({"A", "B", "C", "D"}, {{"A-B 0-0", "C-D 0-0"}, {"A-C 0-1", "B-D 0-1"}});
    const SeasonProgress p = computeSeasonProgress(c);
    computeOverallStandings(c);
    for (int t = 1; t <= 4; ++t) {
        EXPECT_EQ(p.teams[t].view(), c.teams[t].name.view());
        EXPECT_EQ(p.positions[t][1], t);
        EXPECT_EQ(p.positions[t][2], t);
    }
}

TEST(SeasonProgress, ByesAndPostponedMatchesCountUpToTheLastPlayedMatchday)
{
    // Three teams: each plays twice in three matchdays, so matchdaysPlayed is 2.
    Championship c = makeChampionship({"A", "B", "C"}, {{"A-B 1-0"}, {"B-C 1-1"}, {"C-A 2-0"}, {"A-B"}});
    EXPECT_EQ(lastPlayedMatchday(c), 3);
    const SeasonProgress p = computeSeasonProgress(c);
    EXPECT_EQ(p.matchdays, 3);
    EXPECT_EQ(p.points[rowOf(p, "C")][3], 4);
    EXPECT_EQ(p.positions[rowOf(p, "C")][3], 1);
    EXPECT_EQ(p.positions[rowOf(p, "C")][1], 2); // rested, ahead of the beaten B
}

TEST(SeasonProgress, NothingPlayedOrNoTeams)
{
    EXPECT_EQ(computeSeasonProgress(makeChampionship({"A", "B"}, {{"A-B"}})).matchdays, 0);
    EXPECT_EQ(computeSeasonProgress(makeChampionship({})).teamCount, 0);
}

TEST(SeasonProgress, RealSeasonEndsWithTheFinalTable)
{
    const auto c = std::make_unique<Championship>(testing::readRealSeason("england-1-2011-12"));
    const SeasonProgress p = computeSeasonProgress(*c);
    ASSERT_EQ(p.matchdays, 38);
    EXPECT_EQ(p.positions[rowOf(p, "Man City")][38], 1);
    EXPECT_EQ(p.positions[rowOf(p, "Man United")][38], 2);
    EXPECT_EQ(p.points[rowOf(p, "Man City")][38], 89);
    EXPECT_EQ(p.points[rowOf(p, "Man United")][38], 89);
    // Man United led before City's win over them on matchday 36 put City ahead on goals.
    EXPECT_EQ(p.positions[rowOf(p, "Man United")][35], 1);
    for (int k = 1; k <= 38; ++k) {
        std::vector<bool> seen(21, false);
        for (int t = 1; t <= 20; ++t) {
            const int position = p.positions[t][k];
            ASSERT_TRUE(position >= 1 && position <= 20 && !seen[position]) << "matchday " << k;
            seen[position] = true;
        }
    }
}

// The plain way: each matchday's table computed afresh on the season cut after it.
SeasonProgress progressComputedAfresh(const Championship& c)
{
    SeasonProgress progress;
    const int n = c.teamCount;
    progress.teamCount = n;
    auto work = std::make_unique<Championship>(c);
    computeOverallStandings(*work);
    const TeamTable start = work->teams;
    for (int t = 1; t <= n; ++t)
        progress.teams[t] = start[t].name;
    progress.matchdays = lastPlayedMatchday(c);
    for (int k = 1; k <= progress.matchdays; ++k) {
        work->teams = start;
        work->matchdayCount = k;
        computeOverallStandings(*work);
        std::vector<bool> taken(static_cast<std::size_t>(n) + 1, false);
        for (int position = 1; position <= n; ++position)
            for (int row = 1; row <= n; ++row)
                if (!taken[static_cast<std::size_t>(row)] &&
                    progress.teams[row].view() == work->teams[position].name.view()) {
                    taken[static_cast<std::size_t>(row)] = true;
                    progress.positions[row][k] = position;
                    progress.points[row][k] = work->teams[position].points;
                    break;
                }
    }
    return progress;
}

void expectSameProgress(const Championship& c, const std::string& what)
{
    const auto expected = std::make_unique<SeasonProgress>(progressComputedAfresh(c));
    const auto got = std::make_unique<SeasonProgress>(computeSeasonProgress(c));
    ASSERT_EQ(got->matchdays, expected->matchdays) << what;
    for (int t = 1; t <= c.teamCount; ++t) {
        ASSERT_EQ(got->teams[t].view(), expected->teams[t].view()) << what;
        for (int k = 1; k <= expected->matchdays; ++k) {
            ASSERT_EQ(got->positions[t][k], expected->positions[t][k])
                << what << " row " << t << " after " << k;
            ASSERT_EQ(got->points[t][k], expected->points[t][k]) << what << " row " << t << " after " << k;
        }
    }
}

// The tables carried from one matchday to the next are those computed afresh, under every
// rules preset: on a real season, on seasons of level teams, and on random small seasons
// with forfeits, unplayed matches, deductions from a matchday on and names folding alike.
TEST(SeasonProgress, CarriedTablesAreThoseComputedAfresh)
{
    const auto real = std::make_unique<Championship>(testing::readRealSeason("england-1-2011-12"));
    const auto level = std::make_unique<Championship>(makeChampionship(
        {"A", "B", "C", "D"},
        {{"A-B 1-1", "C-D 1-1"}, {"A-C 0-0", "B-D 2-2"}, {"D-A 1-1", "C-B 1-1"}, {"B-A 1-1", "D-C 1-1"}}));
    const std::vector<std::string> names = {"Lens", "Nantes", "Brest", "Metz", "Lille", "Nice"};
    unsigned seed = 11;
    const auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
    for (int preset = 0; preset < static_cast<int>(RulesPreset::Custom); ++preset) {
        const auto rules = static_cast<RulesPreset>(preset);
        for (Championship* c : {real.get(), level.get()}) {
            c->rules = rulesFromPreset(rules);
            c->overallCurrent = false;
            expectSameProgress(*c, "preset " + std::to_string(preset));
        }
        for (int round = 0; round < 12; ++round) {
            auto c = std::make_unique<Championship>();
            resetChampionship(*c, {});
            c->teamCount = 6;
            for (int t = 1; t <= 6; ++t)
                c->teams[t].name = names[static_cast<std::size_t>(t - 1)];
            if (round % 4 == 3)
                c->teams[6].name = "LENS"; // two rows of one team to the slots
            c->rules = rulesFromPreset(rules);
            c->rules.forfeit.winnerGoals = 2;
            c->rules.forfeit.forfeitPoints = -1;
            c->matchdayCount = 2 + static_cast<int>(next() % 9);
            for (int d = 1; d <= c->matchdayCount; ++d)
                for (int m = 1; m <= 3; ++m) {
                    for (int side = 1; side <= 2; ++side) {
                        std::string name = names[next() % names.size()];
                        if (next() % 9 == 0)
                            name = foldName(name);
                        c->slotTeams[d][m][side] = name;
                    }
                    // Mostly draws, so that ties reach the last criteria.
                    const unsigned kind = next() % 8;
                    const auto goals = [&next] {
                        return static_cast<std::uint8_t>(next() % 3 == 0 ? next() % 3 : 1);
                    };
                    c->slotGoals[d][m][1] = kind == 0 ? notPlayedGoals : kind == 1 ? forfeitGoals : goals();
                    c->slotGoals[d][m][2] = kind == 0 ? notPlayedGoals : kind == 2 ? forfeitGoals : goals();
                }
            c->hasResults = true;
            c->rules.deductions.push_back({c->teams[1 + static_cast<int>(next() % 6)].name, 2,
                                           1 + static_cast<int>(next() % 6), "retard"});
            expectSameProgress(*c, "preset " + std::to_string(preset) + " round " + std::to_string(round));
        }
    }
}

} // namespace
} // namespace scorivel
