#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace scorivel::cli {

// Each command gets its arguments after the command name and returns the exit code:
// 0 success, 1 a file could not be read or written, 2 a usage error.
int runConvert(const std::vector<std::string>& args);
int runExport(const std::vector<std::string>& args);
int runImport(const std::vector<std::string>& args);
int runStages(const std::vector<std::string>& args);
int runTrace(const std::vector<std::string>& args);
// 0 when the season has no problem, 3 when it has one.
int runCheck(const std::vector<std::string>& args);
int runRules(const std::vector<std::string>& args);
int runExplain(const std::vector<std::string>& args);
// export FILE chances with the same options.
int runChances(const std::vector<std::string>& args);
int runHistory(const std::vector<std::string>& args);
// Builds a season's calendar and writes it as a championship of unplayed matches.
int runFixtures(const std::vector<std::string>& args);
int runPublish(const std::vector<std::string>& args);

// A command of the tool: its name, what runs it and its usage lines.
struct CliCommand {
    std::string_view name;
    int (*run)(const std::vector<std::string>& args);
    std::string_view usage;
};

// A message of the program (Windows-1252) as one UTF-8 line on standard error.
void printMessage(std::string_view text);
// A UTF-8 line on standard error, its control characters written visibly ("^[").
void printLine(std::string_view utf8);

} // namespace scorivel::cli
