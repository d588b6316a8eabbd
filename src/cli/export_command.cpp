#include "cli/cli.h"
#include "cli/season_loader.h"
#include "dialogs/matchday_results.h"
#include "mainwindow/view_export.h"
#include "platform/console_platform.h"

#include <cstdio>
#include <memory>

namespace scorivel::cli {

namespace {

// The block goes out in one piece: to standard output, or appended to or replacing OUT.
bool writeOutput(const ViewOptions& options, const std::string& bytes)
{
    if (!options.output) {
        const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size();
        return std::fflush(stdout) == 0 && written;
    }
    std::FILE* file = std::fopen(options.output->c_str(), options.append ? "ab" : "wb");
    if (file == nullptr)
        return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && written;
}

} // namespace

int runExport(const std::vector<std::string>& args)
{
    std::string error;
    const auto options = parseViewOptions(args, error);
    if (!options)
        return reportUsageError("export", error);

    ConsolePlatform platform;
    const auto c = std::make_unique<Championship>();
    const int loaded = loadSeasonView(*options, *c, platform, error);
    if (loaded == 2)
        return reportUsageError("export", error);
    if (loaded != 0)
        return loaded;

    StringSink block;
    if (options->view == 301)
        writeMatchdayResults(block, *c, c->shownMatchday, championshipGoals(*c));
    else
        exportView(block, *c);
    if (!writeOutput(*options, block.data)) {
        reportExportWriteFailure(platform);
        return 1;
    }
    return 0;
}

} // namespace scorivel::cli
