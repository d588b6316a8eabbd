#include "views/matchday_results.h"

#include "engine/outcomes.h"
#include "model/text.h"
#include "model/translation.h"
#include "views/view_export.h"

#include <algorithm>

namespace scorivel {

int matchGoals(const Championship& c, int d, int m)
{
    if (d < 1 || d > maxMatchdays || m < 1 || m > maxSlots)
        return 0;
    const auto& goals = c.slotGoals[d][m];
    if (goals[1] == notPlayedGoals)
        return 0;
    if (goals[1] == forfeitGoals || goals[2] == forfeitGoals)
        return 3;
    return goals[1] + goals[2];
}

int championshipGoals(const Championship& c)
{
    int total = 0;
    for (int t = 1; t <= std::min(c.teamCount, maxTeams); ++t)
        total += c.teams[t].goalsFor;
    return total;
}

std::string matchdayResultsHeading(int d, std::string_view date)
{
    return tx("Résultat de la %1e journée: %2", {std::to_string(d), date});
}

bool writeMatchdayResults(ByteSink& out, const Championship& c, int d, int seasonGoals)
{
    std::string block = "\r\n";
    const std::string date = d >= 1 && d <= maxMatchdays ? c.matchdayDates[d].str() : std::string();
    block += centredLine(matchdayResultsHeading(d, date)) + "\r\n";
    block += "\r\n\r\n\r\n";
    if (!out.write(block))
        return false;

    int matchdayGoals = 0;
    if (d >= 1 && d <= maxMatchdays) {
        for (int m = 1; m <= std::min(c.slotsPerMatchday(), maxSlots); ++m) {
            const std::string text = matchText(c, d, m);
            if (text.empty())
                continue;
            matchdayGoals += matchGoals(c, d, m);
            if (!out.write(text + "\r\n"))
                return false;
        }
    }
    block = "\r\n\r\n";
    block += tx("Nombre de buts de la journée: %1", {std::to_string(matchdayGoals)}) + "\r\n";
    block += tx("Nombre de buts totaux: %1", {std::to_string(seasonGoals)}) + "\r\n";
    block += "\r\n";
    return out.write(block);
}

} // namespace scorivel
