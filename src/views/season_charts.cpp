#include "views/season_charts.h"

#include "model/text.h"
#include "model/translation.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

namespace scorivel {

const std::array<Colour, chartColourCount> chartPalette = {
    rgb(0x00, 0x00, 0x00), rgb(0x00, 0x72, 0xB2), rgb(0xD5, 0x5E, 0x00), rgb(0x00, 0x7A, 0x4D),
    rgb(0x7B, 0x32, 0x94), rgb(0x8C, 0x51, 0x0A), rgb(0x00, 0x83, 0x8F), rgb(0xC2, 0x18, 0x5B),
};

ChartStyle chartStyle(int index)
{
    const int at = std::max(index, 0);
    const ChartMarker markers[] = {ChartMarker::None, ChartMarker::Square, ChartMarker::Cross};
    return {chartPalette[static_cast<std::size_t>(at % chartColourCount)],
            markers[(at / chartColourCount) % 3]};
}

namespace {

constexpr Colour gridColour = rgb(224, 224, 224);

int ceilToStep(int value, int step)
{
    return (value + step - 1) / step * step;
}

// Labels every step points, at most about ten of them.
int pointsStep(int scaleTop)
{
    for (const int step : {5, 10, 20, 25, 50, 100})
        if (scaleTop / step <= 10)
            return step;
    return 200;
}

bool labelledMatchday(int k, int last)
{
    return k == 1 || k == last || (k % 5 == 0 && last - k >= 2);
}

std::string rightAligned(int value, int width)
{
    std::string text = std::to_string(value);
    if (static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    return text;
}

// The colour index of each row: its name's rank in alphabetical order.
std::array<int, maxTeams + 1> colourIndexes(const SeasonProgress& progress)
{
    std::array<int, maxTeams + 1> index{};
    for (int t = 1; t <= progress.teamCount; ++t) {
        const std::string name = foldName(progress.teams[t].view());
        for (int u = 1; u <= progress.teamCount; ++u) {
            const std::string other = foldName(progress.teams[u].view());
            if (other < name || (other == name && u < t))
                ++index[t];
        }
    }
    return index;
}

// A team's mark at a point of its line: a filled square or a cross, five pixels across.
void mark(Surface& surface, ChartMarker marker, Colour colour, int x, int y)
{
    if (marker == ChartMarker::Square) {
        surface.setBrush(colour);
        surface.setPen(colour);
        surface.rectangle(x - 2, y - 2, x + 3, y + 3);
    } else if (marker == ChartMarker::Cross) {
        surface.setPen(colour);
        surface.moveTo(x - 2, y - 2);
        surface.lineTo(x + 3, y + 3);
        surface.moveTo(x - 2, y + 2);
        surface.lineTo(x + 3, y - 3);
    }
}

// The marks along a line: at every matchday, every other one on a long season.
void marks(Surface& surface, const ChartLayout& layout, const SeasonProgress& progress, int row,
           ChartStyle style)
{
    if (style.marker == ChartMarker::None)
        return;
    const int step = layout.matchdays > 20 ? 2 : 1;
    for (int k = 1; k <= layout.matchdays; ++k)
        if (k % step == 0 || k == 1 || k == layout.matchdays)
            mark(surface, style.marker, style.colour, layout.xOf(k),
                 layout.yOf(chartValue(progress, layout.kind, row, k)));
}

// A line three pixels wide, as five strokes of the 1-pixel pen.
void strokes(Surface& surface, const ChartLayout& layout, const SeasonProgress& progress, int row, bool thick)
{
    static constexpr int offsets[5][2] = {{0, 0}, {0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    const int count = thick ? 5 : 1;
    for (int o = 0; o < count; ++o) {
        const int dx = offsets[o][0];
        const int dy = offsets[o][1];
        const int x1 = layout.xOf(1) + dx;
        const int y1 = layout.yOf(chartValue(progress, layout.kind, row, 1)) + dy;
        surface.moveTo(x1, y1);
        if (layout.matchdays == 1) {
            // One matchday: a short mark, so that the point shows.
            surface.moveTo(x1 - 3, y1);
            surface.lineTo(x1 + 4, y1);
            continue;
        }
        for (int k = 2; k <= layout.matchdays; ++k)
            surface.lineTo(layout.xOf(k) + dx, layout.yOf(chartValue(progress, layout.kind, row, k)) + dy);
    }
}

void paintScales(Surface& surface, const Championship& c, const ChartLayout& layout)
{
    surface.setPen(gridColour);
    surface.setTextColour(c.miscColour);
    if (layout.kind == ChartKind::Positions) {
        for (int p = 1; p <= layout.teams; ++p) {
            const int y = layout.yOf(p);
            surface.moveTo(ChartLayout::left, y);
            surface.lineTo(ChartLayout::right + 1, y);
            surface.drawText(ChartLayout::left - 24, y - 8, rightAligned(p, 2));
        }
    } else {
        const int step = pointsStep(layout.scaleTop);
        for (int value = 0; value <= layout.scaleTop; value += step) {
            const int y = layout.yOf(value);
            surface.moveTo(ChartLayout::left, y);
            surface.lineTo(ChartLayout::right + 1, y);
            surface.drawText(ChartLayout::left - 32, y - 8, rightAligned(value, 3));
        }
    }
    for (int k = 1; k <= layout.matchdays; ++k) {
        if (!labelledMatchday(k, layout.matchdays))
            continue;
        const int x = layout.xOf(k);
        surface.setPen(gridColour);
        surface.moveTo(x, ChartLayout::top);
        surface.lineTo(x, ChartLayout::bottom + 1);
        const std::string label = std::to_string(k);
        surface.drawText(x - surface.textWidth(label) / 2, ChartLayout::bottom + 4, label);
    }
    const std::string matchdays = txc("axe", "Journées");
    surface.drawText((ChartLayout::left + ChartLayout::right - surface.textWidth(matchdays)) / 2,
                     ChartLayout::bottom + 20, matchdays);
    surface.drawText(8, 20, layout.kind == ChartKind::Positions ? txc("axe", "Place") : txc("axe", "Points"));
}

} // namespace

int ChartLayout::xOf(int matchday) const
{
    if (matchdays <= 1)
        return (left + right) / 2;
    return left + (matchday - 1) * (right - left) / (matchdays - 1);
}

int ChartLayout::yOf(int value) const
{
    if (kind == ChartKind::Positions)
        return teams <= 1 ? top : top + (value - 1) * (bottom - top) / (teams - 1);
    return bottom - std::clamp(value, 0, scaleTop) * (bottom - top) / std::max(scaleTop, 1);
}

ChartLayout chartLayout(const SeasonProgress& progress, ChartKind kind)
{
    ChartLayout layout;
    layout.kind = kind;
    layout.matchdays = progress.matchdays;
    layout.teams = progress.teamCount;
    int most = 0;
    for (int t = 1; t <= progress.teamCount; ++t)
        for (int k = 1; k <= progress.matchdays; ++k)
            most = std::max(most, progress.points[t][k]);
    layout.scaleTop = std::max(10, ceilToStep(most, most > 100 ? 20 : 10));
    return layout;
}

int chartValue(const SeasonProgress& progress, ChartKind kind, int row, int matchday)
{
    return kind == ChartKind::Positions ? progress.positions[row][matchday] : progress.points[row][matchday];
}

void paintSeasonChart(Surface& surface, const Championship& c, ChartKind kind, const std::string& heading)
{
    surface.setTextColour(c.titleColour);
    surface.drawText((c.viewWidth - surface.textWidth(heading)) / 2, 0, heading);

    const SeasonProgress progress = computeSeasonProgress(c);
    const ChartLayout layout = chartLayout(progress, kind);
    paintScales(surface, c, layout);

    const auto colours = colourIndexes(progress);
    const auto favourite = [&](int row) {
        return !c.favouriteTeam.empty() && progress.teams[row].view() == c.favouriteTeam.view();
    };
    const auto selected = [&](int row) {
        return !c.clickedTeam.empty() && progress.teams[row].view() == c.clickedTeam.view();
    };
    const auto styleOf = [&](int row) {
        ChartStyle style = chartStyle(colours[row]);
        if (favourite(row))
            style.colour = c.favouriteColour;
        return style;
    };
    const auto colourOf = [&](int row) { return styleOf(row).colour; };

    // Legend, in standings order; the selected team on the selection bar.
    for (int t = 1; t <= progress.teamCount; ++t) {
        const int y = ChartLayout::legendTop + 16 * (t - 1);
        if (selected(t)) {
            surface.setBrush(c.selectionColour);
            surface.setPen(c.selectionColour);
            surface.rectangle(ChartLayout::legendX - 2, y, c.viewWidth - 2, y + surface.fontHeight() + 1);
        }
        surface.setPen(colourOf(t));
        const int thickness = favourite(t) || selected(t) ? 3 : 1;
        for (int i = 0; i < thickness; ++i) {
            surface.moveTo(ChartLayout::legendX, y + 7 + i);
            surface.lineTo(ChartLayout::legendX + 16, y + 7 + i);
        }
        mark(surface, styleOf(t).marker, colourOf(t), ChartLayout::legendX + 8, y + 7);
        surface.setTextColour(favourite(t) ? c.favouriteColour : c.textColour);
        surface.drawText(ChartLayout::legendX + 22, y, progress.teams[t].view());
    }
    if (layout.matchdays == 0) {
        surface.setTextColour(c.textColour);
        const std::string none = tx("Aucune journée jouée.");
        surface.drawText((ChartLayout::left + ChartLayout::right - surface.textWidth(none)) / 2,
                         (ChartLayout::top + ChartLayout::bottom) / 2, none);
        return;
    }
    // Thin lines first, the thick ones over them.
    for (const bool thick : {false, true}) {
        for (int t = progress.teamCount; t >= 1; --t) {
            if ((favourite(t) || selected(t)) != thick)
                continue;
            surface.setPen(colourOf(t));
            strokes(surface, layout, progress, t, thick);
            marks(surface, layout, progress, t, styleOf(t));
        }
    }
    surface.setTextColour(c.textColour);
}

void paintPositionsChart(Surface& surface, const Championship& c, const std::string& heading)
{
    paintSeasonChart(surface, c, ChartKind::Positions, heading);
}

void paintPointsRace(Surface& surface, const Championship& c, const std::string& heading)
{
    paintSeasonChart(surface, c, ChartKind::Points, heading);
}

int chartRowAt(const SeasonProgress& progress, ChartKind kind, int x, int y)
{
    if (x >= ChartLayout::legendX - 2 && y >= ChartLayout::legendTop) {
        const int row = (y - ChartLayout::legendTop) / 16 + 1;
        return row <= progress.teamCount ? row : 0;
    }
    const ChartLayout layout = chartLayout(progress, kind);
    if (layout.matchdays == 0)
        return 0;
    // The nearest line within four pixels, measured along the vertical.
    int best = 0;
    int bestDistance = 5;
    for (int t = 1; t <= progress.teamCount; ++t) {
        for (int k = 1; k <= std::max(layout.matchdays - 1, 1); ++k) {
            const int x1 = layout.xOf(k);
            const int x2 = layout.matchdays == 1 ? x1 : layout.xOf(k + 1);
            const int y1 = layout.yOf(chartValue(progress, kind, t, k));
            const int y2 = layout.matchdays == 1 ? y1 : layout.yOf(chartValue(progress, kind, t, k + 1));
            if (x < std::min(x1, x2) - 3 || x > std::max(x1, x2) + 3)
                continue;
            const int lineY = x2 == x1 ? y1 : y1 + (y2 - y1) * (std::clamp(x, x1, x2) - x1) / (x2 - x1);
            const int distance = std::abs(y - lineY);
            if (distance < bestDistance) {
                bestDistance = distance;
                best = t;
            }
        }
    }
    return best;
}

namespace {

void clickChart(Championship& c, ChartKind kind, int x, int y)
{
    const auto progress = std::make_unique<SeasonProgress>(computeSeasonProgress(c));
    const int row = chartRowAt(*progress, kind, x, y);
    c.selectedRow = row;
    if (row == 0)
        c.clickedTeam.clear();
    else
        c.clickedTeam = progress->teams[row].view();
}

} // namespace

void clickPositionsChart(Championship& c, int x, int y)
{
    clickChart(c, ChartKind::Positions, x, y);
}

void clickPointsRace(Championship& c, int x, int y)
{
    clickChart(c, ChartKind::Points, x, y);
}

} // namespace scorivel
