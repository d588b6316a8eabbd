#pragma once

#include "model/championship.h"

#include <string>
#include <vector>

namespace scorivel {

// What the publication of a season is asked for. Texts are UTF-8, as typed on the command line
// or in the window.
struct PublicationOptions {
    std::string title;   // the site's name; the championship's title when empty
    std::string baseUrl; // where the site will be served, for the feed's links; may be empty
    std::string asOf;    // DD-MM-YYYY; the date of the last matchday played when empty
    bool bulletinOnly = false;
};

// One file of the publication, by its name inside the folder (a plain name, no folder).
struct PublishedFile {
    std::string name;
    std::string bytes;
};

// Every file of the publication of the season: the site's pages and stylesheet, the feed and
// the bulletin, in a fixed order. The same season and options always give the same bytes.
std::vector<PublishedFile> buildPublication(const Championship& season, const PublicationOptions& options);

// The name of a team's page: its name in plain lower-case letters and digits.
std::string teamPageName(std::string_view teamWindows1252);

} // namespace scorivel
