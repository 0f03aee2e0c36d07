// tellarby-table --schedule --pdf: the schedule's report as PDF.
#pragma once

#include <string>

#include "ScheduleCommand.h"

namespace tellarby {

// Writes the schedule's report to options.pdfFile through
// writeFileAtomically: an existing file is replaced only by a complete one.
// Returns an error text, empty on success.
std::string writeSchedulePdfFile(const PaymentSchedule& schedule, const ScheduleOptions& options,
                                 const RegionalSettings& settings);

}  // namespace tellarby
