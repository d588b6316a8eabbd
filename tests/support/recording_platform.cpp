#include "support/recording_platform.h"

namespace scorivel {

void RecordingPlatform::beep(BeepKind kind)
{
    beeps.push_back(kind);
}

MessageAnswer RecordingPlatform::messageBox(std::string_view text, std::string_view caption,
                                            MessageButtons buttons, MessageIcon icon)
{
    messages.push_back({std::string(text), std::string(caption), buttons, icon});
    if (!nextAnswers.empty()) {
        const MessageAnswer answer = nextAnswers.front();
        nextAnswers.pop_front();
        return answer;
    }
    return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
}

std::optional<std::string> RecordingPlatform::openFileName(const FileDialogRequest& request)
{
    openRequests.push_back(request);
    if (nextOpenNames.empty())
        return std::nullopt;
    auto name = nextOpenNames.front();
    nextOpenNames.pop_front();
    return name;
}

std::optional<std::string> RecordingPlatform::saveFileName(const FileDialogRequest& request)
{
    saveRequests.push_back(request);
    if (nextSaveNames.empty())
        return std::nullopt;
    auto name = nextSaveNames.front();
    nextSaveNames.pop_front();
    if (request.chosenFilter != nullptr && name) {
        *request.chosenFilter = request.selectedFilter;
        if (!nextSaveFilters.empty()) {
            *request.chosenFilter = nextSaveFilters.front();
            nextSaveFilters.pop_front();
        }
    }
    return name;
}

std::optional<Colour> RecordingPlatform::chooseColour(Colour initial)
{
    colourRequests.push_back(initial);
    if (nextColours.empty())
        return std::nullopt;
    auto colour = nextColours.front();
    nextColours.pop_front();
    return colour;
}

void RecordingPlatform::setBusy(bool busy)
{
    if (busy) {
        ++busyDepth;
        ++busyCount;
    } else if (busyDepth > 0) {
        --busyDepth;
    }
}

std::optional<std::string> RecordingPlatform::chooseFolder(std::string_view, const std::string& start)
{
    folderStarts.push_back(start);
    if (nextFolders.empty())
        return std::nullopt;
    std::optional<std::string> answer = nextFolders.front();
    nextFolders.pop_front();
    return answer;
}

void RecordingPlatform::showProgress(std::string_view, int done, int total)
{
    progress.emplace_back(done, total);
}

} // namespace scorivel
