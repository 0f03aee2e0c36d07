#pragma once

namespace tellarby {

// Which figure the table's body holds. The numbers are the item indexes
// of the "Calculate:" radio group.
enum class CalcMode { Payments = 0, Loans = 1, Rates = 2 };

}  // namespace tellarby
