// tellarby-table: the spread table in a terminal, from the same core as the
// window. Parsing and rendering are separate from main() so tests and the
// fuzzer can drive them.
#pragma once

#include <exception>
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

#include "calc/CalcMode.h"
#include "calc/RegionalSettings.h"
#include "calc/SpreadTable.h"

namespace tellarby {

enum class TableFormat { Text, Csv, Json };

struct TableOptions {
    CalcMode mode = CalcMode::Payments;
    SpreadFigures figures;  // the defaults unless an option says otherwise
    TableFormat format = TableFormat::Text;
    std::string pdfFile;  // empty: no chart
    bool help = false;
};

struct UsageError : std::exception {
    explicit UsageError(std::string text) : message(std::move(text)) {}
    const char* what() const noexcept override { return message.c_str(); }
    std::string message;
};

// Raises UsageError naming the option and what it accepts.
TableOptions parseTableArguments(const std::vector<std::string>& args);

std::string usageText();
std::string modeName(CalcMode mode);
std::string renderTable(const GridTexts& grid, CalcMode mode, TableFormat format);

// Exit codes: 0 a table, 1 an arithmetic failure, 2 bad usage.
// A chart is written by `writeChart` when the options ask for one; it
// returns an error text, empty on success.
using ChartWriter = std::string (*)(const GridTexts&, const TableOptions&, const RegionalSettings&);
int runTableCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                    const RegionalSettings& settings, ChartWriter writeChart = nullptr);

}  // namespace tellarby
