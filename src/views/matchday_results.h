#pragma once

#include "model/byte_sink.h"
#include "model/championship.h"

#include <string>
#include <string_view>

namespace scorivel {

// Goals of slot m of matchday d for a total: 0 when not played, 3 for a forfeit, else both scores.
int matchGoals(const Championship& c, int d, int m);

// The goals-for tallies of the teams: the season's goals as of the last standings computation.
int championshipGoals(const Championship& c);

// The matchday results window's export block of matchday d, Windows-1252 with CR LF; false when a
// write fails (the rest is not written).
// "Résultat de la 3e journée: 17-08-2024", the heading of a matchday's results.
std::string matchdayResultsHeading(int d, std::string_view date);

bool writeMatchdayResults(ByteSink& out, const Championship& c, int d, int seasonGoals);

} // namespace scorivel
