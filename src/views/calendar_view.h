#pragma once

#include "model/byte_sink.h"
#include "model/championship.h"
#include "views/surface.h"
#include "views/view_table.h"

#include <string>
#include <string_view>
#include <vector>

namespace scorivel {

// "Calendrier": every matchday's date and matches, played or to play, for the league or for
// selectedTeam (opponent, home or away, result once played).

// One match of the calendar, as the record holds it (Windows-1252 names).
struct CalendarMatch {
    int matchday = 0;
    int slot = 0;
    std::string date; // as written in the record, "DD-MM-YYYY" or empty
    std::string home;
    std::string away;
    std::string score; // "2-1", "ff1", "ff2"; empty when not played
};

// Every entered match in matchday order; with a team, only its own.
std::vector<CalendarMatch> calendarMatches(const Championship& c, std::string_view team = {});

std::string leagueCalendarHeading(const Championship& c);
std::string teamCalendarHeading(const Championship& c);

// The lines of the list (Windows-1252, at most 76 columns): for the league a line per matchday
// then one per match; for a team one line per matchday, "exempt" on a matchday without it.
std::vector<std::string> leagueCalendarLines(const Championship& c);
std::vector<std::string> teamCalendarLines(const Championship& c);

// The window shows the lines from the first matchday still to play; the printer all of them.
void paintLeagueCalendar(Surface& surface, const Championship& c, const std::string& heading);
void paintTeamCalendar(Surface& surface, const Championship& c, const std::string& heading);
int leagueCalendarPageCount(const Championship& c, int pageHeight);
int teamCalendarPageCount(const Championship& c, int pageHeight);
void paintLeagueCalendarPage(Surface& surface, const Championship& c, const std::string& heading, int page,
                             int pageHeight);
void paintTeamCalendarPage(Surface& surface, const Championship& c, const std::string& heading, int page,
                           int pageHeight);

bool writeLeagueCalendar(ByteSink& out, const Championship& c, const std::string& heading);
bool writeTeamCalendar(ByteSink& out, const Championship& c, const std::string& heading);
ViewTable leagueCalendarViewTable(const Championship& c, const std::string& heading);
ViewTable teamCalendarViewTable(const Championship& c, const std::string& heading);

// RFC 5545, UTF-8, CR LF: one all-day event per dated match, of the league or of one team
// (team empty: the league). A match's UID depends on the title, the two teams and how often
// they met before, not on the date: a calendar that imports the file again updates the
// events. stamp is the DTSTAMP, "YYYYMMDDTHHMMSSZ".
std::string calendarIcs(const Championship& c, std::string_view team, std::string_view stamp);

bool writeLeagueCalendarIcs(ByteSink& out, const Championship& c, const std::string& heading);
bool writeTeamCalendarIcs(ByteSink& out, const Championship& c, const std::string& heading);

// The DTSTAMP the writers of the catalogue use: the latest matchday date of the season, so that
// the same season always gives the same bytes.
std::string calendarStamp(const Championship& c);

} // namespace scorivel
