#pragma once

#include "app/command_context.h"
#include "app/file_commands.h"
#include "app/undo_commands.h"
#include "app/view_keys.h"
#include "views/surface.h"
#include "views/view_catalogue.h"

#include <memory>
#include <optional>
#include <string>

namespace scorivel {

// The main window's behaviour without its toolkit: it owns the championship, runs the
// command table, the mouse handlers, start-up and the closing question. The window
// turns its events into these calls and draws through paint().
class MainController {
public:
    MainController(Platform& platform, Dialogs& dialogs, SettingsFile& settings, MainWindowView& view);
    MainController(const MainController&) = delete;
    MainController& operator=(const MainController&) = delete;

    Championship& championship() { return c_; }
    const Championship& championship() const { return c_; }
    // The season the views paint, print and export: the championship, or while
    // hypothetical results are shown a copy of it that holds them, made afresh each time.
    Championship& shownChampionship();
    bool showsHypotheticalResults() const { return whatIf_ != nullptr; }
    UndoCommands& undoCommands() { return undo_; }

    // Empty championship, the command-line file if any, the window where it was left.
    void setupWindow(const std::optional<std::string>& commandLineFile);
    // Runs the handler of a command number; false for a number the table does not hold.
    bool command(int number);
    // The closing question; the settings are written and the about box shown whatever
    // the answer. True when the window may close.
    bool canClose();
    // The pointer's buttons at a point of the view (view coordinates). The right button
    // selects what is under the pointer first, as a list does, then opens the pop-up there.
    void rightButtonPressed(int x, int y);
    void leftButtonPressed(int x, int y);
    // A key of the view area, in a view of that height (what a page holds); false when the
    // key does nothing here, so that the window may give it to someone else.
    bool keyPressed(ViewKey key, int viewHeight);
    void paint(Surface& surface);
    // A file dropped on the window: imported as a season file.
    void fileDropped(const std::string& path);

private:
    using Handler = void (MainController::*)(int number);
    static Handler handlerOf(int number);

    void newChampionship(int);
    void openChampionship(int);
    void saveChampionship(int);
    void saveChampionshipAs(int);
    void importChampionship(int);
    void exportView(int);
    void printView(int);
    void closeWindow(int);
    void resultsEntry(int);
    void teamNames(int);
    void title(int);
    void matchdayResults(int);
    void matchSearch(int);
    // A view's command: its dialog if it needs a choice, then the view.
    void showView(int number);
    void showChosenView(const ViewEntry& view);
    void points(int);
    void colours(int);
    void rules(int);
    void whyThisRank(int);
    void howThisPlace(int);
    void helpIndex(int);
    void helpOnHelp(int);
    void about(int);
    void popupView(int number);
    void hypotheticalResults(int);
    void keepHypotheticalResults(int);
    void leaveHypotheticalResults(int);

    // The selection of a click at x, y; false when the view selects nothing.
    bool selectAt(int x, int y);
    void showPopup(int x, int y);
    void showHypotheticalState(bool on);
    void dropHypotheticalResults();

    // The matchdays with the hypothetical results, kept apart from the championship.
    struct HypotheticalMatchdays {
        int matchdayCount = 0;
        decltype(Championship::matchdayDates) dates;
        decltype(Championship::slotTeams) teams;
        decltype(Championship::slotGoals) goals;
    };
    void undo(int);
    void redo(int);

    Championship c_;
    std::unique_ptr<HypotheticalMatchdays> whatIf_;
    std::unique_ptr<Championship> shown_;
    CommandContext ctx_;
    FileCommands files_;
    UndoCommands undo_;
    ExportFormat lastExportFormat_ = ExportFormat::Text; // the export dialog opens on it
};

} // namespace scorivel
