#pragma once

#include "app/dialogs.h"
#include "app/main_window_view.h"
#include "app/platform.h"
#include "model/championship.h"
#include "model/settings.h"
#include "model/view_id.h"

namespace scorivel {

// What every command of the main window works with.
struct CommandContext {
    Championship& c;
    Platform& platform;
    Dialogs& dialogs;
    SettingsFile& settings;
    MainWindowView& view;
};

// The empty championship, with the points, "serie" and colours of the settings file.
void resetWithSettings(CommandContext& ctx);

// Shows a view: currentView, Print and Export enabled, a repaint.
void viewCommand(CommandContext& ctx, ViewId view);

// A season just given its calendar: the results entry and the calendar views enabled, the
// league's calendar shown.
void showCalendar(CommandContext& ctx);

// The overall standings' command: the view, recomputed only when they are out of date.
void showOverallStandings(CommandContext& ctx);

// "Scorivel - [Sans nom]" or "Scorivel - [name]"; name is a file name as the system
// spells it (UTF-8), the title Windows-1252 like every text of the window.
std::string windowTitle(std::string_view name);

// The name with the letters A to Z folded to lower case, as the title shows it.
std::string lowerCaseName(std::string_view name);

// The last component of a path.
std::string fileNameWithoutDirectory(std::string_view path);

} // namespace scorivel
