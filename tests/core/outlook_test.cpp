#include "engine/outlook.h"

#include "model/text.h"
#include "season_fixture.h"
#include "views/season_views.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace scorivel {
namespace {

using testing::makeChampionship;

const OutlookRow& rowOf(const Outlook& o, std::string_view name)
{
    for (int t = 1; t <= o.teamCount; ++t)
        if (o.rows[t].name.view() == name)
            return o.rows[t];
    ADD_FAILURE() << "no row for " << name;
    return o.rows[0];
}

struct Expected {
    const char* team;
    int points;
    int left;
    int maxPoints;
    int best;
    int worst;
    OutlookStatus status;
};

void expectRows(const Outlook& o, const std::vector<Expected>& expected)
{
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.team);
        const OutlookRow& row = rowOf(o, e.team);
        EXPECT_EQ(row.points, e.points);
        EXPECT_EQ(row.matchesLeft, e.left);
        EXPECT_EQ(row.maxPoints, e.maxPoints);
        EXPECT_EQ(row.bestPosition, e.best);
        EXPECT_EQ(row.worstPosition, e.worst);
        EXPECT_EQ(row.status, e.status);
    }
}

// Four teams meeting home and away: six matches each.
const std::vector<testing::MatchdayLines> runaway = {
    {"A-B 1-0", "C-D 0-0"},
    {"A-C 1-0", "B-D 0-0"},
    {"A-D 1-0", "B-C 0-0"},
    {"B-A 0-1", "C-D 1-1"},
};

TEST(Outlook, ChampionCertainWithMatchesLeft)
{
    const Outlook o = computeOutlook(makeChampionship({"A", "B", "C", "D"}, runaway), 0);
    EXPECT_FALSE(o.final);
    expectRows(o, {
                      {"A", 12, 2, 18, 1, 1, OutlookStatus::Champion},
                      {"B", 2, 2, 8, 2, 4, OutlookStatus::Open},
                      {"C", 3, 2, 9, 2, 4, OutlookStatus::Open},
                      {"D", 3, 2, 9, 2, 4, OutlookStatus::Open},
                  });
}

TEST(Outlook, RelegatedWithAMatchLeftAndOthersSafe)
{
    Championship c = makeChampionship({"A", "B", "C", "D"}, {
                                                                {"A-D 1-0", "B-C 1-1"},
                                                                {"B-D 1-0", "A-C 1-1"},
                                                                {"C-D 1-0", "A-B 1-1"},
                                                                {"D-A 0-1", "C-B 1-1"},
                                                                {"D-B 0-1", "C-A 1-1"},
                                                            });
    const Outlook o = computeOutlook(c, 1);
    expectRows(o, {
                      {"A", 9, 1, 12, 1, 3, OutlookStatus::Safe},
                      {"B", 9, 1, 12, 1, 3, OutlookStatus::Safe},
                      {"C", 7, 1, 10, 1, 3, OutlookStatus::Safe},
                      {"D", 0, 1, 3, 4, 4, OutlookStatus::Relegated},
                  });
}

TEST(Outlook, NothingCertainEarly)
{
    const Outlook o = computeOutlook(makeChampionship({"A", "B", "C", "D"}, {{"A-B 1-0", "C-D 0-0"}}), 1);
    for (int t = 1; t <= 4; ++t) {
        EXPECT_EQ(o.rows[t].bestPosition, 1);
        EXPECT_EQ(o.rows[t].worstPosition, 4);
        EXPECT_EQ(o.rows[t].status, OutlookStatus::Open);
        EXPECT_EQ(o.rows[t].matchesLeft, 5);
    }
}

TEST(Outlook, EveryPositionFinalOnceEveryMatchIsPlayed)
{
    // C and D finish level on points: the rule alone would give them 2 to 3 each.
    auto season = runaway;
    season.push_back({"C-A 0-1", "D-B 2-0"});
    season.push_back({"D-A 0-3", "B-C 0-2"});
    const Outlook o = computeOutlook(makeChampionship({"A", "B", "C", "D"}, season), 1);
    EXPECT_TRUE(o.final);
    for (int t = 1; t <= 4; ++t) {
        EXPECT_EQ(o.rows[t].bestPosition, t);
        EXPECT_EQ(o.rows[t].worstPosition, t);
        EXPECT_EQ(o.rows[t].matchesLeft, 0);
    }
    EXPECT_EQ(o.rows[1].status, OutlookStatus::Champion);
    EXPECT_EQ(o.rows[2].status, OutlookStatus::Safe);
    EXPECT_EQ(o.rows[4].status, OutlookStatus::Relegated);
    EXPECT_EQ(o.rows[2].points, o.rows[3].points);
}

TEST(Outlook, EnteredFixturesAndTheSeasonLength)
{
    // Meeting once, two of three matches entered unplayed: they are what is left.
    Championship c = makeChampionship({"A", "B", "C", "D"}, {{"A-B 1-0", "C-D 0-0"}, {"A-C", "B-D"}});
    const Outlook once = computeOutlook(c, 0, 1);
    EXPECT_EQ(rowOf(once, "A").matchesLeft, 2);
    // A calendar entered beyond the season's length counts as it is.
    c = makeChampionship({"A", "B"}, {{"A-B 1-0"}, {"B-A"}, {"A-B"}});
    EXPECT_EQ(rowOf(computeOutlook(c, 0), "B").matchesLeft, 2);
}

TEST(Outlook, RealSeasons)
{
    const auto england = std::make_unique<Championship>(testing::readRealSeason("england-1-2011-12"));
    const Outlook final = computeOutlook(*england, 3);
    EXPECT_TRUE(final.final);
    EXPECT_EQ(final.rows[1].name.view(), "Man City");
    EXPECT_EQ(final.rows[1].status, OutlookStatus::Champion);
    EXPECT_EQ(final.rows[18].status, OutlookStatus::Relegated);
    EXPECT_EQ(final.rows[17].status, OutlookStatus::Safe);

    // The World Cup group: each pair met once, all four on 4 points.
    const auto group = std::make_unique<Championship>(testing::readRealSeason("worldcup-groupE-1994"));
    const Outlook groupOutlook = computeOutlook(*group, 0, 1);
    EXPECT_TRUE(groupOutlook.final);
    EXPECT_EQ(groupOutlook.rows[1].name.view(), "Mexico");
    EXPECT_EQ(groupOutlook.rows[1].status, OutlookStatus::Champion);
}

TEST(Outlook, RelegationPlacesComeFromTheRules)
{
    const auto c = std::make_unique<Championship>(testing::readRealSeason("england-1-2011-12"));
    EXPECT_EQ(relegationPlacesOf(*c), 3);
    c->rules.relegationPlaces = 2;
    EXPECT_EQ(relegationPlacesOf(*c), 2);
    c->rules.relegationPlaces = 0;
    EXPECT_EQ(relegationPlacesOf(*c), 0);
}

// The season cut after each matchday: when each title and relegation became certain, as the
// Premier League 2011-12 went (Wolves down on 22 April, Blackburn on 7 May, the title, Bolton's
// relegation and QPR's survival on the last day).
TEST(Outlook, RealSeasonCertaintiesComeWhenTheyCame)
{
    const auto season = std::make_unique<Championship>(testing::readRealSeason("england-1-2011-12"));
    const struct {
        const char* team;
        OutlookStatus status;
        int matchday; // the first after which the status holds
    } cases[] = {
        {"Wolves", OutlookStatus::Relegated, 35}, {"Blackburn", OutlookStatus::Relegated, 37},
        {"Bolton", OutlookStatus::Relegated, 38}, {"Man City", OutlookStatus::Champion, 38},
        {"QPR", OutlookStatus::Safe, 38},
    };
    std::map<std::string, int> first;
    for (int d = 1; d <= season->matchdayCount; ++d) {
        auto cut = std::make_unique<Championship>(*season);
        for (int later = d + 1; later <= cut->matchdayCount; ++later)
            for (auto& slot : cut->slotGoals[later])
                slot[1] = slot[2] = notPlayedGoals;
        cut->overallCurrent = false;
        const Outlook outlook = computeOutlook(*cut, 3);
        for (const auto& c : cases)
            for (int t = 1; t <= outlook.teamCount; ++t)
                if (outlook.rows[t].name.view() == c.team && outlook.rows[t].status == c.status)
                    first.emplace(c.team, d);
    }
    for (const auto& c : cases)
        EXPECT_EQ(first[c.team], c.matchday) << c.team;
}

} // namespace
} // namespace scorivel
