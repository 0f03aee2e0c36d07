// tellarby-table --schedule: the payment schedule of one loan in a terminal,
// from the same core as the schedule window.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "TableCommand.h"
#include "calc/PaymentSchedule.h"

namespace tellarby {

struct ScheduleOptions {
    ScheduleTerms terms;        // payment 0 until taken from the table when not given
    bool paymentGiven = false;  // --payment; otherwise the Payments table's centre cell
    // --payoff-years: the term in which the loan is to be paid off; the
    // extra payment is found for it (terms.extra stays 0 until then).
    std::optional<int> payoffYears;
    std::string planFile;  // --plan: the terms come from this plan file
    bool byYear = false;
    TableFormat format = TableFormat::Text;
    std::string pdfFile;     // empty: no PDF
    std::string paper;       // --paper: a4, letter, legal, a5 or a6; empty: the system's paper
    bool landscape = false;  // --landscape
    bool help = false;
};

// Raises UsageError naming the option and what it accepts. Figures take
// '.' or `regionalSeparator` as their decimal separator.
ScheduleOptions parseScheduleArguments(const std::vector<std::string>& args,
                                       const std::string& regionalSeparator = ".");

// The terms of the plan file `path`; raises UsageError for --plan with the
// reason when it cannot be read or is no plan this program takes.
ScheduleTerms planArgument(const std::string& path);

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
