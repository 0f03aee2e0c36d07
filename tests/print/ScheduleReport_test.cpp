// The printed payment schedule: several pages through the report engine,
// the same pages in the preview and in the PDF.
#include "print/ScheduleReport.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QPainter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "print/PdfText.h"
#include "print/ScheduleLayout.h"
#include "print/TestPaper.h"
#include "report/QuickReport.h"

namespace {

using namespace tellarby;

// Whether the text holds these cells in order on one line.
bool holdsLine(const QString& text, const QStringList& cells) {
    // Each cell is escaped so "$" and "." match literally, and the cells are joined by runs of
    // blanks or tabs, so they must follow each other on one line: "Month   Payment" matches
    // {"Month", "Payment"}, a line break between them does not.
    QStringList patterns;
    for (const QString& cell : cells) patterns << QRegularExpression::escape(cell);
    return text.contains(QRegularExpression(patterns.join(QStringLiteral(R"([ \t]+)"))));
}

class ScheduleReport : public ::testing::Test {
protected:
    // Fixed A4 paper at 300 dpi, so page breaks do not depend on the machine's printer.
    void SetUp() override { useTestPaper(QPageSize::A4, 300); }
    // Clears the hook, any pages left and the paper override, so the next test starts from the
    // printer's own setup.
    void TearDown() override {
        QRPrinter->setPreviewHook({});
        QRPrinter->clearPages();
        QRPrinter->overridePageSetup(std::nullopt);
    }
    // Shared by the first three tests; the first expects 360 monthly rows from it.
    const PaymentSchedule schedule = computeSchedule({10000000, 78670, 8750, 30, 0});
    const RegionalSettings us = RegionalSettings::unitedStates();
    QTemporaryDir dir;
};

TEST_F(ScheduleReport, EveryMonthOnPagesWithHeadingsAndPageKOfN) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    // The preview gets the pages first; the PDF must be the same number of them.
    int previewPages = 0;
    // The hook runs while the preview is open, the only time the pages exist; afterwards PageCount
    // is 0 again.
    QRPrinter->setPreviewHook([&] { previewPages = QRPrinter->PageCount(); });
    previewSchedule(schedule, us, false);
    EXPECT_EQ(QRPrinter->PageCount(), 0);
    EXPECT_GT(previewPages, 3);

    const QString file = dir.filePath(QStringLiteral("schedule.pdf"));
    writeSchedulePdf(schedule, us, false, file);
    EXPECT_EQ(QRPrinter->PageCount(), 0);
    const QStringList pages = pdfPages(file);
    ASSERT_EQ(pages.size(), previewPages);

    const MoneyFormat money(us);
    auto m = [&](Cents c) { return QString::fromStdString(money.text(c)); };
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Payment Schedule")));
    EXPECT_TRUE(holdsLine(pages[0], {"Total interest:", m(schedule.totalInterest)}));
    int months = 0;
    // Every month's row is searched on every page, so a month missing from all pages leaves the
    // count below 360.
    for (int p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE(p + 1);
        EXPECT_TRUE(holdsLine(pages[p], {"Month", "Payment", "Interest", "Principal", "Balance"}));
        EXPECT_TRUE(
            pages[p].contains(QStringLiteral("Page %1 of %2").arg(p + 1).arg(pages.size())));
        for (const ScheduleMonth& row : schedule.months) {
            if (holdsLine(pages[p], {QString::number(row.month), m(row.payment), m(row.interest),
                                     m(row.principal), m(row.balance)})) {
                ++months;
            }
        }
    }
    EXPECT_EQ(months, 360);
}

TEST_F(ScheduleReport, ByYearFitsOnePageWithTheYearHeadings) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    const QString file = dir.filePath(QStringLiteral("years.pdf"));
    // All thirty years fit a single page; the last year's row ends with a balance of $0.00.
    writeSchedulePdf(schedule, us, true, file);
    const QStringList pages = pdfPages(file);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(holdsLine(pages[0], {"Year", "Paid", "Interest", "Principal", "Balance"}));
    const MoneyFormat money(us);
    const ScheduleYear& last = schedule.years.back();
    EXPECT_TRUE(holdsLine(pages[0], {"30", QString::fromStdString(money.text(last.paid)),
                                     QString::fromStdString(money.text(last.interest)),
                                     QString::fromStdString(money.text(last.principal)), "$0.00"}));
    // One page needs no page number.
    EXPECT_FALSE(pages[0].contains(QStringLiteral("Page 1")));
}

// An unwritable path must throw Exception and still leave no pages behind.
TEST_F(ScheduleReport, AFileThatCannotBeWrittenRaises) {
    EXPECT_THROW(writeSchedulePdf(schedule, us, false, QStringLiteral("/nonexistent/dir/x.pdf")),
                 Exception);
    EXPECT_EQ(QRPrinter->PageCount(), 0);
}

// $1,000 at 12 % for a year at $88.85, first paid in November 2026, with
// $300 more in month 6 (April 2027): cleared in month 9, July 2027. Worked
// by hand: 1 % of the balance each month, rounded half away from zero.
TEST_F(ScheduleReport, DatesAndOneOffPaymentsShowWhenThePlanHasThem) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    // The default locale is forced for the month names and put back before any assertion, so a
    // failed ASSERT cannot leave it changed for later tests.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ScheduleTerms terms = {100000, 8885, 12000, 1, 0};
    terms.lumps = {{6, 30000}};
    terms.firstPayment = YearMonth{2026, 11};
    const QString months = dir.filePath(QStringLiteral("plan.pdf"));
    writeSchedulePdf(computeSchedule(terms), us, false, months);
    const QString years = dir.filePath(QStringLiteral("plan-years.pdf"));
    writeSchedulePdf(computeSchedule(terms), us, true, years);
    QLocale::setDefault(before);

    QStringList pages = pdfPages(months);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(holdsLine(
        pages[0], {"Date", "Month", "Payment", "Interest", "Principal", "Balance", "One-off"}));
    // Month 1: interest is 1 % of 1,000.00 = 10.00, principal 88.85 − 10.00 = 78.85, balance
    // 921.15.
    EXPECT_TRUE(holdsLine(pages[0], {"Nov 2026", "1", "$88.85", "$10.00", "$78.85", "$921.15"}));
    EXPECT_TRUE(holdsLine(pages[0],
                          {"Apr 2027", "6", "$388.85", "$5.98", "$382.87", "$214.92", "$300.00"}));
    // The last month pays only what is left, 40.65 principal plus 0.41 interest; a twelve-month
    // plan cleared in month 9 saves 12 − 9 = 3 months.
    EXPECT_TRUE(holdsLine(pages[0], {"Jul 2027", "9", "$41.06", "$0.41", "$40.65", "$0.00"}));
    EXPECT_TRUE(holdsLine(pages[0], {"First payment:", "November 2026"}));
    EXPECT_TRUE(holdsLine(pages[0], {"Paid off:", "July 2027"}));
    EXPECT_TRUE(holdsLine(pages[0], {"One-off payments:", "1, total $300.00"}));
    EXPECT_TRUE(holdsLine(pages[0], {"Months saved:", "3"}));

    // By calendar year: two months of 2026, seven of 2027.
    pages = pdfPages(years);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(holdsLine(pages[0], {"Year", "Paid", "Interest", "Principal", "Balance"}));
    // The first calendar year holds months 1 and 2: 2 × 88.85 = 177.70 paid, interest 10.00 + 9.21
    // (1 % of 921.15) = 19.21.
    EXPECT_TRUE(holdsLine(pages[0], {"2026", "$177.70", "$19.21", "$158.49", "$841.51"}));
    EXPECT_TRUE(holdsLine(pages[0], {"2027", "$874.16", "$32.65", "$841.51", "$0.00"}));

    // A schedule without them has none of their columns or lines.
    pages = pdfPages([&] {
        const QString plain = dir.filePath(QStringLiteral("plain.pdf"));
        writeSchedulePdf(computeSchedule({100000, 8885, 12000, 1, 0}), us, false, plain);
        return plain;
    }());
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(holdsLine(pages[0], {"Month", "Payment", "Interest", "Principal", "Balance"}));
    for (const char* absent : {"Date", "One-off", "Paid off:", "First payment:", "2026"})
        EXPECT_FALSE(pages[0].contains(QLatin1String(absent))) << absent;
}

struct MonthNameCase {
    QLocale::Language language;
    QLocale::Territory territory;
    const char* longText;  // November 2026
};

class CalendarMonth : public ::testing::TestWithParam<MonthNameCase> {};

// The locale is restored before comparing, so a failure does not leak it into other tests.
TEST_P(CalendarMonth, FollowsTheUsersNamesAndOrder) {
    const MonthNameCase& c = GetParam();
    const QLocale before;
    QLocale::setDefault(QLocale(c.language, c.territory));
    const QString text = calendarMonth({2026, 11});
    QLocale::setDefault(before);
    EXPECT_EQ(text, QString::fromUtf8(c.longText));
}

// Each case gives the month's long name and its place before or after the year as that locale
// writes them.
INSTANTIATE_TEST_SUITE_P(
    Locales, CalendarMonth,
    testing::Values(MonthNameCase{QLocale::English, QLocale::UnitedStates, "November 2026"},
                    MonthNameCase{QLocale::French, QLocale::France, "novembre 2026"},
                    MonthNameCase{QLocale::German, QLocale::Germany, "November 2026"},
                    // Year first, as the user's dates have it.
                    MonthNameCase{QLocale::Hungarian, QLocale::Hungary, "2026 november"}));

}  // namespace
