// The payment schedule of one level-payment loan: every month's payment,
// interest, principal and balance, the years, the totals, and what an extra
// monthly payment or one-off payments save, exact to the cent.
//
//   interest(k)  = balance(k−1) × R / 1200, rounded half away from zero to
//                  the cent (R the annual rate in per cent; computed as
//                  cents × thousandths of a per cent / 1,200,000 in 128 bits)
//   payment(k)   = A + E + L(k), or balance(k−1) + interest(k) when that is
//                  not more than A + E + L(k), or in the last month
//                  n = 12 × years (which clears the loan); L(k) is the
//                  one-off payment planned for month k, 0 when there is none
//   principal(k) = payment(k) − interest(k); balance(k) = balance(k−1) − principal(k)
//
// When A + E does not exceed the first month's interest there is no schedule
// (one-off payments do not count for that).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/ScaledFigures.h"
#include "calc/ScheduleError.h"

namespace tellarby {

inline constexpr int kScheduleMaxYears = 999;

// A calendar month.
struct YearMonth {
    int year = 0;   // e.g. 2027
    int month = 0;  // 1 … 12
    friend auto operator<=>(const YearMonth&, const YearMonth&) = default;
};

// Month k (from 1) of a schedule whose first payment falls in `first`:
// first + (k − 1) months.
YearMonth monthDate(YearMonth first, int k);
// "2027-01" (the year with at least 4 digits).
std::string isoMonth(YearMonth m);
// The reader of isoMonth: std::nullopt unless exactly YYYY-MM with MM 01–12.
std::optional<YearMonth> parseIsoMonth(std::string_view text);

// A one-off payment.
struct LumpPayment {
    int month = 0;     // 1 … 12 × years
    Cents amount = 0;  // above 0
    friend bool operator==(const LumpPayment&, const LumpPayment&) = default;
};

struct ScheduleTerms {
    Cents loan = 0;              // above 0
    Cents payment = 0;           // the level payment A, above 0
    std::int64_t rateMilli = 0;  // annual rate in thousandths of a per cent (8.750 % is 8750)
    int years = 0;               // 1 … 999
    Cents extra = 0;             // extra principal E with every payment, 0 or more
    // Ordered by month, at most one per month. (The initializers keep the
    // short brace form {loan, payment, rate, years, extra} warning-free.)
    std::vector<LumpPayment> lumps = {};
    std::optional<YearMonth> firstPayment = {};  // empty: no dates
    friend bool operator==(const ScheduleTerms&, const ScheduleTerms&) = default;
};

struct ScheduleMonth {
    int month = 0;  // from 1
    Cents payment = 0, interest = 0, principal = 0, balance = 0;
    // The part of `payment` that is the month's one-off payment: all of it,
    // or only what the month needs beyond A + E when the loan is cleared
    // with less; 0 when there is none.
    Cents lump = 0;
};

struct ScheduleYear {
    int year = 0;  // loan year 1, 2, … or, with a first payment, the calendar year (2027, …)
    Cents paid = 0, interest = 0, principal = 0, balance = 0;  // balance at the year's end
};

struct PaymentSchedule {
    ScheduleTerms terms;
    std::vector<ScheduleMonth> months;  // one per payment made
    std::vector<ScheduleYear> years;    // the last may be partial
    Cents totalPaid = 0;
    Cents totalInterest = 0;
    // With an extra payment or one-off payments: against the same loan with
    // neither. Empty when there are none, or when the level payment alone
    // has no schedule.
    struct Savings {
        int months = 0;
        Cents interest = 0;
    };
    std::optional<Savings> saved;
    // With a first payment: the month of the last payment.
    std::optional<YearMonth> payoff;

    int paymentCount() const { return static_cast<int>(months.size()); }
};

// Raises ScheduleError OutOfRange for a loan or payment not above 0, a term
// outside 1 … 999 years, a negative extra, a one-off payment outside the
// term's months 1 … 12 × years, two in one month or one not above 0, a first
// payment whose month is outside 1 … 12 or whose year is outside 1 … 9999
// (or whose term ends after 9999). One-off payments may come in any order.
void checkScheduleTerms(const ScheduleTerms& terms);

// Raises what checkScheduleTerms raises; ScheduleError NotCovered when the
// first month's A + E does not exceed its interest, TooLarge when a figure
// does not fit the exact arithmetic.
PaymentSchedule computeSchedule(const ScheduleTerms& terms);

// "Pay off in N years": the smallest extra monthly payment in whole cents,
// not below 0, with which the loan (its one-off payments included,
// terms.extra ignored) is cleared within 12 × N months; 0 when it already
// is. Raises ScheduleError OutOfRange for N outside 1 … terms.years, and
// what computeSchedule raises for the terms themselves (NotCovered aside,
// which an extra payment can mend).
Cents payoffExtra(const ScheduleTerms& terms, int years);

// Exactly interest(k) above for one balance; raises ScheduleError TooLarge
// when the result does not fit 64 bits.
Cents monthlyInterest(Cents balance, std::int64_t rateMilli);

}  // namespace tellarby
