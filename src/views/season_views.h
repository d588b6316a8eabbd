#pragma once

#include "model/byte_sink.h"
#include "model/championship.h"
#include "model/view_id.h"
#include "views/surface.h"

#include <string>

namespace scorivel {

// Headings of the season views, Windows-1252.
std::string positionsChartHeading(const Championship& c);
std::string pointsRaceHeading(const Championship& c);
std::string positionsGridHeading(const Championship& c);
std::string outlookHeading(const Championship& c);
std::string seasonCheckHeading(const Championship& c);

// The relegation places of the season's rules for its number of teams.
int relegationPlacesOf(const Championship& c);

// Text of the views showing hypothetical results.
inline constexpr Colour hypotheticalTextColour = rgb(0xB3, 0x59, 0x00); // 4.8:1 on white

// Turns a copy of the season with hypothetical results into the one the views show: the
// heading says so and ordinary text takes another colour.
void markHypothetical(Championship& c);

} // namespace scorivel
