// The texts a schedule shows: its columns, rows and summary, in one list
// that the window, the report and the terminal lay out each in its own way.
// Captions and headings are English, marked for translation in the context
// "Schedule".
#pragma once

#include <array>
#include <string>
#include <vector>

#include "calc/MoneyFormat.h"
#include "calc/ScheduleComputation.h"

namespace tellarby {

// A column of the rows: its heading ("Month") and its key in CSV and JSON
// ("month").
struct ScheduleColumn {
    const char* heading;
    const char* key;
};

// By month: Month, Payment, Interest, Principal, Balance, with a first
// payment led by Date. By year: Year, Paid, Interest, Principal, Balance
// (the year a loan year or, with a first payment, a calendar year).
std::vector<ScheduleColumn> scheduleColumns(const PaymentSchedule& schedule, bool byYear);

// The rows under scheduleColumns: dates as "2027-01", money in the
// regional format of `money`, or with plainScheduleRows as
// MoneyFormat::plain writes it ("-1234.56").
using ScheduleRow = std::vector<std::string>;
std::vector<ScheduleRow> scheduleRows(const PaymentSchedule& schedule, bool byYear,
                                      const MoneyFormat& money);
std::vector<ScheduleRow> plainScheduleRows(const PaymentSchedule& schedule, bool byYear);

// The texts of a schedule's rows without dates, in the order month (or
// year), payment (or paid), interest, principal, balance.
using ScheduleRowTexts = std::array<std::string, 5>;
std::vector<ScheduleRowTexts> monthTexts(const PaymentSchedule& schedule, const MoneyFormat& money);
std::vector<ScheduleRowTexts> yearTexts(const PaymentSchedule& schedule, const MoneyFormat& money);

// The summary, in this order: Loan, Rate, Term, Payment, Extra each month
// (with an extra payment), Number of payments, Total paid, Total interest,
// Months saved and Interest saved (with savings), Paid off (with dates).
// Values that hold words or dates (the term's "30 years", the payoff month)
// are English and ISO; a translated layout writes those from `item` and the
// schedule itself.
struct SummaryLine {
    enum class Item {
        Loan,
        Rate,
        Term,
        Payment,
        Extra,
        PaymentCount,
        TotalPaid,
        TotalInterest,
        MonthsSaved,
        InterestSaved,
        PaidOff
    };
    Item item;
    const char* caption;  // "Loan"
    std::string value;    // "$100,000.00", "8.750%", "30 years", "2056-11"
};
std::vector<SummaryLine> scheduleSummary(const PaymentSchedule& schedule, const MoneyFormat& money);

// "1 year", "30 years".
std::string yearsText(int years);

}  // namespace tellarby
