#include "app/team_names_dialog.h"
#include "interop/team_name_order.h"

#include "model/text.h"
#include "season_fixture.h"
#include "support/recording_platform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace scorivel;
using scorivel::testing::makeChampionship;

namespace {

void addName(TeamNamesDialog& dialog, std::string_view name)
{
    dialog.setNameText(name);
    dialog.add();
}

} // namespace

TEST(TeamNameOrder, IgnoresCaseAndSortsAccentsWithTheirLetter)
{
    std::vector<std::string> names{"nantes",  w1252("Évian"), "Lens", "Zulte",
                                   "Ajaccio", "evreux",       "lens", "Lens"};
    std::sort(names.begin(), names.end(), [](const auto& a, const auto& b) { return teamNameBefore(a, b); });
    EXPECT_EQ(names, (std::vector<std::string>{"Ajaccio", w1252("Évian"), "evreux", "Lens", "Lens", "lens",
                                               "nantes", "Zulte"}));
    EXPECT_FALSE(teamNameBefore("Lens", "Lens"));
}

TEST(TeamNamesDialog, OpensOnTheTeamsInAlphabeticalOrder)
{
    RecordingPlatform platform;
    Championship empty = makeChampionship({});
    TeamNamesDialog none(platform, empty);
    EXPECT_TRUE(none.names().empty());
    EXPECT_EQ(none.count(), 0);
    EXPECT_EQ(none.selection(), -1);

    Championship c = makeChampionship({"Nantes", "lens", "Metz"});
    c.favouriteTeam = "METZ";
    TeamNamesDialog dialog(platform, c);
    EXPECT_EQ(dialog.names(), (std::vector<std::string>{"lens", "Metz", "Nantes"}));
    EXPECT_EQ(dialog.count(), 3);
    EXPECT_EQ(dialog.selection(), 1);
}

TEST(TeamNamesDialog, TheFavouriteIsFoundByItsNameBeforeAnyPrefix)
{
    RecordingPlatform platform;
    struct Case {
        const char* favourite;
        int selection;
    };
    // The search by prefix starts at the second name: "Lens" alone would select "Lensois".
    for (const Case& k :
         {Case{"Lens", 1}, Case{"lensois", 2}, Case{"Len", 1}, Case{"Ang", 0}, Case{"Paris", -1}}) {
        Championship c = makeChampionship({"Lensois", "Lens", "Angers"});
        c.favouriteTeam = k.favourite;
        TeamNamesDialog dialog(platform, c);
        ASSERT_EQ(dialog.names(), (std::vector<std::string>{"Angers", "Lens", "Lensois"}));
        EXPECT_EQ(dialog.selection(), k.selection) << k.favourite;
    }
}

TEST(TeamNamesDialog, AddingInsertsInOrderAndOkWritesTheTable)
{
    RecordingPlatform platform;
    Championship c = makeChampionship({});
    c.teams[3].name = "Old";
    TeamNamesDialog dialog(platform, c);
    addName(dialog, "Nantes");
    EXPECT_EQ(dialog.takeNameRequest().caret, CaretPlacement::SelectAll);
    EXPECT_EQ(dialog.nameText(), "Nantes"); // kept, selected, for the next name
    addName(dialog, "Lens");
    EXPECT_EQ(dialog.names(), (std::vector<std::string>{"Lens", "Nantes"}));
    EXPECT_EQ(dialog.count(), 2);
    EXPECT_EQ(c.teamCount, 0); // nothing before OK

    dialog.select(1);
    addName(dialog, "Auxerre"); // the selection follows its name
    EXPECT_EQ(dialog.selection(), 2);
    addName(dialog, "Lens"); // a second copy is not refused
    dialog.setNameText("");
    dialog.add();
    EXPECT_EQ(dialog.count(), 4);

    ASSERT_TRUE(dialog.accept());
    EXPECT_EQ(c.teamCount, 4);
    EXPECT_EQ(c.teams[1].name.str(), "Auxerre");
    EXPECT_EQ(c.teams[2].name.str(), "Lens");
    EXPECT_EQ(c.teams[3].name.str(), "Lens");
    EXPECT_EQ(c.teams[4].name.str(), "Nantes");
    EXPECT_EQ(c.favouriteTeam.str(), "Nantes");
    EXPECT_TRUE(platform.messages.empty());
}

TEST(TeamNamesDialog, TheNameEditHoldsFifteenCharacters)
{
    RecordingPlatform platform;
    Championship c = makeChampionship({});
    TeamNamesDialog dialog(platform, c);
    dialog.setNameText("Borussia Dortmund");
    EXPECT_EQ(dialog.nameText(), "Borussia Dortmu");
}

TEST(TeamNamesDialog, TheTwentyThirdTeamIsRefused)
{
    RecordingPlatform platform;
    Championship c = makeChampionship({});
    TeamNamesDialog dialog(platform, c);
    for (int t = 1; t <= 22; ++t)
        addName(dialog, "Team " + std::to_string(t));
    ASSERT_EQ(dialog.count(), 22);
    EXPECT_TRUE(platform.messages.empty());

    for (const char* name : {"Team 23", ""}) { // refused before the edit is read
        addName(dialog, name);
        ASSERT_FALSE(platform.messages.empty());
        EXPECT_EQ(platform.messages.back().text, w1252("Pas plus de 22 équipes"));
        EXPECT_EQ(platform.messages.back().caption, "Erreur !");
        EXPECT_EQ(platform.beeps.back(), BeepKind::Exclamation);
    }
    EXPECT_EQ(platform.messages.size(), 2u);
    EXPECT_EQ(dialog.count(), 22);
    ASSERT_TRUE(dialog.accept());
    EXPECT_EQ(c.teamCount, 22);
}

TEST(TeamNamesDialog, EnleverTakesTheSelectedNameBackToTheEdit)
{
    RecordingPlatform platform;
    Championship c = makeChampionship({"Lens", "Nantes", "Metz"});
    TeamNamesDialog dialog(platform, c);
    dialog.setNameText("typed");
    dialog.remove(); // no selection: the edit is emptied, the list stays
    EXPECT_EQ(dialog.nameText(), "");
    EXPECT_EQ(dialog.count(), 3);

    dialog.select(1);
    dialog.remove();
    EXPECT_EQ(dialog.nameText(), "Metz");
    EXPECT_EQ(dialog.takeNameRequest().caret, CaretPlacement::End);
    EXPECT_EQ(dialog.names(), (std::vector<std::string>{"Lens", "Nantes"}));
    EXPECT_EQ(dialog.selection(), -1);

    Championship empty = makeChampionship({});
    TeamNamesDialog none(platform, empty);
    none.setNameText("kept");
    none.remove(); // an empty list: nothing at all
    EXPECT_EQ(none.nameText(), "kept");
}

TEST(TeamNamesDialog, OkNeedsTwoNamesAndSetsTheFavourite)
{
    RecordingPlatform platform;
    Championship c = makeChampionship({});
    c.favouriteTeam = "Lens";
    TeamNamesDialog dialog(platform, c);
    for (int names = 0; names < 2; ++names) {
        EXPECT_FALSE(dialog.accept());
        ASSERT_EQ(platform.messages.size(), static_cast<std::size_t>(names + 1));
        EXPECT_EQ(platform.messages.back().text, w1252("Vous devez entrer au moins le nom de deux équipes"));
        addName(dialog, names == 0 ? "Lens" : "Nantes");
    }
    EXPECT_EQ(c.teamCount, 0);

    ASSERT_TRUE(dialog.accept()); // nothing selected: no favourite
    EXPECT_EQ(c.teamCount, 2);
    EXPECT_EQ(c.favouriteTeam.str(), "");

    TeamNamesDialog again(platform, c);
    again.select(0);
    ASSERT_TRUE(again.accept());
    EXPECT_EQ(c.favouriteTeam.str(), "Lens");
    TeamNamesDialog third(platform, c);
    EXPECT_EQ(third.selection(), 0);
}

TEST(TeamNamesDialog, FewerTeamsLeaveTheOldEntriesBeyondTheCount)
{
    RecordingPlatform platform;
    Championship c = makeChampionship({"Lens", "Nantes", "Metz"});
    c.teams[3].points = 9;
    TeamNamesDialog dialog(platform, c);
    dialog.select(0);
    dialog.remove();
    ASSERT_TRUE(dialog.accept());
    EXPECT_EQ(c.teamCount, 2);
    EXPECT_EQ(c.teams[1].name.str(), "Metz");
    EXPECT_EQ(c.teams[2].name.str(), "Nantes");
    EXPECT_EQ(c.teams[3].name.str(), "Metz");
    EXPECT_EQ(c.teams[3].points, 9);
}

TEST(TeamNamesDialog, HelpOpensContextFive)
{
    RecordingPlatform platform;
    Championship c = makeChampionship({});
    TeamNamesDialog dialog(platform, c);
    dialog.help();
    EXPECT_EQ(platform.helpRequests, std::vector<int>{5});
}

TEST(TeamNamesDialog, ACorrectedNameTakesItsDeductionsAlong)
{
    // Steps: a number selects that list item, "-" is "&Enlever", "+NAME" types NAME and adds it.
    struct Case {
        const char* label;
        std::vector<std::string> steps;
        std::vector<std::string> deducted; // the teams of the two deductions after OK
    };
    const Case cases[] = {
        {"corrected", {"1", "-", "+Metz FC"}, {"Metz FC", "Nantes"}},
        {"corrected twice", {"1", "-", "+Metz FC", "1", "-", "+FC Metz"}, {"FC Metz", "Nantes"}},
        {"both corrected", {"1", "-", "+Metz FC", "2", "-", "+Nantes B"}, {"Metz FC", "Nantes B"}},
        {"the next add is a new team", {"1", "-", "+Metz FC", "+Reims"}, {"Metz FC", "Nantes"}},
        {"put back unchanged", {"1", "-", "+Metz"}, {"Metz", "Nantes"}},
        {"case only", {"1", "-", "+METZ"}, {"Metz", "Nantes"}},
        // Nothing says the new team is the old one: the deduction stays where it was.
        {"removed, edit emptied, another team", {"1", "-", "-", "+Reims"}, {"Metz", "Nantes"}},
        {"removed only", {"1", "-"}, {"Metz", "Nantes"}},
        // The name is still a team of the list: the deduction is its.
        {"old name added again", {"1", "-", "+Metz FC", "+Metz"}, {"Metz", "Nantes"}},
    };
    for (const Case& k : cases) {
        RecordingPlatform platform;
        Championship c = makeChampionship({"Lens", "Metz", "Nantes"});
        c.rules.deductions.resize(2);
        c.rules.deductions[0].team = "Metz";
        c.rules.deductions[0].points = 3;
        c.rules.deductions[1].team = "Nantes";
        c.rules.deductions[1].points = 1;
        TeamNamesDialog dialog(platform, c);
        for (const std::string& step : k.steps) {
            if (step == "-")
                dialog.remove();
            else if (step.front() == '+')
                addName(dialog, step.substr(1));
            else
                dialog.select(std::stoi(step));
        }
        ASSERT_TRUE(dialog.accept()) << k.label;
        std::vector<std::string> deducted;
        for (const PointsDeduction& deduction : c.rules.deductions)
            deducted.push_back(deduction.team.str());
        EXPECT_EQ(deducted, k.deducted) << k.label;
        EXPECT_EQ(c.rules.deductions[0].points, 3) << k.label;
    }

    // Cancel: the record is not touched.
    Championship c = makeChampionship({"Lens", "Metz"});
    c.rules.deductions.resize(1);
    c.rules.deductions[0].team = "Metz";
    RecordingPlatform platform;
    TeamNamesDialog dialog(platform, c);
    dialog.select(1);
    dialog.remove();
    addName(dialog, "Metz FC");
    EXPECT_EQ(c.rules.deductions[0].team.str(), "Metz");
}
