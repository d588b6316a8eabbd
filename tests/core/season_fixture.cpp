#include "season_fixture.h"

#include "engine/season_import.h"
#include "model/file_io.h"
#include "model/text.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace scorivel::testing {

namespace {

bool parseGoals(std::string_view text, int& goals)
{
    if (text.empty() || text.size() > 2)
        return false;
    goals = 0;
    for (const char ch : text) {
        if (ch < '0' || ch > '9')
            return false;
        goals = goals * 10 + (ch - '0');
    }
    return true;
}

} // namespace

void setMatch(Championship& c, int d, int m, std::string_view line)
{
    std::string_view teams = line;
    int home = notPlayedGoals;
    int away = notPlayedGoals;
    const auto blank = line.rfind(' ');
    if (blank != std::string_view::npos) {
        const std::string_view score = line.substr(blank + 1);
        const auto dash = score.find('-');
        int h = 0;
        int a = 0;
        if (score == "ff1") {
            home = forfeitGoals;
            away = 0;
            teams = line.substr(0, blank);
        } else if (score == "ff2") {
            home = 0;
            away = forfeitGoals;
            teams = line.substr(0, blank);
        } else if (dash != std::string_view::npos && parseGoals(score.substr(0, dash), h) &&
                   parseGoals(score.substr(dash + 1), a)) {
            home = h;
            away = a;
            teams = line.substr(0, blank);
        }
    }
    const auto dash = teams.find('-');
    if (dash == std::string_view::npos || dash == 0 || dash + 1 == teams.size()) {
        ADD_FAILURE() << "bad match line: " << line;
        return;
    }
    c.slotTeams[d][m][1] = w1252(teams.substr(0, dash));
    c.slotTeams[d][m][2] = w1252(teams.substr(dash + 1));
    c.slotGoals[d][m][1] = static_cast<std::uint8_t>(home);
    c.slotGoals[d][m][2] = static_cast<std::uint8_t>(away);
}

std::unique_ptr<Championship> freshRecord()
{
    auto c = std::make_unique<Championship>();
    resetChampionship(*c, ChampionshipSettings{});
    return c;
}

Championship makeChampionship(const std::vector<std::string>& teams,
                              const std::vector<MatchdayLines>& matchdays)
{
    Championship c;
    resetChampionship(c, {});
    for (const std::string& name : teams) {
        if (c.teamCount == maxTeams) {
            ADD_FAILURE() << "too many teams";
            break;
        }
        c.teams[++c.teamCount].name = w1252(name);
    }
    for (const MatchdayLines& lines : matchdays) {
        if (c.matchdayCount == maxMatchdays) {
            ADD_FAILURE() << "too many matchdays";
            break;
        }
        const int d = ++c.matchdayCount;
        char date[32];
        std::snprintf(date, sizeof date, "%02d/%02d/2024", 1 + (d - 1) % 28, 8 + (d - 1) / 28);
        c.matchdayDates[d] = date;
        int m = 0;
        for (const std::string& line : lines) {
            if (m == maxSlots) {
                ADD_FAILURE() << "too many matches in matchday " << d;
                break;
            }
            setMatch(c, d, ++m, line);
        }
    }
    c.hasResults = c.matchdayCount > 0;
    return c;
}

Championship readRealSeason(std::string_view name)
{
    Championship c;
    resetChampionship(c, {});
    const FileContents text =
        readWholeFile(std::string(SCORIVEL_TEST_DATA_DIR) + "/seasons/" + std::string(name) + ".txt");
    EXPECT_EQ(text.error, FileReadError::None) << name;
    const SeasonTextResult read = readSeasonText(text.bytes, c);
    EXPECT_TRUE(read.ok) << name << ": " << read.error;
    return c;
}

std::vector<std::string> rowNames(const Championship& c, const TeamTable& rows)
{
    std::vector<std::string> names;
    for (int t = 1; t <= c.teamCount; ++t)
        names.push_back(windows1252ToUtf8(rows[t].name.view()));
    return names;
}

} // namespace scorivel::testing
