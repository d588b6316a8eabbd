#pragma once

#include "model/championship.h"
#include "views/view_table.h"

#include <string>

namespace scorivel {

// The season views' figures for the CSV, JSON and HTML exports, computed as their text
// export computes them.
ViewTable positionsGridViewTable(const Championship& c, const std::string& heading);
ViewTable pointsGridViewTable(const Championship& c, const std::string& heading);
ViewTable outlookViewTable(const Championship& c, const std::string& heading);
// The same with the points each team needs per target, which only the JSON export carries.
ViewTable outlookJsonViewTable(const Championship& c, const std::string& heading);
ViewTable seasonCheckViewTable(const Championship& c, const std::string& heading);

} // namespace scorivel
