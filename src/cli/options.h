#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace scorivel::cli {

// One option of a command: a flag, or an option with a value ("--team NAME" or
// "--team=NAME"), which the command reads once (the last one given) or each time.
struct OptionSpec {
    enum Kind { Flag, Value };
    std::string_view name; // "--team", "-o"
    Kind kind = Value;
};

// The words of a command line split into its positional arguments and its options.
class ParsedArguments {
public:
    std::vector<std::string> positional;

    bool has(std::string_view name) const { return values_.contains(std::string(name)); }
    // The value given; the last one of an option given more than once.
    std::optional<std::string> value(std::string_view name) const;
    // Every value, in the order given.
    std::vector<std::string> values(std::string_view name) const;

    void add(std::string_view name, std::string value)
    {
        values_[std::string(name)].push_back(std::move(value));
    }

private:
    std::map<std::string, std::vector<std::string>> values_;
};

// What went wrong, with the message every command gives for it.
struct ArgumentError {
    std::string message;
    // An unknown option: how many positional arguments came before it, for commands that
    // rather say what they lack.
    bool unknownOption = false;
    std::size_t positionalBefore = 0;
};

// Splits the words by the command's options. A word that starts with "-" and is no
// option of the command is refused ("-" alone is a positional argument: standard input
// or output); a value that is missing, or is the next option ("-o --append"), too. "--"
// ends the options: every word after it is positional.
std::optional<ParsedArguments> parseArguments(std::span<const OptionSpec> options,
                                              const std::vector<std::string>& words, ArgumentError& error);

} // namespace scorivel::cli
