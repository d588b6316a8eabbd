// A league secretary's calendar: 20 teams home and away, five pairs of clubs sharing a
// ground, twenty dates the league does not play; built, dated and stored in the record.

#include "engine/fixture_list.h"
#include "engine/fixture_season.h"
#include "model/championship.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

void buildSeasonCalendar(benchmark::State& state, scorivel::ReturnScheme scheme)
{
    scorivel::FixtureRequest request;
    request.teamCount = 20;
    for (int t = 0; t < 20; ++t)
        request.teamNames.push_back("Club " + std::to_string(t + 1));
    request.scheme = scheme;
    for (int i = 0; i < 5; ++i)
        request.sharedGrounds.push_back({2 * i, 2 * i + 1});
    scorivel::FixtureDates dates;
    dates.start = scorivel::parseFixtureDate("07-08-2027");
    for (int week = 0; week < 20; ++week)
        dates.skipped.push_back(scorivel::CalendarDate{1 + week, week % 2 == 0 ? 11 : 12, 2027});
    auto c = std::make_unique<scorivel::Championship>();
    for (auto _ : state) {
        const scorivel::FixtureBuild build = scorivel::buildFixtureList(request);
        const scorivel::FixtureDateTexts texts =
            scorivel::fixtureDateTexts(dates, static_cast<int>(build.list.matchdays.size()));
        scorivel::resetChampionship(*c, {});
        scorivel::storeFixtureList(*c, request.teamNames, "Calendrier", build.list, texts.texts);
        benchmark::DoNotOptimize(c->matchdayCount);
        if (!build.ok)
            state.SkipWithError("refused");
    }
}

void BM_CalendarMiroir(benchmark::State& state)
{
    buildSeasonCalendar(state, scorivel::ReturnScheme::Miroir);
}
void BM_CalendarDecale(benchmark::State& state)
{
    buildSeasonCalendar(state, scorivel::ReturnScheme::Decale);
}
BENCHMARK(BM_CalendarMiroir)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalendarDecale)->Unit(benchmark::kMillisecond);

} // namespace
