// The part of tellarby-table that needs Qt (the PDF writers) lives in a
// module of its own, loaded only when a PDF is asked for, so that printing
// a table or a schedule to the terminal never pays for loading Qt.
#pragma once

#include "TableCommand.h"

namespace tellarby {

// What the module hands back: its two writers.
struct PdfWriters {
    ChartWriter chart;
    SchedulePdfWriter schedule;
};

// The module's one exported function.
inline constexpr const char* kPdfWritersSymbol = "tellarbyPdfWriters";
using PdfWritersEntry = const PdfWriters* (*)();

// Writers with the signatures of the module's that load it on first use;
// if it cannot be loaded they return an error text saying so.
std::string writeChartFileLazily(const GridTexts& grid, const TableOptions& options,
                                 const RegionalSettings& settings);
std::string writeSchedulePdfLazily(const PaymentSchedule& schedule, const ScheduleOptions& options,
                                   const RegionalSettings& settings);

}  // namespace tellarby
