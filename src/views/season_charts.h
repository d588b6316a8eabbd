#pragma once

#include "engine/season_progress.h"
#include "model/championship.h"
#include "views/surface.h"

#include <array>
#include <string>

namespace scorivel {

// The team lines' colours: eight hues far apart, each at least 3:1 against white. Teams
// take a style in alphabetical order, so that a team keeps it all season: the eight colours
// plain, then with square marks, then with crosses, so that 22 lines stay apart.
inline constexpr int chartColourCount = 8;
extern const std::array<Colour, chartColourCount> chartPalette;

enum class ChartMarker { None, Square, Cross };

struct ChartStyle {
    Colour colour;
    ChartMarker marker = ChartMarker::None;
    bool operator==(const ChartStyle&) const = default;
};

// The style of the team with that alphabetical index (from 0).
ChartStyle chartStyle(int index);

enum class ChartKind { Positions, Points };

// Where a chart draws: the plot, its scales and the legend of names at the right.
struct ChartLayout {
    static constexpr int left = 48;
    static constexpr int right = 456;
    static constexpr int top = 40;
    static constexpr int bottom = 392;
    static constexpr int legendX = 472;
    static constexpr int legendTop = 40;
    static constexpr int height = 432; // what a picture of the chart needs

    ChartKind kind = ChartKind::Positions;
    int matchdays = 0;
    int teams = 0;
    int scaleTop = 1; // the value drawn at the top of the plot: the most points, rounded up

    int xOf(int matchday) const;
    int yOf(int value) const;
};

ChartLayout chartLayout(const SeasonProgress& progress, ChartKind kind);

// The value of a row at matchday k.
int chartValue(const SeasonProgress& progress, ChartKind kind, int row, int matchday);

// One line per team over the matchdays played; the favourite and the selected team
// (clickedTeam) thick.
void paintSeasonChart(Surface& surface, const Championship& c, ChartKind kind, const std::string& heading);
void paintPositionsChart(Surface& surface, const Championship& c, const std::string& heading);
void paintPointsRace(Surface& surface, const Championship& c, const std::string& heading);

// The row of the team whose legend entry or line lies under x, y; 0 for none.
int chartRowAt(const SeasonProgress& progress, ChartKind kind, int x, int y);

// A click on a chart: the team under it becomes the clicked team, its place in the
// standings the selected row, as a click in a table gives them; elsewhere, none.
void clickPositionsChart(Championship& c, int x, int y);
void clickPointsRace(Championship& c, int x, int y);

} // namespace scorivel
