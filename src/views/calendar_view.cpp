#include "views/calendar_view.h"

#include "engine/outcomes.h"
#include "model/text.h"
#include "model/translation.h"
#include "views/view_export.h"
#include "views/view_heading.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>

namespace scorivel {

namespace {

constexpr int rowsShown = 24; // below the heading, in the 640 x 480 window
constexpr int firstRowTop = 32;
constexpr int rowHeight = 16;

int matchdaysEntered(const Championship& c)
{
    return std::clamp(c.matchdayCount, 0, maxMatchdays);
}

std::string scoreOf(const Championship& c, int d, int m)
{
    const std::uint8_t home = c.slotGoals[d][m][1];
    const std::uint8_t away = c.slotGoals[d][m][2];
    if (home == notPlayedGoals)
        return {};
    if (home == forfeitGoals)
        return "ff1";
    if (away == forfeitGoals)
        return "ff2";
    return std::to_string(home) + "-" + std::to_string(away);
}

std::string padded(std::string text, std::size_t width)
{
    if (text.size() < width)
        text.append(width - text.size(), ' ');
    return text;
}

std::string matchdayLabel(int d)
{
    return tx("%1e journée", {std::to_string(d)});
}

void drawHeading(Surface& surface, const Championship& c, const std::string& heading)
{
    surface.setTextColour(c.titleColour);
    surface.drawText((c.viewWidth - surface.textWidth(heading)) / 2, 0, heading);
}

void drawLines(Surface& surface, const std::vector<std::string>& lines, std::size_t from, int count)
{
    surface.setTextColour(surface.windowTextColour());
    for (int i = 0; i < count; ++i) {
        const std::size_t at = from + static_cast<std::size_t>(i);
        if (at >= lines.size())
            break;
        surface.drawText(8, firstRowTop + rowHeight * i, lines[at]);
    }
}

int rowsOnAPage(int pageHeight)
{
    return std::max(1, (pageHeight - firstRowTop) / rowHeight);
}

// The first matchday with a match still to play, 1 when every match is played.
int nextMatchday(const Championship& c)
{
    for (const CalendarMatch& m : calendarMatches(c))
        if (m.score.empty())
            return m.matchday;
    return 1;
}

std::string trimmedText(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

bool isTeam(std::string_view name, std::string_view team)
{
    return !team.empty() && namesEqual(name, team);
}

std::string escaped(std::string_view utf8)
{
    std::string out;
    for (char ch : utf8) {
        if (ch == '\\' || ch == ';' || ch == ',')
            out += '\\';
        if (ch == '\n') {
            out += "\\n";
            continue;
        }
        if (ch == '\r')
            continue;
        out += ch;
    }
    return out;
}

// Lines longer than 75 octets go on, after CR LF and a space, never inside a UTF-8 sequence.
std::string folded(std::string_view line)
{
    std::string out;
    std::size_t width = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const auto byte = static_cast<unsigned char>(line[i]);
        const bool continuation = (byte & 0xC0) == 0x80;
        if (!continuation && width >= 74) {
            out += "\r\n ";
            width = 1;
        }
        out += line[i];
        ++width;
    }
    return out + "\r\n";
}

std::uint64_t fnv1a(std::string_view bytes)
{
    std::uint64_t h = 0xCBF29CE484222325ULL;
    for (char ch : bytes) {
        h ^= static_cast<unsigned char>(ch);
        h *= 0x100000001B3ULL;
    }
    return h;
}

// "DD-MM-YYYY" as "YYYYMMDD"; empty for any other text.
std::string icsDate(std::string_view date)
{
    if (date.size() != 10 || date[2] != '-' || date[5] != '-')
        return {};
    std::string out =
        std::string(date.substr(6, 4)) + std::string(date.substr(3, 2)) + std::string(date.substr(0, 2));
    if (!std::all_of(out.begin(), out.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
        return {};
    return out;
}

} // namespace

std::vector<CalendarMatch> calendarMatches(const Championship& c, std::string_view team)
{
    std::vector<CalendarMatch> matches;
    for (int d = 1; d <= matchdaysEntered(c); ++d)
        for (int m = 1; m <= maxSlots; ++m) {
            const auto& names = c.slotTeams[d][m];
            if (names[1].empty() || names[2].empty())
                continue;
            if (!team.empty() && !isTeam(names[1].view(), team) && !isTeam(names[2].view(), team))
                continue;
            matches.push_back({d, m, trimmedText(c.matchdayDates[d].view()), names[1].str(), names[2].str(),
                               scoreOf(c, d, m)});
        }
    return matches;
}

std::string leagueCalendarHeading(const Championship& c)
{
    return withTitle(tx("Calendrier"), c.title.str());
}

std::string teamCalendarHeading(const Championship& c)
{
    return tx("Calendrier de %1", {c.selectedTeam.str()});
}

std::vector<std::string> leagueCalendarLines(const Championship& c)
{
    std::vector<std::string> lines;
    int shown = 0;
    for (const CalendarMatch& m : calendarMatches(c)) {
        if (m.matchday != shown) {
            shown = m.matchday;
            lines.push_back(padded(matchdayLabel(m.matchday), 16) + m.date);
        }
        lines.push_back("    " + matchText(c, m.matchday, m.slot));
    }
    if (lines.empty())
        lines.push_back(tx("Aucun match dans le calendrier."));
    return lines;
}

std::vector<std::string> teamCalendarLines(const Championship& c)
{
    std::vector<std::string> lines;
    const std::vector<CalendarMatch> matches = calendarMatches(c, c.selectedTeam.view());
    for (int d = 1; d <= matchdaysEntered(c); ++d) {
        std::string line = padded(matchdayLabel(d), 16) + padded(trimmedText(c.matchdayDates[d].view()), 12);
        const auto it = std::find_if(matches.begin(), matches.end(),
                                     [d](const CalendarMatch& m) { return m.matchday == d; });
        if (it == matches.end()) {
            line += tx("exempt");
        } else {
            const bool home = isTeam(it->home, c.selectedTeam.view());
            line += padded(home ? it->away : it->home, 17) +
                    padded(home ? tx("domicile") : tx("extérieur"), 11) + it->score;
        }
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        lines.push_back(line);
    }
    if (lines.empty())
        lines.push_back(tx("Aucun match dans le calendrier."));
    return lines;
}

void paintLeagueCalendar(Surface& surface, const Championship& c, const std::string& heading)
{
    drawHeading(surface, c, heading);
    const std::vector<std::string> lines = leagueCalendarLines(c);
    const std::string label = matchdayLabel(nextMatchday(c));
    std::size_t from = 0;
    while (from < lines.size() && !lines[from].starts_with(label + " "))
        ++from;
    drawLines(surface, lines, from == lines.size() ? 0 : from, rowsShown);
}

void paintTeamCalendar(Surface& surface, const Championship& c, const std::string& heading)
{
    drawHeading(surface, c, heading);
    const std::vector<std::string> lines = teamCalendarLines(c);
    // A few played matchdays stay in sight above the next one.
    const int next = nextMatchday(c);
    const int from = std::clamp(next - 4, 0, std::max(0, static_cast<int>(lines.size()) - rowsShown));
    drawLines(surface, lines, static_cast<std::size_t>(from), rowsShown);
}

int leagueCalendarPageCount(const Championship& c, int pageHeight)
{
    const int rows = rowsOnAPage(pageHeight);
    return (static_cast<int>(leagueCalendarLines(c).size()) + rows - 1) / rows;
}

int teamCalendarPageCount(const Championship& c, int pageHeight)
{
    const int rows = rowsOnAPage(pageHeight);
    return (static_cast<int>(teamCalendarLines(c).size()) + rows - 1) / rows;
}

void paintLeagueCalendarPage(Surface& surface, const Championship& c, const std::string& heading, int page,
                             int pageHeight)
{
    drawHeading(surface, c, heading);
    const int rows = rowsOnAPage(pageHeight);
    if (page >= 0)
        drawLines(surface, leagueCalendarLines(c), static_cast<std::size_t>(page * rows), rows);
}

void paintTeamCalendarPage(Surface& surface, const Championship& c, const std::string& heading, int page,
                           int pageHeight)
{
    drawHeading(surface, c, heading);
    const int rows = rowsOnAPage(pageHeight);
    if (page >= 0)
        drawLines(surface, teamCalendarLines(c), static_cast<std::size_t>(page * rows), rows);
}

bool writeLeagueCalendar(ByteSink& out, const Championship& c, const std::string& heading)
{
    std::string bytes = "\r\n" + centredLine(heading) + "\r\n\r\n\r\n";
    for (const std::string& line : leagueCalendarLines(c))
        bytes += line + "\r\n";
    return out.write(bytes);
}

bool writeTeamCalendar(ByteSink& out, const Championship& c, const std::string& heading)
{
    std::string bytes = "\r\n" + centredLine(heading) + "\r\n\r\n\r\n";
    for (const std::string& line : teamCalendarLines(c))
        bytes += line + "\r\n";
    return out.write(bytes);
}

ViewTable leagueCalendarViewTable(const Championship& c, const std::string& heading)
{
    ViewTable table = startViewTable(heading);
    table.columns = {{"journee", "Journée"},
                     {"date", "Date"},
                     {"domicile", "Domicile"},
                     {"exterieur", "Extérieur"},
                     {"score", "Score"}};
    for (const CalendarMatch& m : calendarMatches(c)) {
        table.rows.push_back({TableValue::integerOf(m.matchday),
                              m.date.empty() ? TableValue::none() : TableValue::textOf(m.date),
                              TableValue::textOf(m.home), TableValue::textOf(m.away),
                              m.score.empty() ? TableValue::none() : TableValue::textOf(m.score)});
        table.favouriteRows.push_back(isFavouriteTeam(c, m.home) || isFavouriteTeam(c, m.away));
    }
    return table;
}

ViewTable teamCalendarViewTable(const Championship& c, const std::string& heading)
{
    ViewTable table = startViewTable(heading);
    table.columns = {{"journee", "Journée"},
                     {"date", "Date"},
                     {"adversaire", "Adversaire"},
                     {"lieu", "Lieu"},
                     {"score", "Score"}};
    for (const CalendarMatch& m : calendarMatches(c, c.selectedTeam.view())) {
        const bool home = isTeam(m.home, c.selectedTeam.view());
        table.rows.push_back({TableValue::integerOf(m.matchday),
                              m.date.empty() ? TableValue::none() : TableValue::textOf(m.date),
                              TableValue::textOf(home ? m.away : m.home),
                              TableValue::textOf(home ? tx("domicile") : tx("extérieur")),
                              m.score.empty() ? TableValue::none() : TableValue::textOf(m.score)});
        table.favouriteRows.push_back(false);
    }
    table.addField("equipe", "Équipe", TableValue::textOf(c.selectedTeam.view()));
    return table;
}

std::string calendarIcs(const Championship& c, std::string_view team, std::string_view stamp)
{
    const std::string title = windows1252ToUtf8(trimmedText(c.title.view()));
    std::string out =
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Scorivel//Calendrier//FR\r\nCALSCALE:GREGORIAN\r\n";
    std::string name = title.empty() ? windows1252ToUtf8(tx("Calendrier")) : title;
    if (!team.empty())
        name += " - " + windows1252ToUtf8(team);
    out += folded("X-WR-CALNAME:" + escaped(name));
    std::map<std::string, int> met; // how often each home-away pair came before
    for (const CalendarMatch& m : calendarMatches(c, team)) {
        const std::string key = m.home + '\0' + m.away;
        const int occurrence = met[key]++;
        const std::string date = icsDate(m.date);
        if (date.empty())
            continue;
        char uid[40];
        std::snprintf(uid, sizeof uid, "%016llx",
                      static_cast<unsigned long long>(
                          fnv1a(c.title.str() + '\0' + key + '\0' + std::to_string(occurrence))));
        std::string summary = windows1252ToUtf8(m.home) + " - " + windows1252ToUtf8(m.away);
        if (!m.score.empty())
            summary += " " + m.score;
        out += "BEGIN:VEVENT\r\n";
        out += folded("UID:" + std::string(uid) + "@scorivel");
        out += folded("DTSTAMP:" + std::string(stamp));
        out += "DTSTART;VALUE=DATE:" + date + "\r\n";
        out += folded("SUMMARY:" + escaped(summary));
        out += folded("DESCRIPTION:" + escaped(windows1252ToUtf8(matchdayLabel(m.matchday)) +
                                               (title.empty() ? std::string() : " - " + title)));
        out += "END:VEVENT\r\n";
    }
    return out + "END:VCALENDAR\r\n";
}

std::string calendarStamp(const Championship& c)
{
    std::string latest = "19700101";
    for (int d = 1; d <= matchdaysEntered(c); ++d) {
        const std::string date = icsDate(trimmedText(c.matchdayDates[d].view()));
        if (!date.empty() && date > latest)
            latest = date;
    }
    return latest + "T000000Z";
}

bool writeLeagueCalendarIcs(ByteSink& out, const Championship& c, const std::string&)
{
    return out.write(calendarIcs(c, {}, calendarStamp(c)));
}

bool writeTeamCalendarIcs(ByteSink& out, const Championship& c, const std::string&)
{
    return out.write(calendarIcs(c, c.selectedTeam.view(), calendarStamp(c)));
}

} // namespace scorivel
