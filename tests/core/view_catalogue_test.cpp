#include "views/view_catalogue.h"

#include "engine/rankings.h"
#include "engine/standings.h"
#include "season_fixture.h"
#include "views/view_export.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace scorivel {
namespace {

using testing::makeChampionship;
using testing::rowNames;

TEST(ViewCatalogue, EveryViewIsFoundByItsNumberItsNameAndItsNumberWritten)
{
    std::set<int> numbers;
    std::set<std::string_view> names;
    for (const ViewEntry& view : viewCatalogue()) {
        EXPECT_TRUE(numbers.insert(view.number()).second) << view.number();
        EXPECT_TRUE(names.insert(view.cliName).second) << view.cliName;
        EXPECT_EQ(findView(view.number()), &view);
        EXPECT_EQ(findView(view.id), &view);
        EXPECT_EQ(findViewByCliName(view.cliName), &view);
        EXPECT_EQ(findViewByCliName(std::to_string(view.number())), &view);
        EXPECT_FALSE(view.menuText.empty()) << view.number();
    }
    EXPECT_EQ(numbers.size(), 24u);
    for (int number : {0, 301, 304, 310, 3153, 9999})
        EXPECT_EQ(findView(number), nullptr) << number;
    EXPECT_EQ(findView(ViewId::None), nullptr);
    for (const char* text : {"", "matchday", "301", "Overall", "overall ", "0311"})
        EXPECT_EQ(findViewByCliName(text), nullptr) << text;
}

TEST(ViewCatalogue, EveryViewDrawsAndWritesEveryFormat)
{
    for (const ViewEntry& view : viewCatalogue()) {
        EXPECT_NE(view.heading, nullptr) << view.number();
        EXPECT_NE(view.paint, nullptr) << view.number();
        for (ExportFormat format :
             {ExportFormat::Text, ExportFormat::Csv, ExportFormat::Json, ExportFormat::Html})
            EXPECT_NE(view.writer(format), nullptr) << view.number() << " " << static_cast<int>(format);
    }
}

TEST(ViewCatalogue, NeedsAndRefreshOfEachView)
{
    struct Case {
        int view;
        bool team;
        bool range;
        ViewRefresh refresh;
        bool selectable;
    };
    const Case cases[] = {
        {311, false, false, ViewRefresh::Overall, true},
        {312, false, false, ViewRefresh::Recompute, true},
        {313, false, false, ViewRefresh::Recompute, true},
        {314, false, true, ViewRefresh::Recompute, true},
        {315, false, false, ViewRefresh::Recompute, false},
        {3151, false, false, ViewRefresh::Recompute, false},
        {3152, false, false, ViewRefresh::Recompute, false},
        {316, false, false, ViewRefresh::Recompute, false},
        {3161, false, false, ViewRefresh::Recompute, false},
        {3162, false, false, ViewRefresh::Recompute, false},
        {302, true, false, ViewRefresh::None, false},
        {303, true, false, ViewRefresh::None, false},
        {321, true, false, ViewRefresh::Recompute, false},
        {322, true, false, ViewRefresh::Recompute, false},
        {323, true, false, ViewRefresh::Recompute, false},
        {331, false, false, ViewRefresh::Recompute, false},
        {351, false, false, ViewRefresh::None, false},
    };
    for (const Case& k : cases) {
        const ViewEntry* view = findView(k.view);
        ASSERT_NE(view, nullptr) << k.view;
        EXPECT_EQ(view->needs.team, k.team) << k.view;
        EXPECT_EQ(view->needs.range, k.range) << k.view;
        EXPECT_FALSE(view->needs.matchday) << k.view;
        EXPECT_EQ(view->refresh, k.refresh) << k.view;
        EXPECT_EQ(view->selectableRows, k.selectable) << k.view;
    }
}

TEST(ChooseView, AsksForTheComputationItsRefreshNeeds)
{
    struct Case {
        int view;
        bool overallCurrent;
        bool recomputeNeeded;
    };
    const Case cases[] = {
        {311, true, false}, {311, false, true},  {312, true, true},
        {331, true, true},  {302, false, false}, {303, true, false},
    };
    for (const Case& k : cases) {
        Championship c = makeChampionship({"A", "B"});
        c.overallCurrent = k.overallCurrent;
        chooseView(c, *findView(k.view));
        EXPECT_EQ(c.currentView, k.view);
        EXPECT_EQ(c.recomputeNeeded, k.recomputeNeeded) << k.view << " " << k.overallCurrent;
    }
}

Championship fourTeamSeason()
{
    return makeChampionship(
        {"A", "B", "C", "D"},
        {{"A-B 1-0", "C-D 2-2"}, {"B-C 3-1", "D-A 0-1"}, {"A-C 0-0", "B-D ff2"}, {"C-A 2-1", "D-B 1-4"}});
}

TEST(RecomputeView, TheSharedIndexGivesTheTablesComputedWithoutIt)
{
    // One step shares the index of the overall standings; each table computed on its
    // own builds its own. Both must agree.
    struct Case {
        int view;
        void (*alone)(Championship& c);
    };
    const Case cases[] = {
        {312, [](Championship& c) { computeSideStandings(c, 1); }},
        {313, [](Championship& c) { computeSideStandings(c, 2); }},
        {314, [](Championship& c) { computeRangeStandings(c); }},
        {3152,
         [](Championship& c) {
             computeSideStandings(c, 2);
             rankAttacks(c, RankedRows::ViewRows);
         }},
    };
    for (const Case& k : cases) {
        Championship shared = fourTeamSeason();
        shared.currentView = k.view;
        shared.rangeFirst = 2;
        shared.rangeLast = 4;
        Championship alone = shared;
        recomputeView(shared);
        computeOverallStandings(alone);
        k.alone(alone);
        EXPECT_TRUE(shared.overallCurrent);
        EXPECT_EQ(shared.matchdaysPlayed, 4);
        EXPECT_EQ(rowNames(shared, shared.teams), rowNames(alone, alone.teams)) << k.view;
        EXPECT_EQ(rowNames(shared, shared.viewRows), rowNames(alone, alone.viewRows)) << k.view;
        for (int t = 1; t <= 4; ++t) {
            EXPECT_EQ(shared.viewRows[t].points, alone.viewRows[t].points) << k.view;
            EXPECT_EQ(shared.viewRows[t].goalsFor, alone.viewRows[t].goalsFor) << k.view;
        }
    }
}

std::string exported(const Championship& c)
{
    StringSink sink;
    EXPECT_TRUE(exportView(sink, c));
    return sink.data;
}

TEST(ComputeView, RunningItAgainChangesNothing)
{
    // The window runs the step before every painting: its preparation must be the same
    // however often it runs.
    for (const ViewEntry& view : viewCatalogue()) {
        Championship c = fourTeamSeason();
        c.selectedTeam = "B";
        c.rangeFirst = 1;
        c.rangeLast = 3;
        chooseView(c, view);
        c.recomputeNeeded = true;
        computeView(c);
        EXPECT_FALSE(c.recomputeNeeded);
        const std::string once = exported(c);
        computeView(c);
        EXPECT_EQ(exported(c), once) << view.number();
        prepareView(c);
        EXPECT_EQ(exported(c), once) << view.number();
    }
}

TEST(ComputeView, TheSelectionFollowsItsTeamOnlyWhereRowsAreSelectable)
{
    for (int view : {311, 315}) {
        Championship c = fourTeamSeason();
        c.currentView = view;
        c.recomputeNeeded = true;
        computeView(c);
        c.selectedRow = 1;
        c.clickedTeam = c.viewRows[2].name;
        computeView(c);
        EXPECT_EQ(c.selectedRow, view == 311 ? 2 : 1) << view;
    }
}

} // namespace
} // namespace scorivel
