#pragma once

// Exact best and worst final places over every result of the matches left. Deciding them
// under 3-1-0 points is NP-complete, so this is a branch-and-bound on the matches that
// still matter, pruned by a max-flow relaxation; a node budget keeps it bounded and what
// it does not settle is reported as undecided, with the bound it did prove.

#include <cstdint>
#include <vector>

namespace scorivel {

// Teams are numbered 0..teamCount-1 here.
struct LeftMatch {
    int home = 0;
    int away = 0;
};

enum class LeftResult : std::uint8_t { HomeWin, Draw, AwayWin, HomeForfeit, AwayForfeit };

struct PlaceProblem {
    int teamCount = 0;
    std::vector<int> points; // as the final table will count them, before the matches left
    std::vector<LeftMatch> matches;
    int winPoints = 3;
    int drawPoints = 1;
    int lossPoints = 0;
    int forfeitPoints = 0; // of the side that forfeits
};

struct PlaceBound {
    int place = 0;       // exact when decided, else the bound proved (never too tight)
    bool decided = true; // false: the budget ran out
    int witnessPlace = 0;
    std::vector<LeftResult> witness; // one result per match, giving witnessPlace
};

struct TeamPlaceBounds {
    // Best: 1 + the fewest other teams that can end strictly above on points.
    PlaceBound best;
    // Worst: 1 + the most other teams that can end with at least the team's points.
    PlaceBound worst;
};

// Nodes of the search per bound before it gives up.
inline constexpr long defaultPlaceNodeBudget = 20000;

TeamPlaceBounds solvePlaceBounds(const PlaceProblem& problem, int team,
                                 long nodeBudget = defaultPlaceNodeBudget);

// Points needed for a zone of the places 1..lastPlace, ties counted against the team: the
// fewest final points with which it is sure to end there whatever the other results, and the
// most with which it can still end below. Both are proved (the first by the search, the second
// by a witness); they are exact when decided, else the fewest proved and the most shown.
struct PointsNeeded {
    bool sureFound = false; // false: no points the team can reach are proved enough
    int sure = 0;
    bool missFound = false; // false: no witness of a miss was found
    int miss = 0;
    bool decided = false;
    std::vector<LeftResult> missWitness;
};

PointsNeeded solvePointsNeeded(const PlaceProblem& problem, int team, int lastPlace,
                               long nodeBudget = defaultPlaceNodeBudget);

// The points of every team once the matches are given these results.
std::vector<int> pointsAfter(const PlaceProblem& problem, const std::vector<LeftResult>& results);

} // namespace scorivel
