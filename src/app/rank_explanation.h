#pragma once

#include "model/championship.h"

#include <string>

namespace scorivel {

// The text of "Pourquoi ce rang ?" for the team last clicked (Windows-1252): how it stands
// with each neighbour level on points in the standings shown, or the overall standings
// when no standings view is shown.
std::string rankExplanation(Championship& c);

// The text of "Comment ?" for the team last clicked (Windows-1252): one set of results of
// the matches left for its best and its worst possible place.
std::string outlookExplanation(Championship& c);

} // namespace scorivel
