#pragma once

#include "interop/imported_season.h"

#include <string>
#include <vector>

namespace scorivel {

// Gives matchdays first + 1, first + 2... to matches that come without them (archives written
// with dates only, dated CSV rows), taken in the order given (date order): each team plays
// at most once in a matchday, and no more matchdays are used than the busiest team has matches
// when such an assignment exists (a double round-robin of n teams, n even, gets 2(n-1)).
// A match that has no room is found one by swapping two matchdays along a chain of matches
// (a Kempe chain); only when that fails does the season get one more matchday. Linear in the
// matches: refused at the 23rd team or the 43rd matchday, where it happens.
struct MatchdayAssignment {
    bool ok = false;
    std::string where;
    std::string error;
};

MatchdayAssignment assignMatchdays(const std::vector<ImportedMatch*>& matches, int first = 0);

} // namespace scorivel
