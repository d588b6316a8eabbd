#pragma once

#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <functional>

class QTextBrowser;

namespace scorivel {

// The French help pages, one window for the whole run, opened at a context number.
// Opened from a modal dialog, it stands for the window system as one of that dialog's
// windows while the dialog is open, since a modal dialog blocks every other window, and
// opens beside it rather than over it.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    // home: the window the help belongs to when no dialog holds it.
    explicit HelpWindow(QWidget* home = nullptr);

    // dialog: the modal dialog that asks for the help, if any.
    void showContext(int context, QWidget* dialog = nullptr);
    QUrl currentPage() const;

    // 3 results entry, 5 team names, 12 points, 15 index, 16 rules, 0 using the help.
    static QUrl pageOf(int context);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void attachTo(QWidget* dialog);
    void placeBeside(const QWidget* dialog);

    QTextBrowser* browser_;
    QPointer<QWidget> home_;
    QPointer<QWidget> dialog_;
};

// F1 in any dialog that has no key of its own for the help (an Aide button's) opens the
// help: installed on the application, it sees only the F1 no shortcut took.
class DialogHelpKey : public QObject {
    Q_OBJECT
public:
    DialogHelpKey(QObject* parent, std::function<void(int context)> showHelp);

    // The help page a dialog asks for, as a property of its window; the index otherwise.
    static constexpr const char* contextProperty = "scorivelHelpContext";

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(int)> showHelp_;
};

} // namespace scorivel
