#include "qt/qt_platform.h"

#include "qt/help_window.h"
#include "qt/qt_surface.h"
#include "qt/qt_text.h"

#include <QApplication>
#include <QColorDialog>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QPalette>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QTreeView>

#include <algorithm>

namespace scorivel {

namespace {

// The chooser's custom colours live for the run: the blues 0 to 240 at start.
void resetCustomColours()
{
    for (int i = 0; i < QColorDialog::customCount(); ++i)
        QColorDialog::setCustomColor(i, QColor(0, 0, 16 * i));
}

QMessageBox::Icon toQtIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Stop:
        return QMessageBox::Critical;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

QString fileDialogFilter(const FileDialogRequest& request)
{
    QString description = fromWindows1252(request.filterDescription);
    if (request.pattern.empty())
        return description;
    // Qt takes the patterns from the parentheses: show the one in use there.
    const auto open = description.lastIndexOf(QLatin1Char('('));
    if (open > 0)
        description = description.left(open).trimmed();
    return description + QStringLiteral(" (") + fromNativePath(request.pattern) + QLatin1Char(')');
}

QtPlatform::QtPlatform(QWidget* owner) : owner_(owner), directory_(QDir::currentPath())
{
    resetCustomColours();
    if (owner_ != nullptr)
        new DialogHelpKey(owner_, [this](int context) { showHelp(context); });
}

QtPlatform::~QtPlatform()
{
    delete help_.data();
}

void QtPlatform::beep(BeepKind)
{
    QApplication::beep();
}

MessageAnswer QtPlatform::messageBox(std::string_view text, std::string_view caption, MessageButtons buttons,
                                     MessageIcon icon)
{
    QMessageBox box(toQtIcon(icon), fromWindows1252(caption), fromMessageText(text), QMessageBox::NoButton,
                    owner_);
    if (buttons == MessageButtons::Ok) {
        box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        box.exec();
        return MessageAnswer::Ok;
    }
    QPushButton* yes = box.addButton(QStringLiteral("&Oui"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("&Non"), QMessageBox::NoRole);
    QPushButton* cancel = box.addButton(QStringLiteral("Annuler"), QMessageBox::RejectRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == yes)
        return MessageAnswer::Yes;
    if (box.clickedButton() == no)
        return MessageAnswer::No;
    return MessageAnswer::Cancel;
}

std::optional<std::string> QtPlatform::runFileDialog(const FileDialogRequest& request, bool save)
{
    QFileDialog dialog(owner_, fromWindows1252(request.title), directory_);
    QStringList filters{fileDialogFilter(request)};
    for (const FileDialogFilter& more : request.moreFilters) {
        FileDialogRequest filter;
        filter.filterDescription = more.description;
        filter.pattern = more.pattern;
        filters.append(fileDialogFilter(filter));
    }
    dialog.setNameFilters(filters);
    // The extension added to a typed name follows the filter: "*.csv" gives ".csv".
    const auto suffixOf = [&request](int filter) {
        if (filter >= 1 && filter <= static_cast<int>(request.moreFilters.size())) {
            const std::string& pattern = request.moreFilters[static_cast<std::size_t>(filter - 1)].pattern;
            if (pattern.size() > 2 && pattern.substr(0, 2) == "*." && pattern.find(' ') == std::string::npos)
                return fromWindows1252(pattern.substr(2));
        }
        return fromWindows1252(request.defaultExtension);
    };
    if (request.selectedFilter > 0 && request.selectedFilter < filters.size())
        dialog.selectNameFilter(filters.at(request.selectedFilter));
    dialog.setDefaultSuffix(suffixOf(request.selectedFilter));
    if (!request.moreFilters.empty())
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                         [&dialog, &filters, suffixOf](const QString& filter) {
                             dialog.setDefaultSuffix(suffixOf(static_cast<int>(filters.indexOf(filter))));
                         });
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (save && !request.askBeforeReplacing)
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!request.initialName.empty())
        dialog.selectFile(fromNativePath(request.initialName));
    // Wide enough for the name, size, type and date columns, within the screen.
    QSize wanted(820, 520);
    if (const QScreen* screen = owner_ != nullptr ? owner_->screen() : QGuiApplication::primaryScreen())
        wanted = wanted.boundedTo(screen->availableGeometry().size() * 9 / 10);
    dialog.resize(wanted.expandedTo(dialog.sizeHint()));
    if (auto* details = dialog.findChild<QTreeView*>()) {
        details->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        details->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    if (request.chosenFilter != nullptr)
        *request.chosenFilter = std::max(0, static_cast<int>(filters.indexOf(dialog.selectedNameFilter())));
    const QString chosen = dialog.selectedFiles().constFirst();
    directory_ = QFileInfo(chosen).absolutePath();
    return toNativePath(QDir::toNativeSeparators(chosen));
}

std::optional<std::string> QtPlatform::openFileName(const FileDialogRequest& request)
{
    return runFileDialog(request, false);
}

std::optional<std::string> QtPlatform::saveFileName(const FileDialogRequest& request)
{
    return runFileDialog(request, true);
}

std::optional<Colour> QtPlatform::chooseColour(Colour initial)
{
    const QColor chosen = QColorDialog::getColor(toQColor(initial), owner_);
    if (!chosen.isValid())
        return std::nullopt;
    return fromQColor(chosen);
}

CalendarDate QtPlatform::today()
{
    const QDate date = QDate::currentDate();
    return {date.day(), date.month(), date.year()};
}

ClockTime QtPlatform::now()
{
    const QDateTime moment = QDateTime::currentDateTime();
    const QDate date = moment.date();
    const QTime time = moment.time();
    return {date.day(), date.month(), date.year(), time.hour(), time.minute(), time.second()};
}

Colour QtPlatform::windowTextColour()
{
    return fromQColor(QApplication::palette().color(QPalette::Text));
}

Colour QtPlatform::windowBackgroundColour()
{
    return fromQColor(QApplication::palette().color(QPalette::Base));
}

void QtPlatform::showHelp(int context)
{
    if (help_.isNull())
        help_ = new HelpWindow(owner_);
    help_->showContext(context, QApplication::activeModalWidget());
}

bool QtPlatform::savePngPicture(const std::string& path, int width, int height, int scale,
                                const std::function<void(Surface&)>& paint)
{
    QImage image(width * scale, height * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.scale(scale, scale);
        QtSurface surface(painter, viewFont(), rgb(255, 255, 255), rgb(0, 0, 0));
        paint(surface);
    }
    return image.save(fromNativePath(path), "PNG");
}

std::optional<std::string> QtPlatform::chooseFolder(std::string_view title, const std::string& start)
{
    QFileDialog dialog(owner_, fromWindows1252(title), start.empty() ? directory_ : fromNativePath(start));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Wide enough for the columns of the detailed view.
    dialog.resize(std::max(dialog.sizeHint().width(), 760), std::max(dialog.sizeHint().height(), 460));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString chosen = dialog.selectedFiles().constFirst();
    directory_ = chosen;
    return toNativePath(QDir::toNativeSeparators(chosen));
}

void QtPlatform::showProgress(std::string_view text, int done, int total)
{
    if (done >= total) {
        // Deleted at once: its timer would show it again during the box that follows.
        delete progress_.data();
        progress_.clear();
        return;
    }
    if (!progress_) {
        progress_ = new QProgressDialog(fromWindows1252(text), QString(), 0, total, owner_);
        progress_->setWindowModality(Qt::WindowModal);
        progress_->setMinimumDuration(300);
    }
    progress_->setMaximum(total);
    progress_->setValue(done);
}

void QtPlatform::setBusy(bool busy)
{
    if (busy) {
        if (busyDepth_++ == 0)
            QApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (busyDepth_ > 0 && --busyDepth_ == 0) {
        QApplication::restoreOverrideCursor();
    }
}

} // namespace scorivel
