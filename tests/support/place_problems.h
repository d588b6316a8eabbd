#pragma once

// Small place problems and the enumeration of every result of their matches left: the
// independent answer the place bounds and points needed are checked against.

#include "engine/place_bounds.h"

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace scorivel::testing {

struct Scheme {
    int win;
    int draw;
    int loss;
    int forfeit;
};

inline PlaceProblem problemOf(const Scheme& s, std::vector<int> points, std::vector<LeftMatch> matches)
{
    PlaceProblem p;
    p.teamCount = static_cast<int>(points.size());
    p.points = std::move(points);
    p.matches = std::move(matches);
    p.winPoints = s.win;
    p.drawPoints = s.draw;
    p.lossPoints = s.loss;
    p.forfeitPoints = s.forfeit;
    return p;
}

// 1 + the teams strictly above; the teams, itself included, with at least its points.
inline int bestPlaceIn(const std::vector<int>& points, int team)
{
    int place = 1;
    for (std::size_t o = 0; o < points.size(); ++o)
        place += static_cast<int>(o) != team && points[o] > points[static_cast<std::size_t>(team)] ? 1 : 0;
    return place;
}

inline int worstPlaceIn(const std::vector<int>& points, int team)
{
    int place = 1;
    for (std::size_t o = 0; o < points.size(); ++o)
        place += static_cast<int>(o) != team && points[o] >= points[static_cast<std::size_t>(team)] ? 1 : 0;
    return place;
}

// The final points of every combination of results of the matches left, forfeits included
// where they cost more than a defeat.
inline void forEachOutcome(const PlaceProblem& p, const std::function<void(const std::vector<int>&)>& visit)
{
    std::vector<LeftResult> kinds = {LeftResult::HomeWin, LeftResult::Draw, LeftResult::AwayWin};
    if (p.forfeitPoints != p.lossPoints)
        kinds.insert(kinds.end(), {LeftResult::HomeForfeit, LeftResult::AwayForfeit});
    const std::size_t m = p.matches.size();
    std::vector<std::size_t> digit(m, 0);
    std::vector<LeftResult> results(m);
    for (;;) {
        for (std::size_t k = 0; k < m; ++k)
            results[k] = kinds[digit[k]];
        visit(pointsAfter(p, results));
        std::size_t k = 0;
        while (k < m && ++digit[k] == kinds.size())
            digit[k++] = 0;
        if (k == m)
            break;
    }
}

} // namespace scorivel::testing
