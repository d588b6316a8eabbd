#pragma once

#include "app/platform.h"

#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace scorivel {

// A Platform for tests and headless runs: it records every call and answers from
// queues of next answers (default: OK/Cancel for boxes, cancel for dialogs).
class RecordingPlatform : public Platform {
public:
    struct MessageRecord {
        std::string text;
        std::string caption;
        MessageButtons buttons;
        MessageIcon icon;
    };

    std::vector<BeepKind> beeps;
    std::vector<MessageRecord> messages;
    std::vector<FileDialogRequest> openRequests;
    std::vector<FileDialogRequest> saveRequests;
    std::vector<Colour> colourRequests;
    std::vector<int> helpRequests;
    int busyDepth = 0;
    int busyCount = 0;

    std::deque<MessageAnswer> nextAnswers;
    std::deque<std::optional<std::string>> nextOpenNames;
    std::deque<std::optional<std::string>> nextSaveNames;
    std::deque<int> nextSaveFilters; // the filter a save dialog closes on; the selected one when empty
    std::deque<std::optional<Colour>> nextColours;
    std::deque<std::optional<std::string>> nextFolders;
    std::vector<std::string> folderStarts;     // where each folder dialog opened
    std::vector<std::pair<int, int>> progress; // done, total
    CalendarDate date{22, 12, 2026};
    ClockTime time{22, 12, 2026, 10, 30, 0};
    Colour textColour = rgb(0, 0, 0);
    Colour backgroundColour = rgb(255, 255, 255);

    void beep(BeepKind kind) override;
    MessageAnswer messageBox(std::string_view text, std::string_view caption, MessageButtons buttons,
                             MessageIcon icon) override;
    std::optional<std::string> openFileName(const FileDialogRequest& request) override;
    std::optional<std::string> saveFileName(const FileDialogRequest& request) override;
    std::optional<Colour> chooseColour(Colour initial) override;
    CalendarDate today() override { return date; }
    ClockTime now() override { return time; }
    Colour windowTextColour() override { return textColour; }
    Colour windowBackgroundColour() override { return backgroundColour; }
    void showHelp(int context) override { helpRequests.push_back(context); }
    void setBusy(bool busy) override;
    std::optional<std::string> chooseFolder(std::string_view title, const std::string& start) override;
    void showProgress(std::string_view text, int done, int total) override;
};

} // namespace scorivel
