#pragma once

#include "interop/imported_season.h"

#include <string_view>

namespace scorivel {

// Reads a Football.JSON season in either schema: {"name", "matches": [{"round", "date",
// "team1", "team2", "score": {"ft": [h, a]}}]} or {"name", "rounds": [{"name", "matches":
// [...]}]}; a team may be a string or an object with "name", a score "score1"/"score2".
// Errors name the JSON path of the value, such as matches[12].score.ft.
ImportedSeasonResult readFootballJson(std::string_view text);

} // namespace scorivel
