#pragma once

#include "app/command_id.h"
#include "model/settings.h"
#include "views/view_catalogue.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace scorivel {

// What the command logic asks of the main window. The Qt window implements it; tests
// use a fake that records the calls.
class MainWindowView {
public:
    virtual ~MainWindowView() = default;

    virtual void setTitle(std::string_view title) = 0; // Windows-1252
    // Shown after the title, whatever title is set later; empty for none.
    virtual void setTitleNote(std::string_view note) = 0;
    virtual void setCommandEnabled(int command, bool enabled) = 0;
    // The text of a menu item, with the "&" before its letter (Windows-1252).
    virtual void setCommandText(int command, std::string_view text) = 0;
    // A request: the window repaints later, with or without erasing the background.
    virtual void requestRepaint(bool erase) = 0;
    // Outer top-left corner in screen pixels; the size stays 640 x 480.
    virtual void moveWindow(int x, int y) = 0;
    // Outer top-left corner and whether the window is minimized.
    virtual WindowPosition windowPosition() = 0;
    // The pop-up menu of the views at a point of the view (view coordinates, which the
    // window scales by its zoom): the command chosen, or 0.
    virtual int showViewPopup(int x, int y) = 0;
    // Height of the window's text font, which the row hit test uses.
    virtual int fontHeight() = 0;
    // Runs the platform's printing of the current view.
    virtual void printView() = 0;
    // Asks the window to close; the closing question runs from there.
    virtual void requestClose() = 0;
};

// Greyed when the window opens and by greyDocumentCommands: these and every view's.
inline std::vector<int> documentCommands()
{
    std::vector<int> commands;
    for (CommandId c : {CommandId::Save, CommandId::SaveAs, CommandId::Print, CommandId::ResultsEntry,
                        CommandId::MatchdayResults, CommandId::MatchSearch, CommandId::Export,
                        CommandId::HypotheticalResults})
        commands.push_back(commandNumber(c));
    for (const ViewEntry& view : viewCatalogue())
        commands.push_back(view.number());
    return commands;
}

// Enabled by enableViewCommands: the document commands but Save and Print.
inline std::vector<int> viewCommands()
{
    std::vector<int> commands = documentCommands();
    std::erase_if(commands, [](int c) {
        return c == commandNumber(CommandId::Save) || c == commandNumber(CommandId::Print);
    });
    return commands;
}

// Enabled only while the views show hypothetical results.
inline constexpr int whatIfCommands[] = {commandNumber(CommandId::KeepHypotheticalResults),
                                         commandNumber(CommandId::LeaveHypotheticalResults)};

// "Annuler" and "Rétablir": greyed until there is a step, whatever the season holds.
inline constexpr std::array<int, 2> editCommands{commandNumber(CommandId::Undo),
                                                 commandNumber(CommandId::Redo)};

inline bool initiallyEnabled(int command)
{
    if (std::find(editCommands.begin(), editCommands.end(), command) != editCommands.end())
        return false;
    const std::vector<int> greyed = documentCommands();
    return std::find(greyed.begin(), greyed.end(), command) == greyed.end() &&
           std::find(std::begin(whatIfCommands), std::end(whatIfCommands), command) ==
               std::end(whatIfCommands);
}

inline void greyDocumentCommands(MainWindowView& view)
{
    for (int c : documentCommands())
        view.setCommandEnabled(c, false);
}

inline void enableViewCommands(MainWindowView& view)
{
    for (int c : viewCommands())
        view.setCommandEnabled(c, true);
}

} // namespace scorivel
