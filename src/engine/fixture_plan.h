#pragma once

#include "engine/fixture_list.h"
#include "engine/fixture_season.h"

#include <string>
#include <vector>

namespace scorivel {

// The choices of a calendar as a user writes them, the same from the command line and from
// the dialog. Every text is Windows-1252; an empty start, every or seed is not given.
struct FixtureChoices {
    std::vector<std::string> teams; // one name each; blank ones are left out
    std::string title;
    bool single = false;
    std::string scheme = "miroir";    // miroir, decale, libre
    std::vector<std::string> shared;  // "A=B"
    std::vector<std::string> fixed;   // "N:A-B"
    std::vector<std::string> away;    // "A:N"
    std::string start;                // "DD-MM-YYYY"
    std::string every;                // days
    std::vector<std::string> skipped; // "DD-MM-YYYY"
    std::string seed;
};

// The choice a refusal concerns.
enum class FixtureField { Teams, Title, Scheme, Shared, Fix, Away, Start, Every, Skip, Seed };

// The calendar built from the choices, or why not (French, Windows-1252, the field named
// apart so that each caller says it its own way).
struct FixtureSeason {
    bool ok = false;
    FixtureField field = FixtureField::Teams;
    std::string reason;
    std::vector<std::string> names; // as the season names the teams
    std::string title;
    FixtureList list;
    std::vector<std::string> dates; // one a matchday, empty texts without a start
};

FixtureSeason buildFixtureSeason(const FixtureChoices& choices);

} // namespace scorivel
