#pragma once

// Seasons of any size for the growth tables: a double round robin of n teams cut after a
// number of matchdays, as a record and in each format the import reads. The benchmark and
// the instruction-count probe (tools/callgrind-growth) build the same inputs from here.

#include "model/championship.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace scorivel::bench {

struct Fixture {
    int home = 0; // 0-based
    int away = 0;
    int homeGoals = 0;
    int awayGoals = 0;
};

// Town names without digits, so that every reader takes them as they are.
inline const std::array<const char*, 22>& growthTeamNames()
{
    static const std::array<const char*, 22> names = {
        "Abbeville", "Bastia",  "Cambrai",     "Dieppe",  "Evreux",       "Fougeres", "Granville", "Hyeres",
        "Issoire",   "Joigny",  "Kaysersberg", "Lisieux", "Menton",       "Niort",    "Orange",    "Pontoise",
        "Quimper",   "Roubaix", "Saumur",      "Tarbes",  "Valenciennes", "Yvetot"};
    return names;
}

// Circle method, sides alternating; the second half swaps them. Goals vary with the pair
// and the matchday, so that tallies and tables move.
inline std::vector<std::vector<Fixture>> roundRobin(int n, int matchdays)
{
    std::vector<std::vector<Fixture>> days;
    for (int leg = 0; leg < 2; ++leg) {
        for (int round = 0; round < n - 1; ++round) {
            if (static_cast<int>(days.size()) == matchdays)
                return days;
            std::vector<Fixture> day;
            for (int k = 0; k < n / 2; ++k) {
                int home = k == 0 ? n - 1 : (round + k) % (n - 1);
                int away = k == 0 ? round : (round - k + n - 1) % (n - 1);
                if ((round + k) % 2 == 1)
                    std::swap(home, away);
                if (leg == 1)
                    std::swap(home, away);
                const int d = static_cast<int>(days.size()) + 1;
                day.push_back({home, away, (home + 2 * away + d) % 4, (3 * home + away + d) % 3});
            }
            days.push_back(std::move(day));
        }
    }
    return days;
}

inline int matchCount(const std::vector<std::vector<Fixture>>& days)
{
    int count = 0;
    for (const auto& day : days)
        count += static_cast<int>(day.size());
    return count;
}

// The matchday's date, weekly from 8 August 2015.
inline void matchdayDate(int d, int& day, int& month, int& year)
{
    static constexpr std::array<int, 12> lengths = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    day = 8;
    month = 8;
    year = 2015;
    for (int step = 1; step < d; ++step) {
        day += 7;
        const int length = lengths[static_cast<std::size_t>(month - 1)] + (month == 2 && year % 4 == 0);
        if (day > length) {
            day -= length;
            if (++month > 12) {
                month = 1;
                ++year;
            }
        }
    }
}

inline std::string printed(const char* format, int a, int b, int c)
{
    char text[64];
    std::snprintf(text, sizeof text, format, a, b, c);
    return text;
}

enum class GrowthFormat { SeasonText, FootballTxt, FootballCsv, FootballDataCsv, FootballJson };

inline const char* growthFormatName(GrowthFormat format)
{
    switch (format) {
    case GrowthFormat::SeasonText:
        return "season";
    case GrowthFormat::FootballTxt:
        return "footballtxt";
    case GrowthFormat::FootballCsv:
        return "footballcsv";
    case GrowthFormat::FootballDataCsv:
        return "footballdata";
    case GrowthFormat::FootballJson:
        return "json";
    }
    return "";
}

// The whole double round robin of n teams in one format.
inline std::string seasonInFormat(GrowthFormat format, int n)
{
    const auto days = roundRobin(n, 2 * (n - 1));
    const auto& names = growthTeamNames();
    std::string text;
    switch (format) {
    case GrowthFormat::SeasonText:
        text = "title: growth\npoints: 3 1 0\nteams: ";
        for (int t = 0; t < n; ++t)
            text += (t ? ", " : "") + std::string(names[static_cast<std::size_t>(t)]);
        text += "\n";
        break;
    case GrowthFormat::FootballTxt:
        text = "= Growth League 2015/16\n\n";
        break;
    case GrowthFormat::FootballCsv:
        text = "Round,Date,Team 1,FT,Team 2\n";
        break;
    case GrowthFormat::FootballDataCsv:
        text = "Div,Date,HomeTeam,AwayTeam,FTHG,FTAG,FTR\n";
        break;
    case GrowthFormat::FootballJson:
        text = "{\n  \"name\": \"Growth League 2015/16\",\n  \"matches\": [\n";
        break;
    }
    static constexpr std::array<const char*, 12> months = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    bool firstMatch = true;
    for (std::size_t i = 0; i < days.size(); ++i) {
        const int d = static_cast<int>(i) + 1;
        int day = 0;
        int month = 0;
        int year = 0;
        matchdayDate(d, day, month, year);
        if (format == GrowthFormat::SeasonText)
            text += "matchday " + std::to_string(d) + printed(" %02d-%02d-%04d\n", day, month, year);
        if (format == GrowthFormat::FootballTxt)
            text += "\nMatchday " + std::to_string(d) + "\n[Sat " +
                    months[static_cast<std::size_t>(month - 1)] + "/" + std::to_string(day) + "]\n";
        for (const Fixture& f : days[i]) {
            const std::string home = names[static_cast<std::size_t>(f.home)];
            const std::string away = names[static_cast<std::size_t>(f.away)];
            const std::string score = std::to_string(f.homeGoals) + "-" + std::to_string(f.awayGoals);
            switch (format) {
            case GrowthFormat::SeasonText:
                text += home + "-" + away + " " + score + "\n";
                break;
            case GrowthFormat::FootballTxt:
                text += "  " + home + std::string(16 - std::min<std::size_t>(home.size(), 14), ' ') + score +
                        "  " + away + "\n";
                break;
            case GrowthFormat::FootballCsv:
                text += std::to_string(d) + ",Sat " + months[static_cast<std::size_t>(month - 1)] + " " +
                        std::to_string(day) + " " + std::to_string(year) + "," + home + "," + score + "," +
                        away + "\n";
                break;
            case GrowthFormat::FootballDataCsv:
                text += "E0," + printed("%02d/%02d/%04d", day, month, year) + "," + home + "," + away + "," +
                        std::to_string(f.homeGoals) + "," + std::to_string(f.awayGoals) + "," +
                        (f.homeGoals > f.awayGoals   ? "H"
                         : f.homeGoals < f.awayGoals ? "A"
                                                     : "D") +
                        "\n";
                break;
            case GrowthFormat::FootballJson:
                text += std::string(firstMatch ? "" : ",\n") + "    {\"round\": \"Matchday " +
                        std::to_string(d) + "\", \"date\": \"" + printed("%04d-%02d-%02d", year, month, day) +
                        "\", \"team1\": \"" + home + "\", \"team2\": \"" + away +
                        "\", \"score\": {\"ft\": [" + std::to_string(f.homeGoals) + ", " +
                        std::to_string(f.awayGoals) + "]}}";
                break;
            }
            firstMatch = false;
        }
    }
    if (format == GrowthFormat::FootballJson)
        text += "\n  ]\n}\n";
    return text;
}

// The record of n teams after the first matchdays of their double round robin, every match
// played; the calendar holds only those matchdays.
inline std::unique_ptr<Championship> growthSeason(int n, int matchdays)
{
    auto c = std::make_unique<Championship>();
    resetChampionship(*c, {});
    c->teamCount = n;
    const auto& names = growthTeamNames();
    for (int t = 1; t <= n; ++t)
        c->teams[t].name = names[static_cast<std::size_t>(t - 1)];
    const auto days = roundRobin(n, matchdays);
    for (std::size_t i = 0; i < days.size(); ++i) {
        const int d = static_cast<int>(i) + 1;
        for (std::size_t k = 0; k < days[i].size(); ++k) {
            const Fixture& f = days[i][k];
            const int m = static_cast<int>(k) + 1;
            c->slotTeams[d][m][1] = c->teams[f.home + 1].name;
            c->slotTeams[d][m][2] = c->teams[f.away + 1].name;
            c->slotGoals[d][m][1] = static_cast<std::uint8_t>(f.homeGoals);
            c->slotGoals[d][m][2] = static_cast<std::uint8_t>(f.awayGoals);
        }
        int day = 0;
        int month = 0;
        int year = 0;
        matchdayDate(d, day, month, year);
        c->matchdayDates[d] = printed("%02d/%02d/%04d", day, month, year);
    }
    c->matchdayCount = static_cast<int>(days.size());
    c->hasResults = true;
    c->selectedTeam = c->teams[1].name;
    c->rangeFirst = 1;
    c->rangeLast = c->matchdayCount;
    return c;
}

// The 22 teams all level after every matchday (every match 1-1), the first matchdays of
// the double round robin: every table needs the whole tie-break.
inline std::unique_ptr<Championship> levelSeason(int matchdays)
{
    auto c = growthSeason(22, matchdays);
    for (int d = 1; d <= c->matchdayCount; ++d)
        for (int m = 1; m <= 11; ++m) {
            c->slotGoals[d][m][1] = 1;
            c->slotGoals[d][m][2] = 1;
        }
    return c;
}

} // namespace scorivel::bench
