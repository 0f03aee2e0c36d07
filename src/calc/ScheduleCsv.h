// A schedule's rows as comma-separated values.
#pragma once

#include <string>

#include "calc/ScheduleComputation.h"

namespace tellarby {

// A header line of the columns' keys ("month,payment,interest,principal,
// balance", led by "date" with a first payment; by year "year,paid,interest,
// principal,balance"), then the rows with plain figures; CRLF line ends.
std::string scheduleCsv(const PaymentSchedule& schedule, bool byYear);

}  // namespace tellarby
