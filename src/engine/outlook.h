#pragma once

#include "engine/place_bounds.h"
#include "model/championship.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace scorivel {

enum class OutlookStatus { Open, Champion, Relegated, Safe };
// Whether a team ends in a zone: sure to, sure not to, or either.
enum class ZoneStatus { Possible, Certain, Impossible };

struct OutlookRow {
    TeamName name;
    int points = 0;
    int played = 0;
    int matchesLeft = 0;
    int maxPoints = 0;
    int bestPosition = 0; // proved: exact unless bestDecided is false
    int worstPosition = 0;
    bool bestDecided = true;
    bool worstDecided = true;
    OutlookStatus status = OutlookStatus::Open;
    std::vector<ZoneStatus> zones; // one per zone of the outlook
};

// What is still possible for each team, in standings order.
struct Outlook {
    int teamCount = 0;
    int relegationPlaces = 0;
    bool final = false; // no team has a match left: every position is its standings position
    std::array<OutlookRow, maxTeams + 1> rows{};
    // The matches left (teams 0-based in standings order: row t is team t - 1) and, per row,
    // the bounds with their witnesses.
    PlaceProblem problem;
    std::array<TeamPlaceBounds, maxTeams + 1> bounds{};
    // Text of each match left, as "Home-Away".
    std::vector<std::string> matchNames;
    std::vector<Zone> zones; // the rules' zones, places kept within the table
    // Every match is played but the standings call for a deciding match.
    bool playOffNeeded = false;

    bool anyUndecided() const;
};

// The matches a team plays in the whole season when each pair of teams meets
// meetingsPerPair times: the season is taken to be that long even before its later
// matchdays are entered.
int seasonMatchesPerTeam(int teamCount, int meetingsPerPair);

// The matches left and the points the final table starts from: the standings' points less
// the deductions of later matchdays. Each pair of teams meets meetingsPerPair times, and
// the unplayed slots entered count as they are.
PlaceProblem remainingMatches(const Championship& standings, const Championship& c, int meetingsPerPair,
                              std::vector<std::string>* names = nullptr);

// Over every result of the matches left: the best position is 1 + the fewest teams that can
// end strictly above on points, the worst the most teams, the team included, that can end
// with at least its points. Reads the overall standings, computing them on a copy when they
// are not current.
Outlook computeOutlook(const Championship& c, int relegationPlaces, int meetingsPerPair = 2,
                       long nodeBudget = defaultPlaceNodeBudget);

// "3e", "1er".
std::string placeName(int place);

// How row t can reach its best and worst place: one set of results of the matches left for
// each bound, and where the teams then stand (Windows-1252 lines). With maxResults, each
// bound lists that many results at most and says how many it left out.
std::vector<std::string> explainOutlook(const Outlook& outlook, int t, std::size_t maxResults = SIZE_MAX);

} // namespace scorivel
