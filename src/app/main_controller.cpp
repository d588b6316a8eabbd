#include "app/main_controller.h"

#include "app/command_id.h"
#include "app/export_command.h"
#include "app/rank_explanation.h"
#include "app/row_selection.h"
#include "app/settings_check.h"
#include "model/text.h"
#include "views/season_views.h"
#include "views/view_catalogue.h"
#include "views/view_painters.h"

#include <map>
#include <memory>

namespace scorivel {

MainController::MainController(Platform& platform, Dialogs& dialogs, SettingsFile& settings,
                               MainWindowView& view)
    : ctx_{c_, platform, dialogs, settings, view}, files_(ctx_), undo_(ctx_)
{
    c_.viewWidth = 640;
    files_.onReplaced = [this] { undo_.documentReplaced(); };
    files_.onSaved = [this] { undo_.documentSaved(); };
    files_.onImported = [this] { undo_.documentImported(); };
}

MainController::Handler MainController::handlerOf(int number)
{
    static const std::map<CommandId, Handler> table{
        {CommandId::New, &MainController::newChampionship},
        {CommandId::Open, &MainController::openChampionship},
        {CommandId::Save, &MainController::saveChampionship},
        {CommandId::SaveAs, &MainController::saveChampionshipAs},
        {CommandId::Import, &MainController::importChampionship},
        {CommandId::Export, &MainController::exportView},
        {CommandId::Print, &MainController::printView},
        {CommandId::Quit, &MainController::closeWindow},
        {CommandId::ResultsEntry, &MainController::resultsEntry},
        {CommandId::TeamNames, &MainController::teamNames},
        {CommandId::Title, &MainController::title},
        {CommandId::HypotheticalResults, &MainController::hypotheticalResults},
        {CommandId::KeepHypotheticalResults, &MainController::keepHypotheticalResults},
        {CommandId::LeaveHypotheticalResults, &MainController::leaveHypotheticalResults},
        {CommandId::Undo, &MainController::undo},
        {CommandId::Redo, &MainController::redo},
        {CommandId::MatchdayResults, &MainController::matchdayResults},
        {CommandId::MatchSearch, &MainController::matchSearch},
        {CommandId::Points, &MainController::points},
        {CommandId::Colours, &MainController::colours},
        {CommandId::Rules, &MainController::rules},
        {CommandId::HelpIndex, &MainController::helpIndex},
        {CommandId::HelpOnHelp, &MainController::helpOnHelp},
        {CommandId::About, &MainController::about},
        {CommandId::PopupHomeResults, &MainController::popupView},
        {CommandId::PopupAwayResults, &MainController::popupView},
        {CommandId::PopupTeamInformation, &MainController::popupView},
        {CommandId::PopupHomeTeamInformation, &MainController::popupView},
        {CommandId::PopupAwayTeamInformation, &MainController::popupView},
        {CommandId::WhyThisRank, &MainController::whyThisRank},
        {CommandId::HowThisPlace, &MainController::howThisPlace},
    };
    if (findView(number) != nullptr)
        return &MainController::showView;
    const auto found = table.find(static_cast<CommandId>(number));
    return found == table.end() ? nullptr : found->second;
}

bool MainController::command(int number)
{
    const Handler handler = handlerOf(number);
    if (handler == nullptr)
        return false;
    // A new season, another file, or matchdays and teams edited for real replace what the
    // hypothetical results were written over: they go first.
    if (whatIf_ &&
        (number == commandNumber(CommandId::New) || number == commandNumber(CommandId::Open) ||
         number == commandNumber(CommandId::ResultsEntry) || number == commandNumber(CommandId::TeamNames) ||
         number == commandNumber(CommandId::Undo) || number == commandNumber(CommandId::Redo)))
        dropHypotheticalResults();
    (this->*handler)(number);
    return true;
}

void MainController::setupWindow(const std::optional<std::string>& commandLineFile)
{
    resetWithSettings(ctx_);
    undo_.documentReplaced();
    if (const auto warning = settingsFileWarning(ctx_.settings))
        showErrorBox(ctx_.platform, *warning);
    if (commandLineFile && files_.openFromCommandLine(*commandLineFile))
        ctx_.view.setTitle(windowTitle(*commandLineFile));
    const WindowPosition position = readWindowPosition(ctx_.settings);
    ctx_.view.moveWindow(position.x, position.y);
}

bool MainController::canClose()
{
    bool answer = true;
    if (c_.modified) {
        ctx_.platform.beep(BeepKind::Question);
        switch (ctx_.platform.messageBox(w1252("Voulez-vous enregistrer les modifications ?"),
                                         w1252("Le contenu du fichier a été modifié."),
                                         MessageButtons::YesNoCancel, MessageIcon::Question)) {
        case MessageAnswer::Yes:
            answer = files_.saveChampionship();
            break;
        case MessageAnswer::No:
            break;
        default:
            answer = false;
            break;
        }
    }
    writeWindowSettings(ctx_.settings, ctx_.view.windowPosition(), c_.serie);
    ctx_.dialogs.about();
    return answer;
}

void MainController::rightButtonPressed(int x, int y)
{
    if (!c_.hasResults)
        return;
    if (selectAt(x, y))
        ctx_.view.requestRepaint(false);
    showPopup(x, y);
}

void MainController::showPopup(int x, int y)
{
    const int chosen = ctx_.view.showViewPopup(x, y);
    if (chosen != 0)
        command(chosen);
}

void MainController::leftButtonPressed(int x, int y)
{
    if (selectAt(x, y))
        ctx_.view.requestRepaint(false);
}

bool MainController::selectAt(int x, int y)
{
    const ViewEntry* view = findView(c_.currentView);
    if (view == nullptr || (!view->selectableRows && view->click == nullptr))
        return false;
    // With hypothetical results the rows and lines clicked are the shown ones.
    Championship& shown = shownChampionship();
    if (view->selectableRows) {
        if (whatIf_)
            computeView(shown);
        selectRowAt(shown, y, ctx_.view.fontHeight());
    } else {
        view->click(shown, x, y);
    }
    c_.selectedRow = shown.selectedRow;
    c_.clickedTeam = shown.clickedTeam;
    return true;
}

bool MainController::keyPressed(ViewKey key, int viewHeight)
{
    if (!c_.hasResults)
        return false;
    if (key == ViewKey::Menu) {
        const ViewPoint at = rowPopupPoint(c_);
        showPopup(at.x, at.y);
        return true;
    }
    const ViewEntry* view = findView(c_.currentView);
    if (view == nullptr || !view->selectableRows)
        return false;
    if (key == ViewKey::Return) {
        if (c_.selectedRow == 0)
            return false;
        command(commandNumber(CommandId::PopupHomeResults));
        return true;
    }
    Championship& shown = shownChampionship();
    computeView(shown, &ctx_.platform);
    if (moveRowSelection(shown, key, rowsPerPage(viewHeight))) {
        c_.selectedRow = shown.selectedRow;
        c_.clickedTeam = shown.clickedTeam;
        ctx_.view.requestRepaint(false);
    }
    return true;
}

Championship& MainController::shownChampionship()
{
    if (!whatIf_)
        return c_;
    if (!shown_)
        shown_ = std::make_unique<Championship>();
    *shown_ = c_;
    shown_->matchdayCount = whatIf_->matchdayCount;
    shown_->matchdayDates = whatIf_->dates;
    shown_->slotTeams = whatIf_->teams;
    shown_->slotGoals = whatIf_->goals;
    shown_->hasResults = shown_->matchdayCount > 0;
    shown_->overallCurrent = false;
    shown_->recomputeNeeded = true;
    markHypothetical(*shown_);
    return *shown_;
}

void MainController::paint(Surface& surface)
{
    if (!whatIf_) {
        computeView(c_, &ctx_.platform);
        paintView(surface, c_, c_.selectionRect);
        return;
    }
    Championship& shown = shownChampionship();
    computeView(shown, &ctx_.platform);
    paintView(surface, shown, c_.selectionRect);
    // The bar follows its team in the rows shown.
    c_.selectedRow = shown.selectedRow;
}

void MainController::newChampionship(int)
{
    files_.newChampionship();
}

void MainController::openChampionship(int)
{
    files_.openChampionship();
}

void MainController::saveChampionship(int)
{
    files_.saveChampionship();
}

void MainController::saveChampionshipAs(int)
{
    files_.saveChampionshipAs();
}

void MainController::importChampionship(int)
{
    files_.importChampionship();
}

void MainController::fileDropped(const std::string& path)
{
    files_.importDroppedFile(path);
}

void MainController::exportView(int)
{
    if (!whatIf_) {
        lastExportFormat_ = exportCurrentView(c_, ctx_.platform, lastExportFormat_);
        return;
    }
    Championship& shown = shownChampionship();
    computeView(shown, &ctx_.platform);
    lastExportFormat_ = exportCurrentView(shown, ctx_.platform, lastExportFormat_);
    c_.exportFileName = shown.exportFileName;
}

void MainController::printView(int)
{
    // The page shows no selection bar, and neither does the window afterwards.
    c_.selectedRow = 0;
    c_.clickedTeam.clear();
    ctx_.view.requestRepaint(true);
    ctx_.view.printView();
}

void MainController::closeWindow(int)
{
    ctx_.view.requestClose();
}

void MainController::resultsEntry(int)
{
    // The dialog stores into the slots while it is open; Cancel puts them back.
    struct SavedMatchdays {
        int matchdayCount;
        decltype(Championship::matchdayDates) dates;
        decltype(Championship::slotTeams) teams;
        decltype(Championship::slotGoals) goals;
    };
    const auto saved = std::make_unique<SavedMatchdays>(
        SavedMatchdays{c_.matchdayCount, c_.matchdayDates, c_.slotTeams, c_.slotGoals});
    const auto before = undo_.snapshot();
    if (!ctx_.dialogs.resultsEntry(c_)) {
        c_.matchdayCount = saved->matchdayCount;
        c_.matchdayDates = saved->dates;
        c_.slotTeams = saved->teams;
        c_.slotGoals = saved->goals;
        return;
    }
    c_.modified = true;
    if (c_.matchdayCount > 0) {
        c_.hasResults = true;
        enableViewCommands(ctx_.view);
        ctx_.view.setCommandEnabled(commandNumber(CommandId::Save), true);
        ctx_.view.requestRepaint(true);
        c_.recomputeNeeded = true;
        c_.overallCurrent = false;
        // The first results of a new championship: show what they give, as Open does.
        if (c_.currentView == 0)
            showOverallStandings(ctx_);
    } else {
        c_.hasResults = false;
        c_.currentView = 0;
        ctx_.view.requestRepaint(true);
        greyDocumentCommands(ctx_.view);
        ctx_.view.setCommandEnabled(commandNumber(CommandId::Save), true);
        ctx_.view.setCommandEnabled(commandNumber(CommandId::SaveAs), true);
    }
    undo_.recordResultsEntry(*before);
}

void MainController::teamNames(int)
{
    const auto before = undo_.snapshot();
    if (!ctx_.dialogs.teamNames(c_))
        return;
    c_.modified = true;
    ctx_.view.setCommandEnabled(commandNumber(CommandId::Save), true);
    ctx_.view.setCommandEnabled(commandNumber(CommandId::ResultsEntry), true);
    ctx_.view.setCommandEnabled(commandNumber(CommandId::SaveAs), true);
    ctx_.view.requestRepaint(true);
    c_.recomputeNeeded = true;
    c_.overallCurrent = false;
    undo_.record(*before, w1252("Nom des équipes"));
}

void MainController::title(int)
{
    const auto before = undo_.snapshot();
    if (!ctx_.dialogs.title(c_))
        return;
    c_.modified = true;
    ctx_.view.setCommandEnabled(commandNumber(CommandId::Save), true);
    ctx_.view.requestRepaint(true);
    undo_.record(*before, "Nom du championnat");
}

void MainController::matchdayResults(int)
{
    if (c_.shownMatchday == 0)
        c_.shownMatchday = c_.matchdaysPlayed;
    // The matches shown are those of the views, hypothetical results included.
    Championship& shown = shownChampionship();
    c_.shownMatchday = ctx_.dialogs.matchdayResults(shown, c_.shownMatchday);
    c_.exportFileName = shown.exportFileName;
}

void MainController::matchSearch(int)
{
    Championship& shown = shownChampionship();
    const MatchSearchResult found = ctx_.dialogs.matchSearch(shown);
    if (found.cancelled)
        return;
    if (found.matchday != 0) {
        ctx_.dialogs.matchdayResults(shown, found.matchday);
        c_.exportFileName = shown.exportFileName;
    } else
        ctx_.platform.messageBox(w1252("Le match n'a pas été encore joué."), "", MessageButtons::Ok,
                                 MessageIcon::Exclamation);
}

void MainController::showView(int number)
{
    const ViewEntry& view = *findView(number);
    if (view.needs.team && !ctx_.dialogs.teamChoice(c_))
        return;
    if (view.needs.range && !ctx_.dialogs.intermediateRange(c_))
        return;
    showChosenView(view);
}

void MainController::showChosenView(const ViewEntry& view)
{
    chooseView(c_, view);
    viewCommand(ctx_, view.id);
}

void MainController::points(int)
{
    const auto before = undo_.snapshot();
    if (!ctx_.dialogs.points(c_))
        return;
    if (c_.hasResults) {
        c_.modified = true;
        c_.recomputeNeeded = true;
        c_.overallCurrent = false;
        ctx_.view.requestRepaint(true);
        ctx_.view.setCommandEnabled(commandNumber(CommandId::Save), true);
    }
    writePointsSettings(ctx_.settings, c_);
    undo_.record(*before, w1252("Répartition des points"), c_.hasResults);
}

void MainController::colours(int)
{
    if (ctx_.dialogs.colours(c_))
        ctx_.view.requestRepaint(true);
}

void MainController::rules(int)
{
    const CompetitionRules before = c_.rules;
    const auto document = undo_.snapshot();
    if (!ctx_.dialogs.rules(c_))
        return;
    writeRulesSettings(ctx_.settings, c_.rules.preset);
    if (c_.rules == before)
        return;
    c_.modified = true;
    c_.recomputeNeeded = true;
    c_.overallCurrent = false;
    ctx_.view.requestRepaint(true);
    ctx_.view.setCommandEnabled(103, true);
    undo_.record(*document, w1252("Règlement"));
}

void MainController::whyThisRank(int)
{
    ctx_.platform.messageBox(rankExplanation(c_), "Pourquoi ce rang ?", MessageButtons::Ok,
                             MessageIcon::Information);
}

void MainController::howThisPlace(int)
{
    ctx_.platform.messageBox(outlookExplanation(c_), "Comment ?", MessageButtons::Ok,
                             MessageIcon::Information);
}

void MainController::helpIndex(int)
{
    ctx_.platform.showHelp(15);
}

void MainController::helpOnHelp(int)
{
    ctx_.platform.showHelp(0);
}

void MainController::about(int)
{
    ctx_.dialogs.about();
}

void MainController::hypotheticalResults(int)
{
    // The dialog edits a copy that already holds the hypotheses typed before; Cancel
    // leaves them as they were.
    const auto edited = std::make_unique<Championship>(shownChampionship());
    if (!ctx_.dialogs.hypotheticalResults(*edited))
        return;
    whatIf_ = std::make_unique<HypotheticalMatchdays>(HypotheticalMatchdays{
        edited->matchdayCount, edited->matchdayDates, edited->slotTeams, edited->slotGoals});
    showHypotheticalState(true);
    ctx_.view.requestRepaint(true);
}

void MainController::keepHypotheticalResults(int)
{
    if (!whatIf_)
        return;
    const auto before = undo_.snapshot();
    c_.matchdayCount = whatIf_->matchdayCount;
    c_.matchdayDates = whatIf_->dates;
    c_.slotTeams = whatIf_->teams;
    c_.slotGoals = whatIf_->goals;
    dropHypotheticalResults();
    // As a confirmed results entry.
    c_.modified = true;
    c_.hasResults = c_.matchdayCount > 0;
    enableViewCommands(ctx_.view);
    ctx_.view.setCommandEnabled(commandNumber(CommandId::Save), true);
    c_.recomputeNeeded = true;
    c_.overallCurrent = false;
    ctx_.view.requestRepaint(true);
    undo_.record(*before, w1252("Enregistrer comme résultats"));
}

void MainController::leaveHypotheticalResults(int)
{
    dropHypotheticalResults();
    ctx_.view.requestRepaint(true);
}

void MainController::dropHypotheticalResults()
{
    whatIf_.reset();
    shown_.reset();
    // Whatever was chosen meanwhile was computed on the copy only.
    c_.recomputeNeeded = true;
    showHypotheticalState(false);
}

void MainController::showHypotheticalState(bool on)
{
    ctx_.view.setTitleNote(on ? " (pronostics)" : "");
    for (int command : whatIfCommands)
        ctx_.view.setCommandEnabled(command, on);
}

void MainController::popupView(int number)
{
    static const std::map<CommandId, ViewId> views{
        {CommandId::PopupHomeResults, ViewId::HomeResults},
        {CommandId::PopupAwayResults, ViewId::AwayResults},
        {CommandId::PopupTeamInformation, ViewId::TeamInformation},
        {CommandId::PopupHomeTeamInformation, ViewId::HomeTeamInformation},
        {CommandId::PopupAwayTeamInformation, ViewId::AwayTeamInformation},
    };
    const ViewEntry& view = *findView(views.at(static_cast<CommandId>(number)));
    // The team of the selected row stands in for the team dialog.
    if (c_.selectedRow == 0) {
        showView(view.number());
        return;
    }
    c_.selectedTeam = c_.clickedTeam.view();
    showChosenView(view);
}

void MainController::undo(int)
{
    undo_.undo();
}

void MainController::redo(int)
{
    undo_.redo();
}

} // namespace scorivel
