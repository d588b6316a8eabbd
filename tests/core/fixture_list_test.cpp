#include "engine/fixture_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace scorivel;

namespace {

// The verifier knows nothing of how the builder works: it reads the calendar as a secretary
// would and checks every promised property.
struct Verdict {
    std::vector<std::string> faults;
    int breaks = 0;
    long long carryOver = 0;
    void fault(const std::string& f) { faults.push_back(f); }
};

std::string str(int v)
{
    return std::to_string(v);
}

long long ownCarryOver(int n, const std::vector<std::vector<FixtureMatch>>& days)
{
    const int rows = n + n % 2; // a phantom opponent for the byes
    const std::size_t count = days.size();
    std::vector<std::vector<int>> opp(count, std::vector<int>(static_cast<std::size_t>(rows), -1));
    for (std::size_t d = 0; d < count; ++d) {
        for (const FixtureMatch& m : days[d]) {
            opp[d][static_cast<std::size_t>(m.home)] = m.away;
            opp[d][static_cast<std::size_t>(m.away)] = m.home;
        }
        for (int t = 0; t < n; ++t)
            if (opp[d][static_cast<std::size_t>(t)] < 0) {
                opp[d][static_cast<std::size_t>(t)] = n;
                opp[d][static_cast<std::size_t>(n)] = t;
            }
    }
    std::map<std::pair<int, int>, long long> effects;
    for (std::size_t d = 0; d < count; ++d)
        for (int t = 0; t < rows; ++t)
            ++effects[{opp[d][static_cast<std::size_t>(t)],
                       opp[(d + 1) % count][static_cast<std::size_t>(t)]}];
    long long value = 0;
    for (const auto& [pair, c] : effects)
        value += c * c;
    return value;
}

Verdict verify(const FixtureRequest& r, const FixtureList& list)
{
    Verdict v;
    const int n = r.teamCount;
    const int rounds = n % 2 == 0 ? n - 1 : n;
    const int days = r.doubleRound ? 2 * rounds : rounds;
    if (list.teamCount != n)
        v.fault("team count");
    if (static_cast<int>(list.matchdays.size()) != days || days > 42) {
        v.fault("matchday count " + str(static_cast<int>(list.matchdays.size())));
        return v;
    }
    std::map<std::pair<int, int>, std::vector<int>> meetings; // ordered (home, away) -> matchdays
    std::vector<std::vector<int>> venue(static_cast<std::size_t>(days),
                                        std::vector<int>(static_cast<std::size_t>(n), -1));
    for (int d = 0; d < days; ++d) {
        const auto& day = list.matchdays[static_cast<std::size_t>(d)];
        if (static_cast<int>(day.size()) > 11)
            v.fault("too many matches on " + str(d + 1));
        for (const FixtureMatch& m : day) {
            if (m.home < 0 || m.home >= n || m.away < 0 || m.away >= n || m.home == m.away) {
                v.fault("bad match on " + str(d + 1));
                continue;
            }
            for (int t : {m.home, m.away})
                if (venue[static_cast<std::size_t>(d)][static_cast<std::size_t>(t)] >= 0)
                    v.fault("team " + str(t) + " twice on " + str(d + 1));
            venue[static_cast<std::size_t>(d)][static_cast<std::size_t>(m.home)] = 1;
            venue[static_cast<std::size_t>(d)][static_cast<std::size_t>(m.away)] = 0;
            meetings[{m.home, m.away}].push_back(d + 1);
        }
        const int idle = static_cast<int>(std::count(venue[static_cast<std::size_t>(d)].begin(),
                                                     venue[static_cast<std::size_t>(d)].end(), -1));
        if (idle != n % 2)
            v.fault(str(idle) + " teams idle on " + str(d + 1));
    }
    // Each pair once per leg; a double round each way once.
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b) {
            const auto& ab = meetings[{a, b}];
            const auto& ba = meetings[{b, a}];
            if (!r.doubleRound) {
                if (ab.size() + ba.size() != 1)
                    v.fault("pair " + str(a) + "-" + str(b) + " not once");
                continue;
            }
            if (ab.size() != 1 || ba.size() != 1) {
                v.fault("pair " + str(a) + "-" + str(b) + " not once each way");
                continue;
            }
            const int first = std::min(ab[0], ba[0]);
            const int second = std::max(ab[0], ba[0]);
            if (first > rounds || second <= rounds)
                v.fault("pair " + str(a) + "-" + str(b) + " twice in one half");
            if (r.scheme == ReturnScheme::Miroir && second != first + rounds)
                v.fault("pair " + str(a) + "-" + str(b) + " not mirrored");
            if (r.scheme == ReturnScheme::Decale && second == first + 1)
                v.fault("pair " + str(a) + "-" + str(b) + " on consecutive matchdays");
        }
    if (r.doubleRound && r.scheme == ReturnScheme::Decale && n > 2) {
        bool mirrored = true;
        for (int d = 0; d < rounds && mirrored; ++d)
            for (const FixtureMatch& m : list.matchdays[static_cast<std::size_t>(d)])
                if (venue[static_cast<std::size_t>(d + rounds)][static_cast<std::size_t>(m.away)] != 1 ||
                    std::none_of(
                        list.matchdays[static_cast<std::size_t>(d + rounds)].begin(),
                        list.matchdays[static_cast<std::size_t>(d + rounds)].end(),
                        [&m](const FixtureMatch& x) { return x.home == m.away && x.away == m.home; }))
                    mirrored = false;
        if (mirrored)
            v.fault("decale is the mirrored order");
    }
    // Each team one bye per leg.
    if (n % 2 == 1)
        for (int t = 0; t < n; ++t)
            for (int leg = 0; leg < (r.doubleRound ? 2 : 1); ++leg) {
                int byes = 0;
                for (int d = leg * rounds; d < (leg + 1) * rounds; ++d)
                    byes += venue[static_cast<std::size_t>(d)][static_cast<std::size_t>(t)] < 0 ? 1 : 0;
                if (byes != 1)
                    v.fault("team " + str(t) + " has " + str(byes) + " byes in a leg");
            }
    for (int t = 0; t < n; ++t)
        for (int d = 0; d + 1 < days; ++d) {
            const int now = venue[static_cast<std::size_t>(d)][static_cast<std::size_t>(t)];
            if (now >= 0 && now == venue[static_cast<std::size_t>(d + 1)][static_cast<std::size_t>(t)])
                ++v.breaks;
        }
    for (const SharedGround& g : r.sharedGrounds)
        for (int d = 0; d < days; ++d)
            if (venue[static_cast<std::size_t>(d)][static_cast<std::size_t>(g.first)] == 1 &&
                venue[static_cast<std::size_t>(d)][static_cast<std::size_t>(g.second)] == 1)
                v.fault("shared ground " + str(g.first) + "=" + str(g.second) + " twice at home on " +
                        str(d + 1));
    for (const FixedPairing& f : r.fixedPairings) {
        const auto& on = meetings[{f.home, f.away}];
        if (std::find(on.begin(), on.end(), f.matchday) == on.end())
            v.fault("fixed " + str(f.matchday) + ":" + str(f.home) + "-" + str(f.away) + " missing");
    }
    for (const AwayWish& w : r.awayWishes)
        if (venue[static_cast<std::size_t>(w.matchday - 1)][static_cast<std::size_t>(w.team)] == 1)
            v.fault("team " + str(w.team) + " at home on " + str(w.matchday));
    v.carryOver = ownCarryOver(n, list.matchdays);
    return v;
}

// The circle method written again from its textbook description, as the reference.
std::vector<std::vector<FixtureMatch>> textbookCircle(int n, bool doubleRound)
{
    const int rows = n + n % 2;
    const int turning = rows - 1;
    std::vector<std::vector<FixtureMatch>> days;
    for (int k = 0; k < turning; ++k) {
        std::vector<FixtureMatch> day;
        day.push_back({turning, k});
        for (int i = 1; i < rows / 2; ++i)
            day.push_back({(k + i) % turning, (k - i + turning) % turning});
        std::erase_if(day, [n](const FixtureMatch& m) { return m.home >= n || m.away >= n; });
        days.push_back(day);
    }
    if (doubleRound)
        for (int k = 0; k < turning; ++k) {
            auto day = days[static_cast<std::size_t>(k)];
            for (auto& m : day)
                std::swap(m.home, m.away);
            days.push_back(day);
        }
    return days;
}

FixtureRequest request(int n, bool doubleRound, ReturnScheme scheme, std::uint64_t seed = 1)
{
    FixtureRequest r;
    r.teamCount = n;
    r.doubleRound = doubleRound;
    r.scheme = scheme;
    r.seed = seed;
    return r;
}

void expectSound(const FixtureRequest& r, const std::string& what)
{
    const FixtureBuild b = buildFixtureList(r);
    ASSERT_TRUE(b.ok) << what << ": " << b.error << " input " << static_cast<int>(b.input);
    const Verdict v = verify(r, b.list);
    for (const std::string& f : v.faults)
        ADD_FAILURE() << what << ": " << f;
    const int n = r.teamCount;
    if (n % 2 == 0 && (!r.doubleRound || r.scheme == ReturnScheme::Miroir)) {
        EXPECT_EQ(v.breaks, r.doubleRound ? 3 * n - 6 : n - 2) << what;
    }
    EXPECT_EQ(v.breaks, countBreaks(b.list)) << what;
    EXPECT_EQ(v.carryOver, carryOverValue(b.list)) << what;
    EXPECT_GE(v.carryOver, carryOverLowerBound(n, r.doubleRound)) << what;
    if (n >= 6) {
        EXPECT_LE(v.carryOver, ownCarryOver(n, textbookCircle(n, r.doubleRound))) << what;
    }
}

} // namespace

TEST(FixtureList, EveryCountAndSchemeGivesASoundCalendar)
{
    for (int n = 2; n <= 22; ++n) {
        expectSound(request(n, false, ReturnScheme::Miroir), str(n) + " single");
        for (ReturnScheme s : {ReturnScheme::Miroir, ReturnScheme::Decale, ReturnScheme::Libre}) {
            if (n == 2 && s == ReturnScheme::Decale)
                continue;
            FixtureRequest r = request(n, true, s, static_cast<std::uint64_t>(n));
            r.effort = 20;
            expectSound(r, str(n) + " double " + str(static_cast<int>(s)));
        }
    }
}

TEST(FixtureList, ConstraintsHoldOnManyCalendars)
{
    for (int n : {5, 8, 11, 14, 17, 20}) {
        for (ReturnScheme s : {ReturnScheme::Miroir, ReturnScheme::Decale, ReturnScheme::Libre}) {
            for (std::uint64_t seed = 1; seed <= 3; ++seed) {
                FixtureRequest r = request(n, true, s, seed);
                r.effort = 20;
                // Shared grounds up to the most allowed, fixed pairings and away wishes taken from
                // a calendar of another seed so that they can be met.
                const int pairs = static_cast<int>(seed) == 3 ? n / 2 : static_cast<int>(seed);
                for (int i = 0; i < pairs; ++i)
                    r.sharedGrounds.push_back({2 * i, 2 * i + 1});
                FixtureRequest other = r;
                other.seed = seed + 100;
                const FixtureBuild model = buildFixtureList(other);
                ASSERT_TRUE(model.ok) << model.error;
                const FixtureMatch first = model.list.matchdays[2][0];
                r.fixedPairings.push_back({3, first.home, first.away});
                const int rounds = n % 2 == 0 ? n - 1 : n;
                const FixtureMatch late = model.list.matchdays[static_cast<std::size_t>(rounds + 1)].back();
                if (s != ReturnScheme::Miroir)
                    r.fixedPairings.push_back({rounds + 2, late.home, late.away});
                r.awayWishes.push_back({first.away, 3});
                r.awayWishes.push_back({late.away, rounds + 2});
                expectSound(r, str(n) + " constrained " + str(static_cast<int>(s)) + " seed " +
                                   str(static_cast<int>(seed)));
            }
        }
    }
}

TEST(FixtureList, SameRequestSameCalendar)
{
    FixtureRequest r = request(12, true, ReturnScheme::Decale, 7);
    r.sharedGrounds.push_back({0, 1});
    r.effort = 20;
    const FixtureBuild a = buildFixtureList(r);
    const FixtureBuild b = buildFixtureList(r);
    ASSERT_TRUE(a.ok);
    ASSERT_EQ(a.list.matchdays.size(), b.list.matchdays.size());
    for (std::size_t d = 0; d < a.list.matchdays.size(); ++d)
        for (std::size_t m = 0; m < a.list.matchdays[d].size(); ++m) {
            EXPECT_EQ(a.list.matchdays[d][m].home, b.list.matchdays[d][m].home);
            EXPECT_EQ(a.list.matchdays[d][m].away, b.list.matchdays[d][m].away);
        }
}

// The figures the calendar is judged on, at the search length a user gets.
TEST(FixtureList, CarryOverOfTwentyTeams)
{
    EXPECT_EQ(ownCarryOver(20, textbookCircle(20, true)), 22192);
    EXPECT_EQ(carryOverValue(circleMethodFixtureList(20, true)), 22192);
    EXPECT_EQ(carryOverLowerBound(20, true), 1520);
    EXPECT_EQ(carryOverLowerBound(20, false), 380);
    for (ReturnScheme s : {ReturnScheme::Miroir, ReturnScheme::Decale, ReturnScheme::Libre}) {
        const FixtureRequest r = request(20, true, s);
        const FixtureBuild b = buildFixtureList(r);
        ASSERT_TRUE(b.ok);
        const Verdict v = verify(r, b.list);
        EXPECT_TRUE(v.faults.empty());
        EXPECT_LT(v.carryOver, 22192 / 3) << static_cast<int>(s);
        if (s == ReturnScheme::Decale) {
            EXPECT_LE(v.carryOver * 4, 1520 * 5);
        }
        std::cout << "20 teams, scheme " << static_cast<int>(s) << ": carry-over " << v.carryOver
                  << ", breaks " << v.breaks << "\n";
    }
}

TEST(FixtureList, RefusesWhatCannotBeBuilt)
{
    struct Case {
        const char* what;
        FixtureRequest r;
        FixtureInput input;
    };
    auto with = [](int n, auto change) {
        FixtureRequest r = request(n, true, ReturnScheme::Miroir);
        change(r);
        return r;
    };
    const std::vector<Case> cases = {
        {"one team", with(1, [](FixtureRequest&) {}), FixtureInput::Teams},
        {"23 teams", with(23, [](FixtureRequest&) {}), FixtureInput::Teams},
        {"two teams decale", with(2, [](FixtureRequest& r) { r.scheme = ReturnScheme::Decale; }),
         FixtureInput::Scheme},
        {"shared with itself",
         with(6,
              [](FixtureRequest& r) {
                  r.sharedGrounds = {{1, 1}};
              }),
         FixtureInput::Shared},
        {"shared twice",
         with(6,
              [](FixtureRequest& r) {
                  r.sharedGrounds = {{0, 1}, {1, 2}};
              }),
         FixtureInput::Shared},
        {"unknown team",
         with(6,
              [](FixtureRequest& r) {
                  r.sharedGrounds = {{0, 6}};
              }),
         FixtureInput::Shared},
        {"fix out of season",
         with(6,
              [](FixtureRequest& r) {
                  r.fixedPairings = {{11, 0, 1}};
              }),
         FixtureInput::Fix},
        {"fix against itself",
         with(6,
              [](FixtureRequest& r) {
                  r.fixedPairings = {{1, 2, 2}};
              }),
         FixtureInput::Fix},
        {"fix team twice",
         with(6,
              [](FixtureRequest& r) {
                  r.fixedPairings = {{1, 0, 1}, {1, 2, 0}};
              }),
         FixtureInput::Fix},
        {"fix pair twice",
         with(6,
              [](FixtureRequest& r) {
                  r.fixedPairings = {{1, 0, 1}, {4, 0, 1}};
              }),
         FixtureInput::Fix},
        {"fix against the mirror",
         with(6,
              [](FixtureRequest& r) {
                  r.fixedPairings = {{1, 0, 1}, {7, 1, 0}};
              }),
         FixtureInput::Fix},
        {"away when fixed home",
         with(6,
              [](FixtureRequest& r) {
                  r.fixedPairings = {{2, 3, 4}};
                  r.awayWishes = {{3, 2}};
              }),
         FixtureInput::Away},
        {"away out of season",
         with(6,
              [](FixtureRequest& r) {
                  r.awayWishes = {{0, 0}};
              }),
         FixtureInput::Away},
        {"shared both away",
         with(6,
              [](FixtureRequest& r) {
                  r.sharedGrounds = {{0, 1}};
                  r.awayWishes = {{0, 4}, {1, 4}};
              }),
         FixtureInput::Away},
    };
    for (const Case& c : cases) {
        const FixtureBuild b = buildFixtureList(c.r);
        EXPECT_FALSE(b.ok) << c.what;
        EXPECT_EQ(b.input, c.input) << c.what;
        EXPECT_FALSE(b.error.empty()) << c.what;
        EXPECT_TRUE(b.list.matchdays.empty()) << c.what;
    }
}
