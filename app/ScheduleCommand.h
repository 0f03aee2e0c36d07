// tellarby-table --schedule: the payment schedule of one loan in a terminal,
// from the same core as the schedule window.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "TableCommand.h"
#include "calc/PaymentSchedule.h"

namespace tellarby {

struct ScheduleOptions {
    ScheduleTerms terms;        // payment 0 until taken from the table when not given
    bool paymentGiven = false;  // --payment; otherwise the Payments table's centre cell
    bool byYear = false;
    TableFormat format = TableFormat::Text;
    std::string pdfFile;     // empty: no PDF
    std::string paper;       // --paper: a4, letter, legal, a5 or a6; empty: the system's paper
    bool landscape = false;  // --landscape
    bool help = false;
};

// Whether the arguments ask for a schedule rather than a table.
bool isScheduleCommand(const std::vector<std::string>& args);

// Raises UsageError naming the option and what it accepts. Figures take
// '.' or `regionalSeparator` as their decimal separator.
ScheduleOptions parseScheduleArguments(const std::vector<std::string>& args,
                                       const std::string& regionalSeparator = ".");

std::string scheduleUsageText();
// Text in the regional money format; CSV and JSON with plain figures.
std::string renderSchedule(const PaymentSchedule& schedule, bool byYear, TableFormat format,
                           const RegionalSettings& settings);

// A SchedulePdfWriter (TableCommand.h) writes the schedule as PDF to
// options.pdfFile and returns an error text, empty on success.

// Exit codes as the table's (TableCommand.h): kExitTable with a schedule,
// kExitArithmetic when there is none for these figures (the reason on `err`,
// nothing on `out`), kExitUsage for bad usage, kExitOutputFailed when the
// schedule or its PDF could not be written. Standard output is flushed and
// checked before a success is returned.
int runScheduleCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                       const RegionalSettings& settings, SchedulePdfWriter writePdf = nullptr);

}  // namespace tellarby
