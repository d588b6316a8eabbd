// "Grille des positions" painted: every matchday in blocks, cells apart, nothing past the edge.

#include "engine/standings.h"
#include "model/text.h"
#include "season_fixture.h"
#include "views/recording_surface.h"
#include "views/season_tables.h"
#include "views/season_views.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>

using namespace scorivel;
using Kind = RecordingSurface::Kind;

namespace {

// 22 teams, a double round robin stretched to 42 matchdays by the circle method.
std::unique_ptr<Championship> bigSeason()
{
    constexpr int teams = 22;
    std::vector<std::string> names;
    for (int t = 1; t <= teams; ++t)
        names.push_back("Equipe " + std::to_string(t));
    std::vector<scorivel::testing::MatchdayLines> matchdays;
    // 22 teams need 21 rounds to meet once, so twice that gives the 42 matchdays.
    for (int d = 0; d < 2 * (teams - 1); ++d) {
        scorivel::testing::MatchdayLines lines;
        const int round = d % (teams - 1);
        for (int m = 0; m < teams / 2; ++m) {
            // The last team stays fixed and meets the one whose index equals the round, while the
            // others pair up around the circle. Round 0 gives 21-0, 1-20, 2-19 and so on to 10-11,
            // so each team plays once a matchday.
            const int a = m == 0 ? teams - 1 : (round + m) % (teams - 1);
            const int b = (round + teams - 1 - m) % (teams - 1);
            // The second half repeats the rounds with home and away exchanged.
            const bool flip = d >= teams - 1;
            // Scores follow from the indices, so each run builds the same season: 0 to 3 goals at
            // home, 0 to 2 away. Matchday index 0, match 1 gives 3-1.
            const int goals = (d * 7 + m * 3) % 4;
            lines.push_back(names[static_cast<std::size_t>(flip ? b : a)] + "-" +
                            names[static_cast<std::size_t>(flip ? a : b)] + " " + std::to_string(goals) +
                            "-" + std::to_string((d + m) % 3));
        }
        matchdays.push_back(lines);
    }
    auto c = std::make_unique<Championship>(scorivel::testing::makeChampionship(names, matchdays));
    computeOverallStandings(*c);
    return c;
}

bool isNumber(const std::string& text)
{
    // all_of is true for an empty string, so emptiness is tested separately; look hands header
    // texts to std::stoi, which throws on text without digits.
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

// What one paint or page shows: the header numbers (matchdays) by block, each operation's
// right edge, and per row the horizontal extents of the cells in drawing order.
struct Painted {
    std::vector<std::vector<int>> blocks; // the matchdays of each header row
    int rightmost = 0;
    std::map<int, std::vector<std::pair<int, int>>> rows; // y -> [left, right) of numbers and arrows
};

// Rebuilds the grid from the recorded drawing operations alone, so the checks do not depend on the
// painter's own layout figures. It relies on drawing order: lines are assigned to the row of the
// last number drawn before them.
Painted look(const RecordingSurface& surface, const Championship& c)
{
    Painted p;
    // -1 means that no number has been drawn yet; lines before the first one belong to no row and
    // are ignored.
    int textY = -1;
    bool arrowOpen = false;
    for (const auto& op : surface.operations) {
        // A text operation's right edge is worked out from its start and length, as each character
        // has the same width on this surface. Lines and other shapes have two ends, in either
        // order.
        const int right = op.kind == Kind::Text
                              ? op.x1 + RecordingSurface::charWidth * static_cast<int>(op.text.size())
                              : std::max(op.x1, op.x2);
        p.rightmost = std::max(p.rightmost, right);
        // Matchday numbers and places are both plain digits; only the colour tells a header from a
        // cell. A header number at a new height opens a new block.
        if (op.kind == Kind::Text && isNumber(op.text) && op.colour == c.miscColour) {
            if (op.y1 != textY)
                p.blocks.emplace_back();
            textY = op.y1;
            p.blocks.back().push_back(std::stoi(op.text));
        } else if (op.kind == Kind::Text && isNumber(op.text)) {
            p.rows[op.y1].push_back({op.x1, right});
            textY = op.y1;
        } else if (op.kind == Kind::Line && textY >= 0) {
            // The lines after a number draw its arrow: one cell.
            auto& cells = p.rows[textY];
            // The extra 1 makes the right end exclusive, like that of a text: a line from 10 to 14
            // occupies [10, 15).
            const std::pair<int, int> extent{std::min(op.x1, op.x2), std::max(op.x1, op.x2) + 1};
            // Consecutive lines are strokes of one arrow and widen the same cell. Any other
            // operation resets arrowOpen below, so the next line starts a cell of its own.
            if (arrowOpen && !cells.empty())
                cells.back() = {std::min(cells.back().first, extent.first),
                                std::max(cells.back().second, extent.second)};
            else
                cells.push_back(extent);
            arrowOpen = true;
            // Skips the reset at the loop's end, which would otherwise split an arrow into one
            // cell per stroke.
            continue;
        }
        arrowOpen = false;
    }
    return p;
}

void expectCellsApart(const Painted& p)
{
    for (const auto& [y, cells] : p.rows) {
        for (std::size_t i = 1; i < cells.size(); ++i) {
            if (cells[i].first < cells[i - 1].first)
                continue; // the next team's row starts again on the left
            // At least two units must stay free between neighbours; a negative difference means
            // that they overlap.
            EXPECT_GE(cells[i].first - cells[i - 1].second, 2) << "row at " << y << ", cell " << i;
        }
    }
}

TEST(PositionsGridView, EveryMatchdayInBlocksAsWideAsTheWindow)
{
    auto c = bigSeason();
    const std::string heading = positionsGridHeading(*c);
    std::vector<std::size_t> blockCounts;
    for (const int width : {640, 1280}) {
        SCOPED_TRACE(width);
        c->viewWidth = width;
        RecordingSurface surface;
        paintPositionsGrid(surface, *c, heading);
        const Painted p = look(surface, *c);
        std::vector<int> shown;
        for (const auto& block : p.blocks)
            shown.insert(shown.end(), block.begin(), block.end());
        std::vector<int> every(42);
        for (int k = 0; k < 42; ++k)
            every[static_cast<std::size_t>(k)] = k + 1;
        // Comparing whole lists catches a matchday that is missing, repeated or out of order,
        // wherever the blocks divide.
        EXPECT_EQ(shown, every);
        EXPECT_LE(p.rightmost, width);
        // Blocks of even size, a title over each.
        for (const auto& block : p.blocks)
            EXPECT_LE(p.blocks.front().size() - block.size(), 1u);
        int titles = 0;
        for (const auto& op : surface.operations)
            titles += op.text.rfind(w1252("Journées "), 0) == 0 ? 1 : 0;
        // A single block carries no title, so the count is zero there and not one.
        EXPECT_EQ(titles, p.blocks.size() > 1 ? static_cast<int>(p.blocks.size()) : 0);
        expectCellsApart(p);
        blockCounts.push_back(p.blocks.size());
    }
    // Index 0 is the 640 wide window, which has to split the season into more blocks than the 1280
    // one.
    EXPECT_GT(blockCounts[0], blockCounts[1]) << "a wider window takes more matchdays a block";
}

TEST(PositionsGridView, PrintedOneBlockOfTheExportAPage)
{
    auto c = bigSeason();
    c->viewWidth = 640;
    const std::string heading = positionsGridHeading(*c);
    ASSERT_EQ(positionsGridPageCount(*c, 900), 3);
    for (int page = 0; page < 3; ++page) {
        SCOPED_TRACE(page);
        RecordingSurface surface;
        paintPositionsGridPage(surface, *c, heading, page, 900);
        const Painted p = look(surface, *c);
        ASSERT_EQ(p.blocks.size(), 1u);
        // The 42 matchdays fill three pages of 14: 1 to 14, 15 to 28 and 29 to 42.
        EXPECT_EQ(p.blocks[0].front(), 1 + 14 * page);
        EXPECT_EQ(p.blocks[0].back(), 14 + 14 * page);
        EXPECT_LE(p.rightmost, 640);
        expectCellsApart(p);
        EXPECT_EQ(surface.operations[0].text, heading);
    }

    // A season that fits one block prints as the window shows it.
    auto small = std::make_unique<Championship>(
        scorivel::testing::makeChampionship({"Lens", "Nantes"}, {{"Lens-Nantes 2-1"}, {"Nantes-Lens 0-0"}}));
    computeOverallStandings(*small);
    EXPECT_EQ(positionsGridPageCount(*small, 900), 1);
    RecordingSurface window;
    RecordingSurface paper;
    paintPositionsGrid(window, *small, positionsGridHeading(*small));
    paintPositionsGridPage(paper, *small, positionsGridHeading(*small), 0, 900);
    // Comparing the full traces covers positions, colours and order as far as the surface records
    // them, not just the numbers shown.
    EXPECT_EQ(window.trace(), paper.trace());
}

} // namespace

TEST(PositionsGridView, StepsBringTheBlocksBelowTheWindowUp)
{
    auto c = bigSeason();
    c->viewWidth = 640;
    const std::string heading = positionsGridHeading(*c);
    // Paints onto a new surface at each call, so the result reflects where the last step left c,
    // with nothing carried over from earlier paints.
    const auto firstShown = [&] {
        RecordingSurface surface;
        paintPositionsGrid(surface, *c, heading);
        return look(surface, *c).blocks;
    };
    const std::vector<std::vector<int>> all = firstShown();
    ASSERT_EQ(all.size(), 3u);
    // The return value tells whether the view moved, not whether the request was valid.
    EXPECT_FALSE(stepPositionsGrid(*c, -1)) << "already at the first block";
    EXPECT_TRUE(stepPositionsGrid(*c, 1));
    // One step hides the first of the three blocks; the second and third are now drawn from the
    // top.
    EXPECT_EQ(firstShown(), std::vector<std::vector<int>>(all.begin() + 1, all.end()));
    // A step far too large stops at the last block. It still returns true, because the view moved
    // from the second block to the third; the next step down has nowhere to go.
    EXPECT_TRUE(stepPositionsGrid(*c, 1 << 20));
    EXPECT_EQ(firstShown(), std::vector<std::vector<int>>{all.back()});
    EXPECT_FALSE(stepPositionsGrid(*c, 1));
    // The same limit holds upwards: the view stops at block 0 and does not go negative.
    EXPECT_TRUE(stepPositionsGrid(*c, -(1 << 20)));
    EXPECT_EQ(c->gridFirstBlock, 0);

    // Printing and exporting give every block whatever the window shows.
    c->gridFirstBlock = 2;
    EXPECT_EQ(positionsGridPageCount(*c, 900), 3);
    RecordingSurface page;
    paintPositionsGridPage(page, *c, heading, 0, 900);
    EXPECT_EQ(look(page, *c).blocks.at(0).front(), 1);
}
