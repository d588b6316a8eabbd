#include "engine/season_import.h"

#include "engine/standings.h"

namespace scorivel {

namespace {

// A new season shows no view yet: the overall standings are all there is to compute.
void computeOverall(Championship& c)
{
    computeOverallStandings(c);
    c.matchdaysPlayed = countMatchdaysPlayed(c);
    c.recomputeNeeded = false;
}

// A group of a tournament whose regulations have a preset ranks by them.
std::optional<RulesPreset> tournamentPreset(const std::string& title)
{
    std::string lower(title);
    for (char& ch : lower)
        if (ch >= 'A' && ch <= 'Z')
            ch = static_cast<char>(ch - 'A' + 'a');
    if (lower.find("world cup") != std::string::npos || lower.find("coupe du monde") != std::string::npos)
        return RulesPreset::WorldCup;
    if (lower.find("euro") != std::string::npos && lower.find("europa") == std::string::npos)
        return RulesPreset::Euro;
    return std::nullopt;
}

} // namespace

SeasonTextResult readSeasonText(std::string_view text, Championship& c, std::optional<RulesPreset> rules)
{
    SeasonTextResult result = parseSeasonText(text, c);
    if (result.ok) {
        if (rules)
            applyRulesPreset(c.rules, *rules);
        computeOverall(c);
    }
    return result;
}

SeasonImportResult importSeasonFile(std::string_view bytes, const SeasonFileOptions& options, Championship& c)
{
    const SeasonFileFormat format =
        options.format == SeasonFileFormat::Auto ? detectSeasonFileFormat(bytes) : options.format;
    SeasonImportResult result;
    if (format == SeasonFileFormat::Season) {
        SeasonTextResult text = readSeasonText(bytes, c, options.rules);
        result.ok = text.ok;
        result.where = text.errorLine > 0 ? "ligne " + std::to_string(text.errorLine) : std::string{};
        result.error = std::move(text.error);
        result.warnings = std::move(text.warnings);
        return result;
    }
    ImportedSeasonResult foreign = readForeignSeason(bytes, format);
    if (!foreign.ok) {
        result.where = foreign.where;
        result.error = foreign.error;
        return result;
    }
    SeasonPartsResult parts = selectSeasonParts(foreign.season, options.parts);
    if (!parts.ok) {
        result.where = parts.where;
        result.error = parts.error;
        result.notes = std::move(parts.notes);
        return result;
    }
    result = buildImportedSeason(foreign.season, options.names, options.fallbackTitle, c);
    result.notes = std::move(parts.notes);
    if (result.ok) {
        const std::optional<RulesPreset> rules = options.rules ? options.rules
                                                 : !options.parts.group.empty()
                                                     ? tournamentPreset(foreign.season.title)
                                                     : std::nullopt;
        if (rules)
            applyRulesPreset(c.rules, *rules);
        computeOverall(c);
    }
    return result;
}

SeasonTextResult addDeductionLines(std::string_view text, Championship& c)
{
    SeasonTextResult result = readDeductionLines(text, c);
    if (result.ok)
        computeOverall(c);
    return result;
}

} // namespace scorivel
