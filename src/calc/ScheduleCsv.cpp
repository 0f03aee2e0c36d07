/*
 * Writes a schedule as CSV: a header line of the column keys from scheduleColumns, then each row
 * of plainScheduleRows, with every line ended by CRLF.
 */
#include "calc/ScheduleCsv.h"

#include "calc/ScheduleTexts.h"

namespace tellarby {

std::string scheduleCsv(const PaymentSchedule& schedule, bool byYear) {
    std::string out;
    // Appends one line, mapping each cell through `cell` and putting commas only between cells.
    auto line = [&out](const auto& cells, auto cell) {
        bool first = true;
        for (const auto& c : cells) {
            if (!first) out += ',';
            out += cell(c);
            first = false;
        }
        out += "\r\n";
    };
    line(scheduleColumns(schedule, byYear), [](const ScheduleColumn& c) { return c.key; });
    for (const ScheduleRow& row : plainScheduleRows(schedule, byYear))
        line(row, [](const std::string& c) -> const std::string& { return c; });
    return out;
}

}  // namespace tellarby
