// The core's schedule texts as the window and its report lay them out, in
// the user's language: headings and captions translated, dates and the
// term written with the user's month names and words, and beside the
// core's columns and summary what a plan adds on screen and paper: a
// one-off column with those months marked, the first-payment month and the
// one-off payments' total.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "calc/PaymentSchedule.h"

namespace tellarby {

struct ScheduleTable {
    QStringList headings;
    std::vector<QStringList> rows;  // each as many texts as headings
    std::vector<bool> marked;       // per row: a month with a one-off payment
};

// The core's columns and rows; by month with one-off payments, a One-off
// column last.
ScheduleTable scheduleTable(const PaymentSchedule& schedule, const MoneyFormat& money, bool byYear);

// A line of the summary: the core's item (none for the plan's own lines),
// caption without its colon, and value.
struct SummaryText {
    std::optional<SummaryLine::Item> item;
    QString caption, value;
};

// The core's summary, then with a first payment its month, and with
// one-off payments their count and total.
std::vector<SummaryText> summaryTexts(const PaymentSchedule& schedule, const MoneyFormat& money);

// A caption as a label shows it: "Loan:" (the colon as the language puts it).
QString withColon(const QString& caption);

// "1 year", "30 years".
QString termText(int years);

// A calendar month with the user's month names in the user's order:
// "January 2027" (long) or "Jan 2027" (short).
QString calendarMonth(YearMonth month, QLocale::FormatType format = QLocale::LongFormat);

}  // namespace tellarby
