#pragma once

#include "interop/imported_season.h"
#include "interop/team_name_shortening.h"
#include "model/championship.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace scorivel {

// The season files an import reads: the program's own season text and three open formats.
enum class SeasonFileFormat { Auto, Season, FootballTxt, Csv, Json };

// "auto", "season", "footballtxt", "csv" or "json".
std::optional<SeasonFileFormat> seasonFileFormatNamed(std::string_view name);

// The format the content shows (never Auto): JSON by its opening brace, a season text by its
// keywords, CSV by its header row, Football.TXT by a title line, round header or date line
// first; anything else is read as a season text, whose errors then say what is wrong.
SeasonFileFormat detectSeasonFileFormat(std::string_view bytes);

// The neutral list of matches of a foreign file (FootballTxt, Csv or Json).
ImportedSeasonResult readForeignSeason(std::string_view bytes, SeasonFileFormat format);

// A team name the import had to change, both in UTF-8.
struct TeamNameChange {
    std::string original;
    std::string name;
};

struct SeasonImportResult {
    bool ok = false;
    std::string where;                 // "ligne 12", "matches[3].score.ft", "" for the whole file
    std::string error;                 // UTF-8
    std::vector<std::string> warnings; // UTF-8
    std::vector<TeamNameChange> renamed;
};

// Builds the season into c, which the caller has reset (its points scheme stays), the way the
// dialogs would: names fitted to the record and listed in the names dialog's order, every match
// through the results entry's grammar and read back to check it gives the same slot. The title
// is the file's or else fallbackTitle. Computes nothing; on error c must not be saved.
SeasonImportResult buildImportedSeason(const ImportedSeason& season, const TeamNameMap& names,
                                       std::string_view fallbackTitle, Championship& c);

} // namespace scorivel
