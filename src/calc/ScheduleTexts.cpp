#include "calc/ScheduleTexts.h"

#include "calc/Translatable.h"

namespace tellarby {

namespace {

constexpr ScheduleColumn kDate = {TELLARBY_TRANSLATE_NOOP("Schedule", "Date"), "date"};
constexpr std::array<ScheduleColumn, 5> kMonthColumns = {{
    {TELLARBY_TRANSLATE_NOOP("Schedule", "Month"), "month"},
    {TELLARBY_TRANSLATE_NOOP("Schedule", "Payment"), "payment"},
    {TELLARBY_TRANSLATE_NOOP("Schedule", "Interest"), "interest"},
    {TELLARBY_TRANSLATE_NOOP("Schedule", "Principal"), "principal"},
    {TELLARBY_TRANSLATE_NOOP("Schedule", "Balance"), "balance"},
}};
constexpr std::array<ScheduleColumn, 5> kYearColumns = {{
    {TELLARBY_TRANSLATE_NOOP("Schedule", "Year"), "year"},
    {TELLARBY_TRANSLATE_NOOP("Schedule", "Paid"), "paid"},
    {TELLARBY_TRANSLATE_NOOP("Schedule", "Interest"), "interest"},
    {TELLARBY_TRANSLATE_NOOP("Schedule", "Principal"), "principal"},
    {TELLARBY_TRANSLATE_NOOP("Schedule", "Balance"), "balance"},
}};

// The rows with money written by `text`.
template <typename Text>
std::vector<ScheduleRow> rowsOf(const PaymentSchedule& s, bool byYear, const Text& text) {
    std::vector<ScheduleRow> rows;
    if (byYear) {
        rows.reserve(s.years.size());
        for (const ScheduleYear& y : s.years) {
            rows.push_back({std::to_string(y.year), text(y.paid), text(y.interest),
                            text(y.principal), text(y.balance)});
        }
        return rows;
    }
    const std::optional<YearMonth>& first = s.terms.firstPayment;
    rows.reserve(s.months.size());
    for (const ScheduleMonth& m : s.months) {
        ScheduleRow& row = rows.emplace_back();
        row.reserve(first ? 6 : 5);
        if (first) row.push_back(isoMonth(monthDate(*first, m.month)));
        row.push_back(std::to_string(m.month));
        for (Cents c : {m.payment, m.interest, m.principal, m.balance}) row.push_back(text(c));
    }
    return rows;
}

}  // namespace

std::vector<ScheduleColumn> scheduleColumns(const PaymentSchedule& schedule, bool byYear) {
    std::vector<ScheduleColumn> columns;
    if (!byYear && schedule.terms.firstPayment) columns.push_back(kDate);
    const auto& named = byYear ? kYearColumns : kMonthColumns;
    columns.insert(columns.end(), named.begin(), named.end());
    return columns;
}

std::vector<ScheduleRow> scheduleRows(const PaymentSchedule& schedule, bool byYear,
                                      const MoneyFormat& money) {
    return rowsOf(schedule, byYear, [&money](Cents c) { return money.text(c); });
}

std::vector<ScheduleRow> plainScheduleRows(const PaymentSchedule& schedule, bool byYear) {
    return rowsOf(schedule, byYear, [](Cents c) { return MoneyFormat::plain(c); });
}

std::vector<ScheduleRowTexts> monthTexts(const PaymentSchedule& schedule,
                                         const MoneyFormat& money) {
    std::vector<ScheduleRowTexts> rows;
    rows.reserve(schedule.months.size());
    for (const ScheduleMonth& m : schedule.months) {
        rows.push_back({std::to_string(m.month), money.text(m.payment), money.text(m.interest),
                        money.text(m.principal), money.text(m.balance)});
    }
    return rows;
}

std::vector<ScheduleRowTexts> yearTexts(const PaymentSchedule& schedule, const MoneyFormat& money) {
    std::vector<ScheduleRowTexts> rows;
    rows.reserve(schedule.years.size());
    for (const ScheduleYear& y : schedule.years) {
        rows.push_back({std::to_string(y.year), money.text(y.paid), money.text(y.interest),
                        money.text(y.principal), money.text(y.balance)});
    }
    return rows;
}

std::string yearsText(int years) {
    return std::to_string(years) + (years == 1 ? " year" : " years");
}

std::vector<SummaryLine> scheduleSummary(const PaymentSchedule& schedule,
                                         const MoneyFormat& money) {
    using Item = SummaryLine::Item;
    const ScheduleTerms& t = schedule.terms;
    std::vector<SummaryLine> lines = {
        {Item::Loan, TELLARBY_TRANSLATE_NOOP("Schedule", "Loan"), money.text(t.loan)},
        {Item::Rate, TELLARBY_TRANSLATE_NOOP("Schedule", "Rate"), money.rate(t.rateMilli) + "%"},
        {Item::Term, TELLARBY_TRANSLATE_NOOP("Schedule", "Term"), yearsText(t.years)},
        {Item::Payment, TELLARBY_TRANSLATE_NOOP("Schedule", "Payment"), money.text(t.payment)}};
    if (t.extra > 0) {
        lines.push_back({Item::Extra, TELLARBY_TRANSLATE_NOOP("Schedule", "Extra each month"),
                         money.text(t.extra)});
    }
    lines.push_back({Item::PaymentCount, TELLARBY_TRANSLATE_NOOP("Schedule", "Number of payments"),
                     std::to_string(schedule.paymentCount())});
    lines.push_back({Item::TotalPaid, TELLARBY_TRANSLATE_NOOP("Schedule", "Total paid"),
                     money.text(schedule.totalPaid)});
    lines.push_back({Item::TotalInterest, TELLARBY_TRANSLATE_NOOP("Schedule", "Total interest"),
                     money.text(schedule.totalInterest)});
    if (schedule.saved) {
        lines.push_back({Item::MonthsSaved, TELLARBY_TRANSLATE_NOOP("Schedule", "Months saved"),
                         std::to_string(schedule.saved->months)});
        lines.push_back({Item::InterestSaved, TELLARBY_TRANSLATE_NOOP("Schedule", "Interest saved"),
                         money.text(schedule.saved->interest)});
    }
    if (schedule.payoff) {
        lines.push_back({Item::PaidOff, TELLARBY_TRANSLATE_NOOP("Schedule", "Paid off"),
                         isoMonth(*schedule.payoff)});
    }
    return lines;
}

}  // namespace tellarby
