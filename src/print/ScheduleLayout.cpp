/*
 * Turns the core's schedule columns, rows and summary into translated Qt strings for the window
 * and the report. scheduleTable puts the rows in a table, replaces the by-month ISO dates through
 * calendarMonth, and adds a One-off column and a mark per row. summaryTexts translates the
 * summary, rewrites the term and payoff month, and appends the first-payment month and the one-off
 * payments' count and total. Every translation uses the "Schedule" context.
 */
#include "print/ScheduleLayout.h"

#include <QCoreApplication>
#include <QDate>

namespace tellarby {

namespace {

// Captions are marked with QT_TRANSLATE_NOOP where they are written and translated here at run
// time.
QString translated(const char* text) {
    return QCoreApplication::translate("Schedule", text);
}

}  // namespace

QString withColon(const QString& caption) {
    // The colon comes from the translation of "%1:", so a language can place or space it its own
    // way.
    return QCoreApplication::translate("Schedule", "%1:").arg(caption);
}

QString termText(int years) {
    // Two strings rather than a %n plural: the singular applies only to exactly 1.
    return years == 1 ? translated(QT_TRANSLATE_NOOP("Schedule", "1 year"))
                      : translated(QT_TRANSLATE_NOOP("Schedule", "%1 years")).arg(years);
}

QString calendarMonth(YearMonth month, QLocale::FormatType format) {
    const QLocale locale;
    const QString shortDate = locale.dateFormat(QLocale::ShortFormat);
    const qsizetype y = shortDate.indexOf(QLatin1Char('y'));
    const qsizetype m = shortDate.indexOf(QLatin1Char('M'));
    // The short date format decides the order. "yyyy-MM-dd" has y before M and gives "2027 Jan";
    // "M/d/yy" gives "Jan 2027". If either letter is missing, the month goes first.
    const bool yearFirst = y >= 0 && m >= 0 && y < m;
    const QString name =
        format == QLocale::LongFormat ? QStringLiteral("MMMM") : QStringLiteral("MMM");
    const QString year = QStringLiteral("yyyy");
    return locale.toString(QDate(month.year, month.month, 1), yearFirst
                                                                  ? year + QLatin1Char(' ') + name
                                                                  : name + QLatin1Char(' ') + year);
}

ScheduleTable scheduleTable(const PaymentSchedule& schedule, const MoneyFormat& money,
                            bool byYear) {
    const std::vector<ScheduleColumn> columns = scheduleColumns(schedule, byYear);
    const std::vector<ScheduleRow> rows = scheduleRows(schedule, byYear, money);
    // The One-off column appears only by month, and only when the plan has one-off payments.
    const bool lumps = !byYear && !schedule.terms.lumps.empty();
    ScheduleTable table;
    int dateColumn = -1;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        table.headings << translated(columns[c].heading);
        // The date column is found by its key, not by its position.
        if (std::string_view(columns[c].key) == "date") dateColumn = static_cast<int>(c);
    }
    if (lumps) table.headings << translated(QT_TRANSLATE_NOOP("Schedule", "One-off"));

    table.rows.reserve(rows.size());
    table.marked.reserve(rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        QStringList texts;
        for (const std::string& text : rows[r]) texts << QString::fromStdString(text);
        // The core's dates are ISO; on screen and paper they take the user's month names.
        if (dateColumn >= 0 && !byYear) {
            texts[dateColumn] =
                calendarMonth(monthDate(*schedule.terms.firstPayment, schedule.months[r].month),
                              QLocale::ShortFormat);
        }
        const Cents lump = byYear ? 0 : schedule.months[r].lump;
        // An empty cell for months without a payment keeps every row as long as the headings.
        if (lumps) texts << (lump > 0 ? QString::fromStdString(money.text(lump)) : QString());
        table.rows.push_back(std::move(texts));
        table.marked.push_back(lump > 0);
    }
    return table;
}

std::vector<SummaryText> summaryTexts(const PaymentSchedule& schedule, const MoneyFormat& money) {
    std::vector<SummaryText> lines;
    for (const SummaryLine& line : scheduleSummary(schedule, money)) {
        QString value = QString::fromStdString(line.value);
        // Words and dates in the user's language.
        if (line.item == SummaryLine::Item::Term) value = termText(schedule.terms.years);
        if (line.item == SummaryLine::Item::PaidOff && schedule.payoff)
            value = calendarMonth(*schedule.payoff);
        lines.push_back({line.item, translated(line.caption), value});
    }
    const ScheduleTerms& terms = schedule.terms;
    if (terms.firstPayment) {
        lines.push_back({std::nullopt, translated(QT_TRANSLATE_NOOP("Schedule", "First payment")),
                         calendarMonth(*terms.firstPayment)});
    }
    if (!terms.lumps.empty()) {
        // Each amount fits; their sum need not, and then only the count is shown.
        Cents total = 0;
        bool fits = true;
        for (const LumpPayment& lump : terms.lumps)
            fits = fits && !__builtin_add_overflow(total, lump.amount, &total);
        const int count = static_cast<int>(terms.lumps.size());
        lines.push_back(
            {std::nullopt, translated(QT_TRANSLATE_NOOP("Schedule", "One-off payments")),
             fits ? QCoreApplication::translate("Schedule", "%n, total %1", nullptr, count)
                        .arg(QString::fromStdString(money.text(total)))
                  : QString::number(count)});
    }
    return lines;
}

}  // namespace tellarby
