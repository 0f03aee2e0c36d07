// A schedule's rows as comma-separated values.
#pragma once

#include <string>

#include "calc/ScheduleComputation.h"

namespace tellarby {

// The rows as CSV: a header line ("month,payment,interest,principal,balance"
// or "year,paid,interest,principal,balance"), then plain figures; CRLF line ends.
std::string scheduleCsv(const PaymentSchedule& schedule, bool byYear);

}  // namespace tellarby
