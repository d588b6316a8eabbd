#include "engine/place_bounds.h"
#include "support/place_problems.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace scorivel {
namespace {

using testing::forEachOutcome;
using testing::problemOf;
using testing::Scheme;
using testing::worstPlaceIn;

// What every outcome says: the most points with which the team ends below lastPlace
// (ties against it), or none, and the points it can end with.
struct Truth {
    bool canMiss = false;
    int miss = 0;
    int lowest = 0;
    int highest = 0;
    std::vector<int> totals;

    // The fewest points it can end with above the miss.
    int sure() const
    {
        int best = highest + 1;
        for (const int q : totals)
            if ((!canMiss || q > miss) && q < best)
                best = q;
        return best;
    }
};

Truth bruteForce(const PlaceProblem& p, int team, int lastPlace)
{
    Truth truth;
    truth.lowest = 1 << 20;
    truth.highest = -(1 << 20);
    forEachOutcome(p, [&](const std::vector<int>& points) {
        const int own = points[static_cast<std::size_t>(team)];
        truth.lowest = std::min(truth.lowest, own);
        truth.highest = std::max(truth.highest, own);
        if (std::find(truth.totals.begin(), truth.totals.end(), own) == truth.totals.end())
            truth.totals.push_back(own);
        if (worstPlaceIn(points, team) > lastPlace) {
            truth.miss = truth.canMiss ? std::max(truth.miss, own) : own;
            truth.canMiss = true;
        }
    });
    return truth;
}

// Sound whatever the budget; exact where it says decided.
void expectSound(const PlaceProblem& p, int team, int lastPlace, long budget, int& decided)
{
    SCOPED_TRACE(::testing::Message() << "team " << team << " places 1-" << lastPlace);
    const Truth truth = bruteForce(p, team, lastPlace);
    const PointsNeeded needed = solvePointsNeeded(p, team, lastPlace, budget);
    if (needed.sureFound) {
        EXPECT_LE(needed.sure, truth.highest);
        EXPECT_GE(needed.sure, truth.sure());
    }
    if (needed.missFound) {
        ASSERT_TRUE(truth.canMiss);
        EXPECT_LE(needed.miss, truth.miss);
        const std::vector<int> points = pointsAfter(p, needed.missWitness);
        EXPECT_EQ(points[static_cast<std::size_t>(team)], needed.miss);
        EXPECT_GT(worstPlaceIn(points, team), lastPlace);
    }
    if (needed.decided) {
        ++decided;
        EXPECT_EQ(needed.missFound, truth.canMiss);
        if (truth.canMiss) {
            EXPECT_EQ(needed.miss, truth.miss);
        }
        EXPECT_EQ(needed.sureFound, truth.sure() <= truth.highest);
        if (needed.sureFound) {
            EXPECT_EQ(needed.sure, truth.sure());
        }
    }
}

std::vector<LeftMatch> randomMatchdays(std::mt19937& random, int teams, int matchdays)
{
    std::vector<LeftMatch> matches;
    std::vector<int> order(static_cast<std::size_t>(teams));
    for (int d = 0; d < matchdays; ++d) {
        for (int t = 0; t < teams; ++t)
            order[static_cast<std::size_t>(t)] = t;
        std::shuffle(order.begin(), order.end(), random);
        for (int k = 0; k + 1 < teams; k += 2)
            matches.push_back({order[static_cast<std::size_t>(k)], order[static_cast<std::size_t>(k) + 1]});
    }
    return matches;
}

TEST(PointsNeeded, AgreesWithEveryOutcomeOnRandomSmallLeagues)
{
    const std::vector<Scheme> schemes = {{3, 1, 0, 0}, {2, 1, 0, 0}, {3, 1, 0, -1}, {3, 2, 1, 0}};
    std::mt19937 random(4);
    int decided = 0;
    int asked = 0;
    for (int round = 0; round < 400; ++round) {
        const Scheme& scheme = schemes[static_cast<std::size_t>(round) % schemes.size()];
        const bool forfeits = scheme.forfeit != scheme.loss;
        const int teams = 4 + static_cast<int>(random() % 3);
        const int matchdays = forfeits ? 1 : 2 - (teams == 4 ? 0 : round % 2);
        std::vector<int> points;
        const int spread = 2 + static_cast<int>(random() % 10);
        for (int t = 0; t < teams; ++t)
            points.push_back(static_cast<int>(random() % static_cast<unsigned>(spread)));
        const PlaceProblem p = problemOf(scheme, points, randomMatchdays(random, teams, matchdays));
        SCOPED_TRACE(round);
        for (int t = 0; t < teams; ++t)
            for (const int last : {1, 2, teams - 1}) {
                expectSound(p, t, last, defaultPlaceNodeBudget, decided);
                ++asked;
            }
        if (HasFailure())
            return;
    }
    // Most questions of leagues this small are settled; the rest say "non décidé".
    EXPECT_GT(decided, asked * 9 / 10);
}

TEST(PointsNeeded, AnExhaustedBudgetClaimsOnlyWhatItProved)
{
    std::mt19937 random(11);
    int decided = 0;
    for (int round = 0; round < 60; ++round) {
        std::vector<int> points;
        for (int t = 0; t < 6; ++t)
            points.push_back(static_cast<int>(random() % 6));
        const PlaceProblem p = problemOf({3, 1, 0, 0}, points, randomMatchdays(random, 6, 2));
        for (int t = 0; t < 6; ++t)
            expectSound(p, t, 1 + static_cast<int>(random() % 5), 1, decided);
        if (HasFailure())
            return;
    }
}

TEST(PointsNeeded, Cases)
{
    const Scheme classic{3, 1, 0, 0};
    struct Case {
        const char* what;
        PlaceProblem problem;
        int team;
        int lastPlace;
        bool sureFound;
        int sure;
        bool missFound;
        int miss;
    };
    const std::vector<Case> cases = {
        // A leads B by two with their meeting left: a draw (11) makes A champion, a defeat
        // (10) lets B pass.
        {"title decided by the meeting", problemOf(classic, {10, 8}, {{0, 1}}), 0, 1, true, 11, true, 10},
        // Nothing left: A's 5 points are its final points.
        {"nothing left, ahead", problemOf(classic, {5, 3}, {}), 0, 1, true, 5, false, 0},
        {"nothing left, level", problemOf(classic, {3, 3}, {}), 0, 1, false, 0, true, 3},
        // A on 4 ends with 4, 5 or 7. With a draw C can pass it by beating B; with a win
        // nobody can: 6 points would do, but A cannot end with 6.
        {"third team in between", problemOf(classic, {4, 1, 3}, {{0, 1}, {1, 2}}), 0, 1, true, 7, true, 5},
        // Every place is a zone of the last place: always in it.
        {"whole table", problemOf(classic, {0, 9}, {{0, 1}}), 0, 2, true, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PointsNeeded needed = solvePointsNeeded(c.problem, c.team, c.lastPlace);
        EXPECT_TRUE(needed.decided);
        EXPECT_EQ(needed.sureFound, c.sureFound);
        if (c.sureFound) {
            EXPECT_EQ(needed.sure, c.sure);
        }
        EXPECT_EQ(needed.missFound, c.missFound);
        if (c.missFound) {
            EXPECT_EQ(needed.miss, c.miss);
        }
        int decided = 0;
        expectSound(c.problem, c.team, c.lastPlace, defaultPlaceNodeBudget, decided);
    }
}

TEST(PointsNeeded, ASchemeOutOfOrderIsNotDecided)
{
    const PointsNeeded needed = solvePointsNeeded(problemOf({1, 2, 0, 0}, {0, 1, 5}, {{0, 1}}), 0, 1);
    EXPECT_FALSE(needed.decided);
    EXPECT_FALSE(needed.sureFound);
    EXPECT_FALSE(needed.missFound);
}

} // namespace
} // namespace scorivel
