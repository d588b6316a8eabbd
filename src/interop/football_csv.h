#pragma once

#include "interop/imported_season.h"

#include <string_view>

namespace scorivel {

// The two CSV layouts of open league data (UTF-8, RFC 4180 quoting, a header row):
// football-data ("Div,Date,HomeTeam,AwayTeam,FTHG,FTAG,...", dates dd/mm/yy or dd/mm/yyyy, no
// matchday: each match, in date order, goes to the first matchday where neither team has played
// yet) and footballcsv ("Round,Date,Team 1,FT,[HT,]Team 2", dates "Sat Aug 8 2015").
enum class CsvLayout { None, FootballData, FootballCsv };

CsvLayout csvLayoutOf(std::string_view text);
ImportedSeasonResult readFootballCsv(std::string_view text);

} // namespace scorivel
