#pragma once

#include "interop/imported_season.h"

#include <string_view>

namespace scorivel {

// Reads a Football.TXT season (UTF-8) in any of its dialects: "= title" and "#" comments,
// round headers ("Matchday 3", "» Matchday 3", "▪ Matchday 3", "3. Spieltag"), date lines
// ("[Sat Aug/15]", "Fri Aug/11 2023", "Fri Aug 15", "[Fr 18.1.]") and match lines with the
// score between the names, after "v", or after the second name. A round listed again later
// (a postponed match) adds to its matchday.
ImportedSeasonResult readFootballTxt(std::string_view text);

// Whether the text looks like Football.TXT: a "= title" line or a round header before any
// other content line.
bool looksLikeFootballTxt(std::string_view text);

} // namespace scorivel
