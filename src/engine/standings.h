#pragma once

#include "engine/slot_index.h"
#include "engine/tie_break.h"
#include "model/championship.h"

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace scorivel {

// The slot index that the overall standings build, kept by the caller for the tables it
// computes next from the same names: no name may change in between.
struct SharedSlotIndex {
    std::optional<detail::SlotIndex> index;
};

// With shared, the overall standings leave their index there, and the side and range
// standings read it when it is set.
void computeOverallStandings(Championship& c, SharedSlotIndex* shared = nullptr);
// c when its overall standings are current, else a copy in own with them computed: a view
// that reads the standings leaves the record as it is.
const Championship& withOverallStandings(const Championship& c, std::unique_ptr<Championship>& own);
void computeSideStandings(Championship& c, int side,
                          const SharedSlotIndex* shared = nullptr); // 1 home, 2 away
void computeRangeStandings(Championship& c, const SharedSlotIndex* shared = nullptr);
// The overall standings of the season cut after each matchday k = 1..last in turn, each
// sorted from the order of start as computeOverallStandings sorts it (without its marks):
// visit(k, teams). The tallies carry from one matchday to the next.
void overallStandingsAfterEachMatchday(const Championship& c, const TeamTable& start, int last,
                                       const std::function<void(int, const TeamTable&)>& visit);
void sortTeams(Championship& c);
// The side standings sort without the head-to-head, the range standings with it over
// rangeFirst..rangeLast.
void sortViewRows(Championship& c, StandingsKind kind);
bool headToHead(const Championship& c, std::string_view teamA, std::string_view teamB, int first, int last);

} // namespace scorivel
