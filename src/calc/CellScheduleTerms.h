// The schedule terms behind a cell of the spread table.
#pragma once

#include "calc/CalcMode.h"
#include "calc/RegionalSettings.h"
#include "calc/ScheduleComputation.h"

namespace tellarby {

class SpreadInputs;

// The figures behind body cell (column, row) of the spread table of `mode`
// for `inputs`: its row and column spread values and the cell's formula
// result, loan and payment to the cent and the rate to 3 decimals, through
// the same rounding as the table. Takes a term of 0 or fewer years as 30, as
// the table does, without touching `inputs`' term. Raises what the table
// raises for these figures (EConvertError, EMathError) and ScheduleError
// TooLarge; std::out_of_range for a cell outside the body.
ScheduleTerms cellScheduleTerms(CalcMode mode, SpreadInputs& inputs, int column, int row,
                                const RegionalSettings& settings);

}  // namespace tellarby
