/*
 * Turns a computed schedule into the texts shown for it: column headings and keys, rows of dates,
 * numbers and money, and the summary lines. Every row builder goes through rowsOf, which takes
 * each row's figures from rowFigures and writes its money with a formatter the caller passes, so
 * regional and plain rows share one layout. scheduleColumns and the ScheduleRow builders agree on
 * the date column: both add it only by month, and only when the terms have a first payment.
 */
#include "calc/ScheduleTexts.h"

#include <type_traits>

#include "calc/Translatable.h"

namespace tellarby {

namespace {

// Put ahead of the month columns only, and only when the terms have a first payment.
constexpr ScheduleColumn kDate = {TELLARBY_TRANSLATE_NOOP("Schedule", "Date"), "date"};
// The keys are also the CSV header. The order after Month must match the amounts in rowFigures:
// payment, interest, principal, balance.
constexpr std::array<ScheduleColumn, 5> kMonthColumns = {{
    {TELLARBY_TRANSLATE_NOOP("Schedule", "Month"), "month"},
    {TELLARBY_TRANSLATE_NOOP("Schedule", "Payment"), "payment"},
    {TELLARBY_TRANSLATE_NOOP("Schedule", "Interest"), "interest"},
    {TELLARBY_TRANSLATE_NOOP("Schedule", "Principal"), "principal"},
    {TELLARBY_TRANSLATE_NOOP("Schedule", "Balance"), "balance"},
}};
// The order after Year must match the amounts in rowFigures: paid, interest, principal, balance.
constexpr std::array<ScheduleColumn, 5> kYearColumns = {{
    {TELLARBY_TRANSLATE_NOOP("Schedule", "Year"), "year"},
    {TELLARBY_TRANSLATE_NOOP("Schedule", "Paid"), "paid"},
    {TELLARBY_TRANSLATE_NOOP("Schedule", "Interest"), "interest"},
    {TELLARBY_TRANSLATE_NOOP("Schedule", "Principal"), "principal"},
    {TELLARBY_TRANSLATE_NOOP("Schedule", "Balance"), "balance"},
}};

// The figures of row i of the rows by month or by year: its number and
// its four amounts in column order.
struct RowFigures {
    // The month from 1, or the year as ScheduleYear holds it: a loan year, or a calendar year when
    // there is a first payment.
    int number;
    std::array<Cents, 4> amounts;
};

// i must be below rowCount(s, byYear) for the same byYear.
RowFigures rowFigures(const PaymentSchedule& s, bool byYear, std::size_t i) {
    if (byYear) {
        const ScheduleYear& y = s.years[i];
        return {y.year, {y.paid, y.interest, y.principal, y.balance}};
    }
    const ScheduleMonth& m = s.months[i];
    return {m.month, {m.payment, m.interest, m.principal, m.balance}};
}

std::size_t rowCount(const PaymentSchedule& s, bool byYear) {
    return byYear ? s.years.size() : s.months.size();
}

// The rows with money written by `text`; a ScheduleRow by month is led by
// its date when the schedule has dates (ScheduleRowTexts never are).
template <typename Row, typename Text>
std::vector<Row> rowsOf(const PaymentSchedule& s, bool byYear, const Text& text) {
    // Only ScheduleRow, a vector, can take a sixth cell for the date. ScheduleRowTexts is a fixed
    // array of five.
    constexpr bool kMayHaveDates = std::is_same_v<Row, ScheduleRow>;
    // Empty by year and for ScheduleRowTexts, which leaves out the date cell below.
    const std::optional<YearMonth> first =
        kMayHaveDates && !byYear ? s.terms.firstPayment : std::nullopt;
    std::vector<Row> rows(rowCount(s, byYear));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const RowFigures figures = rowFigures(s, byYear, i);
        Row& row = rows[i];
        // A vector row starts empty, so it is sized before the iterator writes into it: 6 cells
        // with a date, otherwise 5.
        if constexpr (kMayHaveDates) row.resize(first ? 6 : 5);
        auto cell = row.begin();
        // The date comes from the month number. With a first payment in 2027-11, month 3 is
        // 2027-11 plus 2 months, which gives "2028-01".
        if (first) *cell++ = isoMonth(monthDate(*first, figures.number));
        *cell++ = std::to_string(figures.number);
        for (Cents c : figures.amounts) *cell++ = text(c);
    }
    return rows;
}

}  // namespace

std::vector<ScheduleColumn> scheduleColumns(const PaymentSchedule& schedule, bool byYear) {
    std::vector<ScheduleColumn> columns;
    // Uses the same condition as rowsOf, so the headings line up with the row cells.
    if (!byYear && schedule.terms.firstPayment) columns.push_back(kDate);
    const auto& named = byYear ? kYearColumns : kMonthColumns;
    columns.insert(columns.end(), named.begin(), named.end());
    return columns;
}

std::vector<ScheduleRow> scheduleRows(const PaymentSchedule& schedule, bool byYear,
                                      const MoneyFormat& money) {
    return rowsOf<ScheduleRow>(schedule, byYear, [&money](Cents c) { return money.text(c); });
}

std::vector<ScheduleRow> plainScheduleRows(const PaymentSchedule& schedule, bool byYear) {
    // Money as MoneyFormat::plain writes it, with no regional grouping; scheduleCsv uses this.
    return rowsOf<ScheduleRow>(schedule, byYear, [](Cents c) { return MoneyFormat::plain(c); });
}

std::vector<ScheduleRowTexts> monthTexts(const PaymentSchedule& schedule,
                                         const MoneyFormat& money) {
    // Five cells per month even when the schedule has dates.
    return rowsOf<ScheduleRowTexts>(schedule, false, [&money](Cents c) { return money.text(c); });
}

std::vector<ScheduleRowTexts> yearTexts(const PaymentSchedule& schedule, const MoneyFormat& money) {
    return rowsOf<ScheduleRowTexts>(schedule, true, [&money](Cents c) { return money.text(c); });
}

std::string yearsText(int years) {
    // "year" is used only for exactly 1, so 0 gives "0 years".
    return std::to_string(years) + (years == 1 ? " year" : " years");
}

std::vector<SummaryLine> scheduleSummary(const PaymentSchedule& schedule,
                                         const MoneyFormat& money) {
    using Item = SummaryLine::Item;
    const ScheduleTerms& t = schedule.terms;
    // These four lines are always present, in this order.
    std::vector<SummaryLine> lines = {
        {Item::Loan, TELLARBY_TRANSLATE_NOOP("Schedule", "Loan"), money.text(t.loan)},
        {Item::Rate, TELLARBY_TRANSLATE_NOOP("Schedule", "Rate"), money.rate(t.rateMilli) + "%"},
        {Item::Term, TELLARBY_TRANSLATE_NOOP("Schedule", "Term"), yearsText(t.years)},
        {Item::Payment, TELLARBY_TRANSLATE_NOOP("Schedule", "Payment"), money.text(t.payment)}};
    // Left out when there is no extra payment (0).
    if (t.extra > 0) {
        lines.push_back({Item::Extra, TELLARBY_TRANSLATE_NOOP("Schedule", "Extra each month"),
                         money.text(t.extra)});
    }
    // The number of months actually paid, which can be fewer than 12 × years when payments clear
    // the loan early.
    lines.push_back({Item::PaymentCount, TELLARBY_TRANSLATE_NOOP("Schedule", "Number of payments"),
                     std::to_string(schedule.paymentCount())});
    lines.push_back({Item::TotalPaid, TELLARBY_TRANSLATE_NOOP("Schedule", "Total paid"),
                     money.text(schedule.totalPaid)});
    lines.push_back({Item::TotalInterest, TELLARBY_TRANSLATE_NOOP("Schedule", "Total interest"),
                     money.text(schedule.totalInterest)});
    // Present only when there is an extra payment or a one-off payment and the level payment alone
    // has a schedule.
    if (schedule.saved) {
        lines.push_back({Item::MonthsSaved, TELLARBY_TRANSLATE_NOOP("Schedule", "Months saved"),
                         std::to_string(schedule.saved->months)});
        lines.push_back({Item::InterestSaved, TELLARBY_TRANSLATE_NOOP("Schedule", "Interest saved"),
                         money.text(schedule.saved->interest)});
    }
    // Only with a first payment. The value is an ISO month, not translated.
    if (schedule.payoff) {
        lines.push_back({Item::PaidOff, TELLARBY_TRANSLATE_NOOP("Schedule", "Paid off"),
                         isoMonth(*schedule.payoff)});
    }
    return lines;
}

}  // namespace tellarby
