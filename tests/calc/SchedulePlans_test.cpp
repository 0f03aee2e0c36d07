// One-off payments, dates and the payoff goal of the payment schedule,
// worked by hand month by month from the rule in ScheduleComputation.h.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "calc/PaymentSchedule.h"

namespace {

using namespace tellarby;

// Unlike the ScheduleTerms brace order, the optional lumps come before extra. A rate of 12000 is
// 12 % a year, which these cases treat as 1 % a month.
ScheduleTerms terms(Cents loan, Cents payment, std::int64_t rateMilli, int years,
                    std::vector<LumpPayment> lumps = {}, Cents extra = 0) {
    ScheduleTerms t{loan, payment, rateMilli, years, extra};
    t.lumps = std::move(lumps);
    return t;
}

// Four of a month's figures, compared as one. operator<< lets gtest print a row that differs.
struct Row {
    Cents payment, interest, balance, lump;
    friend bool operator==(const Row&, const Row&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Row& r) {
        return os << '{' << r.payment << ", " << r.interest << ", " << r.balance << ", " << r.lump
                  << '}';
    }
};

// When saved is empty, the schedule must report no savings at all; ASSERT_EQ on has_value stops
// the test before it dereferences.
struct LumpCase {
    const char* name;
    ScheduleTerms terms;
    std::vector<Row> rows;
    Cents totalInterest;
    std::optional<PaymentSchedule::Savings> saved;
};

void PrintTo(const LumpCase& c, std::ostream* os) {
    *os << c.name;
}

// 1,000.00 at 1 % a month, 88.85 a month (66.19 of interest in 12 months
// alone), with 200.00 in month 2 and 300.00 in month 4.
const std::vector<Row> twoLumpRows = {{8885, 1000, 92115, 0}, {28885, 921, 64151, 20000},
                                      {8885, 642, 55908, 0},  {38885, 559, 17582, 30000},
                                      {8885, 176, 8873, 0},   {8885, 89, 77, 0},
                                      {78, 1, 0, 0}};

class OneOffPayments : public testing::TestWithParam<LumpCase> {};

// Each case checks several things: principal is payment minus interest every month, the rows
// match, and the total paid is the loan plus the total interest. Twelve minus seven is five months
// saved in TwoAtTwelvePerCent. The terms have no first payment date, so there is never a payoff
// month.
TEST_P(OneOffPayments, JoinTheirMonthsPaymentAndCountWhatTheySave) {
    const LumpCase& c = GetParam();
    const PaymentSchedule s = computeSchedule(c.terms);
    std::vector<Row> rows;
    for (const ScheduleMonth& m : s.months) {
        // In twoLumpRows month 2, for example: 92115 + 921 interest - 28885 paid leaves 64151. The
        // payment 28885 is the regular 8885 plus the 20000 lump.
        EXPECT_EQ(m.principal, m.payment - m.interest) << "month " << m.month;
        rows.push_back({m.payment, m.interest, m.balance, m.lump});
    }
    EXPECT_EQ(rows, c.rows);
    EXPECT_EQ(s.totalInterest, c.totalInterest);
    // This equality needs the last payment cut to the balance plus its interest, as in the final
    // row {78, 1, 0, 0}.
    EXPECT_EQ(s.totalPaid, c.terms.loan + c.totalInterest);
    ASSERT_EQ(s.saved.has_value(), c.saved.has_value());
    if (c.saved) {
        EXPECT_EQ(s.saved->months, c.saved->months);
        EXPECT_EQ(s.saved->interest, c.saved->interest);
    }
    EXPECT_FALSE(s.payoff.has_value());
}

// For NegativeRate month 1: interest is -1% of 120000 = -1200, and 10000 + 50000 is paid, so
// 120000 - 1200 - 60000 = 58800. The interest saved is the credit that the one-off payment
// forgoes. AfterThePayoff clears in month 2, so the month-5 lump never appears and nothing is
// saved.
INSTANTIATE_TEST_SUITE_P(
    Cases, OneOffPayments,
    testing::Values(
        // 1,000.00 at 0 %, 100.00 a month: 1,000.00 in month 3 clears the 800.00
        // left, of which 700.00 is the one-off part; alone it takes 10 months.
        LumpCase{"ClearsTheLoan",
                 terms(100000, 10000, 0, 1, {{3, 100000}}),
                 {{10000, 0, 90000, 0}, {10000, 0, 80000, 0}, {80000, 0, 0, 70000}},
                 0,
                 PaymentSchedule::Savings{7, 0}},
        // 50.00 a month leaves 450.00 for month 12, which takes it all anyway:
        // the one-off 300.00 is part of it and saves nothing.
        LumpCase{"InTheLastMonth",
                 terms(100000, 5000, 0, 1, {{12, 30000}}),
                 {{5000, 0, 95000, 0},
                  {5000, 0, 90000, 0},
                  {5000, 0, 85000, 0},
                  {5000, 0, 80000, 0},
                  {5000, 0, 75000, 0},
                  {5000, 0, 70000, 0},
                  {5000, 0, 65000, 0},
                  {5000, 0, 60000, 0},
                  {5000, 0, 55000, 0},
                  {5000, 0, 50000, 0},
                  {5000, 0, 45000, 0},
                  {45000, 0, 0, 30000}},
                 0,
                 PaymentSchedule::Savings{0, 0}},
        LumpCase{"TwoAtTwelvePerCent", terms(100000, 8885, 12000, 1, {{2, 20000}, {4, 30000}}),
                 twoLumpRows, 3388, PaymentSchedule::Savings{5, 6619 - 3388}},
        // Given out of order they are the same plan.
        LumpCase{"InAnyOrder", terms(100000, 8885, 12000, 1, {{4, 30000}, {2, 20000}}), twoLumpRows,
                 3388, PaymentSchedule::Savings{5, 6619 - 3388}},
        // −1 % a month credits interest; paying early forgoes the credit
        // (−72.49 alone), so the interest "saved" is negative.
        LumpCase{"NegativeRate",
                 terms(120000, 10000, -12000, 1, {{1, 50000}}),
                 {{60000, -1200, 58800, 50000},
                  {10000, -588, 48212, 0},
                  {10000, -482, 37730, 0},
                  {10000, -377, 27353, 0},
                  {10000, -274, 17079, 0},
                  {10000, -171, 6908, 0},
                  {6839, -69, 0, 0}},
                 -3161,
                 PaymentSchedule::Savings{5, -7249 + 3161}},
        // A one-off payment planned after the loan is cleared is not made.
        LumpCase{"AfterThePayoff",
                 terms(20000, 10000, 0, 1, {{5, 1000}}),
                 {{10000, 0, 10000, 0}, {10000, 0, 0, 0}},
                 0,
                 PaymentSchedule::Savings{0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// The first month's interest is 1% of 100000 = 1000, which the regular 1000 only equals. The
// schedule is refused as NotCovered although 500.00 more is paid in that same month.
TEST(OneOffPayments, DoNotCountForTheFirstMonthsInterest) {
    // 10.00 a month is exactly the first month's interest on 1,000.00 at 12 %.
    try {
        computeSchedule(terms(100000, 1000, 12000, 2, {{1, 50000}}));
        ADD_FAILURE() << "no error";
    } catch (const ScheduleError& e) {
        EXPECT_EQ(e.kind(), ScheduleError::Kind::NotCovered);
    }
}

struct YearsCase {
    const char* name;
    std::optional<YearMonth> first;
    std::vector<ScheduleYear> years;
    std::optional<YearMonth> payoff;
};

void PrintTo(const YearsCase& c, std::ostream* os) {
    *os << c.name;
}

class Years : public testing::TestWithParam<YearsCase> {};

// 1,000.00 at 0 %, 50.00 a month over 2 years: 20 payments.
TEST_P(Years, AreLoanYearsOrCalendarYears) {
    // 100000 / 5000 gives 20 payments.
    ScheduleTerms t = terms(100000, 5000, 0, 2);
    t.firstPayment = GetParam().first;
    const PaymentSchedule s = computeSchedule(t);
    // ASSERT stops the test before the loop can index past the expected years.
    ASSERT_EQ(s.paymentCount(), 20);
    ASSERT_EQ(s.years.size(), GetParam().years.size());
    for (std::size_t i = 0; i < s.years.size(); ++i) {
        const ScheduleYear &got = s.years[i], &want = GetParam().years[i];
        EXPECT_EQ(got.year, want.year);
        EXPECT_EQ(got.paid, want.paid) << got.year;
        EXPECT_EQ(got.interest, want.interest) << got.year;
        EXPECT_EQ(got.principal, want.principal) << got.year;
        EXPECT_EQ(got.balance, want.balance) << got.year;
    }
    EXPECT_EQ(s.payoff, GetParam().payoff);
}

// Without dates, years are loan years of 12 payments: 600.00 paid, then 400.00. From December
// 2026, payment 13 falls in December 2027 and payment 20 in July 2028, so the payoff is 2028-07.
// From January 2027, payment 20 falls in August 2028.
INSTANTIATE_TEST_SUITE_P(
    Cases, Years,
    testing::Values(YearsCase{"NoDates",
                              std::nullopt,
                              {{1, 60000, 0, 60000, 40000}, {2, 40000, 0, 40000, 0}},
                              std::nullopt},
                    // December 2026 alone, all of 2027, January to July 2028.
                    YearsCase{"DecemberStart",
                              YearMonth{2026, 12},
                              {{2026, 5000, 0, 5000, 95000},
                               {2027, 60000, 0, 60000, 35000},
                               {2028, 35000, 0, 35000, 0}},
                              YearMonth{2028, 7}},
                    YearsCase{"JanuaryStart",
                              YearMonth{2027, 1},
                              {{2027, 60000, 0, 60000, 40000}, {2028, 40000, 0, 40000, 0}},
                              YearMonth{2028, 8}}),
    [](const auto& info) { return std::string(info.param.name); });

// monthDate(first, k) dates the k-th payment, with k = 1 being first itself. For {1, 1} and 11988:
// 11987 months on is 998 years and 11 months, which gives 0999-12.
TEST(Dates, CountMonthsAcrossYears) {
    struct Case {
        YearMonth first;
        int k;
        YearMonth date;
    };
    for (const Case& c : {Case{{2027, 1}, 1, {2027, 1}}, Case{{2027, 1}, 12, {2027, 12}},
                          Case{{2027, 1}, 13, {2028, 1}}, Case{{2026, 12}, 2, {2027, 1}},
                          Case{{2026, 12}, 360, {2056, 11}}, Case{{1, 1}, 11988, {999, 12}}}) {
        EXPECT_EQ(monthDate(c.first, c.k), c.date) << isoMonth(c.first) << " + " << c.k;
    }
}

// isoMonth pads the year to four digits. parseIsoMonth accepts only four digits, a dash and two
// digits with a month from 01 to 12. Anything else gives nullopt: space, sign, slash, letters, a
// fifth year digit, a day part, or empty text.
TEST(Dates, ReadAndWriteExactlyYearDashMonth) {
    EXPECT_EQ(isoMonth({2027, 1}), "2027-01");
    EXPECT_EQ(isoMonth({999, 12}), "0999-12");
    EXPECT_EQ(parseIsoMonth("2027-01"), (YearMonth{2027, 1}));
    EXPECT_EQ(parseIsoMonth("9999-12"), (YearMonth{9999, 12}));
    EXPECT_EQ(parseIsoMonth("0999-10"), (YearMonth{999, 10}));
    for (const char* bad : {"2027-00", "2027-13", "2027-1", "27-01", "2027/01", " 2027-01",
                            "2027-01 ", "+027-01", "2027-0a", "20270-01", "", "2027-01-01"}) {
        EXPECT_EQ(parseIsoMonth(bad), std::nullopt) << '"' << bad << '"';
    }
}

struct RefusedCase {
    const char* name;
    ScheduleTerms terms;
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

// 1000.00 at 0 % with 100.00 a month takes 10 payments, so the payoff is the tenth month from
// first.
ScheduleTerms dated(int years, YearMonth first) {
    ScheduleTerms t = terms(100000, 10000, 0, years);
    t.firstPayment = first;
    return t;
}

class RefusedPlan : public testing::TestWithParam<RefusedCase> {};

// Every refusal here is OutOfRange and carries a message that is not empty.
TEST_P(RefusedPlan, IsOutOfRangeWithAMessage) {
    try {
        computeSchedule(GetParam().terms);
        ADD_FAILURE() << "no error";
    } catch (const ScheduleError& e) {
        EXPECT_EQ(e.kind(), ScheduleError::Kind::OutOfRange) << e.message();
        EXPECT_FALSE(e.message().empty());
    }
}

// A lump's month must lie from 1 to 12 × years. No month may hold two lumps, and a lump must be
// above 0. A date needs a year from 1 to 9999 and a month from 1 to 12. The whole term must also
// end by 9999: 9999-02 plus 11 months is January 10000, though payoff would come earlier.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedPlan,
    testing::Values(RefusedCase{"LumpMonthZero", terms(100000, 10000, 0, 1, {{0, 100}})},
                    RefusedCase{"LumpBeyondTheTerm", terms(100000, 10000, 0, 1, {{13, 100}})},
                    RefusedCase{"TwoLumpsInOneMonth",
                                terms(100000, 10000, 0, 1, {{5, 100}, {6, 100}, {5, 200}})},
                    RefusedCase{"LumpOfZero", terms(100000, 10000, 0, 1, {{5, 0}})},
                    RefusedCase{"NegativeLump", terms(100000, 10000, 0, 1, {{5, -100}})},
                    RefusedCase{"MonthZero", dated(1, {2027, 0})},
                    RefusedCase{"MonthThirteen", dated(1, {2027, 13})},
                    RefusedCase{"YearZero", dated(1, {0, 6})},
                    RefusedCase{"YearTenThousand", dated(1, {10000, 1})},
                    // Its twelfth month is January 10000.
                    RefusedCase{"TermEndsAfter9999", dated(1, {9999, 2})}),
    [](const auto& info) { return std::string(info.param.name); });

// From 9999-01 the one-year term ends in 9999-12 and payoff is the tenth payment, 9999-10. With
// 50.00 a month, 450.00 is still owed at month 12, so a lump in the term's last month is still
// made.
TEST(RefusedPlan, TheLastAcceptedDatesAndMonths) {
    EXPECT_EQ(computeSchedule(dated(1, {9999, 1})).payoff, (YearMonth{9999, 10}));
    EXPECT_EQ(computeSchedule(dated(1, {1, 1})).payoff, (YearMonth{1, 10}));
    EXPECT_EQ(computeSchedule(terms(100000, 5000, 0, 1, {{12, 100}})).months.back().lump, 100);
}

struct GoalCase {
    const char* name;
    ScheduleTerms terms;
    int years;
    Cents extra;
};

void PrintTo(const GoalCase& c, std::ostream* os) {
    *os << c.name;
}

class PayoffGoal : public testing::TestWithParam<GoalCase> {};

// payoffExtra(terms, years) is the smallest monthly extra, in cents, that clears the loan within
// 12 × years payments. By the IgnoresTheTermsExtra case, the extra already in the terms does not
// count towards it.
TEST_P(PayoffGoal, IsTheSmallestExtraThatClearsTheLoanInTime) {
    const GoalCase& c = GetParam();
    EXPECT_EQ(payoffExtra(c.terms, c.years), c.extra);
}

// WithALump works out as 12 × (5000 + E) + 30000 ≥ 120000, which gives E = 2500. In TwelvePerCent,
// 8885 - 4000 = 4885.
INSTANTIATE_TEST_SUITE_P(
    Cases, PayoffGoal,
    testing::Values(
        // 10 months at 100.00 already clear 1,000.00 within a year.
        GoalCase{"AlreadyMet", terms(100000, 10000, 0, 1), 1, 0},
        // 12 × (50.00 + E) ≥ 1,200.00: E = 50.00 (49.99 leaves 0.12).
        GoalCase{"OneYear", terms(120000, 5000, 0, 2), 1, 5000},
        // The extra in the terms is not counted.
        GoalCase{"IgnoresTheTermsExtra", terms(120000, 5000, 0, 2, {}, 9000), 1, 5000},
        // 12 × (50.00 + E) + 300.00 ≥ 1,200.00: E = 25.00.
        GoalCase{"WithALump", terms(120000, 5000, 0, 2, {{6, 30000}}), 1, 2500},
        // 5.00 does not cover the 10.00 of interest; 5.01 more does, and
        // the last month of the term clears the rest.
        GoalCase{"MendsAPaymentBelowTheInterest", terms(100000, 500, 12000, 2), 2, 501},
        // 88.85 repays 1,000.00 at 12 % in 12 months, 88.84 does not: on a
        // 2-year loan paying 40.00 the extra for 1 year is 48.85.
        GoalCase{"TwelvePerCent", terms(100000, 4000, 12000, 2), 1, 4885},
        // At −1 % a month, 93.62 a month leaves exactly 93.62 for month 12;
        // 93.61 leaves 0.11 for month 13.
        GoalCase{"NegativeRate", terms(120000, 5000, -12000, 3), 1, 4362}),
    [](const auto& info) { return std::string(info.param.name); });

// For any terms the answer clears the loan in time and a cent less does not.
TEST(PayoffGoal, OneCentLessMissesTheGoal) {
    // The last pair is 999.99 at 99.999 % a year, paying 0.01 a month.
    for (const auto& [t, years] :
         {std::pair{terms(10000000, 78670, 8750, 30), 15},
          std::pair{terms(10000000, 78670, 8750, 30, {{12, 500000}, {24, 500000}}), 10},
          std::pair{terms(10000000, 10000, 8750, 40), 40},
          std::pair{terms(30000000, 100000, -2500, 40), 7},
          std::pair{terms(99999, 1, 99999, 3), 1}}) {
        SCOPED_TRACE(testing::Message() << t.loan << " in " << years);
        // The answer must clear within 12 × years. One cent less must either take longer or be
        // refused as NotCovered. At 0 there is no smaller extra to try.
        const Cents extra = payoffExtra(t, years);
        ScheduleTerms with = t;
        with.extra = extra;
        EXPECT_LE(computeSchedule(with).paymentCount(), 12 * years);
        if (extra > 0) {
            with.extra = extra - 1;
            try {
                EXPECT_GT(computeSchedule(with).paymentCount(), 12 * years);
            } catch (const ScheduleError& e) {
                EXPECT_EQ(e.kind(), ScheduleError::Kind::NotCovered);
            }
        }
    }
}

// The binary search rests on clearing in time getting no harder as the
// extra grows; counting up cent by cent on small loans checks both, at
// rates that credit interest, charge none, or charge a lot.
TEST(PayoffGoal, AgreesWithCountingUpCentByCent) {
    // Any ScheduleError counts as not cleared, so an extra too small to cover the interest simply
    // fails the goal.
    auto cleared = [](ScheduleTerms t, Cents extra, int months) {
        t.extra = extra;
        try {
            return computeSchedule(t).paymentCount() <= months;
        } catch (const ScheduleError&) {
            return false;  // not covered
        }
    };
    // The rates run from -2,400 % to 1,200 % a year in thousandths of a percent, with 0.07 a month
    // as the regular payment.
    for (std::int64_t rate : {-2400000, -1200000, -150000, -12000, 0, 12000, 150000, 1200000}) {
        for (Cents loan : {Cents{997}, Cents{2400}}) {
            for (const auto& lumps :
                 {std::vector<LumpPayment>{}, std::vector<LumpPayment>{{2, 300}, {7, 51}}}) {
                for (int years = 1; years <= 2; ++years) {
                    const ScheduleTerms t = terms(loan, 7, rate, years, lumps);
                    // Goals run from one year up to the whole term.
                    for (int n = 1; n <= years; ++n) {
                        Cents expected = 0;
                        while (!cleared(t, expected, 12 * n)) ++expected;
                        EXPECT_EQ(payoffExtra(t, n), expected)
                            << loan << " at " << rate << " in " << n << " of " << years;
                    }
                }
            }
        }
    }
}

// Each of these is refused as OutOfRange: 0 years, 3 years on a 2-year term, a zero loan, and a
// lump in month 25 of a 24-month term.
TEST(PayoffGoal, RefusesYearsOutsideTheTermAndTermsTheScheduleRefuses) {
    for (const auto& [t, years] :
         {std::pair{terms(120000, 5000, 0, 2), 0}, std::pair{terms(120000, 5000, 0, 2), 3},
          std::pair{terms(0, 5000, 0, 2), 1}, std::pair{terms(120000, 5000, 0, 2, {{25, 1}}), 1}}) {
        try {
            payoffExtra(t, years);
            ADD_FAILURE() << "no error for " << t.loan << " in " << years;
        } catch (const ScheduleError& e) {
            EXPECT_EQ(e.kind(), ScheduleError::Kind::OutOfRange);
        }
    }
}

}  // namespace
