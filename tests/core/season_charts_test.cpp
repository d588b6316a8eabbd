#include "views/season_charts.h"

#include "model/text.h"
#include "season_fixture.h"
#include "views/recording_surface.h"
#include "views/season_views.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace scorivel {
namespace {

using testing::makeChampionship;

Championship season()
{
    return makeChampionship({"A", "B", "C", "D"},
                            {{"A-B 2-0", "C-D 1-0"}, {"D-A 3-0", "B-C 1-0"}, {"A-C 1-1", "B-D 0-2"}});
}

// The contrast ratio of a colour against white, as the web's accessibility guidelines
// define it.
double contrastOnWhite(Colour colour)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const double luminance =
        0.2126 * linear(redOf(colour)) + 0.7152 * linear(greenOf(colour)) + 0.0722 * linear(blueOf(colour));
    return 1.05 / (luminance + 0.05);
}

TEST(SeasonCharts, TwentyTwoStylesThatShowOnWhite)
{
    const std::set<Colour> distinct(chartPalette.begin(), chartPalette.end());
    EXPECT_EQ(distinct.size(), chartPalette.size());
    for (Colour colour : chartPalette)
        EXPECT_GE(contrastOnWhite(colour), 3.0) << std::hex << colour;
    std::set<std::pair<Colour, ChartMarker>> styles;
    for (int t = 0; t < maxTeams; ++t)
        styles.insert({chartStyle(t).colour, chartStyle(t).marker});
    EXPECT_EQ(styles.size(), static_cast<std::size_t>(maxTeams));
    // Texts need more than lines.
    EXPECT_GE(contrastOnWhite(hypotheticalTextColour), 4.5);
}

TEST(SeasonCharts, ALineOrALegendNameIsFoundUnderTheMouse)
{
    const Championship c = season();
    const SeasonProgress progress = computeSeasonProgress(c);
    for (const ChartKind kind : {ChartKind::Positions, ChartKind::Points}) {
        const ChartLayout layout = chartLayout(progress, kind);
        for (int row = 1; row <= 4; ++row) {
            // Just after its first point, where only a team level with it runs as close.
            const int x = layout.xOf(1) + 1;
            const int y = layout.yOf(chartValue(progress, kind, row, 1)) + 1;
            const int found = chartRowAt(progress, kind, x, y);
            EXPECT_TRUE(found == row ||
                        chartValue(progress, kind, found, 1) == chartValue(progress, kind, row, 1))
                << "row " << row;
            EXPECT_EQ(chartRowAt(progress, kind, ChartLayout::legendX + 30,
                                 ChartLayout::legendTop + 16 * (row - 1) + 3),
                      row);
        }
        EXPECT_EQ(chartRowAt(progress, kind, ChartLayout::legendX + 30, ChartLayout::legendTop + 16 * 4 + 3),
                  0);
        EXPECT_EQ(chartRowAt(progress, kind, 2, 2), 0);
    }
}

TEST(SeasonCharts, TheFavouriteAndTheSelectedTeamAreThick)
{
    Championship c = season();
    c.favouriteTeam = "B";
    c.clickedTeam = "C";
    RecordingSurface surface;
    paintPositionsChart(surface, c, "Evolution du classement");
    const auto strokesIn = [&](Colour colour) {
        return std::count_if(surface.operations.begin(), surface.operations.end(), [&](const auto& op) {
            return op.kind == RecordingSurface::Kind::Line && op.colour == colour &&
                   op.x1 < ChartLayout::legendX;
        });
    };
    // Three matchdays: two segments a stroke, five strokes for a thick line.
    EXPECT_EQ(strokesIn(c.favouriteColour), 10);
    const SeasonProgress progress = computeSeasonProgress(c);
    int rowC = 0;
    for (int t = 1; t <= 4; ++t)
        rowC = progress.teams[t].view() == "C" ? t : rowC;
    // C is third in alphabetical order: the palette's third colour.
    EXPECT_EQ(strokesIn(chartPalette[2]), 10) << rowC;
    EXPECT_EQ(strokesIn(chartPalette[0]), 2); // A, thin
    // The selected team's name lies on the selection bar.
    EXPECT_TRUE(std::any_of(surface.operations.begin(), surface.operations.end(), [&](const auto& op) {
        return op.kind == RecordingSurface::Kind::Rectangle && op.brush == c.selectionColour;
    }));
}

TEST(SeasonCharts, NothingPlayedSaysSo)
{
    const Championship c = makeChampionship({"A", "B"}, {{"A-B"}});
    RecordingSurface surface;
    paintPointsRace(surface, c, "Course aux points");
    const auto texts = surface.texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), w1252("Aucune journée jouée.")), texts.end());
}

} // namespace
} // namespace scorivel
