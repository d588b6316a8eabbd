#include "views/season_views.h"

#include "engine/outlook.h"
#include "model/text.h"
#include "model/translation.h"
#include "views/view_heading.h"

namespace scorivel {

std::string positionsChartHeading(const Championship& c)
{
    return tx("Évolution du classement%1", {withTitle({}, c.title.str())});
}

std::string pointsRaceHeading(const Championship& c)
{
    return tx("Course aux points%1", {withTitle({}, c.title.str())});
}

std::string positionsGridHeading(const Championship& c)
{
    return tx("Grille des positions%1", {withTitle({}, c.title.str())});
}

std::string outlookHeading(const Championship& c)
{
    return tx("Perspectives%1", {withTitle({}, c.title.str())});
}

std::string seasonCheckHeading(const Championship& c)
{
    return tx("Contrôle de la saison%1", {withTitle({}, c.title.str())});
}

int relegationPlacesOf(const Championship& c)
{
    return relegationPlacesOf(c.rules, c.teamCount);
}

void markHypothetical(Championship& c)
{
    c.hypothetical = true;
    c.textColour = hypotheticalTextColour;
}

} // namespace scorivel
