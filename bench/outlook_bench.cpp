// The exact outlook (every team's best and worst place) on real seasons cut after every
// matchday and on random 20-team seasons with 10 matchdays left. Each benchmark reports the
// median, 95th percentile and largest time of one whole outlook, and how many bounds the
// search left undecided.

#include "engine/forecast.h"
#include "engine/outlook.h"
#include "engine/season_import.h"
#include "engine/standings.h"
#include "model/championship.h"
#include "model/file_io.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using scorivel::Championship;

std::unique_ptr<Championship> realSeason(const std::string& name)
{
    auto c = std::make_unique<Championship>();
    scorivel::resetChampionship(*c, {});
    const auto text =
        scorivel::readWholeFile(std::string(SCORIVEL_TEST_DATA_DIR) + "/seasons/" + name + ".txt");
    if (!scorivel::readSeasonText(text.bytes, *c).ok)
        return nullptr;
    return c;
}

// The season as it stood after matchday k: later results are taken away, their slots stay.
std::unique_ptr<Championship> cutAfter(const Championship& c, int k)
{
    auto cut = std::make_unique<Championship>(c);
    for (int d = k + 1; d <= cut->matchdayCount; ++d)
        for (int m = 1; m <= scorivel::maxSlots; ++m)
            cut->slotGoals[d][m] = {0, scorivel::notPlayedGoals, scorivel::notPlayedGoals};
    scorivel::computeOverallStandings(*cut);
    return cut;
}

// A double round robin of n teams with results drawn from Poisson goals of random strengths.
std::unique_ptr<Championship> randomSeason(int n, std::mt19937& random)
{
    auto c = std::make_unique<Championship>();
    scorivel::resetChampionship(*c, {});
    c->teamCount = n;
    c->matchdayCount = 2 * (n - 1);
    std::vector<double> strength;
    std::normal_distribution<double> spread(0.0, 0.35);
    for (int t = 1; t <= n; ++t) {
        char name[16];
        std::snprintf(name, sizeof name, "Club %02d", t);
        c->teams[t].name = name;
        strength.push_back(spread(random));
    }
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
                std::poisson_distribution<int> homeGoals(
                    1.45 *
                    std::exp(strength[static_cast<std::size_t>(h)] - strength[static_cast<std::size_t>(a)]));
                std::poisson_distribution<int> awayGoals(
                    1.15 *
                    std::exp(strength[static_cast<std::size_t>(a)] - strength[static_cast<std::size_t>(h)]));
                c->slotGoals[d][k + 1][1] = static_cast<std::uint8_t>(std::min(homeGoals(random), 9));
                c->slotGoals[d][k + 1][2] = static_cast<std::uint8_t>(std::min(awayGoals(random), 9));
            }
        }
    }
    c->hasResults = true;
    scorivel::computeOverallStandings(*c);
    return c;
}

void timeOutlooks(benchmark::State& state, const std::vector<std::unique_ptr<Championship>>& seasons)
{
    std::vector<double> times;
    int undecided = 0;
    for (auto _ : state) {
        times.clear();
        undecided = 0;
        for (const auto& season : seasons) {
            const auto start = std::chrono::steady_clock::now();
            const scorivel::Outlook o = scorivel::computeOutlook(
                *season, scorivel::relegationPlacesOf(season->rules, season->teamCount));
            times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            benchmark::DoNotOptimize(o.rows[1].bestPosition);
            for (int t = 1; t <= o.teamCount; ++t)
                undecided += (o.rows[t].bestDecided ? 0 : 1) + (o.rows[t].worstDecided ? 0 : 1);
        }
    }
    std::sort(times.begin(), times.end());
    const auto at = [&](double q) {
        return times[std::min(times.size() - 1, static_cast<std::size_t>(q * times.size()))];
    };
    state.counters["seasons"] = static_cast<double>(times.size());
    state.counters["median_ms"] = 1000 * at(0.5);
    state.counters["p95_ms"] = 1000 * at(0.95);
    state.counters["max_ms"] = 1000 * times.back();
    state.counters["undecided"] = undecided;
}

void BM_OutlookRealSeasonsEveryMatchday(benchmark::State& state)
{
    std::vector<std::unique_ptr<Championship>> cuts;
    for (const char* name :
         {"england-1-1888-89", "england-1-1994-95", "england-1-2011-12", "england-1-2023-24",
          "france-1-2023-24", "germany-1-2024-25", "netherlands-1-2023-24", "turkey-1-2020-21"}) {
        const auto season = realSeason(name);
        if (!season)
            continue;
        for (int k = 1; k < season->matchdayCount; ++k)
            cuts.push_back(cutAfter(*season, k));
    }
    timeOutlooks(state, cuts);
}
BENCHMARK(BM_OutlookRealSeasonsEveryMatchday)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_OutlookRandomTwentyTeamsTenMatchdaysLeft(benchmark::State& state)
{
    std::mt19937 random(2027);
    std::vector<std::unique_ptr<Championship>> cuts;
    for (int s = 0; s < 300; ++s)
        cuts.push_back(cutAfter(*randomSeason(20, random), 28));
    timeOutlooks(state, cuts);
}
BENCHMARK(BM_OutlookRandomTwentyTeamsTenMatchdaysLeft)->Unit(benchmark::kMillisecond)->Iterations(1);

// The real seasons of 20 teams cut with 10 matchdays left.
void BM_OutlookRealTwentyTeamsTenMatchdaysLeft(benchmark::State& state)
{
    std::vector<std::unique_ptr<Championship>> cuts;
    for (const char* name :
         {"england-1-1994-95", "england-1-2011-12", "england-1-2023-24", "turkey-1-2020-21",
          "france-1-2023-24", "germany-1-2024-25", "netherlands-1-2023-24"}) {
        const auto season = realSeason(name);
        if (season)
            cuts.push_back(cutAfter(*season, season->matchdayCount - 10));
    }
    timeOutlooks(state, cuts);
}
BENCHMARK(BM_OutlookRealTwentyTeamsTenMatchdaysLeft)->Unit(benchmark::kMillisecond)->Iterations(1);

// 10,000 simulated seasons of 20 teams with 190 matches left (half a season), ranked by the
// rules: the model fitted once, then the simulations alone.
void BM_ForecastTenThousandSimulations(benchmark::State& state)
{
    std::mt19937 random(190);
    const auto season = cutAfter(*randomSeason(20, random), 19);
    const scorivel::GoalsModel model = scorivel::fitGoalsModel(20, scorivel::playedMatches(*season, *season));
    for (auto _ : state) {
        scorivel::SimulatedSeasons seasons(*season, model, 1);
        int first = 0;
        for (int s = 0; s < 10000; ++s)
            first += seasons.next()[0];
        benchmark::DoNotOptimize(first);
    }
}
BENCHMARK(BM_ForecastTenThousandSimulations)->Unit(benchmark::kMillisecond);

// The whole view's figures: the exact outlook, the fit and the 10,000 simulations.
void BM_ForecastSeasonWhole(benchmark::State& state)
{
    std::mt19937 random(190);
    const auto season = cutAfter(*randomSeason(20, random), 19);
    for (auto _ : state)
        benchmark::DoNotOptimize(scorivel::forecastSeason(*season).counts[0][0]);
}
BENCHMARK(BM_ForecastSeasonWhole)->Unit(benchmark::kMillisecond);

} // namespace
