#include "cli/cli.h"
#include "cli/options.h"
#include "cli/season_loader.h"
#include "engine/fixture_list.h"
#include "engine/fixture_season.h"
#include "model/file_io.h"
#include "model/text.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>

namespace scorivel::cli {

namespace {

constexpr std::size_t maxTeamsFileSize = std::size_t{1} << 20;

// A refusal: the option it concerns and the French reason, Windows-1252.
struct Refusal {
    std::string option;
    std::string reason;
};

int refuse(const Refusal& r)
{
    printMessage(w1252("scorivel-cli fixtures: ") + r.option + w1252(" : ") + r.reason +
                 w1252(" ; rien n'est écrit"));
    return 2;
}

std::string trimmedWord(std::string_view text)
{
    return std::string(trimmed(text, " \t\r\n"));
}

std::string folded(std::string_view name)
{
    std::string f(name);
    std::transform(f.begin(), f.end(), f.begin(),
                   [](char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; });
    return f;
}

std::optional<int> number(std::string_view text, int lowest, int highest)
{
    const std::string t = trimmedWord(text);
    if (t.empty() || t.size() > 9 || t.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const int v = std::stoi(t);
    if (v < lowest || v > highest)
        return std::nullopt;
    return v;
}

struct FixturesOptions {
    std::string output;
    std::optional<std::string> teamsText; // --teams, UTF-8
    std::optional<std::string> teamsFile;
    std::string title; // UTF-8
    bool single = false;
    std::string scheme = "miroir";
    std::vector<std::string> shared;
    std::vector<std::string> fixed;
    std::vector<std::string> away;
    std::optional<std::string> start;
    std::optional<std::string> every;
    std::vector<std::string> skip;
    std::optional<std::string> seed;
};

constexpr OptionSpec fixturesOptionSpecs[] = {
    {"--teams"}, {"--teams-file"}, {"--title"}, {"--scheme"}, {"--shared"}, {"--fix"},
    {"--away"},  {"--start"},      {"--every"}, {"--skip"},   {"--seed"},   {"--single", OptionSpec::Flag},
};

std::optional<FixturesOptions> parseFixturesOptions(const std::vector<std::string>& args, std::string& error)
{
    ArgumentError refused;
    const auto parsed = parseArguments(fixturesOptionSpecs, args, refused);
    if (!parsed) {
        error = refused.message;
        return std::nullopt;
    }
    FixturesOptions o;
    o.teamsText = parsed->value("--teams");
    o.teamsFile = parsed->value("--teams-file");
    o.title = parsed->value("--title").value_or(o.title);
    o.single = parsed->has("--single");
    o.scheme = parsed->value("--scheme").value_or(o.scheme);
    o.shared = parsed->values("--shared");
    o.fixed = parsed->values("--fix");
    o.away = parsed->values("--away");
    o.start = parsed->value("--start");
    o.every = parsed->value("--every");
    o.skip = parsed->values("--skip");
    o.seed = parsed->value("--seed");
    const std::vector<std::string>& positional = parsed->positional;
    if (positional.size() != 1 || positional[0].empty()) {
        error = "needs OUT.vrp";
        return std::nullopt;
    }
    if (o.teamsText.has_value() == o.teamsFile.has_value()) {
        error = "needs --teams or --teams-file";
        return std::nullopt;
    }
    o.output = positional[0];
    return o;
}

// What the options ask for, checked and in the builder's terms.
struct FixturesPlan {
    std::vector<std::string> names; // Windows-1252
    std::string title;              // Windows-1252
    FixtureRequest request;
    FixtureDates dates;
};

std::optional<Refusal> readTeams(const FixturesOptions& o, FixturesPlan& plan)
{
    std::vector<std::string> words;
    const std::string option = o.teamsText ? "--teams" : "--teams-file";
    if (o.teamsText) {
        std::size_t from = 0;
        while (from <= o.teamsText->size()) {
            const std::size_t comma = std::min(o.teamsText->find(',', from), o.teamsText->size());
            words.push_back(o.teamsText->substr(from, comma - from));
            from = comma + 1;
        }
    } else {
        const FileContents file = readCommandInput(readablePath(*o.teamsFile), maxTeamsFileSize);
        if (file.error != FileReadError::None)
            return Refusal{option, readFailureText(file.error, *o.teamsFile)};
        std::size_t from = 0;
        while (from < file.bytes.size()) {
            const std::size_t end = std::min(file.bytes.find('\n', from), file.bytes.size());
            words.push_back(file.bytes.substr(from, end - from));
            from = end + 1;
        }
    }
    for (const std::string& word : words) {
        const std::string name = w1252(trimmedWord(word));
        if (name.empty())
            continue;
        if (name.size() > TeamName::capacity)
            return Refusal{option, w1252("nom trop long (15 caractères au plus) : ") + name};
        for (const std::string& known : plan.names)
            if (folded(known) == folded(name))
                return Refusal{option, w1252("équipe nommée deux fois : ") + name};
        plan.names.push_back(name);
    }
    if (plan.names.size() < 2 || plan.names.size() > static_cast<std::size_t>(maxTeams))
        return Refusal{option,
                       w1252("il faut de 2 à 22 équipes (") + std::to_string(plan.names.size()) + ")"};
    return std::nullopt;
}

std::optional<int> teamNamed(const FixturesPlan& plan, std::string_view utf8)
{
    const std::string name = folded(w1252(trimmedWord(utf8)));
    for (std::size_t t = 0; t < plan.names.size(); ++t)
        if (folded(plan.names[t]) == name)
            return static_cast<int>(t);
    return std::nullopt;
}

std::string unknownTeam(std::string_view utf8)
{
    return w1252("équipe inconnue : ") + w1252(trimmedWord(utf8));
}

std::optional<Refusal> readConstraints(const FixturesOptions& o, FixturesPlan& plan)
{
    FixtureRequest& r = plan.request;
    r.teamCount = static_cast<int>(plan.names.size());
    r.teamNames = plan.names;
    r.doubleRound = !o.single;
    if (o.scheme == "miroir")
        r.scheme = ReturnScheme::Miroir;
    else if (o.scheme == "decale")
        r.scheme = ReturnScheme::Decale;
    else if (o.scheme == "libre")
        r.scheme = ReturnScheme::Libre;
    else
        return Refusal{"--scheme", w1252("schéma inconnu (miroir, decale ou libre) : ") + w1252(o.scheme)};
    const int days = fixtureMatchdayCount(r.teamCount, r.doubleRound);
    for (const std::string& text : o.shared) {
        const std::size_t eq = text.find('=');
        if (eq == std::string::npos)
            return Refusal{"--shared", w1252("attendu « A=B » : ") + w1252(text)};
        const auto a = teamNamed(plan, std::string_view(text).substr(0, eq));
        const auto b = teamNamed(plan, std::string_view(text).substr(eq + 1));
        if (!a || !b)
            return Refusal{"--shared", unknownTeam(!a ? text.substr(0, eq) : text.substr(eq + 1))};
        r.sharedGrounds.push_back({*a, *b});
    }
    for (const std::string& text : o.fixed) {
        const std::size_t colon = text.find(':');
        const auto day = colon == std::string::npos ? std::nullopt : number(text.substr(0, colon), 1, days);
        if (!day)
            return Refusal{"--fix", w1252("attendu « N:A-B », N de 1 à ") + std::to_string(days) + " : " +
                                        w1252(text)};
        // The hyphen may also stand inside a name: take the one that leaves two teams.
        const std::string match = text.substr(colon + 1);
        std::optional<FixedPairing> found;
        for (std::size_t dash = match.find('-'); dash != std::string::npos && !found;
             dash = match.find('-', dash + 1)) {
            const auto home = teamNamed(plan, std::string_view(match).substr(0, dash));
            const auto away = teamNamed(plan, std::string_view(match).substr(dash + 1));
            if (home && away)
                found = FixedPairing{*day, *home, *away};
        }
        if (!found)
            return Refusal{"--fix", w1252("attendu deux équipes « A-B » : ") + w1252(match)};
        r.fixedPairings.push_back(*found);
    }
    for (const std::string& text : o.away) {
        const std::size_t colon = text.rfind(':');
        const auto day = colon == std::string::npos ? std::nullopt : number(text.substr(colon + 1), 1, days);
        if (!day)
            return Refusal{"--away",
                           w1252("attendu « A:N », N de 1 à ") + std::to_string(days) + " : " + w1252(text)};
        const auto team = teamNamed(plan, std::string_view(text).substr(0, colon));
        if (!team)
            return Refusal{"--away", unknownTeam(text.substr(0, colon))};
        r.awayWishes.push_back({*team, *day});
    }
    if (o.seed) {
        const std::string t = trimmedWord(*o.seed);
        if (t.empty() || t.size() > 19 || t.find_first_not_of("0123456789") != std::string::npos)
            return Refusal{"--seed", w1252("nombre attendu : ") + w1252(*o.seed)};
        r.seed = std::stoull(t);
    }
    return std::nullopt;
}

std::optional<Refusal> readDates(const FixturesOptions& o, FixturesPlan& plan)
{
    if (o.start) {
        plan.dates.start = parseFixtureDate(trimmedWord(*o.start));
        if (!plan.dates.start)
            return Refusal{"--start", w1252("date JJ-MM-AAAA qui existe attendue : ") + w1252(*o.start)};
    }
    if (o.every) {
        const auto every = number(*o.every, 1, 366);
        if (!every)
            return Refusal{"--every", w1252("nombre de jours de 1 à 366 attendu : ") + w1252(*o.every)};
        plan.dates.every = *every;
    }
    for (const std::string& text : o.skip) {
        const auto day = parseFixtureDate(trimmedWord(text));
        if (!day)
            return Refusal{"--skip", w1252("date JJ-MM-AAAA qui existe attendue : ") + w1252(text)};
        plan.dates.skipped.push_back(*day);
    }
    if (!o.start && (o.every || !o.skip.empty()))
        return Refusal{o.every ? "--every" : "--skip", w1252("demande une date de début (--start)")};
    return std::nullopt;
}

std::string optionOf(FixtureInput input, const FixturesOptions& o)
{
    switch (input) {
    case FixtureInput::Teams:
        return o.teamsText ? "--teams" : "--teams-file";
    case FixtureInput::Scheme:
        return "--scheme";
    case FixtureInput::Shared:
        return "--shared";
    case FixtureInput::Fix:
        return "--fix";
    case FixtureInput::Away:
        return "--away";
    }
    return "--teams";
}

} // namespace

int runFixtures(const std::vector<std::string>& args)
{
    std::string error;
    const auto options = parseFixturesOptions(args, error);
    if (!options)
        return reportUsageError("fixtures", error);
    FixturesPlan plan;
    plan.title = w1252(options->title);
    if (plan.title.size() > TitleText::capacity)
        return refuse({"--title", w1252("titre trop long (80 caractères au plus)")});
    for (auto step : {readTeams, readConstraints, readDates})
        if (const auto refused = step(*options, plan))
            return refuse(*refused);
    const FixtureBuild build = buildFixtureList(plan.request);
    if (!build.ok)
        return refuse({optionOf(build.input, *options), build.error});
    const FixtureDateTexts dates =
        fixtureDateTexts(plan.dates, static_cast<int>(build.list.matchdays.size()));
    if (!dates.error.empty())
        return refuse({"--start", dates.error});

    // The championship is large: keep it off the stack.
    auto c = std::make_unique<Championship>();
    resetChampionship(*c, ChampionshipSettings{});
    c->textColour = consoleTextColour;
    storeFixtureList(*c, plan.names, plan.title, build.list, dates.texts);
    const std::string failure = writeChampionshipOutput(*c, options->output);
    if (!failure.empty()) {
        printMessage(failure);
        return 1;
    }
    return 0;
}

} // namespace scorivel::cli
