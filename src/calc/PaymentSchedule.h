// The payment schedule of one level-payment loan: every month's payment,
// interest, principal and balance, the years, the totals, and what an extra
// monthly payment or one-off payments save. Money is whole cents in 64-bit
// integers; nothing here goes through binary floating point, so every figure
// is exact.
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

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/CalcMode.h"
#include "calc/Exceptions.h"
#include "calc/RegionalSettings.h"
#include "calc/Translatable.h"

namespace tellarby {

class SpreadInputs;

using Cents = std::int64_t;

inline constexpr int kScheduleMaxYears = 999;
inline constexpr const char* kNotCoveredMessage =
    TELLARBY_TRANSLATE_NOOP("Schedule", "The payment does not cover the first month's interest.");
inline constexpr const char* kScheduleTooLargeMessage =
    TELLARBY_TRANSLATE_NOOP("Schedule", "The figures are too large for an exact payment schedule.");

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

// Why there is no schedule. The message is for the user as it stands.
class ScheduleError : public Exception {
public:
    enum class Kind { NotCovered, OutOfRange, TooLarge };
    ScheduleError(Kind kind, std::string message) : Exception(std::move(message)), kind_(kind) {}
    Kind kind() const { return kind_; }

private:
    Kind kind_;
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

// Raises ScheduleError: OutOfRange for a loan or payment not above 0, a term
// outside 1 … 999 years, a negative extra, a one-off payment outside the
// term's months 1 … 12 × years, two in one month or one not above 0, a first
// payment whose month is outside 1 … 12 or whose year is outside 1 … 9999
// (or whose term ends after 9999); NotCovered when the first month's A + E
// does not exceed its interest; TooLarge when a figure does not fit the
// exact arithmetic. One-off payments may come in any order.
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

// A figure as an entry field with `decimals` decimals holds it (its display
// form), as a whole number of units of 10^−decimals: 1234.567 with 2 gives
// 123457. Raises ScheduleError TooLarge when it does not fit 64 bits.
std::int64_t scaledFigure(double value, int decimals);

// Reads the display form ("-123.45", '.' separator) exactly into units of
// 10^−decimals; more fraction digits than `decimals` are refused.
// Raises EConvertError for other text and ScheduleError TooLarge on overflow.
std::int64_t scaledFromText(std::string_view text, int decimals);

// The figures behind body cell (column, row) of the spread table of `mode`
// for `inputs`: its row and column spread values and the cell's formula
// result, loan and payment to the cent and the rate to 3 decimals, through
// the same rounding as the table. Takes a term of 0 or fewer years as 30, as
// the table does, without touching `inputs`' term. Raises what the table
// raises for these figures (EConvertError, EMathError) and ScheduleError
// TooLarge; std::out_of_range for a cell outside the body.
ScheduleTerms cellScheduleTerms(CalcMode mode, SpreadInputs& inputs, int column, int row,
                                const RegionalSettings& settings);

// Money texts, exact to the cent.
class MoneyFormat {
public:
    // The regional currency form the grid uses: symbol, grouping and the
    // positive and negative patterns come from NumberToText's currency style.
    explicit MoneyFormat(const RegionalSettings& settings);
    std::string text(Cents cents) const;
    // "-1234.56": '.' separator, no grouping, '-' for negatives.
    static std::string plain(Cents cents);
    // The rate with 3 decimals and the regional decimal separator, no sign of per cent.
    std::string rate(std::int64_t rateMilli) const;
    static std::string plainRate(std::int64_t rateMilli);

private:
    std::string positivePrefix_, positiveSuffix_, negativePrefix_, negativeSuffix_;
    std::string thousands_, decimal_;
};

// The texts of a schedule's rows, in the order month (or year), payment (or
// paid), interest, principal, balance.
using ScheduleRowTexts = std::array<std::string, 5>;
std::vector<ScheduleRowTexts> monthTexts(const PaymentSchedule& schedule, const MoneyFormat& money);
std::vector<ScheduleRowTexts> yearTexts(const PaymentSchedule& schedule, const MoneyFormat& money);

// The rows as CSV: a header line ("month,payment,interest,principal,balance"
// or "year,paid,interest,principal,balance"), then plain figures; CRLF line ends.
std::string scheduleCsv(const PaymentSchedule& schedule, bool byYear);

}  // namespace tellarby
