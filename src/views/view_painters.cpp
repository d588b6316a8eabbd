#include "views/view_painters.h"

#include "engine/tie_break.h"
#include "model/text.h"
#include "model/translation.h"
#include "views/view_catalogue.h"
#include "views/view_heading.h"

#include <algorithm>
#include <cstdio>

namespace scorivel {

namespace {

// printf's "%2d" and "%3d": right-aligned with spaces, wider numbers kept whole.
std::string rightAligned(int value, int width)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%*d", width, value);
    return buffer;
}

std::string signedDifference(int value, bool plusBeforeZero)
{
    const bool plus = value > 0 || (plusBeforeZero && value == 0);
    return (plus ? "+" : "") + std::to_string(value);
}

void drawHeading(Surface& surface, const Championship& c, const std::string& heading)
{
    surface.setTextColour(c.titleColour);
    surface.drawText((c.viewWidth - surface.textWidth(heading)) / 2, 0, heading);
}

bool isFavourite(const Championship& c, std::string_view name)
{
    return !c.favouriteTeam.empty() && name == c.favouriteTeam.view();
}

int rowTop(int row)
{
    return 64 + 16 * (row - 1);
}

} // namespace

void paintSelectionBar(Surface& surface, const Championship& c, SelectionRect& last)
{
    const Colour background = surface.backgroundColour();
    const SelectionRect old = last;
    const auto erase = [&] {
        surface.setBrush(background);
        surface.setPen(background);
        surface.rectangle(old.left, old.top, old.right, old.bottom);
    };
    if (c.selectedRow == 0) {
        erase();
        return;
    }
    SelectionRect bar;
    bar.left = 0;
    bar.top = rowTop(c.selectedRow);
    bar.right = c.viewWidth - 2;
    bar.bottom = bar.top + surface.fontHeight() + 1;
    if (old.top != 0)
        erase();
    last = bar;
    surface.setBrush(c.selectionColour);
    surface.setPen(c.textColour);
    surface.rectangle(bar.left, bar.top, bar.right, bar.bottom);
}

void paintStandings(Surface& surface, const Championship& c, const std::string& heading, GoalsTotal total)
{
    surface.setTextColour(c.miscColour);
    surface.drawText(48, 32, txc("abrégé", "Equipes"));
    surface.drawText(181, 32, txc("abrégé", "Points"));
    surface.drawText(260, 32, txc("abrégé", "J"));
    surface.drawText(314, 32, txc("abrégé", "G"));
    surface.drawText(370, 32, txc("abrégé", "N"));
    surface.drawText(426, 32, txc("abrégé", "P"));
    surface.drawText(468, 32, txc("abrégé", "Pour"));
    surface.drawText(518, 32, txc("abrégé", "Contre"));
    const std::string diffHeading = txc("abrégé", "Diff");
    surface.drawText(584, 32, diffHeading);
    const int diffRight = 584 + surface.textWidth(diffHeading);

    const int rows = rowCount(c);
    const StandingsMarks& marks = c.viewMarks;
    int goalsTotal = 0;
    for (int i = 1; i <= rows; ++i) {
        const StandingRow& row = c.viewRows[i];
        const int y = rowTop(i);
        surface.setTextColour(isFavourite(c, row.name.view()) ? c.favouriteColour : c.textColour);
        surface.drawText(8, y, rightAligned(shownPosition(marks, i), 2));
        surface.drawText(48, y, row.name.str() + (marks.deducted[static_cast<std::size_t>(i)] ? "*" : ""));
        surface.drawText(192, y, rightAligned(row.points, 2));
        surface.drawText(256, y, rightAligned(row.played, 2));
        surface.drawText(312, y, rightAligned(row.won, 2));
        surface.drawText(368, y, rightAligned(row.drawn, 2));
        surface.drawText(424, y, rightAligned(row.lost, 2));
        surface.drawText(472, y, rightAligned(row.goalsFor, 3));
        surface.drawText(528, y, rightAligned(row.goalsAgainst, 3));
        // Right-aligned under the end of its heading, sign included.
        const std::string difference = signedDifference(row.goalDifference(), false);
        surface.drawText(diffRight - surface.textWidth(difference), y, difference);
        goalsTotal += row.goalsFor;
    }
    if (!marks.footnotes.empty()) {
        surface.setTextColour(c.miscColour);
        for (std::size_t k = 0; k < marks.footnotes.size(); ++k)
            surface.drawText(48, rowTop(rows + 2 + static_cast<int>(k)), marks.footnotes[k]);
    }

    std::string fullHeading = heading;
    if (total == GoalsTotal::Shown)
        fullHeading = tx("%1, %2 buts marqués.", {fullHeading, std::to_string(goalsTotal)});
    drawHeading(surface, c, fullHeading);
    surface.setTextColour(c.textColour);
}

void paintGoalsTable(Surface& surface, const Championship& c, const std::string& heading, GoalsColumn column)
{
    drawHeading(surface, c, heading);

    const bool attack = column == GoalsColumn::Scored;
    surface.setTextColour(c.miscColour);
    surface.drawText(120, 32, txc("abrégé", "Equipes"));
    if (attack)
        surface.drawText(280, 32, txc("abrégé", "Buts marqués"));
    else
        surface.drawText(278, 32, txc("abrégé", "Buts encaissés"));
    surface.drawText(440, 32, txc("abrégé", "Nombre de matches"));

    const int rows = rowCount(c);
    for (int i = 1; i <= rows; ++i) {
        const StandingRow& row = c.viewRows[i];
        const int y = rowTop(i);
        surface.setTextColour(isFavourite(c, row.name.view()) ? c.favouriteColour : c.textColour);
        surface.drawText(80, y, rightAligned(i, 2));
        surface.drawText(120, y, row.name.view());
        surface.drawText(304, y, rightAligned(attack ? row.goalsFor : row.goalsAgainst, 3));
        surface.drawText(488, y, rightAligned(row.played, 3));
    }
    surface.setTextColour(c.textColour);
}

void paintTeamResults(Surface& surface, const Championship& c, const std::string& heading)
{
    drawHeading(surface, c, heading);

    const TeamResults& results = c.teamResults;
    // A match against the favourite stands out, except in the favourite's own list
    // where every line would.
    const std::string favourite = foldName(c.favouriteTeam.view());
    const bool highlight = !favourite.empty() && !namesEqual(c.selectedTeam.view(), c.favouriteTeam.view());
    int y = 16;
    for (const TeamResultLine& line : results.lines) {
        y += 16;
        const bool against = highlight && foldName(line.text).find(favourite) != std::string::npos;
        surface.setTextColour(against ? c.favouriteColour : c.textColour);
        surface.drawText(32, y, line.text);
        surface.drawText(304, y, tx("%1e journée", {rightAligned(line.matchday, 2)}));
        if (line.matchday >= 1 && line.matchday <= maxMatchdays)
            surface.drawText(520, y, c.matchdayDates[line.matchday].view());
    }

    const int y0 = 16 * (static_cast<int>(results.lines.size()) + 3);
    surface.setTextColour(c.miscColour);
    surface.drawText(72, y0, txc("abrégé", "Points"));
    surface.drawText(158, y0, txc("abrégé", "J"));
    surface.drawText(211, y0, txc("abrégé", "G"));
    surface.drawText(267, y0, txc("abrégé", "N"));
    surface.drawText(324, y0, txc("abrégé", "P"));
    surface.drawText(373, y0, txc("abrégé", "Pour"));
    surface.drawText(430, y0, txc("abrégé", "Contre"));
    surface.drawText(496, y0, txc("abrégé", "Diff"));

    const int y1 = y0 + 16;
    surface.setTextColour(c.textColour);
    surface.drawText(80, y1, rightAligned(results.points, 2));
    surface.drawText(152, y1, rightAligned(results.matches, 2));
    surface.drawText(208, y1, rightAligned(results.wins, 2));
    surface.drawText(264, y1, rightAligned(results.draws, 2));
    surface.drawText(320, y1, rightAligned(results.losses, 2));
    surface.drawText(376, y1, rightAligned(results.goalsFor, 3));
    surface.drawText(440, y1, rightAligned(results.goalsAgainst, 3));
    surface.drawText(496, y1, signedDifference(results.goalsFor - results.goalsAgainst, true));
}

void paintView(Surface& surface, const Championship& c, SelectionRect& bar)
{
    surface.setTextColour(c.textColour);
    // No view, or one this window does not draw: a blank window.
    if (const ViewEntry* view = findView(c.currentView)) {
        const std::string heading = viewHeading(c);
        // The bar lies under the texts.
        if (view->selectableRows)
            paintSelectionBar(surface, c, bar);
        view->paint(surface, c, heading);
    }
    // Back to the surface's own tools, as the device context had them.
    surface.setPen(surface.windowTextColour());
    surface.setBrush(surface.backgroundColour());
}

} // namespace scorivel
