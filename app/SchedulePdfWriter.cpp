/*
 * Hands writePdfFile the PDF file name, paper and orientation, with a callback that draws the
 * schedule's report onto the device it opens, and returns its result.
 */
#include "SchedulePdfWriter.h"

#include "PdfSession.h"
#include "print/ScheduleReport.h"

namespace tellarby {

std::string writeSchedulePdfFile(const PaymentSchedule& schedule, const ScheduleOptions& options,
                                 const RegionalSettings& settings) {
    return writePdfFile(
        options.pdfFile, {options.paper, options.landscape},
        [&](QIODevice* device) { writeSchedulePdf(schedule, settings, options.byYear, device); });
}

}  // namespace tellarby
