#pragma once

#include "app/view_zoom.h"
#include "model/championship.h"

namespace scorivel {

// The keys the view area answers, whatever the toolkit calls them.
enum class ViewKey {
    Up,
    Down,
    Home,
    End,
    PageUp,
    PageDown,
    Return, // the selected team's information
    Menu,   // the Menu key and Shift+F10: the pop-up at the selected row
};

// The first row's top and the rows' pitch in the standings views, as the painters lay them out.
inline constexpr int firstRowTop = 64;
inline constexpr int rowPitch = 16;

// How many rows a view of that height shows: what Page Up and Page Down move by.
int rowsPerPage(int viewHeight);

// Moves the selection bar of the rows shown (c.viewRows, 1 to teamCount) as a list does:
// with no row selected, Up and End go to the last row and the others to the first; the bar
// stops at the ends. Keeps clickedTeam with the row. False for a key that moves nothing or
// when there are no rows.
bool moveRowSelection(Championship& c, ViewKey key, int pageRows);

// Where the keyboard opens the pop-up: under the selected row's bar, or at the first row's
// top when no row is selected (view coordinates).
ViewPoint rowPopupPoint(const Championship& c);

} // namespace scorivel
