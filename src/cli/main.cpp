#include "cli/cli.h"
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
               "       scorivel-cli history FILE\n",
               stderr);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        printUsage();
        return 2;
    }
    const std::string command = argv[1];
    const std::vector<std::string> args(argv + 2, argv + argc);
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
    if (command == "--version") {
        std::fputs("scorivel-cli " SCORIVEL_VERSION "\n", stdout);
        return 0;
    }
    if (command == "--help" || command == "-h" || command == "help") {
        printUsage();
        return 0;
    }
    std::fprintf(stderr, "scorivel-cli: unknown command '%s'\n", command.c_str());
    printUsage();
    return 2;
}
