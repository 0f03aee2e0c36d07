// The texts a schedule shows, the same in the window, the report and the
// terminal.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "calc/MoneyFormat.h"
#include "calc/ScheduleComputation.h"

namespace tellarby {

// The texts of a schedule's rows, in the order month (or year), payment (or
// paid), interest, principal, balance.
using ScheduleRowTexts = std::array<std::string, 5>;
std::vector<ScheduleRowTexts> monthTexts(const PaymentSchedule& schedule, const MoneyFormat& money);
std::vector<ScheduleRowTexts> yearTexts(const PaymentSchedule& schedule, const MoneyFormat& money);

}  // namespace tellarby
