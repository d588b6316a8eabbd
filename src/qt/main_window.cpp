#include "qt/main_window.h"

#include "app/command_id.h"
#include "app/export_command.h"
#include "model/settings.h"
#include "model/translation.h"
#include "qt/qt_dialogs.h"
#include "qt/qt_platform.h"
#include "qt/qt_surface.h"
#include "qt/qt_text.h"
#include "qt/qt_translation.h"
#include "qt/view_area.h"
#include "qt/view_printer.h"
#include "qt/window_sizing.h"
#include "views/view_catalogue.h"
#include "views/view_export.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStack>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <vector>

static void initialiseResources()
{
    Q_INIT_RESOURCE(scorivel);
}

namespace scorivel {

namespace {

// One line of a menu: a sub-menu (command 0), a separator (command -1) or an item,
// nested by depth under the last sub-menu of the depth above.
struct MenuLine {
    int depth;
    int command;
    const char* text; // UTF-8; null for a view's item: the catalogue's menu text
};

constexpr MenuLine item(int depth, CommandId command, const char* text)
{
    return {depth, commandNumber(command), text};
}

constexpr MenuLine item(int depth, ViewId view, const char* text)
{
    return {depth, viewNumber(view), text};
}

// A view's item, with the view's menu text.
constexpr MenuLine viewItem(int depth, ViewId view)
{
    return {depth, viewNumber(view), nullptr};
}

// The menu "vorelmenu".
constexpr MenuLine vorelmenu[] = {
    {0, 0, "&Fichier"},
    item(1, CommandId::New, "&Nouveau"),
    item(1, CommandId::Open, "&Ouvrir"),
    item(1, CommandId::Save, "&Enregistrer"),
    item(1, CommandId::SaveAs, "Enregistrer &sous"),
    {1, -1, ""},
    item(1, CommandId::Export, "E&xporter"),
    {1, -1, ""},
    item(1, CommandId::Print, "&Imprimer"),
    {1, -1, ""},
    item(1, CommandId::Quit, "&Quitter"),
    {1, -1, ""},
    item(1, CommandId::Import, "I&mporter…"),
    {0, 0, "&Saisie"},
    item(1, CommandId::ResultsEntry, "&Résultats"),
    {1, -1, ""},
    item(1, CommandId::TeamNames, "&Nom des équipes"),
    {1, -1, ""},
    item(1, CommandId::Title, "Nom du &championnat"),
    {1, -1, ""},
    item(1, CommandId::HypotheticalResults, "&Pronostics…"),
    item(1, CommandId::KeepHypotheticalResults, "&Enregistrer comme résultats"),
    item(1, CommandId::LeaveHypotheticalResults, "&Quitter les pronostics"),
    {0, 0, "É&dition"},
    item(1, CommandId::Undo, "&Annuler"),
    item(1, CommandId::Redo, "&Rétablir"),
    {0, 0, "&Affichage"},
    {1, 0, "&Résultats"},
    item(2, CommandId::MatchdayResults, "Domicile/E&xtérieur"),
    viewItem(2, ViewId::HomeResults),
    viewItem(2, ViewId::AwayResults),
    item(2, CommandId::MatchSearch, "&Recherche"),
    {1, -1, ""},
    {1, 0, "&Classements"},
    viewItem(2, ViewId::OverallStandings),
    viewItem(2, ViewId::HomeStandings),
    viewItem(2, ViewId::AwayStandings),
    viewItem(2, ViewId::RangeStandings),
    {2, 0, "Attaq&ues"},
    viewItem(3, ViewId::Attacks),
    viewItem(3, ViewId::HomeAttacks),
    viewItem(3, ViewId::AwayAttacks),
    {2, 0, "Dé&fenses"},
    viewItem(3, ViewId::Defences),
    viewItem(3, ViewId::HomeDefences),
    viewItem(3, ViewId::AwayDefences),
    {1, -1, ""},
    {1, 0, "&Informations équipes"},
    viewItem(2, ViewId::TeamInformation),
    viewItem(2, ViewId::HomeTeamInformation),
    viewItem(2, ViewId::AwayTeamInformation),
    {1, -1, ""},
    viewItem(1, ViewId::Summary),
    {1, -1, ""},
    viewItem(1, ViewId::PositionsChart),
    viewItem(1, ViewId::PointsRace),
    viewItem(1, ViewId::PositionsGrid),
    viewItem(1, ViewId::Outlook),
    viewItem(1, ViewId::SeasonCheck),
    {1, -1, ""},
    viewItem(1, ViewId::History),
    {1, -1, ""},
    // What the pop-up offers of the selected row and no other menu does.
    item(1, CommandId::WhyThisRank, "&Pourquoi ce rang ?"),
    {0, 0, "&Options"},
    item(1, CommandId::Points, "&Répartition des points"),
    item(1, CommandId::Colours, "&Couleurs"),
    item(1, CommandId::Rules, "Rè&glement…"),
    {0, 0, "Aid&e"},
    item(1, CommandId::HelpIndex, "&Index"),
    item(1, CommandId::HelpOnHelp, "&Utiliser l'aide"),
    item(1, CommandId::About, "&A propos de Scorivel"),
};

// The right-button pop-up of the views.
constexpr MenuLine viewPopup[] = {
    {0, 0, "Classements"},
    item(1, ViewId::OverallStandings, "Domicile/extérieur"),
    item(1, ViewId::HomeStandings, "Domicile"),
    item(1, ViewId::AwayStandings, "Extérieur"),
    item(1, ViewId::RangeStandings, "Intermédiaire"),
    {0, -1, ""},
    {0, 0, "Résultats"},
    item(1, CommandId::PopupHomeResults, "Domicile"),
    item(1, CommandId::PopupAwayResults, "Extérieur"),
    {0, -1, ""},
    {0, 0, "Informations équipe"},
    item(1, CommandId::PopupTeamInformation, "Domicile/extérieur"),
    item(1, CommandId::PopupHomeTeamInformation, "Domicile"),
    item(1, CommandId::PopupAwayTeamInformation, "Extérieur"),
    // The team of the selected row is the one these views draw out.
    {0, -1, ""},
    item(0, ViewId::PositionsChart, "Evolution du classement"),
    item(0, ViewId::PointsRace, "Course aux points"),
    item(0, ViewId::PositionsGrid, "Grille des positions"),
    item(0, ViewId::Outlook, "Perspectives"),
    {0, -1, ""},
    item(0, CommandId::WhyThisRank, "&Pourquoi ce rang ?"),
};

// The French text an action or a menu was made from, so that a change of language can
// translate it again.
const char* const frenchProperty = "scorivelFrench";

const char* menuTextOf(int view)
{
    return findView(view)->menuText.data();
}

QString shownMenuText(QObject* item, const char* french)
{
    item->setProperty(frenchProperty, QString::fromUtf8(french));
    return interfaceText(french);
}

// Builds the lines into a menu bar or a pop-up menu.
template <typename Lines, typename OnItem>
void buildMenuLines(const Lines& lines, QWidget* root, OnItem onItem)
{
    auto* rootMenu = qobject_cast<QMenu*>(root);
    auto* rootBar = qobject_cast<QMenuBar*>(root);
    std::vector<QMenu*> open; // open[depth - 1] receives the lines of that depth
    for (const MenuLine& line : lines) {
        open.resize(static_cast<std::size_t>(line.depth));
        QMenu* into = line.depth == 0 ? rootMenu : open.back();
        const char* french = line.text != nullptr ? line.text : menuTextOf(line.command);
        if (line.command == -1) {
            if (into != nullptr)
                into->addSeparator();
            else if (rootBar != nullptr)
                rootBar->addSeparator();
        } else if (line.command == 0) {
            QMenu* menu = nullptr;
            if (into != nullptr)
                menu = into->addMenu(QString());
            else if (rootBar != nullptr)
                menu = rootBar->addMenu(QString());
            if (menu != nullptr) {
                menu->setTitle(shownMenuText(menu->menuAction(), french));
                open.push_back(menu);
            }
        } else if (into != nullptr) {
            QAction* action = into->addAction(QString());
            action->setText(shownMenuText(action, french));
            action->setData(line.command);
            onItem(line.command, action);
        }
    }
}

// The platform's keys, with Ctrl+Z, and Ctrl+Shift+Z and Ctrl+Y, wherever they are missing.
QList<QKeySequence> withKeys(QKeySequence::StandardKey standard, std::initializer_list<QKeySequence> wanted)
{
    QList<QKeySequence> keys(wanted);
    for (const QKeySequence& key : QKeySequence::keyBindings(standard))
        if (!keys.contains(key))
            keys.append(key);
    return keys;
}

// The keys a menu item shows and answers, besides those of "Annuler" and "Rétablir".
QList<QKeySequence> commandKeys(int command)
{
    switch (static_cast<CommandId>(command)) {
    case CommandId::New:
        return withKeys(QKeySequence::New, {QKeySequence(Qt::CTRL | Qt::Key_N)});
    case CommandId::Open:
        return withKeys(QKeySequence::Open, {QKeySequence(Qt::CTRL | Qt::Key_O)});
    case CommandId::Save:
        return withKeys(QKeySequence::Save, {QKeySequence(Qt::CTRL | Qt::Key_S)});
    case CommandId::SaveAs:
        return withKeys(QKeySequence::SaveAs, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)});
    case CommandId::Print:
        return withKeys(QKeySequence::Print, {QKeySequence(Qt::CTRL | Qt::Key_P)});
    case CommandId::Quit:
        return withKeys(QKeySequence::Quit, {QKeySequence(Qt::CTRL | Qt::Key_Q)});
    case CommandId::HelpIndex:
        return withKeys(QKeySequence::HelpContents, {QKeySequence(Qt::Key_F1)});
    default:
        return {};
    }
}

QList<QKeySequence> undoKeys()
{
    return withKeys(QKeySequence::Undo, {QKeySequence(Qt::CTRL | Qt::Key_Z)});
}

QList<QKeySequence> redoKeys()
{
    return withKeys(QKeySequence::Redo,
                    {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
}

} // namespace

MainWindow::MainWindow(SettingsFile& settings) : QMainWindow(nullptr)
{
    ownedPlatform_ = std::make_unique<QtPlatform>(this);
    ownedDialogs_ = std::make_unique<QtDialogs>(this, *ownedPlatform_, settings);
    build(settings, *ownedPlatform_, *ownedDialogs_);
}

MainWindow::MainWindow(SettingsFile& settings, Platform& platform, Dialogs& dialogs) : QMainWindow(nullptr)
{
    build(settings, platform, dialogs);
}

MainWindow::~MainWindow() = default;

void MainWindow::build(SettingsFile& settings, Platform& platform, Dialogs& dialogs)
{
    initialiseResources();
    platform_ = &platform;
    settings_ = &settings;
    controller_ = std::make_unique<MainController>(platform, dialogs, settings, *this);
    setObjectName(QStringLiteral("vorelwindow"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    title_ = "Scorivel - [Sans nom]";
    setWindowTitle(fromWindows1252(title_));
    setWindowIcon(QIcon(QStringLiteral(":/vorelicon.svg")));
    view_ = new ViewArea(*controller_, platform, this);
    view_->setObjectName(QStringLiteral("viewArea"));
    setCentralWidget(view_);
    buildMenu();
    sizing_ = new WindowSizing(*this, *view_);
    addZoomMenu();
    addLanguageMenu();
    connect(view_, &ViewArea::zoomShown, this, [this] { showModified(); });
    setAcceptDrops(true);
}

namespace {

// The one local file a drag carries, or nothing.
std::optional<QString> droppedFile(const QMimeData* data)
{
    if (data == nullptr || !data->hasUrls() || data->urls().size() != 1 ||
        !data->urls().constFirst().isLocalFile())
        return std::nullopt;
    return data->urls().constFirst().toLocalFile();
}

} // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (droppedFile(event->mimeData()))
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    const auto path = droppedFile(event->mimeData());
    if (!path)
        return;
    event->acceptProposedAction();
    // The drag source waits for the drop to return; the import may ask questions first.
    const std::string native = toNativePath(*path);
    QTimer::singleShot(0, this, [this, native] { controller_->fileDropped(native); });
}

void MainWindow::buildMenu()
{
    menuBar()->setObjectName(QStringLiteral("vorelmenu"));
    buildMenuLines(vorelmenu, menuBar(), [this](int command, QAction* action) {
        action->setEnabled(initiallyEnabled(command));
        actions_[command] = action;
        if (command == undoCommand)
            action->setShortcuts(undoKeys());
        else if (command == redoCommand)
            action->setShortcuts(redoKeys());
        else
            action->setShortcuts(commandKeys(command));
        connect(action, &QAction::triggered, this, [this, command] {
            controller_->command(command);
            showModified();
        });
    });
}

void MainWindow::addZoomMenu()
{
    // Affichage: the sizing's own actions, so that menu and keys do the same.
    for (QAction* top : menuBar()->actions()) {
        if (top->menu() == nullptr ||
            top->property(frenchProperty).toString() != QStringLiteral("&Affichage"))
            continue;
        top->menu()->addSeparator();
        QMenu* zoom = top->menu()->addMenu(QString());
        zoom->setTitle(shownMenuText(zoom->menuAction(), "&Zoom"));
        zoom->setObjectName(QStringLiteral("zoomMenu"));
        sizing_->zoomInAction()->setText(shownMenuText(sizing_->zoomInAction(), "&Agrandir"));
        sizing_->zoomOutAction()->setText(shownMenuText(sizing_->zoomOutAction(), "&Réduire"));
        sizing_->resetZoomAction()->setText(shownMenuText(sizing_->resetZoomAction(), "&Taille normale"));
        zoom->addAction(sizing_->zoomInAction());
        zoom->addAction(sizing_->zoomOutAction());
        zoom->addAction(sizing_->resetZoomAction());
    }
}

void MainWindow::addLanguageMenu()
{
    // Options › Langue: the system's language, or one of the catalogues, remembered.
    for (QAction* top : menuBar()->actions()) {
        if (top->menu() == nullptr || top->property(frenchProperty).toString() != QStringLiteral("&Options"))
            continue;
        top->menu()->addSeparator();
        QMenu* menu = top->menu()->addMenu(QString());
        menu->setTitle(shownMenuText(menu->menuAction(), "&Langue"));
        menu->setObjectName(QStringLiteral("languageMenu"));
        auto* group = new QActionGroup(menu);
        const std::string chosen = readLanguageSetting(*settings_);
        const auto add = [&](const QString& text, const std::string& code) {
            QAction* action = menu->addAction(text);
            action->setCheckable(true);
            action->setChecked(code == chosen || (code.empty() && !isAvailableLanguage(chosen)));
            action->setData(QString::fromStdString(code));
            group->addAction(action);
            connect(action, &QAction::triggered, this, [this, code] { chooseLanguage(code); });
            return action;
        };
        QAction* system = add(QString(), std::string());
        system->setText(shownMenuText(system, "Langue du &système"));
        system->setObjectName(QStringLiteral("systemLanguage"));
        for (const std::string& code : availableLanguages())
            if (code != pseudoLanguage || chosen == pseudoLanguage)
                add(QString::fromStdString(languageName(code)), code)
                    ->setObjectName(QStringLiteral("language_") + QString::fromStdString(code));
    }
}

void MainWindow::chooseLanguage(const std::string& code)
{
    writeLanguageSetting(*settings_, code);
    chooseInterfaceLanguage(startingInterfaceLanguage(code));
    retranslate();
}

void MainWindow::retranslate()
{
    const std::function<void(QWidget*)> visit = [&](QWidget* widget) {
        for (QAction* action : widget->actions()) {
            const QVariant french = action->property(frenchProperty);
            if (french.isValid())
                action->setText(interfaceText(french.toString().toUtf8().constData()));
            if (action->menu() != nullptr)
                visit(action->menu());
        }
    };
    visit(menuBar());
    // The views' texts are made when they are computed.
    controller_->championship().recomputeNeeded = true;
    view_->update();
}

std::unique_ptr<QMenu> MainWindow::buildViewPopup(QWidget* parent)
{
    auto popup = std::make_unique<QMenu>(parent);
    buildMenuLines(viewPopup, popup.get(), [](int, QAction*) {});
    return popup;
}

void MainWindow::start(const std::optional<std::string>& commandLineFile)
{
    controller_->setupWindow(commandLineFile);
    sizing_->restore(readWindowExtent(*settings_));
}

QAction* MainWindow::commandAction(int command) const
{
    const auto found = actions_.find(command);
    return found == actions_.end() ? nullptr : found->second;
}

QWidget* MainWindow::viewArea() const
{
    return view_;
}

void MainWindow::setTitle(std::string_view title)
{
    title_ = std::string(title);
    showModified();
}

void MainWindow::setTitleNote(std::string_view note)
{
    titleNote_ = fromWindows1252(note);
    showModified();
}

void MainWindow::showModified()
{
    // Qt shows "[*]" as "*" while the window is modified; the title otherwise stays as it was.
    const bool modified = championship().modified;
    // The zoom is said only when it is not the normal size, so that the title stays as it was.
    const int zoom = view_->zoom().percent();
    const QString zoomNote = zoom == 100 ? QString() : QStringLiteral(" - %1 %").arg(zoom);
    setWindowTitle(fromWindows1252(title_) + titleNote_ + zoomNote +
                   (modified ? QStringLiteral("[*]") : QString()));
    setWindowModified(modified);
}

void MainWindow::setCommandEnabled(int command, bool enabled)
{
    if (QAction* action = commandAction(command))
        action->setEnabled(enabled);
}

void MainWindow::setCommandText(int command, std::string_view text)
{
    if (QAction* action = commandAction(command))
        action->setText(fromWindows1252(text));
}

void MainWindow::requestRepaint(bool)
{
    // Qt redraws the whole area either way; the painting removes the old bar itself.
    view_->update();
    showModified();
}

void MainWindow::moveWindow(int x, int y)
{
    move(x, y);
}

WindowPosition MainWindow::windowPosition()
{
    return {pos().x(), pos().y(), isMinimized()};
}

int MainWindow::showViewPopup(int x, int y)
{
    const auto popup = buildViewPopup(this);
    const QAction* chosen = popup->exec(view_->mapToGlobal(view_->toArea(x, y)));
    return chosen == nullptr ? 0 : chosen->data().toInt();
}

int MainWindow::fontHeight()
{
    return QFontMetrics(viewFont(), view_).height();
}

bool MainWindow::printerInstalled() const
{
    if (printerInstalled_)
        return *printerInstalled_;
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

void MainWindow::printView()
{
    if (!printerInstalled()) {
        printToPdf();
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Scorivel"));
    QPrintDialog dialog(&printer, this);
    bool preview = false;
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
        QPushButton* previewButton =
            buttons->addButton(QStringLiteral("&Aperçu"), QDialogButtonBox::ActionRole);
        connect(previewButton, &QPushButton::clicked, &dialog, [&] {
            preview = true;
            dialog.accept();
        });
    }
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QSize viewSize = view_->viewSize();
    if (preview) {
        QPrintPreviewDialog previewDialog(&printer, this);
        previewDialog.setWindowTitle(QStringLiteral("Aperçu avant impression"));
        connect(&previewDialog, &QPrintPreviewDialog::paintRequested, this, [&](QPrinter* page) {
            printViewPage(*page, viewSize, controller_->shownChampionship(), *platform_);
        });
        previewDialog.exec();
        return;
    }
    printViewPage(printer, viewSize, controller_->shownChampionship(), *platform_);
}

void MainWindow::printToPdf()
{
    const auto chosen = platform_->saveFileName(pdfFileRequest());
    if (!chosen)
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Scorivel"));
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(fromNativePath(*chosen));
    if (!printViewPage(printer, view_->viewSize(), controller_->shownChampionship(), *platform_))
        reportExportWriteFailure(*platform_);
}

void MainWindow::requestClose()
{
    close();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    const bool closing = controller_->canClose();
    writeWindowExtent(*settings_, sizing_->extent());
    if (closing)
        event->accept();
    else
        event->ignore();
}

} // namespace scorivel
