#include "app/command_context.h"

#include "app/command_catalogue.h"
#include "app/command_id.h"
#include "model/text.h"
#include "model/translation.h"

namespace scorivel {

void resetWithSettings(CommandContext& ctx)
{
    ctx.settings.reload();
    resetChampionship(ctx.c, readChampionshipSettings(ctx.settings, ctx.platform.windowTextColour()));
}

void viewCommand(CommandContext& ctx, ViewId view)
{
    ctx.c.currentView = view;
    ctx.view.setCommandEnabled(CommandId::Print, true);
    ctx.view.setCommandEnabled(CommandId::Export, true);
    ctx.view.requestRepaint(true);
}

void showOverallStandings(CommandContext& ctx)
{
    if (!ctx.c.overallCurrent)
        ctx.c.recomputeNeeded = true;
    viewCommand(ctx, ViewId::OverallStandings);
}

void showCalendar(CommandContext& ctx)
{
    ctx.view.setCommandEnabled(CommandId::ResultsEntry, true);
    ctx.view.setCommandEnabled(CommandId::SaveAs, true);
    setCommandsEnabled(ctx.view, Enabling::WithMatches, true);
    ctx.c.recomputeNeeded = true;
    ctx.c.overallCurrent = false;
    viewCommand(ctx, ViewId::Calendar);
}

std::string windowTitle(std::string_view name)
{
    if (name.empty())
        return tx("Scorivel - [Sans nom]");
    return "Scorivel - [" + utf8ToWindows1252(name) + "]";
}

std::string lowerCaseName(std::string_view name)
{
    std::string folded(name);
    for (char& ch : folded)
        if (ch >= 'A' && ch <= 'Z')
            ch = static_cast<char>(ch - 'A' + 'a');
    return folded;
}

std::string fileNameWithoutDirectory(std::string_view path)
{
    const auto slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

} // namespace scorivel
