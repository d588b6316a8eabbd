#include "views/view_export.h"

#include "engine/tie_break.h"
#include "model/text.h"
#include "model/translation.h"
#include "views/line_writer.h"
#include "views/view_catalogue.h"
#include "views/view_heading.h"

#include <algorithm>

namespace scorivel {

namespace {

std::string spaces(int count)
{
    return std::string(static_cast<std::size_t>(std::max(count, 0)), ' ');
}

// w - length spaces before the text, one single space when it fills the width.
std::string rightAligned(const std::string& text, int width)
{
    const int length = static_cast<int>(text.size());
    return (length < width ? spaces(width - length) : std::string(" ")) + text;
}

// Right-aligned without a forced space, as printf's "%2d" and "%3d".
std::string padded(int value, int width)
{
    const std::string text = std::to_string(value);
    return spaces(width - static_cast<int>(text.size())) + text;
}

// A number below 10 gets one space before it.
std::string twoPlaces(int value)
{
    return (value < 10 ? " " : "") + std::to_string(value);
}

std::string nameField(std::string_view name)
{
    return std::string(name) + (name.size() < 15 ? spaces(15 - static_cast<int>(name.size())) : " ");
}

std::string signedDifference(int difference)
{
    return (difference > 0 ? "+" : "") + std::to_string(difference);
}

} // namespace

std::string centredLine(std::string_view text)
{
    return spaces(std::max(1, (76 - static_cast<int>(text.size())) / 2)) + std::string(text);
}

bool writeStandingsTable(ByteSink& out, const std::string& heading, const Championship& c, GoalsTotal total)
{
    LineWriter w(out);
    w.line();
    w.line(centredLine(heading));
    w.emptyLines(2);
    // One line per language, each word over its column.
    w.line(tx("      Equipes         Points    J      G      N      P    Pour  Contre  Diff"));
    w.line();
    const int rows = std::min(c.teamCount, maxTeams);
    const StandingsMarks& marks = c.viewMarks;
    int goalTotal = 0;
    for (int i = 1; i <= rows; ++i) {
        const StandingRow& row = c.viewRows[i];
        goalTotal += row.goalsFor;
        const std::string name = row.name.str() + (marks.deducted[static_cast<std::size_t>(i)] ? "*" : "");
        w.line(twoPlaces(shownPosition(marks, i)) + spaces(4) + nameField(name) + spaces(2) +
               rightAligned(std::to_string(row.points), 3) + spaces(5) + twoPlaces(row.played) + spaces(5) +
               twoPlaces(row.won) + spaces(5) + twoPlaces(row.drawn) + spaces(5) + twoPlaces(row.lost) +
               spaces(4) + rightAligned(std::to_string(row.goalsFor), 3) + spaces(4) +
               rightAligned(std::to_string(row.goalsAgainst), 3) + spaces(3) +
               rightAligned(signedDifference(row.goalDifference()), 3));
    }
    if (!marks.footnotes.empty()) {
        w.line();
        for (const std::string& footnote : marks.footnotes)
            w.line(spaces(6) + footnote);
    }
    if (total == GoalsTotal::Shown) {
        w.line();
        w.line(centredLine(tx("%1 buts ont été marqués au total.", {std::to_string(goalTotal)})));
    }
    w.line();
    return w.ok();
}

bool writeGoalsTable(ByteSink& out, const std::string& heading, const Championship& c, GoalsColumn column)
{
    const bool defence = column == GoalsColumn::Conceded;
    LineWriter w(out);
    w.line();
    w.line(centredLine(heading));
    w.emptyLines(2);
    w.line(defence ? tx("               Equipes             Buts encaissés      Nombre de matches")
                   : tx("               Equipes             Buts marqués      Nombre de matches"));
    w.emptyLines(2);
    const int rows = std::min(c.teamCount, maxTeams);
    for (int i = 1; i <= rows; ++i) {
        const StandingRow& row = c.viewRows[i];
        const int goals = defence ? row.goalsAgainst : row.goalsFor;
        w.line(spaces(10) + twoPlaces(i) + spaces(3) + nameField(row.name.view()) + spaces(8) +
               rightAligned(std::to_string(goals), 3) + spaces(18) +
               rightAligned(std::to_string(row.played), 2));
    }
    return w.ok();
}

bool writeTeamResults(ByteSink& out, const std::string& heading, const Championship& c)
{
    const TeamResults& results = c.teamResults;
    LineWriter w(out);
    w.line();
    w.line(centredLine(heading));
    w.emptyLines(2);
    for (const TeamResultLine& match : results.lines) {
        const int length = static_cast<int>(match.text.size());
        w.line(match.text + (length < 40 ? spaces(40 - length) : " ") +
               tx("%1e journée", {twoPlaces(match.matchday)}) + spaces(14) +
               c.matchdayDates[match.matchday].str());
    }
    w.emptyLines(2);
    w.line(tx("         Points    J      G      N      P      Pour    Contre    Diff"));
    const int difference = results.goalsFor - results.goalsAgainst;
    const std::string differenceText = (difference >= 0 ? "+" : "") + std::to_string(difference);
    w.line(spaces(10) + padded(results.points, 3) + spaces(5) + padded(results.matches, 2) + spaces(5) +
           padded(results.wins, 2) + spaces(5) + padded(results.draws, 2) + spaces(5) +
           padded(results.losses, 2) + spaces(6) + padded(results.goalsFor, 3) + spaces(6) +
           padded(results.goalsAgainst, 3) + spaces(6) + (differenceText.size() < 3 ? " " : "") +
           differenceText);
    w.line();
    return w.ok();
}

bool exportView(ByteSink& out, const Championship& c, ExportFormat format)
{
    const ViewEntry* view = findView(c.currentView);
    if (view == nullptr)
        return true;
    const ViewWriter write = view->writer(format);
    return write == nullptr || write(out, c, viewHeading(c));
}

} // namespace scorivel
