// The schedule's table and plan lines as the window and its report both lay
// them out, in the user's language: a date column after the month when the
// schedule has dates, a one-off column when it has one-off payments, and
// the rows of those months marked.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

#include "calc/PaymentSchedule.h"

namespace tellarby {

struct ScheduleTable {
    QStringList headings;
    std::vector<QStringList> rows;  // each as many texts as headings
    std::vector<bool> marked;       // per row: a month with a one-off payment
};

ScheduleTable scheduleTable(const PaymentSchedule& schedule, const MoneyFormat& money, bool byYear);

// A calendar month with the user's month names in the user's order:
// "January 2027" (long) or "Jan 2027" (short).
QString calendarMonth(YearMonth month, QLocale::FormatType format = QLocale::LongFormat);

// The summary's lines about the plan beyond the loan's own figures, caption
// (with its colon) and value: the first payment and payoff months with
// dates, the one-off payments' count and total when there are some.
std::vector<std::pair<QString, QString>> planSummary(const PaymentSchedule& schedule,
                                                     const MoneyFormat& money);

}  // namespace tellarby
