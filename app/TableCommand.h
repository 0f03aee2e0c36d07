// tellarby-table: the spread table in a terminal, from the same core as the
// window. Parsing and rendering are separate from main() so tests and the
// fuzzer can drive them.
#pragma once

#include <exception>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ShownText.h"
#include "calc/CalcMode.h"
#include "calc/RegionalSettings.h"
#include "calc/SpreadTable.h"

namespace tellarby {

enum class TableFormat { Text, Csv, Json };

struct TableOptions {
    CalcMode mode = CalcMode::Payments;
    SpreadFigures figures;  // the defaults unless an option says otherwise
    TableFormat format = TableFormat::Text;
    std::string pdfFile;     // empty: no chart
    std::string paper;       // --paper: a4, letter, legal, a5 or a6; empty: the system's paper
    bool landscape = false;  // --landscape
    bool help = false;
};

struct UsageError : std::exception {
    explicit UsageError(std::string text) : message(std::move(text)) {}
    const char* what() const noexcept override { return message.c_str(); }
    std::string message;
};

// The terminal tool's two commands share one table of options.
enum class Command { Table, Schedule };

// One option as given: its long name ("-h" is "--help") and its value,
// empty for a flag.
struct GivenOption {
    std::string name, value;
};

// The options of `command` in the order given, as --option VALUE or
// --option=VALUE, each at most once, with a value exactly where the option
// takes one (a value may look like an option: "--pdf --schedule" names a
// file). Raises UsageError naming the option.
std::vector<GivenOption> readOptions(const std::vector<std::string>& args, Command command);

// Whether the arguments ask for a schedule rather than a table: --schedule
// given as an option, not as another option's value.
bool isScheduleCommand(const std::vector<std::string>& args);

// Raises UsageError naming the option and what it accepts. Figures take
// '.' or `regionalSeparator` as their decimal separator.
TableOptions parseTableArguments(const std::vector<std::string>& args,
                                 const std::string& regionalSeparator = ".");

// A figure given to `option`, read with '.' or `regionalSeparator`; raises
// UsageError when it is no number or out of range.
double figureArgument(const std::string& option, const std::string& text,
                      const std::string& regionalSeparator);

// "--format": raises UsageError for anything but text, csv or json.
TableFormat formatArgument(const std::string& text);

// "--paper": a4, letter, legal, a5 or a6 in any case, given in lower case;
// raises UsageError for another name.
std::string paperArgument(const std::string& text);

// Whether the option `name` is among those given.
bool hasOption(const std::vector<GivenOption>& given, std::string_view name);

// Raises UsageError when --paper or --landscape is given without --pdf.
void checkPaperOptions(const std::vector<GivenOption>& given);

// Width on a terminal: UTF-8 continuation bytes take no column.
std::size_t columns(std::string_view text);

std::string usageText();
std::string modeName(CalcMode mode);
std::string renderTable(const GridTexts& grid, CalcMode mode, TableFormat format);

// The terminal tool's exit codes.
enum TableExitCode : int {
    kExitTable = 0,         // the table (or --help) was written
    kExitArithmetic = 1,    // no valid table for these figures
    kExitUsage = 2,         // bad options
    kExitOutputFailed = 3,  // the table or the chart could not be written
};

// "(rates mode: loan 5000.00, years 30, payment 786.70; …)": the figures an
// arithmetic failure came from, as their fields show them.
std::string failureFigures(CalcMode mode, const SpreadFigures& figures);

// The end of a successful run: kExitTable once `out` has taken every byte,
// `text` included, which is written here; otherwise kExitOutputFailed with
// the reason on `err`.
int finishOutput(std::ostream& out, std::ostream& err, std::string_view text);

// The PDF writers: each writes its PDF to options.pdfFile and returns an
// error text, empty on success.
struct PaymentSchedule;
struct ScheduleOptions;
using ChartWriter = std::string (*)(const GridTexts&, const TableOptions&, const RegionalSettings&);
using SchedulePdfWriter = std::string (*)(const PaymentSchedule&, const ScheduleOptions&,
                                          const RegionalSettings&);

// The tool: the spread table, or with --schedule among the options the
// payment schedule of one loan (ScheduleCommand.h). A missing writer makes
// --pdf a usage error.
int runTableCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                    const RegionalSettings& settings, ChartWriter writeChart = nullptr,
                    SchedulePdfWriter writeSchedule = nullptr);

}  // namespace tellarby
