#pragma once

#include "model/championship.h"

#include <string>
#include <vector>

namespace scorivel {

// What assistive technology reads of the view the window paints: a table with its
// heading as name, column titles, cell texts and the selected row. Charts are a picture
// described in words whose data is the same kind of table. Texts are UTF-8, and what the
// window says by colour alone (the favourite team, hypothetical results) is said in words.
struct AccessibleView {
    std::string name;        // the heading, "(pronostics)" included
    std::string description; // what kind of view it is, and for a chart how to read it
    bool picture = false;    // a chart
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> cells; // rows of cells, as many as columns
    int teamColumn = -1;                         // the column naming each row's team, if any
    int selectedRow = -1;                        // from 0; -1 for none

    int rowCount() const { return static_cast<int>(cells.size()); }
    int columnCount() const { return static_cast<int>(columns.size()); }
    // A row read out whole: its team first, then each column's title and value, "Man City,
    // points 89, joués 38, …".
    std::string rowText(int row) const;
    bool operator==(const AccessibleView&) const = default;
};

// The mark a favourite team's name carries in the accessible texts.
inline constexpr const char* favouriteMark = " (favori)";

// The accessible view of the current view of c, computed and prepared as the window
// paints it; the empty window's says where to begin.
AccessibleView accessibleView(Championship& c);

} // namespace scorivel
