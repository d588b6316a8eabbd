#pragma once

#include "engine/fixture_list.h"
#include "model/championship.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace scorivel {

// "DD-MM-YYYY" of a day that exists, years 1900 to 2099.
std::optional<CalendarDate> parseFixtureDate(std::string_view text);

// When the matchdays are played: every `every` days from start, a matchday that falls on a
// skipped date moving to the next one of the rhythm (and the later ones with it).
struct FixtureDates {
    std::optional<CalendarDate> start; // none: no dates
    int every = 7;
    std::vector<CalendarDate> skipped;
};

// The "DD-MM-YYYY" text of each matchday, or empty texts without a start. An error (French,
// Windows-1252) when a matchday would fall past 2099.
struct FixtureDateTexts {
    std::vector<std::string> texts;
    std::string error;
};
FixtureDateTexts fixtureDateTexts(const FixtureDates& dates, int matchdays);

// Fills the saved season of c, already reset, with the teams (Windows-1252 names, in the
// list's numbering), the title, every matchday's pairings as unplayed matches and its date.
void storeFixtureList(Championship& c, const std::vector<std::string>& teamNames, std::string_view title,
                      const FixtureList& list, const std::vector<std::string>& dates);

} // namespace scorivel
