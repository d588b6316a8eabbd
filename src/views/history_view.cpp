#include "views/history_view.h"

#include "model/text.h"
#include "model/translation.h"
#include "views/view_export.h"

#include <algorithm>
#include <cstdio>

namespace scorivel {

namespace {

constexpr std::size_t exportWidth = 76;
// Rows below the heading that the 640 x 480 window shows.
constexpr int rowsShown = 24;
constexpr int firstRowTop = 32;
constexpr int rowHeight = 16;

int rowsOnAPage(int pageHeight)
{
    return std::max(1, (pageHeight - firstRowTop) / rowHeight);
}

void drawHeading(Surface& surface, const Championship& c, const std::string& heading)
{
    surface.setTextColour(c.titleColour);
    surface.drawText((c.viewWidth - surface.textWidth(heading)) / 2, 0, heading);
}

std::string shown(const std::string& line)
{
    return line.empty() ? tx("(aucun)") : line;
}

// "24-12-2026 14:05  12" : the moment to the minute and the matchday.
std::string whenAndWhere(const MatchChange& change)
{
    char text[64];
    std::snprintf(text, sizeof text, "%02d-%02d-%04d %02d:%02d  %2d", change.when.day, change.when.month,
                  change.when.year, change.when.hour, change.when.minute, change.matchday);
    return text;
}

} // namespace

std::string historyHeading(const Championship&)
{
    return tx("Historique des modifications");
}

std::vector<std::string> historyLines(const ChangeHistory& history)
{
    std::vector<std::string> lines;
    if (history.empty()) {
        lines.push_back(tx("Aucune modification."));
        return lines;
    }
    const auto& changes = history.changes();
    for (auto it = changes.rbegin(); it != changes.rend(); ++it) {
        const std::string start = whenAndWhere(*it) + "  " + shown(it->before);
        const std::string end = " -> " + shown(it->after);
        if (start.size() + end.size() <= exportWidth) {
            lines.push_back(start + end);
        } else {
            lines.push_back(start);
            lines.push_back(std::string(whenAndWhere(*it).size() + 1, ' ') + end);
        }
    }
    return lines;
}

void paintHistory(Surface& surface, const Championship& c, const std::string& heading)
{
    drawHeading(surface, c, heading);
    const std::vector<std::string> lines = historyLines(c.history);
    const int count = static_cast<int>(lines.size());
    const int drawn = count > rowsShown ? rowsShown - 1 : count;
    surface.setTextColour(surface.windowTextColour());
    for (int i = 0; i < drawn; ++i)
        surface.drawText(8, firstRowTop + rowHeight * i, lines[static_cast<std::size_t>(i)]);
    if (drawn < count) {
        surface.setTextColour(c.miscColour);
        surface.drawText(8, firstRowTop + rowHeight * drawn,
                         tx("… et les plus anciennes : voir l'export (%1 modifications en tout)",
                            {std::to_string(c.history.size())}));
    }
}

int historyPageCount(const Championship& c, int pageHeight)
{
    const int rows = rowsOnAPage(pageHeight);
    const int lines = static_cast<int>(historyLines(c.history).size());
    return (lines + rows - 1) / rows;
}

void paintHistoryPage(Surface& surface, const Championship& c, const std::string& heading, int page,
                      int pageHeight)
{
    drawHeading(surface, c, heading);
    const std::vector<std::string> lines = historyLines(c.history);
    const int rows = rowsOnAPage(pageHeight);
    surface.setTextColour(surface.windowTextColour());
    for (int i = 0; i < rows; ++i) {
        const auto at = static_cast<std::size_t>(page * rows + i);
        if (page < 0 || at >= lines.size())
            break;
        surface.drawText(8, firstRowTop + rowHeight * i, lines[at]);
    }
}

bool writeHistory(ByteSink& out, const Championship& c, const std::string& heading)
{
    std::string bytes = "\r\n" + centredLine(heading) + "\r\n\r\n\r\n";
    for (const std::string& line : historyLines(c.history))
        bytes += line + "\r\n";
    return out.write(bytes);
}

ViewTable historyViewTable(const Championship& c, const std::string& heading)
{
    ViewTable table;
    table.heading = windows1252ToUtf8(heading);
    table.columns = {{"moment", "Date"}, {"journee", "Journée"}, {"avant", "Avant"}, {"apres", "Après"}};
    const auto& changes = c.history.changes();
    for (auto it = changes.rbegin(); it != changes.rend(); ++it) {
        table.rows.push_back({TableValue::textOf(clockText(it->when)), TableValue::integerOf(it->matchday),
                              TableValue::textOf(it->before), TableValue::textOf(it->after)});
        table.favouriteRows.push_back(false);
    }
    table.addField("modifications", "Modifications",
                   TableValue::integerOf(static_cast<std::int64_t>(changes.size())));
    return table;
}

} // namespace scorivel
