#include "app/view_keys.h"

#include <algorithm>

namespace scorivel {

int rowsPerPage(int viewHeight)
{
    return std::max(1, (viewHeight - firstRowTop) / rowPitch);
}

bool moveRowSelection(Championship& c, ViewKey key, int pageRows)
{
    const int rows = std::clamp(c.teamCount, 0, maxTeams);
    if (rows == 0)
        return false;
    const int page = std::max(1, pageRows);
    const int from = c.selectedRow >= 1 && c.selectedRow <= rows ? c.selectedRow : 0;
    int to = from;
    switch (key) {
    case ViewKey::Up:
        to = from == 0 ? rows : from - 1;
        break;
    case ViewKey::Down:
        to = from == 0 ? 1 : from + 1;
        break;
    case ViewKey::Home:
        to = 1;
        break;
    case ViewKey::End:
        to = rows;
        break;
    case ViewKey::PageUp:
        to = from == 0 ? 1 : from - page;
        break;
    case ViewKey::PageDown:
        to = from == 0 ? 1 : from + page;
        break;
    case ViewKey::Return:
    case ViewKey::Menu:
        return false;
    }
    to = std::clamp(to, 1, rows);
    c.selectedRow = to;
    c.clickedTeam = c.viewRows[to].name.view();
    return to != from;
}

ViewPoint rowPopupPoint(const Championship& c)
{
    const int rows = std::clamp(c.teamCount, 0, maxTeams);
    // Under the team's name, as a pointer on the row would place it.
    constexpr int nameLeft = 48;
    if (c.selectedRow < 1 || c.selectedRow > rows)
        return {nameLeft, firstRowTop};
    return {nameLeft, firstRowTop + rowPitch * c.selectedRow};
}

} // namespace scorivel
