// The payment schedule of one level-payment loan: every month's payment,
// interest, principal and balance, the years, the totals, and what an extra
// monthly payment saves. Money is whole cents in 64-bit integers; nothing
// here goes through binary floating point, so every figure is exact.
//
//   interest(k)  = balance(k−1) × R / 1200, rounded half away from zero to
//                  the cent (R the annual rate in per cent; computed as
//                  cents × thousandths of a per cent / 1,200,000 in 128 bits)
//   payment(k)   = A + E, or balance(k−1) + interest(k) when that is not more
//                  than A + E, or in the last month n = 12 × years (which
//                  clears the loan)
//   principal(k) = payment(k) − interest(k); balance(k) = balance(k−1) − principal(k)
//
// When A + E does not exceed the first month's interest there is no schedule.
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

namespace tellarby {

class SpreadInputs;

using Cents = std::int64_t;

inline constexpr int kScheduleMaxYears = 999;
inline constexpr const char* kNotCoveredMessage =
    "The payment does not cover the first month's interest.";
inline constexpr const char* kScheduleTooLargeMessage =
    "The figures are too large for an exact payment schedule.";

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
    friend bool operator==(const ScheduleTerms&, const ScheduleTerms&) = default;
};

struct ScheduleMonth {
    int month = 0;  // from 1
    Cents payment = 0, interest = 0, principal = 0, balance = 0;
};

struct ScheduleYear {
    int year = 0;                                              // from 1
    Cents paid = 0, interest = 0, principal = 0, balance = 0;  // balance at the year's end
};

struct PaymentSchedule {
    ScheduleTerms terms;
    std::vector<ScheduleMonth> months;  // one per payment made
    std::vector<ScheduleYear> years;    // the last may be partial
    Cents totalPaid = 0;
    Cents totalInterest = 0;
    // With an extra payment: against the same loan without it. Empty when
    // there is no extra, or when the level payment alone has no schedule.
    struct Savings {
        int months = 0;
        Cents interest = 0;
    };
    std::optional<Savings> saved;

    int paymentCount() const { return static_cast<int>(months.size()); }
};

// Raises ScheduleError: OutOfRange for a loan or payment not above 0, a term
// outside 1 … 999 years or a negative extra; NotCovered when the first
// month's A + E does not exceed its interest; TooLarge when a figure does not
// fit the exact arithmetic.
PaymentSchedule computeSchedule(const ScheduleTerms& terms);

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
