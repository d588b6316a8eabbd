/*
 * Compares solvePlaceBounds, which finds a team's best and worst final place, with a plain walk
 * through the possible outcomes of small leagues. bruteForce supplies the true bounds and
 * expectSolverAgrees holds the solver to them, including the witness results it returns as proof.
 * Further tests cover cases worked by hand, a scheme the solver does not decide, and a budget too
 * small to finish.
 */
#include "engine/place_bounds.h"
#include "support/place_problems.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace scorivel {
namespace {

using testing::bestPlaceIn;
using testing::forEachOutcome;
using testing::problemOf;
using testing::Scheme;
using testing::worstPlaceIn;

// Every result of every match, forfeits included when they score differently.
std::vector<std::pair<int, int>> bruteForce(const PlaceProblem& p)
{
    // Both starting values lie outside the real places 1 to teamCount, so the first outcome
    // replaces them.
    std::vector<std::pair<int, int>> bounds(static_cast<std::size_t>(p.teamCount), {p.teamCount + 1, 0});
    forEachOutcome(p, [&](const std::vector<int>& points) {
        for (int t = 0; t < p.teamCount; ++t) {
            auto& b = bounds[static_cast<std::size_t>(t)];
            b.first = std::min(b.first, bestPlaceIn(points, t));
            b.second = std::max(b.second, worstPlaceIn(points, t));
        }
    });
    return bounds;
}

void expectSolverAgrees(const PlaceProblem& p)
{
    const auto expected = bruteForce(p);
    for (int t = 0; t < p.teamCount; ++t) {
        SCOPED_TRACE(t);
        const TeamPlaceBounds b = solvePlaceBounds(p, t);
        // An ASSERT leaves only this helper, not the test that called it; that is why the random
        // test looks for failures after each call.
        ASSERT_TRUE(b.best.decided);
        ASSERT_TRUE(b.worst.decided);
        EXPECT_EQ(b.best.place, expected[static_cast<std::size_t>(t)].first);
        EXPECT_EQ(b.worst.place, expected[static_cast<std::size_t>(t)].second);
        // The witnesses give the places they claim.
        EXPECT_EQ(bestPlaceIn(pointsAfter(p, b.best.witness), t), b.best.place);
        EXPECT_EQ(worstPlaceIn(pointsAfter(p, b.worst.witness), t), b.worst.place);
    }
}

// Random leagues of a few teams, matchdays of random pairings left.
TEST(PlaceBounds, AgreesWithEveryOutcomeOnRandomSmallLeagues)
{
    // Each scheme gives the points for win, draw, loss and forfeit. In the third and fourth a
    // forfeit scores less than a defeat, which adds outcomes to each match.
    const std::vector<Scheme> schemes = {
        {3, 1, 0, 0}, {2, 1, 0, 0}, {3, 1, 0, -1}, {3, 2, 1, 0}, {3, 0, 0, 0}};
    std::mt19937 random(23);
    for (int round = 0; round < 2500; ++round) {
        const Scheme& scheme = schemes[static_cast<std::size_t>(round) % schemes.size()];
        const bool forfeits = scheme.forfeit != scheme.loss;
        const int teams = 4 + static_cast<int>(random() % 3);
        // The brute force grows as a power of the match count, so the matchdays stay few. Six
        // teams in round 0 play three matchdays, nine matches, which already makes 3^9 = 19683
        // outcomes; with separate forfeits the limit is two.
        const int matchdays = forfeits ? 1 + static_cast<int>(random() % 2)
                                       : 2 + (round % 7 == 0 ? 1 : 0) - (teams == 4 ? 0 : round % 2);
        std::vector<int> points;
        // A spread of 2 gives only 0 or 1 point and hence many ties; 13 gives 0 to 12.
        const int spread = 2 + static_cast<int>(random() % 12);
        for (int t = 0; t < teams; ++t)
            points.push_back(static_cast<int>(random() % static_cast<unsigned>(spread)));
        std::vector<LeftMatch> matches;
        std::vector<int> order(static_cast<std::size_t>(teams));
        for (int d = 0; d < matchdays; ++d) {
            for (int t = 0; t < teams; ++t)
                order[static_cast<std::size_t>(t)] = t;
            std::shuffle(order.begin(), order.end(), random);
            // With five teams the last one in the shuffled order has no opponent and sits the
            // matchday out.
            for (int k = 0; k + 1 < teams; k += 2)
                matches.push_back(
                    {order[static_cast<std::size_t>(k)], order[static_cast<std::size_t>(k) + 1]});
        }
        SCOPED_TRACE(round);
        expectSolverAgrees(problemOf(scheme, points, matches));
        if (HasFatalFailure() || HasFailure())
            return;
    }
}

TEST(PlaceBounds, CasesTheSimpleRuleGetsWrong)
{
    const Scheme classic{3, 1, 0, 0};
    // A and B meet: they cannot both pass C, who is two points clear of them with nothing left.
    const PlaceProblem meet = problemOf(classic, {5, 3, 3}, {{1, 2}});
    // C is team 0 here. A win takes one of the others to 6, past C's 5, and a draw takes both only
    // to 4. Counting each rival's maximum separately would wrongly give 3.
    EXPECT_EQ(solvePlaceBounds(meet, 0).worst.place, 2);
    // C, level with A and B who meet, cannot stay level with both: one passes it.
    const PlaceProblem level = problemOf(classic, {4, 4, 4}, {{0, 1}});
    // C is team 2. A draw puts both others on 5; a win puts one on 7 and leaves the other on 4,
    // level with C, so second is the best.
    EXPECT_EQ(solvePlaceBounds(level, 2).best.place, 2);
    // A level finish counts for the best place and against the worst.
    const PlaceProblem tied = problemOf(classic, {3, 3}, {});
    EXPECT_EQ(solvePlaceBounds(tied, 0).best.place, 1);
    EXPECT_EQ(solvePlaceBounds(tied, 0).worst.place, 2);
}

TEST(PlaceBounds, AForfeitCanCostMoreThanADefeat)
{
    // With -1 for a forfeit, B can still fall below A by forfeiting.
    const PlaceProblem p = problemOf({3, 1, 0, -1}, {0, 1, 9}, {{1, 2}});
    // By forfeiting, B drops from 1 to 0, level with A, and a tie counts for A's best place. After
    // an ordinary defeat B would keep its point and A would be third.
    const TeamPlaceBounds b = solvePlaceBounds(p, 0);
    EXPECT_EQ(b.best.place, 2);
    EXPECT_EQ(b.best.witness, std::vector<LeftResult>{LeftResult::HomeForfeit});
}

TEST(PlaceBounds, ASchemeOutOfOrderFallsBackToTheSimpleRuleUndecided)
{
    // A draw is worth more than a win here. A can get level with B or past it but never near the
    // 5, hence places 2 to 3, given as limits and not as decided.
    const PlaceProblem p = problemOf({1, 2, 0, 0}, {0, 1, 5}, {{0, 1}});
    const TeamPlaceBounds b = solvePlaceBounds(p, 0);
    EXPECT_FALSE(b.best.decided);
    EXPECT_EQ(b.best.place, 2);
    EXPECT_EQ(b.worst.place, 3);
}

// A budget too small to finish: the bound claimed is one that was proved, never tighter.
TEST(PlaceBounds, AnExhaustedBudgetClaimsOnlyWhatItProved)
{
    std::mt19937 random(7);
    int undecided = 0;
    for (int round = 0; round < 200; ++round) {
        std::vector<int> points;
        for (int t = 0; t < 6; ++t)
            points.push_back(static_cast<int>(random() % 6));
        std::vector<LeftMatch> matches;
        for (int a = 0; a < 6; ++a)
            for (int b = a + 1; b < 6; ++b)
                if (random() % 2 == 0)
                    matches.push_back({a, b});
        // Up to 15 pairs can be drawn; nine keeps the brute force at 19683 outcomes or fewer.
        // Taking the minimum means the list is never padded with extra matches.
        matches.resize(std::min<std::size_t>(matches.size(), 9));
        const PlaceProblem p = problemOf({3, 1, 0, 0}, points, matches);
        const auto expected = bruteForce(p);
        for (int t = 0; t < 6; ++t) {
            const TeamPlaceBounds b = solvePlaceBounds(p, t, 1);
            const auto& e = expected[static_cast<std::size_t>(t)];
            // The true place lies between claim and witness. If the true best is 2, a claim of 1
            // with a witness at 3 is allowed, but a claim of 3 is not.
            EXPECT_LE(b.best.place, e.first);
            EXPECT_GE(b.worst.place, e.second);
            EXPECT_GE(b.best.witnessPlace, e.first);
            EXPECT_LE(b.worst.witnessPlace, e.second);
            if (b.best.decided) {
                EXPECT_EQ(b.best.place, e.first);
            }
            if (b.worst.decided) {
                EXPECT_EQ(b.worst.place, e.second);
            }
            undecided += b.best.decided && b.worst.decided ? 0 : 1;
        }
    }
    // Without one undecided answer the budget would never have run out, and the test would have
    // shown nothing.
    EXPECT_GT(undecided, 0);
}

} // namespace
} // namespace scorivel
