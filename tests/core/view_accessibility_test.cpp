#include "app/view_accessibility.h"

#include "app/start_hint.h"
#include "model/text.h"
#include "season_fixture.h"
#include "views/recording_surface.h"
#include "views/season_views.h"
#include "views/view_catalogue.h"

#include <gtest/gtest.h>

#include <memory>

namespace scorivel {
namespace {

using testing::makeChampionship;

std::unique_ptr<Championship> smallSeason(ViewId view)
{
    auto c = std::make_unique<Championship>(
        makeChampionship({"Lens", "Nantes", "Metz", "Brest"},
                         {{"Lens-Nantes 2-1", "Metz-Brest 0-0"}, {"Nantes-Metz 3-1", "Brest-Lens 1-4"}}));
    c->currentView = view;
    c->recomputeNeeded = true;
    return c;
}

TEST(AccessibleView, TheStandingsAreATableNamedByTheirHeading)
{
    auto c = smallSeason(ViewId::OverallStandings);
    c->favouriteTeam = "Metz";
    AccessibleView view = accessibleView(*c);
    EXPECT_FALSE(view.picture);
    EXPECT_EQ(view.name.rfind("Classement du championnat", 0), 0u) << view.name;
    ASSERT_EQ(view.columnCount(), 10);
    EXPECT_EQ(view.columns[1], "Équipe");
    EXPECT_EQ(view.columns[2], "Points");
    EXPECT_EQ(view.teamColumn, 1);
    ASSERT_EQ(view.rowCount(), 4);
    EXPECT_EQ(view.cells[0][1], "Lens");
    EXPECT_EQ(view.cells[0][2], "6");
    EXPECT_EQ(view.cells[0][9], "+4") << "the sign the window shows";
    EXPECT_EQ(view.cells[3][9], "-3");
    EXPECT_EQ(view.rowText(0),
              "Lens, position 1, points 6, joués 2, gagnés 2, nuls 0, perdus 0, buts pour 6, "
              "buts contre 2, différence +4");
    // The favourite's colour is said in words.
    int marked = 0;
    for (const auto& row : view.cells)
        if (row[1] == std::string("Metz") + favouriteMark)
            ++marked;
    EXPECT_EQ(marked, 1);
    EXPECT_EQ(view.selectedRow, -1);

    c->selectedRow = 2;
    c->clickedTeam = c->viewRows[2].name.view();
    view = accessibleView(*c);
    EXPECT_EQ(view.selectedRow, 1);
    EXPECT_EQ(view.rowText(7), "") << "no such row";
}

TEST(AccessibleView, HypotheticalResultsAreSaidInTheName)
{
    auto c = smallSeason(ViewId::OverallStandings);
    markHypothetical(*c);
    const AccessibleView view = accessibleView(*c);
    EXPECT_NE(view.name.find("(pronostics)"), std::string::npos) << view.name;
}

TEST(AccessibleView, ChartsAreDescribedPicturesWithTheirDataAsATable)
{
    for (ViewId number : {ViewId::PositionsChart, ViewId::PointsRace}) {
        SCOPED_TRACE(static_cast<int>(number));
        auto c = smallSeason(number);
        const AccessibleView view = accessibleView(*c);
        EXPECT_TRUE(view.picture);
        EXPECT_NE(view.description.find("Graphique"), std::string::npos);
        EXPECT_EQ(view.rowCount(), 4);
        EXPECT_GE(view.columnCount(), 3) << "a team and its matchdays";
    }
}

TEST(AccessibleView, EveryViewGivesRowsOfAsManyCellsAsColumns)
{
    for (const ViewEntry& entry : viewCatalogue()) {
        SCOPED_TRACE(entry.number());
        auto c = smallSeason(entry.id);
        c->selectedTeam = "Lens";
        c->rangeFirst = 1;
        c->rangeLast = 2;
        const AccessibleView view = accessibleView(*c);
        EXPECT_FALSE(view.name.empty());
        // A season never edited has no history.
        EXPECT_TRUE(view.rowCount() > 0 || entry.id == ViewId::History);
        for (const auto& row : view.cells)
            EXPECT_EQ(static_cast<int>(row.size()), view.columnCount());
    }
}

TEST(AccessibleView, TheEmptyWindowSaysWhereToBegin)
{
    Championship c;
    AccessibleView view = accessibleView(c);
    EXPECT_EQ(view.rowCount(), 0);
    EXPECT_NE(view.description.find("Nom des équipes"), std::string::npos) << view.description;
    c = makeChampionship({"Lens", "Nantes"});
    c.currentView = ViewId::OverallStandings;
    view = accessibleView(c);
    EXPECT_NE(view.description.find("Résultats"), std::string::npos) << view.description;
}

TEST(StartHint, TheEmptyWindowSaysWhereToBeginThenWhatComesNext)
{
    Championship c;
    c.viewWidth = 640;
    RecordingSurface empty;
    paintStartHint(empty, c);
    ASSERT_EQ(empty.operations.size(), 2u) << "a line for each sentence";
    EXPECT_EQ(empty.operations[0].text,
              w1252("Pour commencer, entrez les équipes : Saisie › Nom des équipes."));
    EXPECT_EQ(empty.operations[1].text, w1252("Ou ouvrez une saison : Fichier › Ouvrir."));
    const RecordingSurface::Operation& first = empty.operations[0];
    EXPECT_EQ(first.x1, (640 - 8 * static_cast<int>(first.text.size())) / 2) << "centred";

    c = makeChampionship({"Lens", "Nantes"});
    c.viewWidth = 640;
    RecordingSurface named;
    paintStartHint(named, c);
    ASSERT_EQ(named.operations.size(), 1u);
    EXPECT_NE(named.operations[0].text.find("Saisie"), std::string::npos);

    auto season = smallSeason(ViewId::OverallStandings);
    EXPECT_EQ(startHint(*season), "") << "a view to show";
}

} // namespace
} // namespace scorivel
