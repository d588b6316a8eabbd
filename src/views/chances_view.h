#pragma once

#include "model/byte_sink.h"
#include "model/championship.h"
#include "views/surface.h"
#include "views/view_table.h"

#include <string>

namespace scorivel {

// The season forecast "Chances": each team's share of every final place over simulated
// seasons, and of the title, the zones and relegation.
std::string chancesHeading(const Championship& c);
void paintChances(Surface& surface, const Championship& c, const std::string& heading);
bool writeChances(ByteSink& out, const Championship& c, const std::string& heading);
ViewTable chancesViewTable(const Championship& c, const std::string& heading);
bool writeChancesJson(ByteSink& out, const Championship& c, const std::string& heading);

} // namespace scorivel
