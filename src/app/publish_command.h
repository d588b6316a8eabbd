#pragma once

#include "app/platform.h"
#include "model/championship.h"
#include "views/season_publication.h"

#include <functional>
#include <string>

namespace scorivel {

// The file that marks a folder as holding a publication, with the names it wrote.
inline constexpr std::string_view publicationMarker = ".scorivel-publication";

struct PublishSummary {
    int written = 0;
    int unchanged = 0;
    int removed = 0;
    std::string error; // Windows-1252, French; empty on success
};

// Called after each file with how many are done out of how many.
using PublishProgress = std::function<void(int done, int total)>;

// Writes the publication of the season into folder: created when missing, used when empty
// or when it holds an earlier publication (its marker), refused otherwise. Only files whose
// bytes change are written, each by a safe replace; the files of the earlier publication that
// this one no longer has are removed; nothing outside the folder is touched.
PublishSummary publishSeason(const Championship& c, const std::string& folder,
                             const PublicationOptions& options, const PublishProgress& progress = {});

// The Publier… command: the folder the user chooses (the championship file's by default),
// the progress while the files are written, then what was written, or why not, in a box.
void publishFromWindow(const Championship& c, Platform& platform);

// "12 fichiers écrits, 30 inchangés dans « site »", Windows-1252.
std::string publishSummaryText(const PublishSummary& summary, const std::string& folder);

} // namespace scorivel
