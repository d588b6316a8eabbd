#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace scorivel::test {

// One row of a table file kept beside a real season: its position, the team's name (which
// may hold spaces) and the figures after it.
struct OfficialRow {
    int position = 0;
    std::string name; // UTF-8, as the data file spells it
    std::vector<int> figures;
};

// A table file: "#" lines are comments; each other line is a position, a name and
// figureCount figures, separated by blanks.
inline std::vector<OfficialRow> readOfficialTable(const std::string& path, int figureCount)
{
    std::ifstream file(path, std::ios::binary);
    std::vector<OfficialRow> rows;
    const auto count = static_cast<std::size_t>(figureCount);
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        std::vector<std::string> words;
        for (std::string word; fields >> word;)
            words.push_back(word);
        if (words.size() < count + 2)
            continue;
        OfficialRow row;
        row.position = std::stoi(words.front());
        for (std::size_t i = 1; i + count < words.size(); ++i)
            row.name += (i > 1 ? " " : "") + words[i];
        for (std::size_t k = words.size() - count; k < words.size(); ++k)
            row.figures.push_back(std::stoi(words[k]));
        rows.push_back(row);
    }
    return rows;
}

} // namespace scorivel::test
