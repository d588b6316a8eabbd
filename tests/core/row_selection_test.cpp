#include "app/row_selection.h"
#include "app/view_keys.h"

#include <gtest/gtest.h>

using namespace scorivel;

namespace {

Championship threeRows()
{
    Championship c;
    c.teamCount = 3;
    c.viewRows[1].name = "Lens";
    c.viewRows[2].name = "Nantes";
    c.viewRows[3].name = "Metz";
    return c;
}

} // namespace

TEST(SelectRowAt, RowEdgesAndGaps)
{
    struct Case {
        int y;
        int fontHeight;
        int row;
    };
    const Case cases[] = {
        {63, 16, 0},                             // above the first row
        {64, 16, 1},                             // its first pixel line
        {80, 16, 1},                             // top + font height still belongs to it, the first hit wins
        {81, 16, 2},  {96, 16, 2}, {112, 16, 3}, // the last row's last line
        {113, 16, 0},                            // below the rows
        {64, 12, 1},  {76, 12, 1},               // top + 12
        {77, 12, 0},                             // between rows with a short font
        {79, 12, 0},  {80, 12, 2}, {-5, 16, 0},
    };
    for (const Case& k : cases) {
        Championship c = threeRows();
        c.selectedRow = 3;
        c.clickedTeam = "Metz";
        selectRowAt(c, k.y, k.fontHeight);
        EXPECT_EQ(c.selectedRow, k.row) << "y = " << k.y << " h = " << k.fontHeight;
        EXPECT_EQ(c.clickedTeam.view(), k.row == 0 ? "" : c.viewRows[k.row].name.view()) << "y = " << k.y;
    }
}

TEST(SelectRowAt, NoTeamsSelectsNothing)
{
    Championship c;
    c.viewRows[1].name = "Left over";
    selectRowAt(c, 70, 16);
    EXPECT_EQ(c.selectedRow, 0);
    EXPECT_TRUE(c.clickedTeam.empty());
}

TEST(MoveRowSelection, KeysMoveTheBarAsInAList)
{
    struct Case {
        ViewKey key;
        int from; // 0: nothing selected
        int page;
        int to;
        bool moved;
    };
    const Case cases[] = {
        {ViewKey::Down, 0, 10, 1, true},     {ViewKey::Up, 0, 10, 3, true},
        {ViewKey::Home, 0, 10, 1, true},     {ViewKey::End, 0, 10, 3, true},
        {ViewKey::PageDown, 0, 10, 1, true}, {ViewKey::Down, 1, 10, 2, true},
        {ViewKey::Down, 3, 10, 3, false}, // stops at the last row
        {ViewKey::Up, 1, 10, 1, false},      {ViewKey::Up, 3, 10, 2, true},
        {ViewKey::Home, 3, 10, 1, true},     {ViewKey::End, 1, 10, 3, true},
        {ViewKey::End, 3, 10, 3, false},     {ViewKey::PageDown, 1, 2, 3, true},
        {ViewKey::PageDown, 2, 10, 3, true}, {ViewKey::PageUp, 3, 1, 2, true},
        {ViewKey::PageUp, 3, 10, 1, true},   {ViewKey::PageDown, 1, 0, 2, true}, // a page is a row at least
        {ViewKey::Return, 2, 10, 2, false},  {ViewKey::Menu, 2, 10, 2, false},
    };
    for (const Case& k : cases) {
        Championship c = threeRows();
        c.selectedRow = k.from;
        c.clickedTeam = k.from == 0 ? "" : c.viewRows[k.from].name.view();
        EXPECT_EQ(moveRowSelection(c, k.key, k.page), k.moved)
            << static_cast<int>(k.key) << " from " << k.from;
        EXPECT_EQ(c.selectedRow, k.to) << static_cast<int>(k.key) << " from " << k.from;
        EXPECT_EQ(c.clickedTeam.view(), c.viewRows[k.to].name.view()) << "the team goes with the bar";
    }
}

TEST(MoveRowSelection, NoRowsNoBar)
{
    Championship c;
    EXPECT_FALSE(moveRowSelection(c, ViewKey::Down, 10));
    EXPECT_EQ(c.selectedRow, 0);
    // A row left over from a bigger season is not one to land on.
    c = threeRows();
    c.selectedRow = 7;
    EXPECT_TRUE(moveRowSelection(c, ViewKey::Down, 10));
    EXPECT_EQ(c.selectedRow, 1);
}

TEST(RowPopupPoint, UnderTheSelectedRow)
{
    Championship c = threeRows();
    EXPECT_EQ(rowPopupPoint(c), (ViewPoint{48, firstRowTop}));
    c.selectedRow = 2;
    EXPECT_EQ(rowPopupPoint(c), (ViewPoint{48, firstRowTop + 2 * rowPitch}));
    // Whatever the window's height, a page is the rows that the view lays out under its heading.
    EXPECT_EQ(rowsPerPage(480), 26);
    EXPECT_EQ(rowsPerPage(10), 1);
}
