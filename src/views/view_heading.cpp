#include "views/view_heading.h"

#include "model/text.h"
#include "model/translation.h"
#include "views/view_catalogue.h"

namespace scorivel {

std::string withTitle(std::string fixed, const std::string& title)
{
    if (!title.empty() && title.front() != ' ')
        fixed += ' ';
    return fixed + title;
}

std::string viewHeading(const Championship& c)
{
    const ViewEntry* view = findView(c.currentView);
    std::string heading = view != nullptr ? view->heading(c) : std::string();
    if (c.hypothetical && !heading.empty())
        heading = tx("%1 (pronostics)", {heading});
    return heading;
}

std::string overallStandingsHeading(const Championship& c)
{
    // With nothing played yet there is no matchday to date the table with.
    const std::string date = c.matchdaysPlayed >= 1 && c.matchdaysPlayed <= maxMatchdays
                                 ? c.matchdayDates[c.matchdaysPlayed].str()
                                 : std::string();
    return tx("Classement du championnat%1 au %2", {withTitle({}, c.title.str()), date});
}

std::string homeStandingsHeading(const Championship&)
{
    return tx("Classement des équipes en fonction du total des points marqués à domicile");
}

std::string awayStandingsHeading(const Championship&)
{
    return tx("Classement des équipes en fonction du total des points marqués à l'extérieur");
}

std::string rangeStandingsHeading(const Championship& c)
{
    return tx("Classement du championnat entre les journées n°%1 et n°%2",
              {std::to_string(c.rangeFirst), std::to_string(c.rangeLast)});
}

std::string attacksHeading(const Championship&)
{
    return tx("Classement des attaques");
}

std::string homeAttacksHeading(const Championship&)
{
    return tx("Classement des attaques à domicile");
}

std::string awayAttacksHeading(const Championship&)
{
    return tx("Classement des attaques à l'extérieur");
}

std::string defencesHeading(const Championship&)
{
    return tx("Classement des défenses");
}

std::string homeDefencesHeading(const Championship&)
{
    return tx("Classement des défenses à domicile");
}

std::string awayDefencesHeading(const Championship&)
{
    return tx("Classement des défenses à l'extérieur");
}

std::string homeResultsHeading(const Championship& c)
{
    return tx("%1 à domicile", {c.selectedTeam.view()});
}

std::string awayResultsHeading(const Championship& c)
{
    return tx("%1 à l'extérieur", {c.selectedTeam.view()});
}

std::string teamInformationHeading(const Championship& c)
{
    return tx("Informations sur %1", {c.selectedTeam.view()});
}

std::string homeTeamInformationHeading(const Championship& c)
{
    return tx("Informations sur %1 à domicile", {c.selectedTeam.view()});
}

std::string awayTeamInformationHeading(const Championship& c)
{
    return tx("Informations sur %1 à l'extérieur", {c.selectedTeam.view()});
}

std::string summaryHeading(const Championship& c)
{
    return tx("Bilan du championnat%1", {withTitle({}, c.title.str())});
}

} // namespace scorivel
