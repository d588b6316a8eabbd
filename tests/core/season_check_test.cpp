#include "engine/season_check.h"

#include "model/text.h"
#include "season_fixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace scorivel {
namespace {

using testing::makeChampionship;
using Kind = SeasonProblemKind;

struct Found {
    Kind kind;
    int matchday;
    std::string team;
    bool operator==(const Found&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Found& f)
{
    return out << static_cast<int>(f.kind) << "@" << f.matchday << ":" << f.team;
}

std::vector<Found> found(const SeasonCheck& check)
{
    std::vector<Found> result;
    for (const SeasonProblem& p : check.problems)
        result.push_back({p.kind, p.matchday, p.team.str()});
    return result;
}

TEST(SeasonCheck, EachProblemOnAHandMadeSeason)
{
    const struct {
        const char* what;
        std::vector<std::string> teams;
        std::vector<testing::MatchdayLines> matchdays;
        std::vector<Found> expected;
    } cases[] = {
        {"clean, home and away", {"A", "B"}, {{"A-B 1-0"}, {"B-A 0-0"}}, {}},
        {"a team twice in a matchday",
         {"A", "B", "C", "D"},
         {{"A-B 1-0", "c-a 2-2"}},
         {{Kind::TeamTwiceInMatchday, 1, "a"}, {Kind::UnequalMatchesPlayed, 0, "D"}}},
        {"a team against itself",
         {"A", "B"},
         {{"A-a 1-0"}},
         {{Kind::TeamTwiceInMatchday, 1, "a"}, {Kind::UnequalMatchesPlayed, 0, "B"}}},
        {"the same pairing twice at the same venue, and so one leg missing",
         {"A", "B"},
         {{"A-B 1-0"}, {"a-b 2-0"}},
         {{Kind::NotHomeAndAway, 1, "A"}, {Kind::PairingTwiceAtSameVenue, 2, "a"}}},
        {"an unplayed match before the last played matchday, hence unequal matches",
         {"A", "B", "C", "D"},
         {{"A-B", "C-D 1-0"}, {"A-C 1-0", "B-D 0-0"}},
         {{Kind::UnplayedBeforeLastPlayed, 1, "A"},
          {Kind::UnequalMatchesPlayed, 0, "A"},
          {Kind::UnequalMatchesPlayed, 0, "B"}}},
        {"a team resting with an odd team count", {"A", "B", "C"}, {{"A-B 1-0"}}, {}},
        {"two rests behind with an odd team count",
         {"A", "B", "C"},
         {{"A-B 1-0"}, {"B-A 1-0"}},
         {{Kind::UnequalMatchesPlayed, 0, "C"}}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        const SeasonCheck check = checkSeason(makeChampionship(k.teams, k.matchdays));
        EXPECT_EQ(found(check), k.expected);
        EXPECT_EQ(check.clean(), k.expected.empty());
    }
}

TEST(SeasonCheck, RemainingFixturesEnteredThenNotYetEntered)
{
    const SeasonCheck check =
        checkSeason(makeChampionship({"A", "B", "C", "D"}, {{"A-B 1-0", "C-D 0-0"}, {"A-C", "B-D"}}));
    EXPECT_TRUE(check.clean());
    ASSERT_EQ(check.remaining.size(), 2u + 12u - 4u);
    EXPECT_EQ(check.remaining[0].matchday, 2);
    EXPECT_EQ(check.remaining[0].home.view(), "A");
    EXPECT_EQ(check.remaining[0].away.view(), "C");
    EXPECT_EQ(check.remaining[1].slot, 2);
    for (std::size_t i = 2; i < check.remaining.size(); ++i)
        EXPECT_EQ(check.remaining[i].matchday, 0);
    // Meeting once, nothing is to come beyond the entered fixtures.
    EXPECT_EQ(checkSeason(makeChampionship({"A", "B"}, {{"A-B"}}), 1).remaining.size(), 1u);
}

// The real seasons hold no problem; only the World Cup group, where each pair meets once,
// would lack its return legs if it were taken as a league.
TEST(SeasonCheck, RealSeasons)
{
    const struct {
        const char* season;
        int meetings;
    } seasons[] = {
        {"england-1-1888-89", 2}, {"england-1-1994-95", 2}, {"england-1-2011-12", 2},
        {"germany-1-2024-25", 2}, {"turkey-1-2020-21", 2},  {"worldcup-groupE-1994", 1},
    };
    for (const auto& s : seasons) {
        SCOPED_TRACE(s.season);
        const auto c = std::make_unique<Championship>(testing::readRealSeason(s.season));
        const SeasonCheck check = checkSeason(*c, s.meetings);
        EXPECT_EQ(found(check), std::vector<Found>{});
        EXPECT_TRUE(check.remaining.empty());
    }
    const auto group = std::make_unique<Championship>(testing::readRealSeason("worldcup-groupE-1994"));
    EXPECT_EQ(checkSeason(*group, 2).remaining.size(), 6u);
}

} // namespace
} // namespace scorivel

namespace scorivel {
namespace {

// The slot problems by the plainest reading: every earlier slot compared with the later one.
std::vector<Found> slotProblemsByBruteForce(const Championship& c)
{
    std::vector<Found> result;
    const int slots = c.slotsPerMatchday();
    for (int d = 1; d <= c.matchdayCount; ++d) {
        std::vector<std::string> reported;
        for (int m = 1; m <= slots; ++m)
            for (int side = 1; side <= 2; ++side) {
                const std::string_view name = c.slotTeams[d][m][side].view();
                if (name.empty())
                    continue;
                bool earlier = false;
                for (int m2 = 1; m2 <= m; ++m2)
                    for (int side2 = 1; side2 <= 2; ++side2)
                        earlier = earlier || ((m2 < m || side2 < side) &&
                                              namesEqual(name, c.slotTeams[d][m2][side2].view()));
                bool told = false;
                for (const std::string& r : reported)
                    told = told || namesEqual(r, name);
                if (earlier && !told) {
                    result.push_back({Kind::TeamTwiceInMatchday, d, std::string(name)});
                    reported.emplace_back(name);
                }
            }
        for (int m = 1; m <= slots; ++m) {
            const auto& slot = c.slotTeams[d][m];
            if (slot[1].empty() || slot[2].empty())
                continue;
            bool before = false;
            for (int d2 = 1; d2 <= d; ++d2)
                for (int m2 = 1; m2 <= (d2 < d ? slots : m - 1); ++m2)
                    before = before || (!c.slotTeams[d2][m2][1].empty() && !c.slotTeams[d2][m2][2].empty() &&
                                        namesEqual(slot[1].view(), c.slotTeams[d2][m2][1].view()) &&
                                        namesEqual(slot[2].view(), c.slotTeams[d2][m2][2].view()));
            if (before)
                result.push_back({Kind::PairingTwiceAtSameVenue, d, slot[1].str()});
        }
    }
    return result;
}

// Random calendars of a few names, some folding alike and some outside the table: the
// check finds the same slot problems as the brute force, in the same order.
TEST(SeasonCheck, SlotProblemsAgreeWithBruteForce)
{
    const std::vector<std::string> names = {"Lens", "LENS", "Nantes", "Brest", "brest", "Metz", "Autre", ""};
    unsigned seed = 7;
    const auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
    for (int round = 0; round < 200; ++round) {
        auto c = std::make_unique<Championship>();
        resetChampionship(*c, {});
        c->teamCount = 4;
        c->teams[1].name = "Lens";
        c->teams[2].name = "Nantes";
        c->teams[3].name = "Brest";
        c->teams[4].name = "Metz";
        c->matchdayCount = 1 + static_cast<int>(next() % 6);
        for (int d = 1; d <= c->matchdayCount; ++d)
            for (int m = 1; m <= c->slotsPerMatchday(); ++m)
                for (int side = 1; side <= 2; ++side) {
                    c->slotTeams[d][m][side] = names[next() % names.size()];
                    c->slotGoals[d][m][side] = static_cast<std::uint8_t>(next() % 3);
                }
        std::vector<Found> slotProblems;
        for (const Found& f : found(checkSeason(*c)))
            if (f.kind == Kind::TeamTwiceInMatchday || f.kind == Kind::PairingTwiceAtSameVenue)
                slotProblems.push_back(f);
        EXPECT_EQ(slotProblems, slotProblemsByBruteForce(*c)) << "round " << round;
    }
}

} // namespace
} // namespace scorivel
