// tellarby-table --schedule --pdf: the schedule's report as PDF.
#pragma once

#include <string>

#include "ScheduleCommand.h"

namespace tellarby {

// Writes to a temporary file beside options.pdfFile and renames it into
// place, so the file is either complete or untouched. Returns an error
// text, empty on success.
std::string writeSchedulePdfFile(const PaymentSchedule& schedule, const ScheduleOptions& options,
                                 const RegionalSettings& settings);

}  // namespace tellarby
