#pragma once

#include "app/platform.h"

#include <QPointer>
#include <QString>

class QProgressDialog;
class QWidget;

namespace scorivel {

class HelpWindow;

// The platform services on Qt: boxes, beeps, file dialogs, the colour chooser, the help
// window and the busy cursor, each owned by the given window.
class QtPlatform : public Platform {
public:
    explicit QtPlatform(QWidget* owner);
    ~QtPlatform() override;
    QtPlatform(const QtPlatform&) = delete;
    QtPlatform& operator=(const QtPlatform&) = delete;

    void beep(BeepKind kind) override;
    MessageAnswer messageBox(std::string_view text, std::string_view caption, MessageButtons buttons,
                             MessageIcon icon) override;
    std::optional<std::string> openFileName(const FileDialogRequest& request) override;
    std::optional<std::string> saveFileName(const FileDialogRequest& request) override;
    std::optional<Colour> chooseColour(Colour initial) override;
    CalendarDate today() override;
    ClockTime now() override;
    Colour windowTextColour() override;
    Colour windowBackgroundColour() override;
    void showHelp(int context) override;
    void setBusy(bool busy) override;
    bool savePngPicture(const std::string& path, int width, int height, int scale,
                        const std::function<void(Surface&)>& paint) override;
    std::optional<std::string> chooseFolder(std::string_view title, const std::string& start) override;
    void showProgress(std::string_view text, int done, int total) override;

private:
    std::optional<std::string> runFileDialog(const FileDialogRequest& request, bool save);

    QWidget* owner_;
    QString directory_; // the folder of the last file dialog
    QPointer<HelpWindow> help_;
    QPointer<QProgressDialog> progress_;
    int busyDepth_ = 0;
};

// The filter of a file dialog: the description with the pattern actually used.
QString fileDialogFilter(const FileDialogRequest& request);

} // namespace scorivel
