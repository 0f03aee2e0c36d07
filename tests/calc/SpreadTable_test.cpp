/*
 * Checks how CalculateSpreadTable reads figures through SpreadInputs and writes a 7-column, 11-row
 * table into a GridTexts in each of the three modes. The centre cell sits at column 4, row 6.
 * Figures returns fixed figures and logs every read and the zero-term reset, so tests can check
 * the order of reads and when the reset happens. RecordingGrid logs each setCell as a (column,
 * row) pair, which shows how far writing got before an exception. compute writes the mode's
 * placeholders first and then computes with United States settings. Further tests cover termMonths
 * on its own, the "n/a" cells in Rates mode and the placeholder texts.
 */
#include "calc/SpreadTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/Exceptions.h"
#include "calc/GridPlaceholders.h"
#include "calc/LoanFormulas.h"
#include "calc/NumberToText.h"

namespace {

using namespace tellarby;

// Figures as the window's fields would give them, with a log of what was
// read, so the reading order and the zero-term handling can be checked.
struct Figures : SpreadInputs {
    // These are the table's centre figures. With them the Payments centre cell reads " $786.70"
    // and the Rates centre reads " 8.750%".
    double loanValue = 100000, yearsValue = 30, rateValue = 8.75, paymentValue = 786.7;
    // Index 3 into each step list. The expected texts below show it as 1,000 per loan row (95,000
    // to 105,000), .25 per rate column (8% to 9.5%) and 75 per payment column (561.70 to
    // 1,011.70).
    int loanStep = 3, rateStep = 3, paymentStep = 3;
    // When empty, every read succeeds. Set it to "loan", "years", "rate" or "payment" to make that
    // one read fail.
    std::string unreadable;  // the figure whose text is not a number
    std::vector<std::string> log;

    // The name is logged before the check, so a read that fails still shows as the last entry in
    // the log.
    double read(const std::string& name, double value) {
        log.push_back(name);
        if (name == unreadable) throw EConvertError("'x' is not a valid floating point value");
        return value;
    }
    double loan() override { return read("loan", loanValue); }
    double years() override { return read("years", yearsValue); }
    double rate() override { return read("rate", rateValue); }
    double payment() override { return read("payment", paymentValue); }
    int loanStepIndex() override { return loanStep; }
    int rateStepIndex() override { return rateStep; }
    int paymentStepIndex() override { return paymentStep; }
    // The log entry records when the reset happened. The field update lets a test check that the
    // years field now holds 30.
    void resetYearsTo30() override {
        log.push_back("years:=30");
        yearsValue = 30;
    }
    void showYearsMessage(const std::string& message) override {
        log.push_back("message:" + message);
    }
};

// A grid that remembers the order of writes.
struct RecordingGrid : GridTexts {
    // (column, row) pairs in the order setCell was called. The corner (0, 0) never shows up here.
    std::vector<std::pair<int, int>> order;
    void setCell(int column, int row, const std::string& text) override {
        order.emplace_back(column, row);
        // Forwards to the base so the cells still hold their texts for the tests that read them.
        GridTexts::setCell(column, row, text);
    }
};

// figures is taken by value, so the caller's log is not touched. Writing placeholders first gives
// the corner cell its text, because the calculation leaves (0, 0) alone.
GridTexts compute(CalcMode mode, Figures figures = {}) {
    GridTexts grid;
    writePlaceholders(mode, grid);
    CalculateSpreadTable(mode, figures, grid, RegionalSettings::unitedStates());
    return grid;
}

// Drops column 0 of row 0, which is the corner label, and keeps the seven column headings.
std::vector<std::string> columnHeadings(const GridTexts& g) {
    return {g.cells[0].begin() + 1, g.cells[0].end()};
}

// Each heading is 8.75 + (column − 4) × .25. For example, column 1 is 8.75 − 0.75 = 8, which is
// shown as "  8%" and not "  8.00%".
TEST(SpreadTable, DefaultPaymentsColumnHeadingsDropTrailingZeros) {
    EXPECT_EQ((std::vector<std::string>{"  8%", "  8.25%", "  8.5%", "  8.75%", "  9%", "  9.25%",
                                        "  9.5%"}),
              columnHeadings(compute(CalcMode::Payments)));
}

struct DefaultCell {
    const char* name;
    CalcMode mode;
    int column, row;
    const char* text;
};

class DefaultTables : public ::testing::TestWithParam<DefaultCell> {};

TEST_P(DefaultTables, CellHoldsItsText) {
    const DefaultCell& c = GetParam();
    EXPECT_EQ(c.text, compute(c.mode).cells[c.row][c.column]);
}

// Payments rows run 95,000 to 105,000 by 1,000. Loans rows run 786.70 − 5 × 75 = 411.70 up to
// 1,161.70. Rates columns run 561.70 to 1,011.70 by 75.
INSTANTIATE_TEST_SUITE_P(
    Cells, DefaultTables,
    ::testing::Values(
        DefaultCell{"PaymentsFirstLoan", CalcMode::Payments, 0, 1, " $95,000"},
        DefaultCell{"PaymentsCentreLoan", CalcMode::Payments, 0, 6, " $100,000"},
        DefaultCell{"PaymentsLastLoan", CalcMode::Payments, 0, 11, " $105,000"},
        DefaultCell{"PaymentsCentre", CalcMode::Payments, 4, 6, " $786.70"},
        DefaultCell{"PaymentsTopLeft", CalcMode::Payments, 1, 1, " $697.08"},
        DefaultCell{"PaymentsBottomRight", CalcMode::Payments, 7, 11, " $882.90"},
        DefaultCell{"PaymentsCornerIsTheResets", CalcMode::Payments, 0, 0, " Loan / Rate"},
        DefaultCell{"LoansFirstPayment", CalcMode::Loans, 0, 1, " $411.70"},
        DefaultCell{"LoansLastPayment", CalcMode::Loans, 0, 11, " $1,161.70"},
        DefaultCell{"LoansCentreJustBelowTheLoan", CalcMode::Loans, 4, 6, " $100,000"},
        DefaultCell{"LoansTopLeft", CalcMode::Loans, 1, 1, " $56,108"},
        DefaultCell{"LoansCentreRate", CalcMode::Loans, 4, 0, "  8.75%"},
        DefaultCell{"RatesFirstPayment", CalcMode::Rates, 1, 0, "  $561.70"},
        DefaultCell{"RatesLastPayment", CalcMode::Rates, 7, 0, "  $1,011.70"},
        DefaultCell{"RatesCentre", CalcMode::Rates, 4, 6, " 8.750%"},
        DefaultCell{"RatesTopLeft", CalcMode::Rates, 1, 1, " 5.871%"}),
    [](const auto& info) { return std::string(info.param.name); });

// Column 4 is the centre, so its heading is the payment figure itself whatever the step. Rates
// payment headings keep both decimals even for a round 100,000.
TEST(SpreadTable, RatesPaymentHeadingsShowFullCents) {
    Figures f;
    f.paymentValue = 1234.56;
    f.paymentStep = 0;
    EXPECT_EQ("  $1,234.56", compute(CalcMode::Rates, f).cells[0][4]);
    f.paymentValue = 100000;
    EXPECT_EQ("  $100,000.00", compute(CalcMode::Rates, f).cells[0][4]);
}

// With a step of .333, column 1 is 8.75 − 3 × .333 = 7.751. The headings keep three decimals and
// never show 7.75.
TEST(SpreadTable, DecimalRateStepIsNotOneThird) {
    Figures f;
    f.rateStep = 4;  // .333
    EXPECT_EQ((std::vector<std::string>{"  7.751%", "  8.084%", "  8.417%", "  8.75%", "  9.083%",
                                        "  9.416%", "  9.749%"}),
              columnHeadings(compute(CalcMode::Payments, f)));
}

// The expected order is the 7 column headings along row 0, then the 11 row headings down column 0,
// then the body one column at a time, each from top to bottom.
TEST(SpreadTable, WritesHeadingsThenBodyColumnByColumn) {
    Figures f;
    RecordingGrid grid;
    CalculateSpreadTable(CalcMode::Payments, f, grid, RegionalSettings::unitedStates());
    std::vector<std::pair<int, int>> expected;
    for (int c = 1; c <= 7; ++c) expected.emplace_back(c, 0);
    for (int r = 1; r <= 11; ++r) expected.emplace_back(0, r);
    for (int c = 1; c <= 7; ++c)
        for (int r = 1; r <= 11; ++r) expected.emplace_back(c, r);
    EXPECT_EQ(expected, grid.order);
}

// Each mode reads only the three figures it needs, with years always second. The figure the table
// solves for is never read.
TEST(SpreadTable, ReadingOrderPerMode) {
    const std::vector<std::pair<CalcMode, std::vector<std::string>>> cases = {
        {CalcMode::Payments, {"loan", "years", "rate"}},
        {CalcMode::Loans, {"rate", "years", "payment"}},
        {CalcMode::Rates, {"loan", "years", "payment"}}};
    for (const auto& [mode, order] : cases) {
        Figures f;
        GridTexts g;
        CalculateSpreadTable(mode, f, g, RegionalSettings::unitedStates());
        SCOPED_TRACE(static_cast<int>(mode));
        EXPECT_EQ(order, f.log);
    }
}

// All figures are read before the first cell is written, so a failed read leaves the grid
// untouched. The term reset still happens first.
TEST(SpreadTable, UnreadableFigureStopsBeforeAnyCell) {
    Figures f;
    f.unreadable = "rate";
    f.yearsValue = 0;
    RecordingGrid grid;
    EXPECT_THROW(
        CalculateSpreadTable(CalcMode::Payments, f, grid, RegionalSettings::unitedStates()),
        EConvertError);
    EXPECT_TRUE(grid.order.empty());
    // In Payments mode the zero-term check comes before the rate is read.
    EXPECT_EQ((std::vector<std::string>{"loan", "years", "years:=30",
                                        std::string("message:") + kYearsMessage, "rate"}),
              f.log);
}

// 30.5 × 12 = 366 is a whole number of months, yet the call still fails. The whole-number rule
// applies to the years themselves.
TEST(SpreadTable, FractionalTermIsNotAWholeNumber) {
    Figures f;
    f.yearsValue = 30.5;
    RecordingGrid grid;
    EXPECT_THROW(CalculateSpreadTable(CalcMode::Loans, f, grid, RegionalSettings::unitedStates()),
                 EConvertError);
    EXPECT_TRUE(grid.order.empty());
}

// thirty is the table for the default 30-year term. Both 0 and −5 must give exactly that table
// after a single message.
TEST(SpreadTable, ZeroOrNegativeTermTakesThirtyYearsAfterOneMessage) {
    const GridTexts thirty = compute(CalcMode::Payments);
    for (double years : {0.0, -5.0}) {
        Figures f;
        f.yearsValue = years;
        GridTexts g;
        writePlaceholders(CalcMode::Payments, g);
        CalculateSpreadTable(CalcMode::Payments, f, g, RegionalSettings::unitedStates());
        SCOPED_TRACE(years);
        EXPECT_EQ(thirty.cells, g.cells);
        EXPECT_EQ(30, f.yearsValue);
        EXPECT_EQ(1,
                  std::count(f.log.begin(), f.log.end(), std::string("message:") + kYearsMessage));
    }
}

// 178,956,970 × 12 = 2,147,483,640 fits in a 32-bit int. One more year gives 2,147,483,652, which
// does not fit. Negative terms are multiplied as they are, while any fraction, even 1e-7, raises
// EConvertError and is not rounded.
TEST(SpreadTable, TermMonthsOverflowRaises) {
    EXPECT_EQ(360, termMonths(30, RegionalSettings::unitedStates()));
    EXPECT_EQ(12 * 178956970, termMonths(178956970, RegionalSettings::unitedStates()));
    EXPECT_THROW(termMonths(178956971, RegionalSettings::unitedStates()), EOverflow);
    EXPECT_THROW(termMonths(999999999, RegionalSettings::unitedStates()), EOverflow);
    EXPECT_THROW(termMonths(1e20, RegionalSettings::unitedStates()), EOverflow);  // "1E20"
    EXPECT_EQ(-360, termMonths(-30, RegionalSettings::unitedStates()));
    EXPECT_THROW(termMonths(2.5, RegionalSettings::unitedStates()), EConvertError);
    EXPECT_THROW(termMonths(1e-7, RegionalSettings::unitedStates()), EConvertError);
}

// Rates mode: a cell whose loan and payment are not both non-zero and of the
// same sign has no rate and shows "n/a"; the rest of the table is computed.
struct NoRateCase {
    const char* name;
    // The loan and payment at the centre cell. Every other cell steps away from these.
    double loan, payment;  // the centre figures
    int years, loanStep, paymentStep;
    int expectedNoRate;  // how many body cells show "n/a"
};

class RatesWithoutARate : public ::testing::TestWithParam<NoRateCase> {};

// Rebuilds each cell's loan and payment from the centre and the steps. Where a rate exists, the
// expected text is CalcIR with a zero future value over 12 × years months, formatted as fixed with
// 5 and 3 and followed by "%".
TEST_P(RatesWithoutARate, ShowNotApplicableAndTheRestAsComputed) {
    const NoRateCase& c = GetParam();
    Figures f;
    f.loanValue = c.loan;
    f.paymentValue = c.payment;
    f.yearsValue = c.years;
    f.loanStep = c.loanStep;
    f.paymentStep = c.paymentStep;
    // The step lists hold text, so the step sizes are parsed here to rebuild each cell's figures.
    const double loanStep = std::stod(kLoanSteps[c.loanStep]);
    const double paymentStep = std::stod(kPaymentSteps[c.paymentStep]);
    const GridTexts g = compute(CalcMode::Rates, f);
    int noRate = 0;
    for (int col = 1; col <= 7; ++col) {
        for (int row = 1; row <= 11; ++row) {
            // Row 6 and column 4 are the centre. Each row away adds one loan step and each column
            // away adds one payment step.
            const double loan = c.loan + (row - 6) * loanStep;
            const double payment = c.payment + (col - 4) * paymentStep;
            const std::string& text = g.cells[row][col];
            SCOPED_TRACE(::testing::Message() << "cell (" << col << ", " << row << ")");
            if (loan == 0 || payment == 0 || (loan < 0) != (payment < 0)) {
                EXPECT_EQ("n/a", text);
                ++noRate;
                continue;
            }
            const Real48 rate =
                CalcIR(Real48::store(loan), Real48(), Real48::store(payment), 12 * c.years);
            EXPECT_EQ(" " +
                          NumberToText(rate.load(), FloatFormat::Fixed, 5, 3,
                                       RegionalSettings::unitedStates()) +
                          "%",
                      text);
        }
    }
    EXPECT_EQ(c.expectedNoRate, noRate);
}

// In NegativeLoansAndZeroPaymentColumn the step of 50 comes from paymentStep 2: 150 − 3 × 50 = 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, RatesWithoutARate,
    ::testing::Values(
        // Row 1: 5000 − 5 × 1000 = 0.
        NoRateCase{"NeighbourRowWithZeroLoan", 5000, 786.7, 30, 3, 3, 7},
        // Column 1: 200 − 3 × 75 = −25 (the first payment column of a small loan).
        NoRateCase{"NegativePaymentColumn", 10000, 200, 5, 3, 3, 11},
        // Columns 1 and 2: −75 and 0.
        NoRateCase{"NegativeAndZeroPaymentColumns", 10000, 150, 5, 3, 3, 22},
        // Loans −3000…8000 and payments 0…300: column 1 pays nothing, also
        // against the negative loans, whose signs would otherwise agree.
        NoRateCase{"NegativeLoansAndZeroPaymentColumn", 2000, 150, 30, 3, 2, 11 + 4 * 6},
        // Every loan and payment negative: every rate exists.
        NoRateCase{"LoanAndPaymentBothNegative", -100000, -786.7, 30, 3, 3, 0},
        // Loans −3000…8000 and payments −125…325: where both are negative a
        // rate exists; where the signs differ or the loan is 0, none does.
        NoRateCase{"MixedSigns", 2000, 100, 10, 3, 3, 2 * 8 + 5 * 4}),
    [](const auto& info) { return std::string(info.param.name); });

// Negating both figures mirrors the table. Row 1 of the negative table has loan −105,000, which
// pairs with row 11 (105,000) of the positive one, and columns mirror the same way. The rate
// depends only on the loan and payment together, so each cell matches its mirror.
TEST(SpreadTable, RatesBothNegativeGiveThePositiveTablesRates) {
    Figures negative;
    negative.loanValue = -100000;
    negative.paymentValue = -786.7;
    const GridTexts g = compute(CalcMode::Rates, negative);
    const GridTexts positive = compute(CalcMode::Rates);
    EXPECT_EQ(" 8.750%", g.cells[6][4]);
    for (int col = 1; col <= 7; ++col)
        for (int row = 1; row <= 11; ++row)
            EXPECT_EQ(positive.cells[12 - row][8 - col], g.cells[row][col]);
}

// The centre is the user's own figures: without a rate the table fails there
// as the formula does, after the headings and the cells before it.
TEST(SpreadTable, RatesCentreWithoutARateFailsAtTheCentre) {
    struct Case {
        double loan, payment;
    };
    // Eighteen headings (7 + 11), then 3 full columns of 11 cells, then rows 1 to 5 of column 4.
    // The last write is (4, 5), just above the failing centre.
    for (const Case c : {Case{0, 786.7}, Case{100000, -100}, Case{-100000, 786.7}}) {
        Figures f;
        f.loanValue = c.loan;
        f.paymentValue = c.payment;
        RecordingGrid grid;
        SCOPED_TRACE(c.loan);
        EXPECT_THROW(
            CalculateSpreadTable(CalcMode::Rates, f, grid, RegionalSettings::unitedStates()),
            EMathError);
        // Headings, columns 1 to 3, then column 4 down to the row above the centre.
        ASSERT_EQ(18u + 3 * 11 + 5, grid.order.size());
        EXPECT_EQ(std::make_pair(4, 5), grid.order.back());
    }
    Figures zeroLoan;
    zeroLoan.loanValue = 0;
    GridTexts g;
    EXPECT_THROW(
        CalculateSpreadTable(CalcMode::Rates, zeroLoan, g, RegionalSettings::unitedStates()),
        EZeroDivide);
    // Cell (1, 6) has loan 0 and payment 561.70, so it shows "n/a". Column 1 is written before the
    // centre column 4.
    EXPECT_EQ("n/a", g.cells[6][1]);  // the centre row's neighbours were written
}

// At a zero rate the payment is the loan divided by the months, in place of the interest formula.
TEST(SpreadTable, ExactZeroRateColumnUsesZeroRateBranch) {
    Figures f;
    f.rateValue = 0.5;
    f.rateStep = 3;  // .25: column 2 is 0.5 − 2 × .25
    const GridTexts g = compute(CalcMode::Payments, f);
    EXPECT_EQ("  0%", g.cells[0][2]);
    EXPECT_EQ(" $263.89", g.cells[1][2]);  // 95,000 / 360
}

// Each case lands on zero in column 1: 0.3 − 3 × .1, 0.6 − 3 × .2 and 0.999 − 3 × .333.
// Floating-point sums like these may not cancel exactly, yet the table must show "  0%" and use
// the zero-rate results. The near case, 0.25 − 0.3 = −0.05, must stay negative.
TEST(SpreadTable, SpreadValuesThatCancelAreExactlyZero) {
    struct Case {
        double rate;
        int step;
        int column;
    };
    for (const Case c : {Case{0.3, 0, 1}, Case{0.6, 2, 1}, Case{0.999, 4, 1}}) {
        Figures f;
        f.rateValue = c.rate;
        f.rateStep = c.step;
        SCOPED_TRACE(c.rate);
        const GridTexts payments = compute(CalcMode::Payments, f);
        EXPECT_EQ("  0%", payments.cells[0][c.column]);
        EXPECT_EQ(" $263.89", payments.cells[1][c.column]);
        const GridTexts loans = compute(CalcMode::Loans, f);
        EXPECT_EQ("  0%", loans.cells[0][c.column]);
        EXPECT_EQ(" $148,212", loans.cells[1][c.column]);  // 411.70 × 360
    }
    Figures near;
    near.rateValue = 0.25;
    near.rateStep = 0;
    EXPECT_EQ("  -0.05%", compute(CalcMode::Payments, near).cells[0][1]);
}

// Index 9 lies past the loan step list and raises std::out_of_range.
TEST(SpreadTable, StepIndexOutsideTheListIsRejected) {
    Figures f;
    f.loanStep = 9;
    GridTexts g;
    EXPECT_THROW(CalculateSpreadTable(CalcMode::Payments, f, g, RegionalSettings::unitedStates()),
                 std::out_of_range);
}

// Placeholders keep two decimals and empty the whole body, including the stale text in cell (5,
// 5). Each mode has its own corner label and headings.
TEST(GridPlaceholders, ResetTextsPerMode) {
    GridTexts g;
    g.cells[5][5] = "stale";
    writePlaceholders(CalcMode::Payments, g);
    EXPECT_EQ(" Loan / Rate", g.cells[0][0]);
    EXPECT_EQ(" $95,000.00", g.cells[1][0]);
    EXPECT_EQ(" $105,000.00", g.cells[11][0]);
    EXPECT_EQ("8.00%", g.cells[0][1]);
    EXPECT_EQ("9.50%", g.cells[0][7]);
    for (int r = 1; r < kGridRows; ++r)
        for (int c = 1; c < kGridColumns; ++c) EXPECT_EQ("", g.cells[r][c]);

    writePlaceholders(CalcMode::Loans, g);
    EXPECT_EQ(" Pmt / Rate", g.cells[0][0]);
    EXPECT_EQ(" 7.50%", g.cells[1][0]);
    EXPECT_EQ("10.00%", g.cells[11][0]);  // the one label without a leading blank
    EXPECT_EQ("$650.00", g.cells[0][1]);

    writePlaceholders(CalcMode::Rates, g);
    EXPECT_EQ(" Loan / Pmt", g.cells[0][0]);
    EXPECT_EQ(" $100,000.00", g.cells[6][0]);
    EXPECT_EQ("$950.00", g.cells[0][7]);
}

}  // namespace
