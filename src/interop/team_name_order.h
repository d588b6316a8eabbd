#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace scorivel {

// The alphabetical order of the team lists: letter case ignored, and accented letters
// sorted with their base letter (so "Étoile" comes among the E), then the folded
// bytes, then the raw bytes, so that the order is total.
bool teamNameBefore(std::string_view a, std::string_view b);

// Inserts a name after the names that do not sort after it; returns its index.
int insertTeamName(std::vector<std::string>& names, std::string name);

} // namespace scorivel
