#include "cli/cli.h"
#include "model/translation.h"
#include "scorivel_version.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

void printUsage()
{
    std::fputs("usage: scorivel-cli convert IN OUT\n"
               "       scorivel-cli export FILE VIEW [--team NAME] [--from A --to B] [--matchday D]\n"
               "                           [--serie N] [--settings FILE] [--rules NAME] [-o OUT [--append]]\n"
               "                           [--what-if LINES.txt] [--format text|csv|json|html|svg|png]\n"
               "       scorivel-cli export FILE season [-o OUT]\n"
               "       scorivel-cli trace FILE VIEW [same options as export, without --format]\n"
               "       scorivel-cli check FILE [--settings FILE] [--what-if LINES.txt] [-o OUT]\n"
               "       scorivel-cli import SEASON.txt OUT.vrp [--format auto|season|footballtxt|csv|json]\n"
               "                           [--names MAP] [--rules NAME] [--deductions FILE]\n"
               "                           [--settings FILE] [--stage NAME]... [--group G]\n"
               "       scorivel-cli stages FILE\n"
               "       scorivel-cli rules\n"
               "       scorivel-cli explain FILE [--rules NAME] [--from A --to B] [--settings FILE]\n"
               "       scorivel-cli history FILE\n"
               "       scorivel-cli fixtures OUT.vrp --teams \"A, B, ...\" | --teams-file FILE [--title T]\n"
               "                           [--single] [--scheme miroir|decale|libre] [--shared A=B]\n"
               "                           [--fix N:A-B] [--away A:N] [--start DD-MM-YYYY] [--every DAYS]\n"
               "                           [--skip DD-MM-YYYY] [--seed S]\n"
               "       scorivel-cli publish FILE DIR [--title T] [--base-url URL] [--date DD-MM-YYYY]\n"
               "                            [--bulletin-only]\n"
               "Every command takes --lang fr|en (otherwise LANGUAGE, LC_MESSAGES, LANG choose).\n",
               stderr);
}

// Takes "--lang CODE" or "--lang=CODE" out of the arguments, wherever it stands, and sets the
// language of every text; without it the environment chooses. False on a bad code.
bool takeLanguage(std::vector<std::string>& words)
{
    std::string code = scorivel::languageFromEnvironment();
    for (std::size_t i = 0; i < words.size();) {
        if (words[i] == "--lang" && i + 1 < words.size()) {
            code = words[i + 1];
            words.erase(words.begin() + static_cast<std::ptrdiff_t>(i),
                        words.begin() + static_cast<std::ptrdiff_t>(i) + 2);
        } else if (words[i].starts_with("--lang=")) {
            code = words[i].substr(7);
            words.erase(words.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (words[i] == "--lang") {
            code.clear();
            words.erase(words.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    if (scorivel::setLanguage(code))
        return true;
    std::string known;
    for (const std::string& language : scorivel::availableLanguages())
        known += (known.empty() ? "" : ", ") + language;
    std::fprintf(stderr, "scorivel-cli: unknown language '%s' (%s)\n", code.c_str(), known.c_str());
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> words(argv + 1, argv + argc);
    if (!takeLanguage(words))
        return 2;
    if (words.empty()) {
        printUsage();
        return 2;
    }
    const std::string command = words.front();
    const std::vector<std::string> args(words.begin() + 1, words.end());
    if (command == "convert")
        return scorivel::cli::runConvert(args);
    if (command == "export")
        return scorivel::cli::runExport(args);
    if (command == "import")
        return scorivel::cli::runImport(args);
    if (command == "stages")
        return scorivel::cli::runStages(args);
    if (command == "trace")
        return scorivel::cli::runTrace(args);
    if (command == "check")
        return scorivel::cli::runCheck(args);
    if (command == "rules")
        return scorivel::cli::runRules(args);
    if (command == "explain")
        return scorivel::cli::runExplain(args);
    if (command == "history")
        return scorivel::cli::runHistory(args);
    if (command == "fixtures")
        return scorivel::cli::runFixtures(args);
    if (command == "publish")
        return scorivel::cli::runPublish(args);
    if (command == "--version") {
        std::fputs("scorivel-cli " SCORIVEL_VERSION "\n", stdout);
        return 0;
    }
    if (command == "--help" || command == "-h" || command == "help") {
        printUsage();
        return 0;
    }
    scorivel::cli::printLine("scorivel-cli: unknown command '" + command + "'");
    printUsage();
    return 2;
}
