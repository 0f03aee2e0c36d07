// The texts a reset grid shows before any table is computed: a corner
// label naming the mode, and fixed headings in United States style.
#pragma once

#include <array>
#include <string_view>

#include "calc/CalcMode.h"
#include "calc/SpreadTable.h"

namespace tellarby {

struct GridPlaceholders {
    std::string_view corner;                  // cell (0, 0)
    std::array<std::string_view, 11> rows;    // cells (0, 1) … (0, 11)
    std::array<std::string_view, 7> columns;  // cells (1, 0) … (7, 0)
};

const GridPlaceholders& placeholdersFor(CalcMode mode);

// Empties all 96 cells, then writes the corner, the row labels and the
// column labels, in that order.
void writePlaceholders(CalcMode mode, CellSink& sink);

}  // namespace tellarby
