#pragma once

#include "model/championship.h"
#include "views/surface.h"

#include <string>

namespace scorivel {

// What the window says while it shows no view: where to begin with no season, what comes
// next with teams but no results (Windows-1252); "" once there is a view to show.
std::string startHint(const Championship& c);

// Draws the hint in the middle of the window's view.
void paintStartHint(Surface& surface, const Championship& c);

} // namespace scorivel
