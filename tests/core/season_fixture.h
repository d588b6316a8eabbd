#pragma once

// Small championships for the core tests, built from match lines in the program's own
// notation: "Lens-Nantes 2-1", "Lens-Nantes ff1" (home forfeit), "Lens-Nantes ff2" (away
// forfeit), "Lens-Nantes" (not played). Names are UTF-8 here and stored as Windows-1252;
// a name may hold blanks but no "-".

#include "engine/outcomes.h"
#include "model/championship.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace scorivel::testing {

using MatchdayLines = std::vector<std::string>;

// An empty record on the heap (the record is large), reset with the default settings.
std::unique_ptr<Championship> freshRecord();

// The record after a reset with the default settings (points 3, 1, 0; serie 8), then:
// teams in the given order with zero tallies, one matchday per entry of matchdays (its
// lines in slots 1, 2, ...), the date of matchday d "DD/MM/2024", hasResults when there
// is a matchday. Nothing is computed.
Championship makeChampionship(const std::vector<std::string>& teams,
                              const std::vector<MatchdayLines>& matchdays = {});

// Stores one match line into slot (d, m); a malformed line is a test failure.
void setMatch(Championship& c, int d, int m, std::string_view line);

// A real season of tests/data/seasons (NAME.txt) read as `scorivel-cli import` reads it,
// overall standings computed; a season that cannot be read is a test failure.
Championship readRealSeason(std::string_view name);

// The names of rows 1..teamCount of a table, as UTF-8.
std::vector<std::string> rowNames(const Championship& c, const TeamTable& rows);

} // namespace scorivel::testing
