#include "views/season_view_tables.h"

#include "engine/outlook.h"
#include "engine/season_check.h"
#include "engine/season_progress.h"
#include "model/text.h"
#include "model/translation.h"
#include "views/season_tables.h"
#include "views/season_views.h"

namespace scorivel {

namespace {

enum class GridFigure { Position, Points };

ViewTable progressTable(const Championship& c, const std::string& heading, GridFigure figure)
{
    ViewTable table = startViewTable(heading);
    const SeasonProgress progress = computeSeasonProgress(c);
    table.columns = {{"position", "Position"}, {"equipe", "Équipe"}};
    for (int k = 1; k <= progress.matchdays; ++k)
        table.columns.push_back({"j" + std::to_string(k), "J" + std::to_string(k)});
    for (int t = 1; t <= progress.teamCount; ++t) {
        std::vector<TableValue> row = {TableValue::integerOf(t),
                                       TableValue::textOf(progress.teams[t].view())};
        for (int k = 1; k <= progress.matchdays; ++k)
            row.push_back(TableValue::integerOf(figure == GridFigure::Position ? progress.positions[t][k]
                                                                               : progress.points[t][k]));
        table.rows.push_back(std::move(row));
        table.favouriteRows.push_back(isFavouriteTeam(c, progress.teams[t].view()));
    }
    table.addField("journees", "Journées", TableValue::integerOf(progress.matchdays));
    return table;
}

} // namespace

ViewTable positionsGridViewTable(const Championship& c, const std::string& heading)
{
    return progressTable(c, heading, GridFigure::Position);
}

ViewTable pointsGridViewTable(const Championship& c, const std::string& heading)
{
    return progressTable(c, heading, GridFigure::Points);
}

ViewTable outlookViewTable(const Championship& c, const std::string& heading)
{
    ViewTable table = startViewTable(heading);
    const Outlook outlook = computeOutlook(c, relegationPlacesOf(c));
    table.columns = {{"position", "Position"},
                     {"equipe", "Équipe"},
                     {"points", "Points"},
                     {"joues", "Joués"},
                     {"restants", "Matchs restants"},
                     {"pointsMax", "Points au plus"},
                     {"meilleurePlace", "Meilleure place"},
                     {"pirePlace", "Pire place"},
                     {"certitude", "Certitude"}};
    for (int t = 1; t <= outlook.teamCount; ++t) {
        const OutlookRow& row = outlook.rows[t];
        const std::string status = outlookStatusText(row.status);
        table.rows.push_back({TableValue::integerOf(t), TableValue::textOf(row.name.view()),
                              TableValue::integerOf(row.points), TableValue::integerOf(row.played),
                              TableValue::integerOf(row.matchesLeft), TableValue::integerOf(row.maxPoints),
                              TableValue::integerOf(row.bestPosition),
                              TableValue::integerOf(row.worstPosition),
                              status.empty() ? TableValue::none() : TableValue::textOf(status)});
        for (const ZoneStatus zone : row.zones)
            table.rows.back().push_back(TableValue::textOf(zoneStatusText(zone)));
        table.favouriteRows.push_back(isFavouriteTeam(c, row.name.view()));
    }
    // The points needed, only in JSON and only while matches are left: per target, the
    // fewest points that make it sure and the most with which it can still be missed; null
    // where there are none, "non décidé" where the search did not settle it.
    if (!outlook.final) {
        for (const PointsTarget& target : pointsTargets(outlook)) {
            table.jsonColumns.push_back({"pointsAssurant" + target.key, ""});
            table.jsonColumns.push_back({"pointsManquant" + target.key, ""});
        }
        const TableValue undecided = TableValue::textOf(w1252("non décidé"));
        for (int t = 1; t <= outlook.teamCount; ++t) {
            std::vector<TableValue>& values = table.jsonRows.emplace_back();
            for (const PointsNeeded& n : outlookPointsNeeded(outlook, t)) {
                values.push_back(n.decided
                                     ? (n.sureFound ? TableValue::integerOf(n.sure) : TableValue::none())
                                     : undecided);
                values.push_back(n.decided
                                     ? (n.missFound ? TableValue::integerOf(n.miss) : TableValue::none())
                                     : undecided);
            }
        }
    }
    // A column per zone, only for seasons that name some.
    for (std::size_t z = 0; z < outlook.zones.size(); ++z)
        table.columns.push_back(
            {"zone" + std::to_string(z + 1), windows1252ToUtf8(zoneLabel(outlook.zones[z]))});
    table.addField("placesDeRelegation", "Places de relégation",
                   TableValue::integerOf(outlook.relegationPlaces));
    table.addField("definitif", "Classement définitif", TableValue::integerOf(outlook.final ? 1 : 0));
    return table;
}

ViewTable seasonCheckViewTable(const Championship& c, const std::string& heading)
{
    ViewTable table = startViewTable(heading);
    const SeasonCheck check = checkSeason(c);
    table.columns = {{"genre", "Genre"}, {"journee", "Journée"}, {"texte", "Texte"}};
    const std::vector<std::string> lines = seasonProblemLines(c, check);
    for (std::size_t i = 0; i < check.problems.size(); ++i) {
        const SeasonProblem& p = check.problems[i];
        table.rows.push_back({TableValue::textOf(tx("problème")),
                              p.matchday > 0 ? TableValue::integerOf(p.matchday) : TableValue::none(),
                              TableValue::textOf(lines[i])});
        table.favouriteRows.push_back(false);
    }
    for (const RemainingFixture& fixture : check.remaining) {
        table.rows.push_back(
            {TableValue::textOf(tx("à jouer")),
             fixture.matchday > 0 ? TableValue::integerOf(fixture.matchday) : TableValue::none(),
             TableValue::textOf(remainingFixtureLine(fixture))});
        table.favouriteRows.push_back(false);
    }
    table.addField("problemes", "Problèmes",
                   TableValue::integerOf(static_cast<std::int64_t>(check.problems.size())));
    return table;
}

} // namespace scorivel
