// The core's tables for the default entries, text for text, against tables
// written out as data.
#include "support/GoldenTables.h"

#include <gtest/gtest.h>

#include "calc/GridPlaceholders.h"
#include "calc/SpreadTable.h"

namespace {

using namespace tellarby;

class CoreGoldenTable : public ::testing::TestWithParam<golden::Table> {};

// Each golden table gets the same golden figures, with one step index shared by the loan, rate and
// payment steps. Placeholders are written before the calculation, so cells it leaves alone keep
// their reset text and still compare equal.
TEST_P(CoreGoldenTable, EveryTextAsWrittenDown) {
    const golden::Table& table = GetParam();
    SpreadFigures figures;
    figures.loanValue = golden::kLoan;
    figures.yearsValue = golden::kYears;
    figures.rateValue = golden::kRate;
    figures.paymentValue = golden::kPayment;
    figures.loanStep = figures.rateStep = figures.paymentStep = golden::kStepIndex;
    GridTexts grid;
    writePlaceholders(table.mode, grid);  // the corner keeps the reset's label
    CalculateSpreadTable(table.mode, figures, grid, RegionalSettings::unitedStates());
    // The callback hands out cells by (column, row) while the grid is indexed row first; an empty
    // result means no cell differs.
    const std::string wrong =
        golden::differences(table, [&](int column, int row) { return grid.cells[row][column]; });
    EXPECT_TRUE(wrong.empty()) << "cells (column, row) expected | written:\n" << wrong;
    EXPECT_TRUE(figures.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Modes, CoreGoldenTable, ::testing::ValuesIn(golden::kTables),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
