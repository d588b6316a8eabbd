// computeCurrentView on the largest season the record holds (22 teams, 42 matchdays),
// every team level on points, goal difference and goals, so that every comparison of the
// standings sort needs the head-to-head.

#include "engine/outcomes.h"
#include "engine/standings.h"
#include "model/championship.h"
#include "views/view_catalogue.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

using scorivel::Championship;

enum class Results {
    Draws,  // every match 1-1: no meeting decides anything
    Cyclic, // each team beats the ten teams after it (mod 22) twice 1-0 and draws with the
            // one opposite: meetings decide almost every pair, in cycles
};

std::unique_ptr<Championship> makeTiedSeason(Results results)
{
    auto c = std::make_unique<Championship>();
    scorivel::resetChampionship(*c, {});
    constexpr int n = 22;
    c->teamCount = n;
    for (int t = 1; t <= n; ++t) {
        char name[16];
        std::snprintf(name, sizeof name, "Olympique %02d", t);
        c->teams[t].name = name;
    }
    // Circle method: team n stays, the others turn; the second half swaps the sides.
    for (int round = 0; round < n - 1; ++round) {
        for (int k = 0; k < n / 2; ++k) {
            int home = k == 0 ? n - 1 : (round + k) % (n - 1);
            int away = k == 0 ? round : (round - k + n - 1) % (n - 1);
            if ((round + k) % 2 == 1)
                std::swap(home, away);
            for (int leg = 0; leg < 2; ++leg) {
                const int d = 1 + round + leg * (n - 1);
                const int h = leg == 0 ? home : away;
                const int a = leg == 0 ? away : home;
                c->slotTeams[d][k + 1][1] = c->teams[h + 1].name;
                c->slotTeams[d][k + 1][2] = c->teams[a + 1].name;
                int homeGoals = 1;
                int awayGoals = 1;
                if (results == Results::Cyclic) {
                    const int gap = (a - h + n) % n;
                    homeGoals = gap >= 1 && gap <= 10 ? 1 : 0;
                    awayGoals = gap > 11 ? 1 : 0;
                }
                c->slotGoals[d][k + 1][1] = static_cast<std::uint8_t>(homeGoals);
                c->slotGoals[d][k + 1][2] = static_cast<std::uint8_t>(awayGoals);
            }
        }
    }
    // Cyclic: start from the reverse order, so that the head-to-head keeps moving rows.
    if (results == Results::Cyclic)
        std::reverse(c->teams.begin() + 1, c->teams.begin() + 1 + n);
    c->matchdayCount = 2 * (n - 1);
    for (int d = 1; d <= c->matchdayCount; ++d)
        c->matchdayDates[d] = "01/01/2025";
    c->hasResults = true;
    c->selectedTeam = c->teams[1].name;
    c->rangeFirst = 1;
    c->rangeLast = c->matchdayCount;
    return c;
}

// Arguments: view, results (0 draws, 1 cyclic), stale (1: the overall standings must be
// recomputed first, as after a change of results).
void BM_RecomputeView(benchmark::State& state)
{
    const auto c = makeTiedSeason(state.range(1) == 0 ? Results::Draws : Results::Cyclic);
    const bool stale = state.range(2) != 0;
    c->currentView = static_cast<scorivel::ViewId>(state.range(0));
    // Each overall computation starts from the first order again, so that its sort has the
    // same rows to move every time.
    const scorivel::TeamTable firstOrder = c->teams;
    const bool overall = stale || c->currentView == scorivel::ViewId::OverallStandings;
    scorivel::computeOverallStandings(*c);
    for (auto _ : state) {
        if (overall)
            c->teams = firstOrder;
        if (stale)
            c->overallCurrent = false;
        scorivel::recomputeView(*c);
        benchmark::DoNotOptimize(c->viewRows[1].points);
        benchmark::ClobberMemory();
    }
}

void allViews(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"view", "cyclic", "stale"});
    for (const int view :
         {311, 312, 313, 314, 315, 3151, 3152, 316, 3161, 3162, 321, 322, 323, 331, 302, 303})
        for (const int cyclic : {0, 1})
            for (const int stale : {0, 1})
                if (!(view == 311 && stale == 1)) // 311 recomputes every time anyway
                    b->Args({view, cyclic, stale});
}

BENCHMARK(BM_RecomputeView)->Apply(allViews)->Unit(benchmark::kMicrosecond);

} // namespace

namespace {

// The same seasons under competition rules: the mini-league of all 22 teams level on
// points, with its re-application, is the most any order asks for. Arguments: view,
// results, preset number.
void BM_RecomputeViewWithRules(benchmark::State& state)
{
    const auto c = makeTiedSeason(state.range(1) == 0 ? Results::Draws : Results::Cyclic);
    c->rules = scorivel::rulesFromPreset(static_cast<scorivel::RulesPreset>(state.range(2)));
    c->currentView = static_cast<scorivel::ViewId>(state.range(0));
    const scorivel::TeamTable firstOrder = c->teams;
    for (auto _ : state) {
        c->teams = firstOrder;
        c->overallCurrent = false;
        scorivel::recomputeView(*c);
        benchmark::DoNotOptimize(c->viewRows[1].points);
        benchmark::ClobberMemory();
    }
}

void rulesViews(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"view", "cyclic", "preset"});
    for (const int view : {311, 312, 314, 321})
        for (const int cyclic : {0, 1})
            for (const int preset : {7, 2, 0})
                b->Args({view, cyclic, preset});
}

BENCHMARK(BM_RecomputeViewWithRules)->Apply(rulesViews)->Unit(benchmark::kMicrosecond);

} // namespace
