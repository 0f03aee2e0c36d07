// The printed payment schedule: several pages through the report engine,
// the same pages in the preview and in the PDF.
#include "print/ScheduleReport.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "report/QuickReport.h"

namespace {

using namespace tellarby;

QStringList pdfPages(const QString& file) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) return {};
    QProcess process;
    process.start(pdftotext, {QStringLiteral("-layout"), file, QStringLiteral("-")});
    if (!process.waitForFinished(30000)) return {};
    QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

// Whether the text holds these cells in order on one line.
bool holdsLine(const QString& text, const QStringList& cells) {
    QStringList patterns;
    for (const QString& cell : cells) patterns << QRegularExpression::escape(cell);
    return text.contains(QRegularExpression(patterns.join(QStringLiteral(R"([ \t]+)"))));
}

class ScheduleReport : public ::testing::Test {
protected:
    void SetUp() override {
        TQRPageSetup setup;
        setup.pageSize = QPageSize(QPageSize::A4);
        setup.resolution = 300;
        createQRPrinter()->overridePageSetup(setup);
    }
    void TearDown() override {
        QRPrinter->setPreviewHook({});
        QRPrinter->clearPages();
        QRPrinter->overridePageSetup(std::nullopt);
    }
    const PaymentSchedule schedule = computeSchedule({10000000, 78670, 8750, 30, 0});
    const RegionalSettings us = RegionalSettings::unitedStates();
    QTemporaryDir dir;
};

TEST_F(ScheduleReport, EveryMonthOnPagesWithHeadingsAndPageKOfN) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    // The preview gets the pages first; the PDF must be the same number of them.
    int previewPages = 0;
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

TEST_F(ScheduleReport, AFileThatCannotBeWrittenRaises) {
    EXPECT_THROW(writeSchedulePdf(schedule, us, false, QStringLiteral("/nonexistent/dir/x.pdf")),
                 Exception);
    EXPECT_EQ(QRPrinter->PageCount(), 0);
}

}  // namespace
