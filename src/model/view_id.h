#pragma once

namespace scorivel {

// The views of the main window. A view's number is also the number of its menu item, and
// the command-line tool takes it for the view.
enum class ViewId : int {
    None = 0,
    HomeResults = 302,
    AwayResults = 303,
    OverallStandings = 311,
    HomeStandings = 312,
    AwayStandings = 313,
    RangeStandings = 314,
    Attacks = 315,
    HomeAttacks = 3151,
    AwayAttacks = 3152,
    Defences = 316,
    HomeDefences = 3161,
    AwayDefences = 3162,
    TeamInformation = 321,
    HomeTeamInformation = 322,
    AwayTeamInformation = 323,
    Summary = 331,
    PositionsChart = 341,
    PointsRace = 342,
    PositionsGrid = 343,
    Outlook = 344,
    SeasonCheck = 345,
    Chances = 346,
    History = 351,
    Calendar = 361,
    TeamCalendar = 362,
};

constexpr int viewNumber(ViewId view)
{
    return static_cast<int>(view);
}

} // namespace scorivel
