// The printer object with no print system to talk to: printing must fail
// loudly, PDF output must go only where it is asked to.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

#include "calc/Exceptions.h"
#include "report/QuickReport.h"

namespace {

// Point the print system at a scheduler that does not exist before Qt's
// print support first looks, so that no printer is known whatever runs on
// this machine.
const bool noPrintSystem = [] {
    return ::setenv("CUPS_SERVER", "/nonexistent/tellarby-cups.sock", 1) == 0;
}();

TQRPageSetup a4At(int resolution) {
    TQRPageSetup setup;
    setup.pageSize = QPageSize(QPageSize::A4);
    setup.resolution = resolution;
    return setup;
}

class PrinterWithoutPrintSystem : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(noPrintSystem);
        createQRPrinter()->setPages({QPicture(), QPicture()}, a4At(300));
    }
    void TearDown() override { QRPrinter->clearPages(); }
};

TEST_F(PrinterWithoutPrintSystem, PrintRaisesAndKeepsThePages) {
    EXPECT_THROW(QRPrinter->Print(), tellarby::Exception);
    EXPECT_EQ(QRPrinter->PageCount(), 2);
}

TEST_F(PrinterWithoutPrintSystem, PrintRaisesWithNothingPrepared) {
    QRPrinter->clearPages();
    EXPECT_THROW(QRPrinter->Print(), tellarby::Exception);
}

TEST_F(PrinterWithoutPrintSystem, DefaultPaperIsA4OrLetterInPortrait) {
    const TQRPageSetup setup = QRPrinter->defaultPageSetup();
    EXPECT_TRUE(setup.pageSize.id() == QPageSize::A4 || setup.pageSize.id() == QPageSize::Letter)
        << setup.pageSize.name().toStdString();
    EXPECT_EQ(setup.orientation, QPageLayout::Portrait);
    EXPECT_GE(setup.resolution, 300);
}

TEST_F(PrinterWithoutPrintSystem, WritesAPdfWithOnePagePerPreparedPage) {
    QTemporaryDir dir;
    const QString file = dir.filePath("chart.pdf");
    QRPrinter->writePdf(file);
    QFile pdf(file);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_TRUE(bytes.contains("/Count 2")) << "two pages in the page tree";
}

TEST_F(PrinterWithoutPrintSystem, WritingAPdfWhereNoFileCanBeRaises) {
    QTemporaryDir dir;
    EXPECT_THROW(QRPrinter->writePdf(dir.filePath("missing/folder/chart.pdf")),
                 tellarby::Exception);
}

TEST(DateLabel, ShowsTheShortDateABlankAndTheLongTimeWithoutAZone) {
    const QDateTime moment(QDate(2024, 3, 7), QTime(14, 5, 9), Qt::UTC);
    const QString text = TQRSysData::dateTimeText(moment);
    const QString date = QLocale::system().toString(moment.date(), QLocale::ShortFormat);
    ASSERT_TRUE(text.startsWith(date + u' ')) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("05:09"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("UTC")) || text.contains(QStringLiteral("GMT")))
        << text.toStdString();
    EXPECT_EQ(text, text.trimmed());
}

}  // namespace
