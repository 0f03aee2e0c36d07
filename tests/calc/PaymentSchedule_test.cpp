/*
 * Checks computeSchedule, which turns ScheduleTerms (loan, payment and extra in cents, an annual
 * rate in thousandths of a percent, a term in years) into monthly rows, yearly sums and totals,
 * plus the saving when an extra payment is given. The worked cases fix the arithmetic: monthly
 * interest is balance × rateMilli / 1,200,000, rounded half away from zero, and the final month
 * pays the remaining balance plus its interest. Other tests cover ScheduleError refusals,
 * scaled-integer conversion, MoneyFormat texts against NumberToText, and cellScheduleTerms for
 * grid cells.
 */
#include "calc/PaymentSchedule.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "calc/NumberToText.h"
#include "calc/SpreadTable.h"
#include "support/RegionalFixtures.h"

namespace {

using namespace tellarby;

// The fields follow the aggregate's order; rateMilli 8750 means 8.75 % a year, and extra defaults
// to none.
ScheduleTerms terms(Cents loan, Cents payment, std::int64_t rateMilli, int years, Cents extra = 0) {
    return {loan, payment, rateMilli, years, extra};
}

// The pointer to member lets one helper pull any Cents column, such as &ScheduleMonth::interest,
// in month order.
std::vector<Cents> column(const PaymentSchedule& s, Cents ScheduleMonth::*field) {
    std::vector<Cents> out;
    for (const ScheduleMonth& m : s.months) out.push_back(m.*field);
    return out;
}

// Worked by hand, month by month, from the rule in the header.
TEST(PaymentSchedule, ZeroRateRepaysTheLoanInEqualPartsAndTheLastMonthTakesTheResidue) {
    const PaymentSchedule s = computeSchedule(terms(100000, 8333, 0, 1));
    ASSERT_EQ(s.paymentCount(), 12);
    // 11 × 83.33 = 916.63 leaves 83.37, more than the level payment: month 12 clears it.
    EXPECT_EQ(s.months[10].balance, 8337);
    EXPECT_EQ(s.months[11].payment, 8337);
    EXPECT_EQ(s.months[11].principal, 8337);
    EXPECT_EQ(s.months[11].balance, 0);
    EXPECT_EQ(s.totalPaid, 100000);
    EXPECT_EQ(s.totalInterest, 0);
}

TEST(PaymentSchedule, OneYearAtTwelvePerCent) {
    // 1,000.00 at 1 % a month, 88.85 a month.
    const PaymentSchedule s = computeSchedule(terms(100000, 8885, 12000, 1));
    // Month 1 charges 1 % of 1,000.00, which is 10.00; the balance becomes 1,000.00 + 10.00 −
    // 88.85 = 921.15, the first balance listed.
    EXPECT_EQ(column(s, &ScheduleMonth::interest),
              (std::vector<Cents>{1000, 921, 842, 761, 680, 598, 515, 431, 347, 261, 175, 88}));
    EXPECT_EQ(column(s, &ScheduleMonth::balance),
              (std::vector<Cents>{92115, 84151, 76108, 67984, 59779, 51492, 43122, 34668, 26130,
                                  17506, 8796, 0}));
    // The last month's balance plus interest, 88.84, is below the level payment.
    EXPECT_EQ(s.months.back().payment, 8884);
    // Eleven level payments of 88.85 plus the final 88.84 give 1,066.19; the interest is that
    // amount less the loan.
    EXPECT_EQ(s.totalPaid, 106619);
    EXPECT_EQ(s.totalInterest, 6619);
    ASSERT_EQ(s.years.size(), 1u);
    EXPECT_EQ(s.years[0].paid, 106619);
    EXPECT_EQ(s.years[0].interest, 6619);
    EXPECT_EQ(s.years[0].principal, 100000);
    EXPECT_EQ(s.years[0].balance, 0);
    EXPECT_FALSE(s.saved.has_value());
}

struct InterestCase {
    const char* name;
    Cents balance;
    std::int64_t rateMilli;
    Cents interest;
};

void PrintTo(const InterestCase& c, std::ostream* os) {
    *os << c.name;
}

class MonthlyInterest : public testing::TestWithParam<InterestCase> {};

// Worked: 100 cents × 6000 / 1,200,000 = 0.5, charged as 1; 500 cents gives 2.5, charged as 3
// rather than the even 2. The last case's balance × rate, 1.08E23, is past 64 bits although the
// result fits.
TEST_P(MonthlyInterest, RoundsHalfAwayFromZeroToTheCent) {
    EXPECT_EQ(monthlyInterest(GetParam().balance, GetParam().rateMilli), GetParam().interest);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MonthlyInterest,
    testing::Values(InterestCase{"HalfCentUp", 100, 6000, 1},                      // 0.5 cent
                    InterestCase{"TwoAndAHalfUpNotToEven", 500, 6000, 3},          // 2.5 cents
                    InterestCase{"JustBelowHalf", 99, 6000, 0},                    // 0.495 cent
                    InterestCase{"NegativeRateHalfAway", 100, -6000, -1},          // −0.5 cent
                    InterestCase{"ThousandthsOfAPerCent", 10000000, 8750, 72917},  // 729.1666…
                    InterestCase{"BeyondSixtyFourBitProduct", 9'000'000'000'000'000'000, 12000,
                                 90'000'000'000'000'000}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PaymentSchedule, HalfCentInterestIsChargedAsAWholeCent) {
    // 1.00 at 6 %: 0.5 cent of interest is 1 cent; the second month pays off the rest.
    const PaymentSchedule s = computeSchedule(terms(100, 60, 6000, 1));
    ASSERT_EQ(s.paymentCount(), 2);
    EXPECT_EQ(s.months[0].interest, 1);
    EXPECT_EQ(s.months[0].balance, 41);
    EXPECT_EQ(s.months[1].interest, 0);  // 0.205 cent
    EXPECT_EQ(s.months[1].payment, 41);
    EXPECT_EQ(s.totalPaid, 101);
}

// With 100.00 extra, month 1 leaves 1,000.00 + 10.00 − 88.85 − 100.00 = 821.15, hence 8.21 of
// interest in month 2; the loan is gone after 6 months.
TEST(PaymentSchedule, ExtraPaymentPaysOffEarlyAndCountsWhatItSaves) {
    const PaymentSchedule s = computeSchedule(terms(100000, 8885, 12000, 1, 10000));
    EXPECT_EQ(column(s, &ScheduleMonth::interest),
              (std::vector<Cents>{1000, 821, 641, 458, 274, 88}));
    EXPECT_EQ(s.months.back().payment, 8857);
    EXPECT_EQ(s.totalInterest, 3282);
    ASSERT_TRUE(s.saved.has_value());
    // Both savings are measured against the same terms without the extra: 12 − 6 months, and 66.19
    // − 32.82 of interest.
    EXPECT_EQ(s.saved->months, 6);
    EXPECT_EQ(s.saved->interest, 6619 - 3282);
}

TEST(PaymentSchedule, ExtraThatAloneMakesTheScheduleHasNothingToCompareWith) {
    // At 1 % a month, 10.00 only equals the first interest, so without the extra the terms would
    // be refused; the schedule is built, but no saving is offered.
    const PaymentSchedule s = computeSchedule(terms(100000, 1000, 12000, 1, 100));
    EXPECT_GT(s.paymentCount(), 0);
    EXPECT_FALSE(s.saved.has_value());
}

TEST(PaymentSchedule, NegativeRateCreditsInterest) {
    // −1 % a month credits 12.00 in month 1, so the balance drops to 1,200.00 − 12.00 − 100.00 =
    // 1,088.00 and the next credit is 10.88; the total paid is the loan less 72.49.
    const PaymentSchedule s = computeSchedule(terms(120000, 10000, -12000, 1));
    EXPECT_EQ(column(s, &ScheduleMonth::interest),
              (std::vector<Cents>{-1200, -1088, -977, -867, -759, -651, -545, -439, -335, -231,
                                  -129, -28}));
    EXPECT_EQ(s.months.back().payment, 2751);
    EXPECT_EQ(s.totalPaid, 112751);
    EXPECT_EQ(s.totalInterest, -7249);
}

TEST(PaymentSchedule, NoScheduleWhenThePaymentDoesNotCoverTheFirstInterest) {
    // A payment of 10.00 only equals the first month's 10.00 of interest and is refused, just like
    // one cent.
    for (Cents payment : {Cents{1000}, Cents{1}}) {
        try {
            computeSchedule(terms(100000, payment, 12000, 1));
            ADD_FAILURE() << "no error for payment " << payment;
        } catch (const ScheduleError& e) {
            EXPECT_EQ(e.kind(), ScheduleError::Kind::NotCovered);
            EXPECT_EQ(e.message(), "The payment does not cover the first month's interest.");
        }
    }
    // One cent more than the interest is a schedule (the last month carries the rest).
    const PaymentSchedule s = computeSchedule(terms(100000, 1001, 12000, 1));
    EXPECT_EQ(s.paymentCount(), 12);
    EXPECT_EQ(s.months.back().balance, 0);
}

struct RefusalCase {
    const char* name;
    ScheduleTerms terms;
    ScheduleError::Kind kind;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class Refusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(Refusal, SaysWhyAndGivesNoFigure) {
    try {
        computeSchedule(GetParam().terms);
        ADD_FAILURE() << "no error";
    } catch (const ScheduleError& e) {
        EXPECT_EQ(e.kind(), GetParam().kind) << e.message();
        EXPECT_FALSE(e.message().empty());
    }
}

constexpr Cents kMax = std::numeric_limits<Cents>::max();

// Loan 0, negative payment or extra, and years of 0 or 1000 are out of range, while 999 years is
// accepted elsewhere. kMax is the largest Cents value, so kMax plus one cent of extra cannot be
// held.
INSTANTIATE_TEST_SUITE_P(
    Cases, Refusal,
    testing::Values(
        RefusalCase{"ZeroLoan", terms(0, 100, 5000, 1), ScheduleError::Kind::OutOfRange},
        RefusalCase{"NegativePayment", terms(100, -1, 5000, 1), ScheduleError::Kind::OutOfRange},
        RefusalCase{"ZeroYears", terms(100, 100, 5000, 0), ScheduleError::Kind::OutOfRange},
        RefusalCase{"ThousandYears", terms(100, 100, 5000, 1000), ScheduleError::Kind::OutOfRange},
        RefusalCase{"NegativeExtra", terms(100, 100, 5000, 1, -1), ScheduleError::Kind::OutOfRange},
        // Balance plus interest passes 64 bits in the first month.
        RefusalCase{"BalancePlusInterest", terms(kMax - 10, kMax, 12000, 1),
                    ScheduleError::Kind::TooLarge},
        // The interest itself does not fit.
        RefusalCase{"Interest", terms(kMax, kMax, kMax, 1), ScheduleError::Kind::TooLarge},
        // Payment plus extra does not fit.
        RefusalCase{"PaymentPlusExtra", terms(100, kMax, 0, 1, 1), ScheduleError::Kind::TooLarge},
        // Twelve payments of a quarter of the range: the total does not fit.
        // Each month's figures fit, but 11,988 payments of a ten-thousandth do not.
        RefusalCase{"TotalPaid", terms(kMax / 10, kMax / 10000 + 2, 1200, 999),
                    ScheduleError::Kind::TooLarge}),
    [](const auto& info) { return std::string(info.param.name); });

// Sums every month independently of the code that builds the totals.
void expectConsistent(const PaymentSchedule& s) {
    // Balances are rebuilt from the loan by subtracting each principal, so any row whose balance
    // does not follow from the one before is reported.
    Cents paid = 0, interest = 0, principal = 0, balance = s.terms.loan;
    for (const ScheduleMonth& m : s.months) {
        EXPECT_EQ(m.payment, m.interest + m.principal) << "month " << m.month;
        balance -= m.principal;
        EXPECT_EQ(m.balance, balance) << "month " << m.month;
        paid += m.payment;
        interest += m.interest;
        principal += m.principal;
    }
    EXPECT_EQ(paid, s.totalPaid);
    EXPECT_EQ(interest, s.totalInterest);
    EXPECT_EQ(principal, s.terms.loan);
    EXPECT_EQ(balance, 0);
    // There is one yearly row per started year: (months + 11) / 12 rounds up, so 13 months give 2
    // years.
    ASSERT_EQ(s.years.size(), (s.months.size() + 11) / 12);
    for (std::size_t y = 0; y < s.years.size(); ++y) {
        Cents yearPaid = 0, yearInterest = 0, yearPrincipal = 0;
        for (std::size_t m = 12 * y; m < std::min(s.months.size(), 12 * y + 12); ++m) {
            yearPaid += s.months[m].payment;
            yearInterest += s.months[m].interest;
            yearPrincipal += s.months[m].principal;
        }
        EXPECT_EQ(s.years[y].year, static_cast<int>(y) + 1);
        EXPECT_EQ(s.years[y].paid, yearPaid);
        EXPECT_EQ(s.years[y].interest, yearInterest);
        EXPECT_EQ(s.years[y].principal, yearPrincipal);
        // A year's balance is that of its last month, which for a short final year is the
        // schedule's last month.
        EXPECT_EQ(s.years[y].balance, s.months[std::min(s.months.size(), 12 * y + 12) - 1].balance);
    }
}

TEST(PaymentSchedule, RowsAddUpToTheTotalsAndRepayTheLoan) {
    // The set mixes an extra payment, a negative rate over 999 years, a one-cent payment at 0 %
    // lasting 5,000 months, and a 10-year term at the 30-year payment; each must end at zero.
    for (const ScheduleTerms& t :
         {terms(10000000, 78670, 8750, 30), terms(10000000, 78670, 8750, 30, 20000),
          terms(30000000, 161046, 5000, 30), terms(123456789, 99999, -2500, 999),
          terms(5000, 1, 0, 999), terms(10000000, 78670, 8750, 10)}) {
        SCOPED_TRACE(t.loan);
        expectConsistent(computeSchedule(t));
    }
}

TEST(PaymentSchedule, ThirtyYearsAtTheDefaultFiguresTakeAllThreeHundredSixtyPayments) {
    const PaymentSchedule s = computeSchedule(terms(10000000, 78670, 8750, 30));
    EXPECT_EQ(s.paymentCount(), 360);
    // 100,000.00 × 8.75 % / 12 = 729.1666…, rounded to 729.17; the rest of 786.70 repays
    // principal.
    EXPECT_EQ(s.months[0].interest, 72917);
    EXPECT_EQ(s.months[0].principal, 78670 - 72917);
}

TEST(ScaledFigure, TakesTheDisplayFormOfTheField) {
    // scaledFigure scales by 10^digits and rounds half away from zero; 9E16 × 100 = 9E18 fits in
    // 64 bits, but 1E19 does not and throws. scaledFromText refuses extra decimals, a comma and
    // empty text.
    EXPECT_EQ(scaledFigure(786.7, 2), 78670);
    EXPECT_EQ(scaledFigure(0.125, 2), 13);  // half away from zero
    EXPECT_EQ(scaledFigure(-0.125, 2), -13);
    EXPECT_EQ(scaledFigure(8.75, 3), 8750);
    EXPECT_EQ(scaledFigure(7.751, 3), 7751);
    EXPECT_EQ(scaledFigure(90000000000000000.0, 2), 9000000000000000000);
    EXPECT_THROW(scaledFigure(100000000000000000.0, 2), ScheduleError);
    EXPECT_THROW(scaledFigure(1e300, 2), ScheduleError);
    EXPECT_EQ(scaledFromText("-0.01", 2), -1);
    EXPECT_EQ(scaledFromText("12", 2), 1200);
    EXPECT_THROW(scaledFromText("1.005", 2), EConvertError);
    EXPECT_THROW(scaledFromText("1,00", 2), EConvertError);
    EXPECT_THROW(scaledFromText("", 2), EConvertError);
}

// The schedule's texts and the grid's agree: same symbol, grouping and patterns.
TEST(MoneyFormat, MatchesTheGridsCurrencyTextsExactly) {
    const RegionalSettings& german = tellarby::fixtures::kGerman;
    const RegionalSettings& french = tellarby::fixtures::kFrench;
    // The loop covers sixteen negative formats, with the positive index cycling 0 to 3, across
    // three locales. Each cent value stays within 18 significant digits, so the long double route
    // can match it exactly.
    for (int negativeFormat = 0; negativeFormat <= 15; ++negativeFormat) {
        for (const RegionalSettings& base : {RegionalSettings::unitedStates(), german, french}) {
            RegionalSettings settings = base;
            settings.negativeCurrencyFormat = negativeFormat;
            settings.positiveCurrencyFormat = negativeFormat % 4;
            const MoneyFormat money(settings);
            for (Cents c : {Cents{0}, Cents{1}, Cents{-5}, Cents{78670}, Cents{-123456789},
                            Cents{100000000}, Cents{99999999999999}}) {
                EXPECT_EQ(money.text(c), NumberToText(static_cast<long double>(c) / 100,
                                                      FloatFormat::Currency, 18, 2, settings))
                    << c << " negative format " << negativeFormat;
            }
        }
    }
    // Beyond what a long double carries to the cent, the cents stay exact.
    EXPECT_EQ(MoneyFormat(RegionalSettings::unitedStates()).text(9223372036854775807),
              "$92,233,720,368,547,758.07");
    // plain has no symbol or grouping and a leading minus; plainRate and rate print thousandths
    // with three decimals, and rate uses the locale's separator.
    EXPECT_EQ(MoneyFormat::plain(-9223372036854775807 - 1), "-92233720368547758.08");
    EXPECT_EQ(MoneyFormat::plain(5), "0.05");
    EXPECT_EQ(MoneyFormat::plainRate(-250), "-0.250");
    EXPECT_EQ(MoneyFormat(german).rate(8750), "8,750");
}

// Figures that step the default table: loan 100000, 30 years, 8.75 %, 786.70,
// every step at its default.
struct CellCase {
    const char* name;
    CalcMode mode;
    int column, row;
    ScheduleTerms expected;
};

void PrintTo(const CellCase& c, std::ostream* os) {
    *os << c.name;
}

class CellTerms : public testing::TestWithParam<CellCase> {};

TEST_P(CellTerms, AreTheFiguresBehindTheCell) {
    SpreadFigures figures;
    const ScheduleTerms t = cellScheduleTerms(GetParam().mode, figures, GetParam().column,
                                              GetParam().row, RegionalSettings::unitedStates());
    const ScheduleTerms& e = GetParam().expected;
    EXPECT_EQ(t.loan, e.loan);
    EXPECT_EQ(t.payment, e.payment);
    EXPECT_EQ(t.rateMilli, e.rateMilli);
    EXPECT_EQ(t.years, e.years);
    EXPECT_EQ(t.extra, 0);
}

// Column 4, row 6 is the centre, whose terms are the defaults. The Payments table's top-left pairs
// 95,000.00 with 8 % and 697.08 a month, and the Rates top-left carries 5.871 % for 561.70 over 30
// years.
INSTANTIATE_TEST_SUITE_P(
    Cases, CellTerms,
    testing::Values(
        CellCase{"PaymentsCentre", CalcMode::Payments, 4, 6, terms(10000000, 78670, 8750, 30)},
        CellCase{"PaymentsTopLeft", CalcMode::Payments, 1, 1, terms(9500000, 69708, 8000, 30)},
        CellCase{"PaymentsBottomRight", CalcMode::Payments, 7, 11,
                 terms(10500000, 88290, 9500, 30)},
        // The loan behind "$100,000" is a few hundredths below it (the formula gives 99,999.95).
        CellCase{"LoansCentre", CalcMode::Loans, 4, 6, terms(9999995, 78670, 8750, 30)},
        CellCase{"RatesCentre", CalcMode::Rates, 4, 6, terms(10000000, 78670, 8750, 30)},
        CellCase{"RatesTopLeft", CalcMode::Rates, 1, 1, terms(9500000, 56170, 5871, 30)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CellTerms, KeepTheCentsOfAnEnteredLoanThatTheHeadingRoundsAway) {
    SpreadFigures figures;
    // With 100,000.50 entered, column 4, row 5 yields 99,000.50, keeping the entry's 50 cents.
    figures.loanValue = 100000.5;
    figures.yearsValue = 0;  // the table takes 30
    const ScheduleTerms t =
        cellScheduleTerms(CalcMode::Payments, figures, 4, 5, RegionalSettings::unitedStates());
    EXPECT_EQ(t.loan, 9900050);
    EXPECT_EQ(t.years, 30);
    EXPECT_EQ(figures.yearsValue, 0);
    // Column 0 is refused with std::out_of_range.
    EXPECT_THROW(
        cellScheduleTerms(CalcMode::Payments, figures, 0, 5, RegionalSettings::unitedStates()),
        std::out_of_range);
}

}  // namespace
