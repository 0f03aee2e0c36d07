// The window's grid for the default entries, text for text, against tables
// written out as data (not against the core's own output, so a fault in
// the core shows here too).
#include "support/GoldenTables.h"

#include <gtest/gtest.h>

#include "ui/MainWindowFixture.h"

namespace {

using namespace tellarby;

class WindowGoldenTable : public MainWindowTest,
                          public ::testing::WithParamInterface<golden::Table> {};

TEST_P(WindowGoldenTable, GridShowsEveryTextAsWrittenDown) {
    const golden::Table& table = GetParam();
    if (table.mode == CalcMode::Payments) {
        leave(frmMain->edtLoan);  // the window opens in Payments with placeholders only
    } else {
        chooseMode(static_cast<int>(table.mode));  // a mode switch computes its table
    }
    const std::string wrong = golden::differences(
        table, [](int column, int row) { return frmMain->cellText(column, row).toStdString(); });
    EXPECT_TRUE(wrong.empty()) << "cells (column, row) expected | shown:\n" << wrong;
    EXPECT_TRUE(messages.messages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Modes, WindowGoldenTable, ::testing::ValuesIn(golden::kTables),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
