/*
 * Turns a payment schedule into translated, locale-formatted texts for a table and a summary.
 * scheduleTable takes the month or year headings and the row texts from monthTexts or yearTexts.
 * In the month view only, it inserts a date column at index 1 of the headings and of every row,
 * and appends a one-off column. calendarMonth orders the month name and the year as the locale's
 * short date does. planSummary gathers caption and value pairs for the first payment, the payoff
 * and the one-off payments.
 */
#include "print/ScheduleTexts.h"

#include <QCoreApplication>
#include <QDate>

namespace tellarby {

namespace {

// QT_TRANSLATE_NOOP only marks strings for extraction, so every marked string must pass through
// here to be translated at run time.
QString translated(const char* text) {
    return QCoreApplication::translate("Schedule", text);
}

}  // namespace

QString calendarMonth(YearMonth month, QLocale::FormatType format) {
    const QLocale locale;
    const QString shortDate = locale.dateFormat(QLocale::ShortFormat);
    // The short date pattern decides the order: "yyyy-MM-dd" has 'y' at 0 before 'M' at 5, so the
    // year comes first; "M/d/yy" puts the month first, as does a pattern lacking either letter.
    const qsizetype y = shortDate.indexOf(QLatin1Char('y'));
    const qsizetype m = shortDate.indexOf(QLatin1Char('M'));
    const bool yearFirst = y >= 0 && m >= 0 && y < m;
    const QString name =
        format == QLocale::LongFormat ? QStringLiteral("MMMM") : QStringLiteral("MMM");
    const QString year = QStringLiteral("yyyy");
    // Day 1 is only there to make a valid date, because the pattern prints just the month and the
    // year.
    return locale.toString(QDate(month.year, month.month, 1), yearFirst
                                                                  ? year + QLatin1Char(' ') + name
                                                                  : name + QLatin1Char(' ') + year);
}

ScheduleTable scheduleTable(const PaymentSchedule& schedule, const MoneyFormat& money,
                            bool byYear) {
    static const char* const monthHeadings[] = {
        QT_TRANSLATE_NOOP("Schedule", "Month"), QT_TRANSLATE_NOOP("Schedule", "Payment"),
        QT_TRANSLATE_NOOP("Schedule", "Interest"), QT_TRANSLATE_NOOP("Schedule", "Principal"),
        QT_TRANSLATE_NOOP("Schedule", "Balance")};
    static const char* const yearHeadings[] = {
        QT_TRANSLATE_NOOP("Schedule", "Year"), QT_TRANSLATE_NOOP("Schedule", "Paid"),
        QT_TRANSLATE_NOOP("Schedule", "Interest"), QT_TRANSLATE_NOOP("Schedule", "Principal"),
        QT_TRANSLATE_NOOP("Schedule", "Balance")};
    ScheduleTable table;
    // Both arrays hold five entries, so a table starts with five columns before the optional ones
    // are added.
    for (const char* heading : byYear ? yearHeadings : monthHeadings)
        table.headings << translated(heading);
    const std::vector<ScheduleRowTexts> rows =
        byYear ? yearTexts(schedule, money) : monthTexts(schedule, money);
    // A date column needs a known first payment and applies to months only; year rows never get
    // dates or one-off cells.
    const bool dates = !byYear && schedule.terms.firstPayment.has_value();
    const bool lumps = !byYear && !schedule.terms.lumps.empty();
    // The insert at index 1 puts Date right after Month, matching the insert into each row below,
    // so that every row keeps as many texts as there are headings.
    if (dates) table.headings.insert(1, translated(QT_TRANSLATE_NOOP("Schedule", "Date")));
    if (lumps) table.headings << translated(QT_TRANSLATE_NOOP("Schedule", "One-off"));

    table.rows.reserve(rows.size());
    table.marked.reserve(rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        QStringList texts;
        for (const std::string& text : rows[r]) texts << QString::fromStdString(text);
        // In the month view row r is read as schedule.months[r]; in the year view the lump is 0,
        // so no year row is ever marked.
        const Cents lump = byYear ? 0 : schedule.months[r].lump;
        if (dates) {
            texts.insert(
                1, calendarMonth(monthDate(*schedule.terms.firstPayment, schedule.months[r].month),
                                 QLocale::ShortFormat));
        }
        // Months without a lump get an empty cell rather than none, which keeps the row as wide as
        // the headings.
        if (lumps) texts << (lump > 0 ? QString::fromStdString(money.text(lump)) : QString());
        table.rows.push_back(std::move(texts));
        // marked runs parallel to rows, one flag per row.
        table.marked.push_back(lump > 0);
    }
    return table;
}

std::vector<std::pair<QString, QString>> planSummary(const PaymentSchedule& schedule,
                                                     const MoneyFormat& money) {
    std::vector<std::pair<QString, QString>> lines;
    const ScheduleTerms& terms = schedule.terms;
    if (terms.firstPayment) {
        lines.emplace_back(translated(QT_TRANSLATE_NOOP("Schedule", "First payment:")),
                           calendarMonth(*terms.firstPayment));
    }
    if (schedule.payoff) {
        lines.emplace_back(translated(QT_TRANSLATE_NOOP("Schedule", "Payoff:")),
                           calendarMonth(*schedule.payoff));
    }
    if (!terms.lumps.empty()) {
        // Each amount fits; their sum need not, and then only the count is shown.
        Cents total = 0;
        bool fits = true;
        for (const LumpPayment& lump : terms.lumps)
            fits = fits && !__builtin_add_overflow(total, lump.amount, &total);
        const int count = static_cast<int>(terms.lumps.size());
        lines.emplace_back(
            translated(QT_TRANSLATE_NOOP("Schedule", "One-off payments:")),
            fits ? QCoreApplication::translate("Schedule", "%n, total %1", nullptr, count)
                       .arg(QString::fromStdString(money.text(total)))
                 : QString::number(count));
    }
    return lines;
}

}  // namespace tellarby
