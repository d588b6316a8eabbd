#pragma once

#include "model/championship.h"
#include "support/printers.h"

#include <array>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace scorivel::test {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string file(std::string_view name) const { return path_ + "/" + std::string(name); }

private:
    std::string path_;
};

std::string readFileBytes(const std::string& path);
void writeFileBytes(const std::string& path, std::string_view bytes);

// A record after a reset with the default settings.
Championship resetRecord();

// A season described field by field, turned into file bytes of any generation by code
// that shares nothing with the reader or the writer.
struct SeasonFixture {
    struct Team {
        std::string name;
        std::array<int, 7> tallies{}; // points, played, won, drawn, lost, for, against
    };
    struct Match {
        std::string home;
        std::string away;
        int homeGoals = 255;
        int awayGoals = 255;
    };

    std::string title;
    std::string favourite;
    bool hasResults = true;
    int winPoints = 3;
    int drawPoints = 1;
    int lossPoints = 0;
    int pointsCode = 3; // first generation only
    std::vector<Team> teams;
    std::vector<std::vector<Match>> matchdays; // teams.size() / 2 matches each
    std::vector<std::string> dates;
};

// Four teams (one with an accented name), two matchdays, one match not played.
SeasonFixture sampleSeason();

// A text in a zero-padded field of `size` bytes.
std::string field(std::string_view text, std::size_t size);
// A length byte, then the text padded to `capacity` bytes (first generation).
std::string countedField(std::string_view text, std::size_t capacity);

// The file of the season in generation 1, 2 or 3.
std::string seasonBytes(const SeasonFixture& season, int generation);

// One record of an extension block, its checksum made by code that shares nothing with the
// reader or the writer.
std::string extensionRecord(std::string_view tag, int version, std::string_view payload);

// Offsets in a third-generation file.
constexpr std::size_t thirdTeamCountOffset = 85;
constexpr std::size_t thirdTeamsOffset = 107;

} // namespace scorivel::test
