#include "app/command_catalogue.h"

#include "support/printers.h"
#include "views/view_catalogue.h"

#include <gtest/gtest.h>

#include <map>

namespace scorivel {
namespace {

bool inMenuBar(const CommandEntry& entry)
{
    return rootMenu(entry.menu) == Menu::Bar;
}

TEST(CommandCatalogue, EveryViewAndEveryCommandHasOneItemInTheMenuBar)
{
    std::map<Command, int> items;
    for (const CommandEntry& entry : commandCatalogue()) {
        if (inMenuBar(entry))
            ++items[entry.command];
        EXPECT_NE(entry.handler, nullptr) << entry.command;
        EXPECT_FALSE(itemText(entry).empty()) << entry.command;
        if (entry.command.isView()) {
            EXPECT_NE(findView(entry.command.view()), nullptr) << entry.command;
        }
    }
    for (const ViewEntry& view : viewCatalogue())
        EXPECT_EQ(items[view.id], 1) << view.id;
    for (const auto& [command, count] : items)
        EXPECT_EQ(count, 1) << command;
    // The pop-up's own commands stand only there.
    for (CommandId popupOnly :
         {CommandId::PopupHomeResults, CommandId::PopupAwayResults, CommandId::PopupTeamInformation,
          CommandId::PopupHomeTeamInformation, CommandId::PopupAwayTeamInformation}) {
        ASSERT_NE(findCommand(popupOnly), nullptr) << Command(popupOnly);
        EXPECT_EQ(rootMenu(findCommand(popupOnly)->menu), Menu::Popup);
    }
    EXPECT_EQ(findCommand(CommandId::None), nullptr);
}

TEST(CommandCatalogue, EnablingAtStart)
{
    EXPECT_TRUE(initiallyEnabled(CommandId::New));
    EXPECT_TRUE(initiallyEnabled(CommandId::Import));
    EXPECT_FALSE(initiallyEnabled(CommandId::Save));
    EXPECT_FALSE(initiallyEnabled(CommandId::Undo));
    EXPECT_FALSE(initiallyEnabled(CommandId::KeepHypotheticalResults));
    for (const ViewEntry& view : viewCatalogue())
        EXPECT_FALSE(initiallyEnabled(view.id)) << view.id;
}

} // namespace
} // namespace scorivel
