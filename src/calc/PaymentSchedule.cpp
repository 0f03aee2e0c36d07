/*
 * Builds loan repayment schedules in whole cents and writes them as text. checkedTerms validates
 * the terms. scheduleOf then walks month by month, charging interest of balance × rateMilli /
 * 1,200,000 rounded half away from zero. It pays the level payment plus any one-off payment until
 * the balance is zero, the last month taking whatever remains. It keeps month rows, year totals
 * and overall totals. computeSchedule adds the savings against the plain level payment, and
 * payoffExtra binary-searches the smallest extra that clears the loan within a goal.
 * cellScheduleTerms derives terms from a grid cell, and MoneyFormat and the text and CSV functions
 * format results. Checked 64-bit sums turn overflow into ScheduleError's TooLarge.
 */
#include "calc/PaymentSchedule.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>

#include "calc/DisplayForm.h"
#include "calc/Extended.h"
#include "calc/LoanFormulas.h"
#include "calc/NumberToText.h"
#include "calc/Real48.h"
#include "calc/SpreadTable.h"

namespace tellarby {

namespace {

[[noreturn]] void tooLarge() {
    throw ScheduleError(ScheduleError::Kind::TooLarge, kScheduleTooLargeMessage);
}

[[noreturn]] void outOfRange(const char* message) {
    throw ScheduleError(ScheduleError::Kind::OutOfRange, message);
}

// Sums and differences of cents never wrap: an overflow throws TooLarge.
Cents add(Cents a, Cents b) {
    Cents sum;
    if (__builtin_add_overflow(a, b, &sum)) tooLarge();
    return sum;
}

Cents sub(Cents a, Cents b) {
    Cents difference;
    if (__builtin_sub_overflow(a, b, &difference)) tooLarge();
    return difference;
}

Cents interestOf(Cents balance, std::int64_t rateMilli);

constexpr int kLastYear = 9999;

// The range checks every schedule and the payoff goal share; returns the
// one-off payments by month.
std::vector<LumpPayment> checkedTerms(const ScheduleTerms& t) {
    // The first check that fails throws OutOfRange with its message.
    if (t.loan <= 0) outOfRange(TELLARBY_TRANSLATE_NOOP("Schedule", "The loan must be above 0."));
    if (t.payment <= 0)
        outOfRange(TELLARBY_TRANSLATE_NOOP("Schedule", "The payment must be above 0."));
    if (t.years < 1 || t.years > kScheduleMaxYears) {
        outOfRange(
            TELLARBY_TRANSLATE_NOOP("Schedule", "The number of years must be between 1 and 999."));
    }
    if (t.extra < 0) {
        outOfRange(TELLARBY_TRANSLATE_NOOP("Schedule", "The extra payment must not be negative."));
    }
    // Sorted by month so that scheduleOf and clearedWithin can walk the one-off payments with a
    // single iterator in step with the month.
    std::vector<LumpPayment> lumps = t.lumps;
    std::sort(lumps.begin(), lumps.end(),
              [](const LumpPayment& a, const LumpPayment& b) { return a.month < b.month; });
    for (std::size_t i = 0; i < lumps.size(); ++i) {
        if (lumps[i].month < 1 || lumps[i].month > 12 * t.years) {
            outOfRange(TELLARBY_TRANSLATE_NOOP(
                "Schedule", "A one-off payment's month must lie within the term."));
        }
        if (lumps[i].amount <= 0) {
            outOfRange(TELLARBY_TRANSLATE_NOOP("Schedule", "A one-off payment must be above 0."));
        }
        // After sorting, payments in the same month are neighbours.
        if (i > 0 && lumps[i].month == lumps[i - 1].month) {
            outOfRange(TELLARBY_TRANSLATE_NOOP("Schedule",
                                               "There can be only one one-off payment a month."));
        }
    }
    if (const std::optional<YearMonth>& first = t.firstPayment) {
        if (first->month < 1 || first->month > 12) {
            outOfRange(TELLARBY_TRANSLATE_NOOP(
                "Schedule", "The first payment's month must be between 1 and 12."));
        }
        if (first->year < 1 || first->year > kLastYear) {
            outOfRange(TELLARBY_TRANSLATE_NOOP(
                "Schedule", "The first payment's year must be between 1 and 9999."));
        }
        // This is the date of the last month of the term, which must stay within year 9999.
        if (monthDate(*first, 12 * t.years).year > kLastYear) {
            outOfRange(TELLARBY_TRANSLATE_NOOP("Schedule", "The term must end by the year 9999."));
        }
    }
    return lumps;
}

// The schedule without the savings comparison.
PaymentSchedule scheduleOf(const ScheduleTerms& t) {
    const std::vector<LumpPayment> lumps = checkedTerms(t);

    PaymentSchedule s;
    s.terms = t;
    const int n = 12 * t.years;
    const Cents level = add(t.payment, t.extra);
    Cents balance = t.loan;
    auto lump = lumps.begin();
    for (int k = 1; k <= n && balance != 0; ++k) {
        const Cents interest = interestOf(balance, t.rateMilli);
        // Only month 1 is checked, and before any one-off payment is added, so a level payment at
        // or below the first interest is NotCovered even when a one-off payment falls in month 1.
        if (k == 1 && level <= interest)
            throw ScheduleError(ScheduleError::Kind::NotCovered, kNotCoveredMessage);
        Cents planned = 0;
        if (lump != lumps.end() && lump->month == k) planned = (lump++)->amount;
        const Cents offered = add(level, planned);
        const Cents due = add(balance, interest);
        // The month pays the whole amount due when the offer covers it, and always in the last
        // month of the term, so a schedule run to the end finishes at a zero balance. With 300.00
        // due and 500.00 offered, it pays 300.00.
        const Cents payment = (due <= offered || k == n) ? due : offered;
        const Cents principal = sub(payment, interest);
        balance = sub(balance, principal);
        // The one-off payment is what the month pays beyond A + E, up to the plan.
        const Cents made = payment > level ? std::min(planned, payment - level) : 0;
        s.months.push_back({k, payment, interest, principal, balance, made});
        s.totalPaid = add(s.totalPaid, payment);
        s.totalInterest = add(s.totalInterest, interest);
        // Calendar years when a first payment is given, else term years where months 1–12 are year
        // 1; a new year row begins whenever the label changes.
        const int yearName = t.firstPayment ? monthDate(*t.firstPayment, k).year : (k - 1) / 12 + 1;
        if (s.years.empty() || s.years.back().year != yearName)
            s.years.push_back({yearName, 0, 0, 0, 0});
        ScheduleYear& year = s.years.back();
        year.paid = add(year.paid, payment);
        year.interest = add(year.interest, interest);
        year.principal = add(year.principal, principal);
        year.balance = balance;
    }
    // The payoff is the month of the last row.
    if (t.firstPayment) s.payoff = monthDate(*t.firstPayment, s.paymentCount());
    return s;
}

// Whether the loan is cleared within `months` months with the extra payment
// `extra` in place of the terms' own: the schedule's rule without its rows.
// Sums saturate, since a larger offer than 64 bits hold clears any balance.
bool clearedWithin(const ScheduleTerms& t, const std::vector<LumpPayment>& lumps, Cents extra,
                   int months) {
    // Saturating at the largest Cents keeps a huge extra or one-off payment from throwing; such an
    // offer clears any due amount.
    auto saturated = [](Cents a, Cents b) {
        Cents sum;
        return __builtin_add_overflow(a, b, &sum) ? std::numeric_limits<Cents>::max() : sum;
    };
    const int n = 12 * t.years;
    const Cents level = saturated(t.payment, extra);
    Cents balance = t.loan;
    auto lump = lumps.begin();
    for (int k = 1; k <= months; ++k) {
        const Cents interest = interestOf(balance, t.rateMilli);
        if (k == 1 && level <= interest) return false;
        Cents offered = level;
        if (lump != lumps.end() && lump->month == k) offered = saturated(level, (lump++)->amount);
        const Cents due = add(balance, interest);
        // The last month of the term always counts as cleared, as in scheduleOf, where it takes
        // the whole remainder.
        if (due <= offered || k == n) return true;
        // Here due is above offered, so the new balance is positive.
        balance = due - offered;
    }
    return false;
}

// Writes the magnitude's digits with a decimal point `decimals` from the
// right, grouping the integer part; at least one integer digit.
void appendScaled(std::string& out, std::uint64_t magnitude, int decimals,
                  std::string_view thousands, std::string_view decimal) {
    // Digits are gathered least significant first, and at least decimals + 1 of them are kept: 5
    // with 2 decimals gives "0.05". A separator goes before each remaining group of three integer
    // digits, so 123456789 with 2 decimals gives "1,234,567.89".
    char digits[24];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0 || count <= decimals);
    for (int i = count - 1; i >= decimals; --i) {
        out += digits[i];
        const int left = i - decimals;  // integer digits still to come
        if (left > 0 && left % 3 == 0) out += thousands;
    }
    if (decimals > 0) {
        out += decimal;
        for (int i = decimals - 1; i >= 0; --i) out += digits[i];
    }
}

std::uint64_t magnitudeOf(std::int64_t v) {
    // Unsigned negation gives 2^63 for the smallest int64 value without signed overflow.
    return v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
}

// Gives the same result as monthlyInterest, using 64-bit division when the product fits. For
// example, 100000 cents at 6.000 % (6000) gives 600,000,000 / 1,200,000 = 500 cents.
Cents interestOf(Cents balance, std::int64_t rateMilli) {
    // Most products fit 64 bits, where the division is much cheaper.
    std::int64_t product;
    if (!__builtin_mul_overflow(balance, rateMilli, &product)) {
        constexpr std::int64_t kDivisor = 1200000;
        std::int64_t quotient = product / kDivisor;
        const std::int64_t remainder = product % kDivisor;
        // Division truncates toward zero, so stepping one further away from zero on a remainder of
        // at least half makes ties round away from zero for both signs.
        if (2 * (remainder < 0 ? -remainder : remainder) >= kDivisor)
            quotient += product < 0 ? -1 : 1;
        return quotient;
    }
    return monthlyInterest(balance, rateMilli);
}

}  // namespace

// k counts from 1, so k = 1 is the first month itself: year Y, month 11 and k = 3 give year Y + 1,
// month 1.
YearMonth monthDate(YearMonth first, int k) {
    // Months counted from year 0 in 64 bits, so no k overflows them.
    const std::int64_t index = std::int64_t{first.year} * 12 + (first.month - 1) + (k - 1);
    // This is floor division, so negative indices go to earlier years: an index of −1 gives year
    // −1, month 12.
    const std::int64_t year = index >= 0 ? index / 12 : -((11 - index) / 12);
    return {static_cast<int>(year), static_cast<int>(index - year * 12) + 1};
}

std::string isoMonth(YearMonth m) {
    char text[32];
    // The year has at least four digits, zero-padded, and the month has two.
    std::snprintf(text, sizeof text, "%04d-%02d", m.year, m.month);
    return text;
}

// Only the exact form of four digits, '-', then two digits is accepted, with no sign. The month
// must be 1–12, but any four-digit year passes, including 0000.
std::optional<YearMonth> parseIsoMonth(std::string_view text) {
    auto digit = [&](std::size_t i) { return text[i] >= '0' && text[i] <= '9'; };
    if (text.size() != 7 || text[4] != '-') return std::nullopt;
    for (std::size_t i : {0u, 1u, 2u, 3u, 5u, 6u}) {
        if (!digit(i)) return std::nullopt;
    }
    auto number = [&](std::size_t from, std::size_t count) {
        int value = 0;
        for (std::size_t i = from; i < from + count; ++i) value = value * 10 + (text[i] - '0');
        return value;
    };
    const YearMonth m{number(0, 4), number(5, 2)};
    if (m.month < 1 || m.month > 12) return std::nullopt;
    return m;
}

Cents monthlyInterest(Cents balance, std::int64_t rateMilli) {
    // Every 64-bit product fits 128 bits; the division is exact integer work.
    const __int128 product = static_cast<__int128>(balance) * rateMilli;
    constexpr __int128 kDivisor = 1200000;
    __int128 quotient = product / kDivisor;
    const __int128 remainder = product % kDivisor;
    // Half away from zero: a remainder of half the divisor or more moves out.
    if (2 * (remainder < 0 ? -remainder : remainder) >= kDivisor) quotient += product < 0 ? -1 : 1;
    // A result outside 64 bits throws TooLarge.
    if (quotient > std::numeric_limits<Cents>::max() ||
        quotient < std::numeric_limits<Cents>::min()) {
        tooLarge();
    }
    return static_cast<Cents>(quotient);
}

PaymentSchedule computeSchedule(const ScheduleTerms& terms) {
    PaymentSchedule s = scheduleOf(terms);
    // Savings are computed only when there is an extra or a one-off payment.
    if (terms.extra > 0 || !terms.lumps.empty()) {
        try {
            ScheduleTerms level = terms;
            level.extra = 0;
            level.lumps.clear();
            // The comparison keeps the loan, rate, payment and years but drops the extra, the
            // one-off payments and the start month. The start month only sets year labels, the
            // payoff and the year-9999 checks.
            level.firstPayment.reset();
            const PaymentSchedule without = scheduleOf(level);
            // The savings are the months saved and the interest saved. A TooLarge from the
            // subtraction is not NotCovered, so it is thrown again below.
            s.saved = PaymentSchedule::Savings{without.paymentCount() - s.paymentCount(),
                                               sub(without.totalInterest, s.totalInterest)};
        } catch (const ScheduleError& e) {
            // The level payment alone has no schedule to compare with.
            if (e.kind() != ScheduleError::Kind::NotCovered) throw;
        }
    }
    return s;
}

Cents payoffExtra(const ScheduleTerms& terms, int years) {
    ScheduleTerms t = terms;
    t.extra = 0;
    // The checks run with the extra set to zero, but the one-off payments still count toward
    // clearing.
    const std::vector<LumpPayment> lumps = checkedTerms(t);
    if (years < 1 || years > t.years) {
        outOfRange(TELLARBY_TRANSLATE_NOOP(
            "Schedule", "The years to pay off in must be between 1 and the term's years."));
    }
    // Clearing within the goal only gets easier as the extra grows: the next
    // balance, max(0, balance + interest − offer), does not rise with a lower
    // balance or a higher offer, because balance + interest never falls as
    // the balance rises (rounding moves the interest by less than a cent per
    // cent of balance at any rate above −1200 %; at lower rates the first
    // month clears every loan). So the smallest extra is a binary search,
    // and an extra of the first month's balance plus interest clears it.
    const int months = 12 * years;
    // If the plan already clears within the goal, the extra needed is 0.
    if (clearedWithin(t, lumps, 0, months)) return 0;
    Cents low = 0;  // not enough
    // This extra makes month 1's offer cover the loan plus its first interest, so it clears. Low
    // never clears and high always does, and the loop narrows them until they differ by 1. For
    // example, with a loan of 1000.00, first interest of 5.00 and a payment of 100.00, the search
    // starts with low at 0 and high at 905.00.
    Cents high = std::max<Cents>(add(t.loan, interestOf(t.loan, t.rateMilli)) - t.payment, 1);
    while (high - low > 1) {
        // Halving the difference avoids overflowing low + high.
        const Cents middle = low + (high - low) / 2;
        (clearedWithin(t, lumps, middle, months) ? high : low) = middle;
    }
    return high;
}

// Reads an optional '-', one or more digits, and an optional '.' followed by at most `decimals`
// digits; the fraction is padded to `decimals` places. For example, "12.5" with 2 decimals gives
// 1250 and "12." gives 1200. ".5" and too many fraction digits throw EConvertError, while too many
// digits overall throw TooLarge.
std::int64_t scaledFromText(std::string_view text, int decimals) {
    auto bad = [&]() -> EConvertError {
        return EConvertError("'" + std::string(text) + "' is not a valid floating point value");
    };
    std::size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) ++i;
    std::uint64_t magnitude = 0;
    int integerDigits = 0, fractionDigits = 0;
    auto push = [&](char c) {
        if (__builtin_mul_overflow(magnitude, 10u, &magnitude) ||
            __builtin_add_overflow(magnitude, static_cast<unsigned>(c - '0'), &magnitude)) {
            tooLarge();
        }
    };
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++integerDigits) push(text[i]);
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++fractionDigits) {
            if (fractionDigits >= decimals) throw bad();
            push(text[i]);
        }
    }
    if (i != text.size() || integerDigits == 0) throw bad();
    for (; fractionDigits < decimals; ++fractionDigits) push('0');
    // A negative text may reach 2^63, so the smallest int64 value can be read.
    const std::uint64_t limit = negative ? magnitudeOf(std::numeric_limits<std::int64_t>::min())
                                         : std::numeric_limits<std::int64_t>::max();
    if (magnitude > limit) tooLarge();
    return negative ? static_cast<std::int64_t>(0 - magnitude)
                    : static_cast<std::int64_t>(magnitude);
}

std::int64_t scaledFigure(double value, int decimals) {
    if (!std::isfinite(value)) tooLarge();
    // The figure is the text formatDisplay writes for `decimals` places with '.', read back
    // exactly by scaledFromText.
    return scaledFromText(formatDisplay(value, decimals, "."), decimals);
}

ScheduleTerms cellScheduleTerms(CalcMode mode, SpreadInputs& inputs, int column, int row,
                                const RegionalSettings& settings) {
    // Only body cells qualify, with row and column from 1 up to the grid's bounds; row 0 and
    // column 0 are rejected.
    if (column < 1 || column >= kGridColumns || row < 1 || row >= kGridRows)
        throw std::out_of_range("not a body cell");
    // The same reading order and stores as the table.
    Real48 loan, rate, payment;
    int n = 0;
    switch (mode) {
        case CalcMode::Payments:
            loan = Real48::store(inputs.loan());
            n = termMonths(inputs.years(), settings);
            rate = Real48::store(inputs.rate());
            break;
        case CalcMode::Loans:
            rate = Real48::store(inputs.rate());
            n = termMonths(inputs.years(), settings);
            payment = Real48::store(inputs.payment());
            break;
        case CalcMode::Rates:
            loan = Real48::store(inputs.loan());
            n = termMonths(inputs.years(), settings);
            payment = Real48::store(inputs.payment());
            break;
    }
    // A term of zero or fewer months becomes 360. years = n / 12 drops any months beyond whole
    // years.
    if (n <= 0) n = 360;
    // Each step away from the centre cell moves a figure by its chosen step. Rows move the loan or
    // the payment, and columns move the rate or the payment. The third figure is computed from the
    // other two.
    const int rowOffset = row - kCentreRow, columnOffset = column - kCentreColumn;

    ScheduleTerms t;
    t.years = n / 12;
    switch (mode) {
        case CalcMode::Payments: {
            const Real48 rowLoan =
                spreadValue(loan, stepValue(kLoanSteps, inputs.loanStepIndex()), rowOffset);
            const Real48 columnRate =
                spreadValue(rate, stepValue(kRateSteps, inputs.rateStepIndex()), columnOffset);
            // The annual rate times 1/1200 is the monthly rate passed to CalcPayment.
            const Real48 monthly = Real48::store(ext::mul(columnRate.load(), kOneTwelveHundredth));
            t.loan = scaledFigure(static_cast<double>(rowLoan.load()), 2);
            t.rateMilli = scaledFigure(static_cast<double>(columnRate.load()), 3);
            t.payment =
                scaledFigure(static_cast<double>(CalcPayment(rowLoan, monthly, n).load()), 2);
            break;
        }
        case CalcMode::Loans: {
            const Real48 rowPayment = spreadValue(
                payment, stepValue(kPaymentSteps, inputs.paymentStepIndex()), rowOffset);
            const Real48 columnRate =
                spreadValue(rate, stepValue(kRateSteps, inputs.rateStepIndex()), columnOffset);
            t.payment = scaledFigure(static_cast<double>(rowPayment.load()), 2);
            t.rateMilli = scaledFigure(static_cast<double>(columnRate.load()), 3);
            t.loan = scaledFigure(
                static_cast<double>(CalcPV(Real48(), columnRate, rowPayment, n).load()), 2);
            break;
        }
        case CalcMode::Rates: {
            const Real48 rowLoan =
                spreadValue(loan, stepValue(kLoanSteps, inputs.loanStepIndex()), rowOffset);
            const Real48 columnPayment = spreadValue(
                payment, stepValue(kPaymentSteps, inputs.paymentStepIndex()), columnOffset);
            t.loan = scaledFigure(static_cast<double>(rowLoan.load()), 2);
            t.payment = scaledFigure(static_cast<double>(columnPayment.load()), 2);
            t.rateMilli = scaledFigure(
                static_cast<double>(CalcIR(rowLoan, Real48(), columnPayment, n).load()), 3);
            break;
        }
    }
    return t;
}

// Rendering 1 and −1 through NumberToText's currency style and cutting around "1<separator>00"
// leaves the pattern's pieces. For example, "($1.00)" gives the prefix "($" and the suffix ")". If
// the number is not found, both pieces stay empty.
MoneyFormat::MoneyFormat(const RegionalSettings& settings)
    : thousands_(settings.thousandSeparator), decimal_(settings.decimalSeparator) {
    // The currency patterns are NumberToText's: learn where the number sits
    // in the text of 1 and of −1 and keep what surrounds it.
    const std::string one = "1" + settings.decimalSeparator + "00";
    auto split = [&](long double value, std::string& prefix, std::string& suffix) {
        const std::string text = NumberToText(value, FloatFormat::Currency, 18, 2, settings);
        const std::size_t at = text.find(one);
        if (at == std::string::npos) return;
        prefix = text.substr(0, at);
        suffix = text.substr(at + one.size());
    };
    split(1.0L, positivePrefix_, positiveSuffix_);
    split(-1.0L, negativePrefix_, negativeSuffix_);
}

// The sign appears only through the chosen prefix and suffix; the digits are always the magnitude.
std::string MoneyFormat::text(Cents cents) const {
    std::string out;
    const bool negative = cents < 0;
    out += negative ? negativePrefix_ : positivePrefix_;
    appendScaled(out, magnitudeOf(cents), 2, thousands_, decimal_);
    out += negative ? negativeSuffix_ : positiveSuffix_;
    return out;
}

// Uses '.' and no grouping, so the text does not depend on regional settings; scheduleCsv uses it.
std::string MoneyFormat::plain(Cents cents) {
    std::string out;
    if (cents < 0) out += '-';
    appendScaled(out, magnitudeOf(cents), 2, "", ".");
    return out;
}

// No grouping, but the regional decimal separator: 6500 gives "6.500" or "6,500".
std::string MoneyFormat::rate(std::int64_t rateMilli) const {
    std::string out;
    if (rateMilli < 0) out += '-';
    appendScaled(out, magnitudeOf(rateMilli), 3, "", decimal_);
    return out;
}

std::string MoneyFormat::plainRate(std::int64_t rateMilli) {
    std::string out;
    if (rateMilli < 0) out += '-';
    appendScaled(out, magnitudeOf(rateMilli), 3, "", ".");
    return out;
}

// Each month gives its number followed by the payment, interest, principal and balance texts. The
// one-off amount made is not included.
std::vector<ScheduleRowTexts> monthTexts(const PaymentSchedule& schedule,
                                         const MoneyFormat& money) {
    std::vector<ScheduleRowTexts> rows;
    rows.reserve(schedule.months.size());
    for (const ScheduleMonth& m : schedule.months) {
        rows.push_back({std::to_string(m.month), money.text(m.payment), money.text(m.interest),
                        money.text(m.principal), money.text(m.balance)});
    }
    return rows;
}

std::vector<ScheduleRowTexts> yearTexts(const PaymentSchedule& schedule, const MoneyFormat& money) {
    std::vector<ScheduleRowTexts> rows;
    rows.reserve(schedule.years.size());
    // Each year row shows its label, the year's totals and the balance at the year's end.
    for (const ScheduleYear& y : schedule.years) {
        rows.push_back({std::to_string(y.year), money.text(y.paid), money.text(y.interest),
                        money.text(y.principal), money.text(y.balance)});
    }
    return rows;
}

// CSV lines end in CRLF after a header line. Amounts use MoneyFormat::plain, so the file is the
// same for every regional setting.
std::string scheduleCsv(const PaymentSchedule& schedule, bool byYear) {
    std::string out = byYear ? "year,paid,interest,principal,balance\r\n"
                             : "month,payment,interest,principal,balance\r\n";
    auto line = [&out](int number, Cents a, Cents b, Cents c, Cents d) {
        out += std::to_string(number);
        for (Cents v : {a, b, c, d}) out += "," + MoneyFormat::plain(v);
        out += "\r\n";
    };
    if (byYear) {
        for (const ScheduleYear& y : schedule.years)
            line(y.year, y.paid, y.interest, y.principal, y.balance);
    } else {
        for (const ScheduleMonth& m : schedule.months)
            line(m.month, m.payment, m.interest, m.principal, m.balance);
    }
    return out;
}

}  // namespace tellarby
