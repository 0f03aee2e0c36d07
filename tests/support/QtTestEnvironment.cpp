// The test environment seen through Qt: the platform, the locale Qt took
// from the process, and no printer to find.
#include "support/QtTestEnvironment.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLocale>
#include <QPrinterInfo>

#include "support/TestEnvironment.h"

namespace tellarby::test {

bool pinQtEnvironment() {
    return pinEnvironment();
}

namespace {

TEST(TestEnvironment, QtRunsOffscreenInTheCLocale) {
    EXPECT_EQ(QString::fromLatin1(kPlatform), QGuiApplication::platformName());
    EXPECT_EQ(QLocale::C, QLocale::system().language()) << QLocale::system().name().toStdString();
}

TEST(TestEnvironment, QtFindsNoPrinter) {
    EXPECT_TRUE(QPrinterInfo::availablePrinterNames().isEmpty())
        << QPrinterInfo::availablePrinterNames().join(u' ').toStdString();
    EXPECT_TRUE(QPrinterInfo::defaultPrinterName().isEmpty())
        << QPrinterInfo::defaultPrinterName().toStdString();
}

}  // namespace

}  // namespace tellarby::test
