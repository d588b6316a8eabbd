#include "engine/outcomes.h"

#include "model/text.h"
#include "season_fixture.h"

#include <gtest/gtest.h>

#include <random>

namespace scorivel {
namespace {

using testing::makeChampionship;
using testing::setMatch;

TEST(SlotResult, TheForfeitFirstThenTheScore)
{
    struct Case {
        int home, away;
        Outcome homeOutcome, awayOutcome;
    };
    const Case cases[] = {
        {2, 1, Outcome::Win, Outcome::Loss},      {1, 2, Outcome::Loss, Outcome::Win},
        {0, 0, Outcome::Draw, Outcome::Draw},     {100, 3, Outcome::Forfeit, Outcome::Win},
        {3, 100, Outcome::Win, Outcome::Forfeit}, {100, 100, Outcome::Forfeit, Outcome::Win},
    };
    Championship scheme = makeChampionship({});
    scheme.winPoints = 3;
    scheme.drawPoints = 1;
    scheme.lossPoints = 0;
    for (const Case& k : cases) {
        const SlotResult result = slotResult(k.home, k.away);
        EXPECT_EQ(result.home, k.homeOutcome) << k.home << "-" << k.away;
        EXPECT_EQ(result.away, k.awayOutcome) << k.home << "-" << k.away;
    }
    EXPECT_EQ(pointsFor(Outcome::Win, scheme), 3);
    EXPECT_EQ(pointsFor(Outcome::Draw, scheme), 1);
    EXPECT_EQ(pointsFor(Outcome::Forfeit, scheme), 0);
    EXPECT_EQ(pointsFor(Outcome::Forfeit, scheme, -1), -1);
    EXPECT_EQ(pointsFor(Outcome::NotPlayed, scheme, -1), 0);
}

struct OutcomeCase {
    int home;
    int away;
    Outcome homeOutcome;
    int homeFor;
    int homeAgainst;
    Outcome awayOutcome;
    int awayFor;
    int awayAgainst;
};

TEST(MatchOutcome, OutcomesAndForfeitRule)
{
    const OutcomeCase cases[] = {
        {2, 1, Outcome::Win, 2, 1, Outcome::Loss, 1, 2},
        {1, 1, Outcome::Draw, 1, 1, Outcome::Draw, 1, 1},
        {0, 3, Outcome::Loss, 0, 3, Outcome::Win, 3, 0},
        {255, 2, Outcome::NotPlayed, 0, 0, Outcome::NotPlayed, 0, 0}, // only the home byte says "not played"
        {100, 0, Outcome::Forfeit, 0, 3, Outcome::Win, 3, 0},         // home forfeit
        {3, 100, Outcome::Win, 3, 0, Outcome::Forfeit, 0, 3},         // away forfeit: 3-0, not 3-100
        {100, 100, Outcome::Forfeit, 0, 3, Outcome::Forfeit, 0, 3},
        {98, 0, Outcome::Win, 98, 0, Outcome::Loss, 0, 98},
    };
    for (const OutcomeCase& k : cases) {
        SCOPED_TRACE(::testing::PrintToString(k.home) + "-" + ::testing::PrintToString(k.away));
        Championship c = makeChampionship({"Lyon", "Nantes"}, {{"Lyon-Nantes"}});
        c.slotGoals[1][1] = {0, static_cast<std::uint8_t>(k.home), static_cast<std::uint8_t>(k.away)};
        const MatchOutcome h = matchOutcome(c, 1, 1, "Lyon");
        EXPECT_EQ(h.outcome, k.homeOutcome);
        const MatchOutcome a = matchOutcome(c, 1, 1, "Nantes");
        EXPECT_EQ(a.outcome, k.awayOutcome);
        if (k.homeOutcome != Outcome::NotPlayed) {
            EXPECT_EQ(h.goalsFor, k.homeFor);
            EXPECT_EQ(h.goalsAgainst, k.homeAgainst);
            EXPECT_EQ(a.goalsFor, k.awayFor);
            EXPECT_EQ(a.goalsAgainst, k.awayAgainst);
        }
    }
}

TEST(MatchOutcome, NamesFoldOnlyPlainLetters)
{
    Championship c = makeChampionship({"LENS", w1252("Évian"), "Brest"}, {{"lens-évian 2-1"}});
    EXPECT_EQ(matchOutcome(c, 1, 1, "LENS").outcome, Outcome::Win);
    EXPECT_EQ(matchOutcome(c, 1, 1, w1252("éVIAN")).outcome, Outcome::Loss);
    EXPECT_EQ(matchOutcome(c, 1, 1, w1252("Évian")).outcome, Outcome::NotPlayed); // É is not é
    EXPECT_EQ(matchOutcome(c, 1, 1, "Brest").outcome, Outcome::NotPlayed);
    EXPECT_EQ(matchOutcome(c, 1, 1, "Len").outcome, Outcome::NotPlayed);
}

TEST(MatchOutcome, TeamOnBothSidesIsTheHomeTeam)
{
    Championship c = makeChampionship({"Lens", "Nantes"}, {{"Lens-LENS 0-2"}});
    const MatchOutcome o = matchOutcome(c, 1, 1, "Lens");
    EXPECT_EQ(o.outcome, Outcome::Loss);
    EXPECT_EQ(o.goalsFor, 0);
}

TEST(MatchText, OneLinePerSlot)
{
    const struct {
        int home;
        int away;
        const char* text;
    } cases[] = {
        {2, 1, "lyon-Nantes 2-1"},     {0, 100, "lyon-Nantes ff2"}, {100, 0, "lyon-Nantes ff1"},
        {100, 100, "lyon-Nantes ff1"}, {255, 255, "lyon-Nantes"},   {255, 2, "lyon-Nantes"},
        {12, 0, "lyon-Nantes 12-0"},
    };
    for (const auto& k : cases) {
        Championship c = makeChampionship({"Lyon", "Nantes"}, {{"lyon-Nantes"}});
        c.slotGoals[1][1] = {0, static_cast<std::uint8_t>(k.home), static_cast<std::uint8_t>(k.away)};
        EXPECT_EQ(matchText(c, 1, 1), k.text);
    }
    Championship c = makeChampionship({"Lyon", "Nantes"}, {{}});
    EXPECT_EQ(matchText(c, 1, 1), "");
    c.slotTeams[1][1][1] = "Lyon";
    EXPECT_EQ(matchText(c, 1, 1), "Lyon"); // no away name: the home name alone
}

TEST(FindTeamMatch, FirstPlayedSlotOnAllowedSide)
{
    Championship c = makeChampionship({"A", "B", "C", "D", "E", "F"},
                                      {{"A-B", "C-A 1-0", "A-D 2-2"}, {"B-A 1-0", "C-D 0-0", "E-F"}});
    // Slot 1 is not played; of the two played slots the first counts.
    EXPECT_EQ(findTeamMatch(c, 1, "a", SideFilter::Both), 2);
    EXPECT_EQ(findTeamMatch(c, 1, "A", SideFilter::Home), 3);
    EXPECT_EQ(findTeamMatch(c, 1, "A", SideFilter::Away), 2);
    EXPECT_EQ(findTeamMatch(c, 2, "A", SideFilter::Home), 0);
    EXPECT_EQ(findTeamMatch(c, 2, "A", SideFilter::Away), 1);
    EXPECT_EQ(findTeamMatch(c, 2, "E", SideFilter::Both), 0); // not played yet
    EXPECT_EQ(findTeamMatch(c, 1, "E", SideFilter::Both), 0); // not in any slot

    // Only teamCount div 2 slots take part.
    c.teamCount = 4;
    EXPECT_EQ(findTeamMatch(c, 1, "A", SideFilter::Home), 0);
}

TEST(AddOutcome, PointsPerOutcome)
{
    Championship scheme = makeChampionship({});
    scheme.winPoints = 3;
    scheme.drawPoints = 2;
    scheme.lossPoints = 1;
    const struct {
        MatchOutcome outcome;
        int points, won, drawn, lost;
    } cases[] = {
        {{Outcome::Win, 2, 1}, 3, 1, 0, 0},
        {{Outcome::Draw, 1, 1}, 2, 0, 1, 0},
        {{Outcome::Loss, 0, 1}, 1, 0, 0, 1},
        {{Outcome::Forfeit, 0, 3}, 0, 0, 0, 1}, // a forfeit earns nothing, not even a defeat's points
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.outcome.outcome));
        TeamRecord row;
        row.name = "X";
        addOutcome(row, k.outcome, scheme);
        EXPECT_EQ(row.points, k.points);
        EXPECT_EQ(row.won, k.won);
        EXPECT_EQ(row.drawn, k.drawn);
        EXPECT_EQ(row.lost, k.lost);
        EXPECT_EQ(row.played, 1);
        EXPECT_EQ(row.goalsFor, k.outcome.goalsFor);
        EXPECT_EQ(row.goalsAgainst, k.outcome.goalsAgainst);
    }
    TeamRecord row;
    addOutcome(row, MatchOutcome{}, scheme);
    EXPECT_EQ(row.played, 0);
}

TEST(TallyMatches, SidesRangeAndByes)
{
    // Three teams: one slot a matchday, one team rests; the second line is never read.
    Championship c = makeChampionship({"A", "B", "C"}, {{"A-B 2-1", "C-A 9-0"}, {"B-C ff2"}, {"c-a ff1"}});
    TeamTable rows = c.teams;
    tallyMatches(c, rows, 1, c.matchdayCount, SideFilter::Both);
    const TeamRecord& a = rows[1];
    const TeamRecord& b = rows[2];
    const TeamRecord& cc = rows[3];
    EXPECT_EQ((std::array{a.played, a.won, a.lost, a.points, a.goalsFor, a.goalsAgainst}),
              (std::array{2, 2, 0, 6, 5, 1}));
    EXPECT_EQ((std::array{b.played, b.won, b.lost, b.points, b.goalsFor, b.goalsAgainst}),
              (std::array{2, 1, 1, 3, 4, 2}));
    EXPECT_EQ((std::array{cc.played, cc.won, cc.lost, cc.points, cc.goalsFor, cc.goalsAgainst}),
              (std::array{2, 0, 2, 0, 0, 6}));

    TeamTable home = c.teams;
    tallyMatches(c, home, 1, 3, SideFilter::Home);
    EXPECT_EQ(home[1].played, 1);
    EXPECT_EQ(home[3].played, 1);
    EXPECT_EQ(home[3].goalsAgainst, 3);

    TeamTable range = c.teams;
    tallyMatches(c, range, 2, 2, SideFilter::Both);
    EXPECT_EQ(range[1].played, 0);
    EXPECT_EQ(range[2].goalsFor, 3);

    TeamTable none = c.teams;
    tallyMatches(c, none, 3, 2, SideFilter::Both);
    EXPECT_EQ(none[2].played, 0);
}

TEST(TallyMatches, TalliesDoNotWrapAt256)
{
    Championship c = makeChampionship({"A", "B"}, {{"A-B 98-0"}, {"B-A 0-98"}, {"A-B 98-1"}});
    c.winPoints = 200;
    TeamTable rows = c.teams;
    tallyMatches(c, rows, 1, 3, SideFilter::Both);
    EXPECT_EQ(rows[1].points, 600);
    EXPECT_EQ(rows[1].goalsFor, 294);
    EXPECT_EQ(rows[2].goalsAgainst, 294);
}

// The tally skips text comparisons for speed; it must still agree with the slot-by-slot
// reading on any data, names typed in any case, doubled names and stray slots included.
TEST(TallyMatches, AgreesWithSlotBySlotReading)
{
    std::mt19937 random(7);
    const std::vector<std::string> names = {"Lens", "LENS", "Nantes", w1252("Évian"), "Brest", "B", "Rennes"};
    for (int round = 0; round < 200; ++round) {
        std::vector<std::string> teams;
        const int n = 2 + static_cast<int>(random() % 6);
        for (int t = 0; t < n; ++t)
            teams.push_back(names[random() % names.size()]);
        Championship c = makeChampionship(teams);
        c.winPoints = static_cast<int>(random() % 5);
        c.drawPoints = static_cast<int>(random() % 3);
        c.lossPoints = static_cast<int>(random() % 2);
        c.matchdayCount = 1 + static_cast<int>(random() % 5);
        for (int d = 1; d <= c.matchdayCount; ++d) {
            for (int m = 1; m <= maxSlots; ++m) {
                std::string home = teams[random() % teams.size()];
                if (random() % 3 == 0)
                    home = foldName(home);
                c.slotTeams[d][m][1] = home;
                c.slotTeams[d][m][2] = teams[random() % teams.size()];
                const int codes[] = {0, 1, 2, 100, 255};
                c.slotGoals[d][m][1] = static_cast<std::uint8_t>(codes[random() % 5]);
                c.slotGoals[d][m][2] = static_cast<std::uint8_t>(codes[random() % 5]);
            }
        }
        for (SideFilter filter : {SideFilter::Both, SideFilter::Home, SideFilter::Away}) {
            TeamTable fast = c.teams;
            tallyMatches(c, fast, 1, c.matchdayCount, filter);
            TeamTable slow = c.teams;
            for (int d = 1; d <= c.matchdayCount; ++d)
                for (int t = 1; t <= c.teamCount; ++t)
                    if (const int m = findTeamMatch(c, d, slow[t].name.view(), filter))
                        addOutcome(slow[t], matchOutcome(c, d, m, slow[t].name.view()), c);
            for (int t = 1; t <= c.teamCount; ++t) {
                EXPECT_EQ(fast[t].points, slow[t].points);
                EXPECT_EQ(fast[t].played, slow[t].played);
                EXPECT_EQ(fast[t].won, slow[t].won);
                EXPECT_EQ(fast[t].drawn, slow[t].drawn);
                EXPECT_EQ(fast[t].lost, slow[t].lost);
                EXPECT_EQ(fast[t].goalsFor, slow[t].goalsFor);
                EXPECT_EQ(fast[t].goalsAgainst, slow[t].goalsAgainst);
            }
        }
    }
}

TEST(SeasonFixture, StoresLinesAsTheResultsEntryWould)
{
    Championship c = makeChampionship({"Lens", "Paris SG"},
                                      {{"Lens-Paris SG 2-1"}, {"Paris SG-Lens ff1"}, {"Lens-Paris SG"}});
    EXPECT_EQ(c.teamCount, 2);
    EXPECT_EQ(c.matchdayCount, 3);
    EXPECT_TRUE(c.hasResults);
    EXPECT_EQ(matchText(c, 1, 1), "Lens-Paris SG 2-1");
    EXPECT_EQ(matchText(c, 2, 1), "Paris SG-Lens ff1");
    EXPECT_EQ(c.slotGoals[2][1][2], 0);
    EXPECT_EQ(matchText(c, 3, 1), "Lens-Paris SG");
    EXPECT_EQ(c.slotGoals[3][1][2], notPlayedGoals);
    EXPECT_EQ(c.matchdayDates[2].view(), "02/08/2024");
}

} // namespace
} // namespace scorivel
