#include "engine/fixture_list.h"
#include "engine/fixture_season.h"
#include "model/text.h"
#include "test_support.h"
#include "views/calendar_view.h"
#include "views/view_catalogue.h"
#include "views/view_export.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <sstream>

namespace scorivel {
namespace {

// Five teams home and away (a bye each matchday), dated weekly, the first match played.
std::unique_ptr<Championship> fiveTeamCalendar(std::string_view title = "Régional, poule A")
{
    auto c = std::make_unique<Championship>(test::resetRecord());
    const std::vector<std::string> names = {"Lens", "Nantes", "Lyon", w1252("Sète"), "Brest"};
    FixtureRequest r;
    r.teamCount = 5;
    r.seed = 3;
    const FixtureBuild build = buildFixtureList(r);
    EXPECT_TRUE(build.ok);
    FixtureDates dates;
    dates.start = parseFixtureDate("05-09-2027");
    storeFixtureList(*c, names, w1252(title), build.list, fixtureDateTexts(dates, 10).texts);
    c->slotGoals[1][1][1] = 2;
    c->slotGoals[1][1][2] = 1;
    return c;
}

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

std::set<std::string> uids(const std::string& ics)
{
    std::set<std::string> out;
    for (const std::string& line : lines(ics))
        if (line.starts_with("UID:"))
            out.insert(line);
    return out;
}

TEST(CalendarView, LeagueAndTeamListsShowDatesVenuesAndResults)
{
    auto c = fiveTeamCalendar();
    const auto league = leagueCalendarLines(*c);
    ASSERT_GE(league.size(), 3u);
    EXPECT_EQ(league[0], w1252("1e journée      05-09-2027"));
    EXPECT_EQ(league[1], "    " + c->slotTeams[1][1][1].str() + "-" + c->slotTeams[1][1][2].str() + " 2-1");
    EXPECT_EQ(league.size(), 10u + 20u); // a line per matchday and per match

    c->selectedTeam = c->slotTeams[1][1][1];
    const auto team = teamCalendarLines(*c);
    ASSERT_EQ(team.size(), 10u);
    EXPECT_NE(team[0].find(c->slotTeams[1][1][2].str()), std::string::npos);
    EXPECT_NE(team[0].find("domicile"), std::string::npos);
    EXPECT_NE(team[0].find("2-1"), std::string::npos);
    int byes = 0;
    for (const std::string& line : team)
        byes += line.ends_with("exempt") ? 1 : 0;
    EXPECT_EQ(byes, 2); // one each half

    const ViewTable table = teamCalendarViewTable(*c, teamCalendarHeading(*c));
    EXPECT_EQ(table.rows.size(), 8u);
    EXPECT_EQ(table.rows[0][4].text, "2-1");
    EXPECT_EQ(table.rows[1][4].kind, TableValue::Kind::Null);
}

TEST(CalendarView, ICalendarHasOneEventPerDatedMatchWithStableUids)
{
    auto c = fiveTeamCalendar();
    const std::string ics = calendarIcs(*c, {}, "20270101T000000Z");
    EXPECT_TRUE(ics.starts_with("BEGIN:VCALENDAR\r\nVERSION:2.0\r\n"));
    EXPECT_TRUE(ics.ends_with("END:VCALENDAR\r\n"));
    EXPECT_NE(ics.find("X-WR-CALNAME:Régional\\, poule A\r\n"), std::string::npos);
    EXPECT_NE(ics.find("DTSTART;VALUE=DATE:20270905\r\n"), std::string::npos);
    EXPECT_NE(ics.find("DESCRIPTION:1e journée - Régional\\, poule A\r\n"), std::string::npos);
    const std::set<std::string> first = uids(ics);
    EXPECT_EQ(first.size(), 20u);
    for (const std::string& line : lines(ics)) {
        EXPECT_TRUE(line.ends_with("\r")) << line;
        EXPECT_LE(line.size(), 76u) << line; // 75 octets and the CR
    }

    // A result and a new date update the events: the same UIDs.
    c->slotGoals[5][1][1] = 0;
    c->slotGoals[5][1][2] = 0;
    c->matchdayDates[6] = "30-12-2027";
    const std::string again = calendarIcs(*c, {}, "20270201T000000Z");
    EXPECT_EQ(uids(again), first);
    EXPECT_NE(again.find("DTSTART;VALUE=DATE:20271230\r\n"), std::string::npos);

    // One team's file holds its matches only, with the league's UIDs.
    const std::string team = calendarIcs(*c, "Lens", "20270101T000000Z");
    const std::set<std::string> own = uids(team);
    EXPECT_EQ(own.size(), 8u);
    for (const std::string& uid : own)
        EXPECT_TRUE(first.contains(uid));

    // Undated matches have no event.
    c->matchdayDates[1].clear();
    EXPECT_EQ(uids(calendarIcs(*c, {}, "20270101T000000Z")).size(), 18u);
}

TEST(CalendarView, LongTitlesFoldInsideTheLimitWithoutCuttingACharacter)
{
    auto c = fiveTeamCalendar("Championnat régional de l'Hérault, première division, poule élite");
    const std::string ics = calendarIcs(*c, {}, "20270101T000000Z");
    std::string unfolded;
    for (std::string line : lines(ics)) {
        EXPECT_LE(line.size(), 76u);
        line.pop_back(); // the CR
        unfolded += line.starts_with(" ") ? line.substr(1) : "\n" + line;
    }
    EXPECT_NE(unfolded.find("Championnat régional de l'Hérault\\, première division\\, poule élite"),
              std::string::npos);
    EXPECT_EQ(windows1252ToUtf8(utf8ToWindows1252(unfolded)), unfolded); // still valid UTF-8
}

TEST(CalendarView, CatalogueEntriesExportEveryFormat)
{
    auto c = fiveTeamCalendar();
    for (ViewId id : {ViewId::Calendar, ViewId::TeamCalendar}) {
        const ViewEntry* view = findView(id);
        ASSERT_NE(view, nullptr);
        c->selectedTeam = "Lens";
        chooseView(*c, *view);
        computeView(*c);
        for (ExportFormat f : {ExportFormat::Text, ExportFormat::Csv, ExportFormat::Json, ExportFormat::Html,
                               ExportFormat::Ics}) {
            StringSink sink;
            EXPECT_TRUE(exportView(sink, *c, f));
            EXPECT_FALSE(sink.data.empty()) << view->cliName << static_cast<int>(f);
        }
    }
    EXPECT_TRUE(findView(ViewId::TeamCalendar)->needs.team);
    EXPECT_EQ(findView(ViewId::OverallStandings)->writer(ExportFormat::Ics), nullptr);
}

} // namespace
} // namespace scorivel
