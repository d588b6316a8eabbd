// Growth tables: how each path that a user waits for grows with the season. Read the time
// per item (matches, or tables) down each table: a flat column is a linear path. Where the
// machine is noisy, tools/callgrind-growth gives the instructions of the same inputs.

#include "growth_seasons.h"

#include "engine/season_check.h"
#include "engine/season_import.h"
#include "engine/season_progress.h"
#include "engine/standings.h"
#include "model/championship_file.h"
#include "model/file_io.h"
#include "model/settings.h"
#include "model/text.h"
#include "views/view_catalogue.h"
#include "views/view_export.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

using namespace scorivel;
using namespace scorivel::bench;

// The season check of 22 teams after 12 to 42 matchdays; items are matches.
void BM_SeasonCheckByMatchdays(benchmark::State& state)
{
    const auto c = growthSeason(22, static_cast<int>(state.range(0)));
    computeOverallStandings(*c);
    for (auto _ : state) {
        const SeasonCheck check = checkSeason(*c);
        benchmark::DoNotOptimize(check.problems.data());
    }
    state.SetItemsProcessed(state.iterations() * c->matchdayCount * 11);
}
BENCHMARK(BM_SeasonCheckByMatchdays)
    ->ArgName("matchdays")
    ->DenseRange(12, 42, 6)
    ->Unit(benchmark::kMicrosecond);

// The views that hold a table after every matchday (computed as they are drawn), on 22
// teams level after every one of k matchdays under the UEFA group rules (a 22-team
// mini-league for each table), against the same views of a season whose teams part
// (default rules). View 0: the tables alone; else the view's text export. Items are tables.
void BM_TableAfterEachMatchday(benchmark::State& state)
{
    const int view = static_cast<int>(state.range(0));
    const int matchdays = static_cast<int>(state.range(1));
    const bool level = state.range(2) != 0;
    const auto c = level ? levelSeason(matchdays) : growthSeason(22, matchdays);
    if (level)
        c->rules = rulesFromPreset(RulesPreset::UefaGroups2021);
    computeOverallStandings(*c);
    if (view != 0) {
        chooseView(*c, *findView(static_cast<ViewId>(view)));
        computeView(*c);
    }
    for (auto _ : state) {
        if (view == 0) {
            const auto progress = std::make_unique<SeasonProgress>(computeSeasonProgress(*c));
            benchmark::DoNotOptimize(progress->positions[1][1]);
        } else {
            StringSink out;
            exportView(out, *c);
            benchmark::DoNotOptimize(out.data.data());
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * matchdays);
}

void tableViews(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"view", "matchdays", "level"});
    for (const int view : {0, 342, 343})
        for (const int level : {0, 1})
            for (const int matchdays : {12, 22, 32, 42})
                b->Args({view, matchdays, level});
}
BENCHMARK(BM_TableAfterEachMatchday)->Apply(tableViews)->Unit(benchmark::kMicrosecond);

std::filesystem::path growthFolder()
{
    static const std::filesystem::path folder = [] {
        auto path =
            std::filesystem::temp_directory_path() / ("scorivel-growth-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

std::string fullSettings()
{
    return w1252("[points]\nvictoire=3\nnul=1\nd\xC3\xA9"
                 "faite=0\n[options]\nserie=8\n"
                 "[couleur titre]\nr=0\ng=0\nb=255\n[couleur divers]\nr=255\ng=0\nb=0\n"
                 "[couleur selection]\nr=192\ng=192\nb=192\n[couleur equipe favorite]\nr=255\ng=0\nb=255\n"
                 "[position]\nminimize=0\nx=120\ny=80\n");
}

// The in-process export of the overall standings of 22 teams after k matchdays with a full
// settings file, and its stages: stage 0 all of it, 1 the settings and the reset, 2 the
// file's load, 3 the standings, 4 the text.
void BM_ExportByMatchdays(benchmark::State& state)
{
    const int matchdays = static_cast<int>(state.range(0));
    const int stage = static_cast<int>(state.range(1));
    const std::string settingsPath = (growthFolder() / "scorivel.ini").string();
    const std::string seasonPath =
        (growthFolder() / ("growth-" + std::to_string(matchdays) + ".vrp")).string();
    saveFileAtomically(settingsPath, fullSettings());
    {
        const auto season = growthSeason(22, matchdays);
        season->fileName = seasonPath;
        computeOverallStandings(*season);
        saveChampionshipFile(*season);
    }
    const auto c = std::make_unique<Championship>();
    const auto once = [&](int only) {
        if (only == 0 || only == 1) {
            const SettingsFile settings(settingsPath);
            resetChampionship(*c, readChampionshipSettings(settings, rgb(0, 0, 0)));
            c->fileName = seasonPath;
        }
        if (only == 0 || only == 2)
            loadChampionshipFile(*c);
        if (only == 0 || only == 3) {
            c->overallCurrent = false;
            chooseView(*c, *findView(ViewId::OverallStandings));
            computeView(*c);
        }
        if (only == 0 || only == 4) {
            StringSink out;
            exportView(out, *c);
            benchmark::DoNotOptimize(out.data.data());
        }
    };
    once(0);
    for (auto _ : state)
        once(stage);
}

void exportStages(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"matchdays", "stage"});
    for (const int matchdays : {12, 22, 32, 42})
        b->Args({matchdays, 0});
    for (const int stage : {1, 2, 3, 4})
        b->Args({42, stage});
}
BENCHMARK(BM_ExportByMatchdays)->Apply(exportStages)->Unit(benchmark::kMicrosecond);

// A whole import in memory (read, names fitted, standings) of the double round robin of n
// teams in each format; items are matches, whose time should stay flat down the teams.
void BM_ImportByTeams(benchmark::State& state)
{
    const auto format = static_cast<GrowthFormat>(state.range(0));
    const int n = static_cast<int>(state.range(1));
    const std::string bytes = seasonInFormat(format, n);
    SeasonFileOptions options;
    options.fallbackTitle = "growth";
    const auto c = std::make_unique<Championship>();
    for (auto _ : state) {
        resetChampionship(*c, {});
        const SeasonImportResult result = importSeasonFile(bytes, options, *c);
        if (!result.ok) {
            state.SkipWithError((std::string(growthFormatName(format)) + ": " + result.error).c_str());
            break;
        }
        benchmark::DoNotOptimize(c->teams[1].points);
    }
    state.SetLabel(growthFormatName(format));
    state.SetItemsProcessed(state.iterations() * n * (n - 1));
}

void importSizes(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"format", "teams"});
    for (int format = 0; format <= 4; ++format)
        for (const int n : {10, 14, 18, 22})
            b->Args({format, n});
}
BENCHMARK(BM_ImportByTeams)->Apply(importSizes)->Unit(benchmark::kMicrosecond);

} // namespace
