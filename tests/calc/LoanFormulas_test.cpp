#include "calc/LoanFormulas.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calc/Exceptions.h"
#include "calc/NumberToText.h"

namespace {

using namespace tellarby;

Real48 r48(long double v) {
    return Real48::store(v);
}
long double monthly(long double annualPercent) {
    return round48(annualPercent * kOneTwelveHundredth);
}

std::string cents(Real48 v) {
    return NumberToText(v.load(), FloatFormat::Currency, 10, 2, RegionalSettings::unitedStates());
}

// Independent of the code under test: the level payment for a monthly rate
// i, by the textbook formula (written with expm1 and log1p so that rates
// near zero keep their precision).
long double paymentFor(long double loan, long double i, int n) {
    if (i == 0) return loan / n;
    return loan * i / -std::expm1(-n * std::log1p(i));
}

TEST(CalcPayment, WorkedExamples) {
    EXPECT_EQ("$786.70", cents(CalcPayment(r48(100000), r48(monthly(8.75L)), 360)));
    EXPECT_NEAR(786.7004L, CalcPayment(r48(100000), r48(monthly(8.75L)), 360).load(), 1e-4L);
    // Zero rate: the loan spread evenly, no logarithm taken.
    EXPECT_NEAR(277.7777777778L, CalcPayment(r48(100000), Real48(), 360).load(), 1e-9L);
    // A negative term is not rejected: the payment comes out negative.
    EXPECT_LT(CalcPayment(r48(100000), r48(monthly(8.75L)), -360).load(), 0.0L);
}

TEST(CalcPayment, Faults) {
    EXPECT_THROW(CalcPayment(r48(100000), Real48(), 0), EZeroDivide);
    EXPECT_THROW(CalcPayment(Real48(), Real48(), 0), EInvalidOp);
    EXPECT_THROW(CalcPayment(r48(100000), r48(-1.5L), 360), EInvalidOp);   // ln of a negative
    EXPECT_THROW(CalcPayment(r48(100000), r48(-1.0L), 360), EZeroDivide);  // ln 0
    // (1 + r)^−n beyond the 48-bit range when stored.
    EXPECT_THROW(CalcPayment(r48(100000), r48(-0.9L), 360), EOverflow);
}

TEST(CalcPV, WorkedExamples) {
    EXPECT_EQ(round48(786.7L * 360), CalcPV(Real48(), Real48(), r48(786.7L), 360).load());
    const long double pv = CalcPV(Real48(), r48(8.75L), r48(786.7L), 360).load();
    EXPECT_LT(pv, 100000.0L);
    EXPECT_GT(pv, 99999.9L);
    EXPECT_EQ("$100,000",
              NumberToText(pv, FloatFormat::Currency, 10, 0, RegionalSettings::unitedStates()));
}

// The stored results to the last bit. The bytes were reproduced outside the
// program by exact rational arithmetic that rounds to 40 bits (ties away
// from zero) at each store point, so a store point lost or added shows
// here even where the grid's text stays the same.
TEST(StorePoints, ResultsToTheByte) {
    const Real48 monthlyRate = r48(8.75L * kOneTwelveHundredth);
    EXPECT_EQ((Real48::Bytes{0x79, 0xEF, 0xEE, 0xEE, 0xEE, 0x6E}), monthlyRate.bytes());
    // 786.70040561352
    EXPECT_EQ((Real48::Bytes{0x8A, 0x11, 0x72, 0xD3, 0xAC, 0x44}),
              CalcPayment(r48(100000), monthlyRate, 360).bytes());
    // 99999.948441505: the Loans table's centre, a few hundredths below the loan.
    EXPECT_EQ((Real48::Bytes{0x91, 0x88, 0x66, 0xF9, 0x4F, 0x43}),
              CalcPV(Real48(), r48(8.75L), r48(786.7L), 360).bytes());
    // 56107.914533973: the Loans table's first body cell (8 %, $411.70).
    EXPECT_EQ((Real48::Bytes{0x90, 0xE6, 0x1E, 0xEA, 0x2B, 0x5B}),
              CalcPV(Real48(), r48(8), r48(411.7L), 360).bytes());
    // The exact rate for the stored 786.7 over 360 months is
    // 8.74999432084600…; the result is within half a unit of the last bit.
    EXPECT_NEAR(8.7499943208460084246L, CalcIR(r48(100000), Real48(), r48(786.7L), 360).load(),
                std::ldexp(1.0L, 3 - 40));
}

TEST(CalcPV, FutureValueIsDiscountedAndSubtracted) {
    const long double withF = CalcPV(r48(10000), r48(6), r48(500), 120).load();
    const long double withoutF = CalcPV(Real48(), r48(6), r48(500), 120).load();
    EXPECT_NEAR(withoutF - 10000 * std::pow(1.005L, -120.0L), withF, 1e-6L);
}

// The rate that reproduces the payment, found by plain bisection here.
long double trueAnnualRate(long double loan, long double pmt, int n) {
    long double lo = -0.99L, hi = 10.0L;
    for (int k = 0; k < 400; ++k) {
        const long double mid = (lo + hi) / 2;
        (paymentFor(std::fabs(loan), mid, n) < std::fabs(pmt) ? lo : hi) = mid;
    }
    return lo * 1200;
}

struct RateCase {
    const char* name;
    long double loan;
    long double payment;
    int months;
    const char* shown;  // fixed, 3 decimals, as the table shows it
};

class CalcIRReproducesPayment : public ::testing::TestWithParam<RateCase> {};

TEST_P(CalcIRReproducesPayment, AgreesWithIndependentSolution) {
    const RateCase& c = GetParam();
    const long double loan = round48(c.loan), pmt = round48(c.payment);
    const long double rate = CalcIR(r48(loan), Real48(), r48(pmt), c.months).load();
    const long double expected = trueAnnualRate(loan, pmt, c.months);
    EXPECT_NEAR(expected, rate, 1e-9L * (1 + std::fabs(expected)));
    EXPECT_NEAR(pmt, paymentFor(loan, rate / 1200, c.months), 1e-8L * std::fabs(pmt));
    EXPECT_EQ(c.shown,
              NumberToText(rate, FloatFormat::Fixed, 5, 3, RegionalSettings::unitedStates()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CalcIRReproducesPayment,
    ::testing::Values(RateCase{"DefaultFigures", 100000, 786.7L, 360, "8.750"},
                      RateCase{"DefaultCornerCell", 95000, 561.7L, 360, "5.871"},
                      // The fixed-point iteration alone stops early here and shows 7.425.
                      RateCase{"FiveYearsIterationStopsEarly", 100000, 2000, 60, "7.420"},
                      // ...and here runs out of updates at 9.168.
                      RateCase{"TwelveMonthsIterationUnsettled", 100000, 8750, 12, "9.105"},
                      // A payment that does not repay the loan even at 0 %: the rate is
                      // negative, where the iteration sits on its fixed point 0.
                      RateCase{"PaymentTooSmallGivesNegativeRate", 100000, 1500, 60, "-4.070"},
                      RateCase{"ExactlyZeroRate", 36000, 100, 360, "0.000"},
                      RateCase{"VeryHighRate", 1000, 900, 360, "1080.000"},
                      RateCase{"NegativeLoanAndPayment", -100000, -786.7L, 360, "8.750"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CalcIR, NoRateOrNoLoanRaises) {
    EXPECT_THROW(CalcIR(Real48(), Real48(), r48(786.7L), 360), EZeroDivide);
    EXPECT_THROW(CalcIR(Real48(), Real48(), Real48(), 360), EInvalidOp);
    // A negative loan repaid by positive payments has no rate.
    EXPECT_THROW(CalcIR(r48(-100000), Real48(), r48(786.7L), 360), EMathError);
    EXPECT_THROW(CalcIR(r48(-1000), Real48(), r48(786.7L), 360), EMathError);
    EXPECT_THROW(CalcIR(r48(100000), Real48(), Real48(), 360), EInvalidOp);
}

TEST(CalcIR, ReductionFractionShrinksTheLoan) {
    const long double half = CalcIR(r48(200000), r48(0.5L), r48(786.7L), 360).load();
    const long double whole = CalcIR(r48(100000), Real48(), r48(786.7L), 360).load();
    EXPECT_NEAR(whole, half, 1e-9L);
}

}  // namespace
