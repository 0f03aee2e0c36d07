// tellarby-table's --pdf: the payment chart of the computed table as PDF.
#pragma once

#include <string>

#include "TableCommand.h"

namespace tellarby {

// Returns an error text, empty on success.
std::string writeChartFile(const GridTexts& grid, const TableOptions& options,
                           const RegionalSettings& settings);

}  // namespace tellarby
