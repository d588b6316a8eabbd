#include "cli/cli.h"

#include "app/publish_command.h"
#include "cli/season_loader.h"
#include "model/text.h"

#include <cstdio>
#include <memory>

namespace scorivel::cli {

namespace {

constexpr const char* publishUsage = "usage: scorivel-cli publish FILE DIR [--title T] [--base-url URL] "
                                     "[--date DD-MM-YYYY] [--bulletin-only]\n";

bool isDate(const std::string& text)
{
    if (text.size() != 10 || text[2] != '-' || text[5] != '-')
        return false;
    for (const std::size_t k : {0, 1, 3, 4, 6, 7, 8, 9})
        if (text[k] < '0' || text[k] > '9')
            return false;
    const int day = std::stoi(text.substr(0, 2));
    const int month = std::stoi(text.substr(3, 2));
    const int year = std::stoi(text.substr(6, 4));
    static constexpr int days[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month >= 1 && month <= 12 && day >= 1 && day <= (month == 2 && !leap ? 28 : days[month - 1]);
}

} // namespace

// The season as a static web site, an Atom feed and a PDF bulletin, in one folder.
int runPublish(const std::vector<std::string>& args)
{
    std::vector<std::string> positional;
    PublicationOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const OptionWord option = splitOption(args[i]);
        std::string error;
        if (option.name == "--bulletin-only" && !option.value) {
            options.bulletinOnly = true;
        } else if (option.name == "--title" || option.name == "--base-url" || option.name == "--date") {
            const std::optional<std::string> value = takeOptionValue(args, i, option, error);
            if (!value)
                return reportUsageError("publish", error);
            if (option.name == "--title")
                options.title = *value;
            else if (option.name == "--base-url")
                options.baseUrl = *value;
            else if (!isDate(*value))
                return reportUsageError("publish", "--date takes a date DD-MM-YYYY, not '" + *value + "'");
            else
                options.asOf = *value;
        } else if (args[i].size() > 1 && args[i][0] == '-') {
            return reportUsageError("publish", "unknown option '" + args[i] + "'");
        } else {
            positional.push_back(args[i]);
        }
    }
    if (positional.size() != 2 || positional[0].empty() || positional[1].empty()) {
        std::fputs(publishUsage, stderr);
        return 2;
    }
    const auto c = std::make_unique<Championship>();
    resetChampionship(*c, ChampionshipSettings{});
    if (!openChampionshipInput(*c, positional[0]))
        return 1;
    const PublishSummary summary = publishSeason(*c, positional[1], options);
    if (!summary.error.empty()) {
        printMessage(summary.error);
        return 1;
    }
    const std::string text = windows1252ToUtf8(publishSummaryText(summary, positional[1])) + "\n";
    return writeStandardOutput(text) ? 0 : 1;
}

} // namespace scorivel::cli
