#pragma once

#include "model/view_id.h"

namespace scorivel {

// The commands of the main window's menu and of its pop-up menu, by their numbers. A
// view's command has the view's number.
enum class CommandId : int {
    New = 101,
    Open = 102,
    Save = 103,
    SaveAs = 104,
    Export = 1040,
    Print = 105,
    Quit = 106,
    Import = 107,
    ResultsEntry = 201,
    TeamNames = 202,
    Title = 203,
    // The views then show a copy of the season with hypothetical results.
    HypotheticalResults = 204,
    KeepHypotheticalResults = 205,
    LeaveHypotheticalResults = 206,
    Undo = 601,
    Redo = 602,
    MatchdayResults = 301,
    MatchSearch = 304,
    Points = 401,
    Colours = 402,
    Rules = 403,
    HelpIndex = 501,
    HelpOnHelp = 502,
    About = 503,
    // The pop-up's commands: the view of the team of the selected row, if any.
    PopupHomeResults = 901,
    PopupAwayResults = 902,
    PopupTeamInformation = 903,
    PopupHomeTeamInformation = 904,
    PopupAwayTeamInformation = 905,
    // Why the team of the selected row stands where it does.
    WhyThisRank = 906,
    // How the team of the selected row can reach its best and worst place.
    HowThisPlace = 907,
};

constexpr int commandNumber(CommandId command)
{
    return static_cast<int>(command);
}

constexpr int commandNumber(ViewId view)
{
    return static_cast<int>(view);
}

} // namespace scorivel
