#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace scorivel {

// The names a user gives with --names: "Long name = Short" lines, "#" comments.
struct TeamNameMap {
    std::vector<std::pair<std::string, std::string>> entries; // UTF-8 name as in the file -> record name
};

struct TeamNameMapResult {
    bool ok = false;
    TeamNameMap map;
    int errorLine = 0;
    std::string error; // French, UTF-8
};

TeamNameMapResult parseTeamNameMap(std::string_view text);

// UTF-8 to Windows-1252: letters the code page lacks lose their marks (ł, ő, ş, ğ, ı become
// l, o, s, g, i); other characters outside it are dropped. Spaces are collapsed and trimmed.
std::string transliterateToWindows1252(std::string_view utf8);

// The record names (Windows-1252) of the teams of a foreign file, one per original name.
// A name in the map takes its short name. Any other name is transliterated; if it is then
// longer than 15 characters:
//  1. the affix words FC, AFC, CF, SC, AS, SV, SBV, CD, SL, CS, FK, SK, AC and "Football
//     Club" are dropped (letter case ignored);
//  2. if it is still too long it is cut after its last whole word that fits, and a
//     dangling "de", "da", "do", "of", "&", "and"... is dropped with it ("Wolverhampton
//     Wanderers FC" gives "Wolverhampton"); a first word longer than 15 is cut at 15.
//  3. a cut name that is equal to another team's name, or inside it, or holds it (letters a
//     to z compared in capitals), takes the initials of the words it lost ("Manchester
//     United" gives "Manchester U." beside "Manchester City"); if that still clashes or is
//     too long, its end gives way to a number ("Manchester 2").
// The rule depends only on the set of names, not on their order.
std::vector<std::string> fitTeamNames(const std::vector<std::string>& originals, const TeamNameMap& map);

} // namespace scorivel
