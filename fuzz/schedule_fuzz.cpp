// Payment schedules from terms a person would enter (most inputs), from any
// figures at all (some), and from the body cells of spread tables (the
// rest). Checks the schedule's own laws on every input:
// - a refusal is the right one: OutOfRange exactly for terms outside their
//   ranges, NotCovered exactly when the first month's payment does not exceed
//   its interest, TooLarge only when an exact run leaves 64 bits;
// - each row: payment = interest + principal; the interest is the balance
//   before it × rate / 1200 rounded half away from zero; the balance falls
//   every month, never below zero, and is zero after the last; every payment
//   but the last is the level payment and extra; no more rows than the term;
// - the principal sums to the loan, the rows to the totals, the years to the
//   months;
// - the savings are the difference to the run without the extra payment;
// - a cell's terms, rebuilt in any mode, give the figures the cell and its
//   headings show, to the digits they show.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

#include "FuzzInput.h"
#include "calc/DisplayForm.h"
#include "calc/Exceptions.h"
#include "calc/PaymentSchedule.h"
#include "calc/SpreadTable.h"

using namespace tellarby;

namespace {

// Names the broken check's line before stopping, so a crash says which it was.
[[noreturn]] void fail(int line = __builtin_LINE()) {
    std::fprintf(stderr, "schedule_fuzz: check at line %d failed\n", line);
    std::abort();
}

void check(bool ok, int line = __builtin_LINE()) {
    if (!ok) fail(line);
}

using Wide = __int128;
constexpr Wide kMax = std::numeric_limits<Cents>::max();
constexpr Wide kMin = std::numeric_limits<Cents>::min();
bool fits(Wide v) {
    return v >= kMin && v <= kMax;
}

// balance × rate / 1200 to the cent, half away from zero: the magnitude
// rounded as floor((2|p| + d) / 2d), then the sign put back.
Wide interestOf(Wide balance, Wide rateMilli) {
    const Wide p = balance * rateMilli;
    const auto magnitude = static_cast<unsigned __int128>(p < 0 ? -p : p);
    constexpr unsigned __int128 d = 1200000;
    const auto q = static_cast<Wide>((2 * magnitude + d) / (2 * d));
    return p < 0 ? -q : q;
}

bool termsInRange(const ScheduleTerms& t) {
    return t.loan > 0 && t.payment > 0 && t.years >= 1 && t.years <= kScheduleMaxYears &&
           t.extra >= 0;
}

// Whether an exact run of these terms (in 128 bits) takes any figure it keeps
// (a month's figures, the totals, a year's sums) beyond 64 bits. Only asked
// when the core says so.
bool leaves64Bits(const ScheduleTerms& t) {
    const Wide level = Wide{t.payment} + t.extra;
    if (!fits(level)) return true;
    const int n = 12 * t.years;
    Wide balance = t.loan, paid = 0, interestSum = 0, yearPaid = 0, yearInterest = 0;
    for (int k = 1; k <= n && balance != 0; ++k) {
        const Wide interest = interestOf(balance, t.rateMilli);
        const Wide due = balance + interest;
        const Wide payment = (due <= level || k == n) ? due : level;
        const Wide principal = payment - interest;
        balance -= principal;
        if ((k - 1) % 12 == 0) yearPaid = yearInterest = 0;
        paid += payment;
        interestSum += interest;
        yearPaid += payment;
        yearInterest += interest;
        for (Wide v : {interest, due, payment, principal, balance, paid, interestSum, yearPaid,
                       yearInterest}) {
            if (!fits(v)) return true;
        }
    }
    return false;
}

// Computes the schedule of `t` and checks every law on it; empty when the
// core (rightly) refuses the terms.
std::optional<PaymentSchedule> checkedSchedule(const ScheduleTerms& t) {
    PaymentSchedule s;
    try {
        s = computeSchedule(t);
    } catch (const ScheduleError& e) {
        switch (e.kind()) {
            case ScheduleError::Kind::OutOfRange:
                check(!termsInRange(t));
                break;
            case ScheduleError::Kind::NotCovered:
                check(termsInRange(t));
                check(Wide{t.payment} + t.extra <= interestOf(t.loan, t.rateMilli));
                break;
            case ScheduleError::Kind::TooLarge:
                check(termsInRange(t));
                check(leaves64Bits(t));
                break;
        }
        check(e.what() != std::string());
        return std::nullopt;
    }
    check(termsInRange(t));
    check(s.terms == t);

    const Wide level = Wide{t.payment} + t.extra;
    const int n = 12 * t.years;
    check(!s.months.empty() && s.paymentCount() <= n);
    Wide balance = t.loan, principalSum = 0, paid = 0, interestSum = 0;
    for (std::size_t i = 0; i < s.months.size(); ++i) {
        const ScheduleMonth& m = s.months[i];
        const bool last = i + 1 == s.months.size();
        check(m.month == static_cast<int>(i) + 1);
        check(Wide{m.interest} == interestOf(balance, t.rateMilli));
        check(Wide{m.payment} == Wide{m.interest} + m.principal);
        check(Wide{m.balance} == balance - m.principal);
        check(m.balance >= 0 && m.balance < balance);
        check(last ? m.balance == 0 : m.balance > 0);
        // The level payment, until the month that clears the loan (within it,
        // or at the end of the term whatever it takes).
        if (!last) check(m.payment == level);
        if (last && m.month < n) check(m.payment <= level);
        balance = m.balance;
        principalSum += m.principal;
        paid += m.payment;
        interestSum += m.interest;
    }
    check(principalSum == t.loan);
    check(paid == s.totalPaid && interestSum == s.totalInterest);
    check(Wide{s.totalPaid} == Wide{t.loan} + s.totalInterest);

    check(s.years.size() == (s.months.size() + 11) / 12);
    for (std::size_t y = 0; y < s.years.size(); ++y) {
        const ScheduleYear& year = s.years[y];
        check(year.year == static_cast<int>(y) + 1);
        Wide yearPaid = 0, yearInterest = 0, yearPrincipal = 0;
        const std::size_t end = std::min(s.months.size(), 12 * (y + 1));
        for (std::size_t i = 12 * y; i < end; ++i) {
            yearPaid += s.months[i].payment;
            yearInterest += s.months[i].interest;
            yearPrincipal += s.months[i].principal;
        }
        check(yearPaid == year.paid && yearInterest == year.interest &&
              yearPrincipal == year.principal);
        check(year.balance == s.months[end - 1].balance);
    }

    // The savings: against the same terms without the extra payment, when
    // those have a schedule at all.
    if (t.extra == 0) {
        check(!s.saved);
    } else {
        ScheduleTerms without = t;
        without.extra = 0;
        std::optional<PaymentSchedule> other;
        try {
            other = computeSchedule(without);
        } catch (const ScheduleError& e) {
            // Had the run without it been too large, so would be this one.
            check(e.kind() == ScheduleError::Kind::NotCovered);
        }
        check(s.saved.has_value() == other.has_value());
        if (other) {
            check(s.saved->months == other->paymentCount() - s.paymentCount());
            check(s.saved->interest == other->totalInterest - s.totalInterest);
            // Paying more never takes longer, nor costs interest at a rate not below 0.
            check(s.saved->months >= 0);
            if (t.rateMilli >= 0) check(s.saved->interest >= 0);
        }
    }
    return s;
}

// Log-uniform between 10^lo and 10^hi, from 16 bits.
double logUniform(FuzzInput& in, double lo, double hi) {
    const double t = in.take<std::uint16_t>() / 65535.0;
    return std::pow(10.0, lo + t * (hi - lo));
}

// Terms as a person would enter them: a loan from $1 to $100 million, a rate
// up to 30 %, a term mostly of 1 to 40 years, and a payment near the level
// payment for them (sometimes too small, sometimes far above).
ScheduleTerms typedTerms(FuzzInput& in) {
    ScheduleTerms t;
    t.loan = std::llround(logUniform(in, 2, 10));
    const int rateKind = in.takeInt(0, 31);
    t.rateMilli = rateKind == 0   ? 0
                  : rateKind == 1 ? -static_cast<int>(in.take<std::uint16_t>() % 5001)
                                  : in.take<std::uint16_t>() % 30001;
    t.years = in.takeInt(0, 31) == 0 ? in.takeInt(1, 255) * 4 % 1000 : in.takeInt(1, 40);
    if (t.years == 0) t.years = 1;
    const double i = t.rateMilli / 1.2e6, n = 12.0 * t.years;
    const double level = i == 0 ? t.loan / n : t.loan * i / -std::expm1(-n * std::log1p(i));
    switch (in.takeInt(0, 7)) {
        case 0:  // far from it either way
            t.payment = std::llround(level * logUniform(in, -2, 2));
            break;
        case 1:  // just about the first month's interest
            t.payment = std::llround(t.loan * i) + in.takeInt(-3, 3);
            break;
        default:  // the level payment to the cent, give or take a little
            t.payment = std::llround(level) + in.takeInt(-20, 20);
            break;
    }
    if (in.takeInt(0, 1) == 1) t.extra = std::llround(t.loan * logUniform(in, -6, 0));
    return t;
}

// Any figures at all, mostly near the ends of what fits.
ScheduleTerms anyTerms(FuzzInput& in) {
    ScheduleTerms t;
    t.loan = in.take<Cents>();
    t.payment = in.take<Cents>();
    t.rateMilli = in.take<std::int64_t>();
    t.years = in.take<std::int16_t>();
    t.extra = in.takeInt(0, 1) == 0 ? 0 : in.take<Cents>();
    return t;
}

RegionalSettings settingsFor(int which) {
    RegionalSettings s;  // United States
    if (which == 0) return s;
    s.currencySymbol = "\u20ac";
    s.positiveCurrencyFormat = 3;  // "1 €"
    s.negativeCurrencyFormat = 8;  // "-1 €"
    s.decimalSeparator = ",";
    s.thousandSeparator = which == 1 ? "." : "\u202f";
    return s;
}

void eraseAll(std::string& s, const std::string& what) {
    if (what.empty()) return;
    for (std::size_t at; (at = s.find(what)) != std::string::npos;) s.erase(at, what.size());
}

// A grid text as plain "-123.45" (or "1.2345E+20"): blanks, currency symbol,
// "%", thousands separator and the negative formats' signs taken off.
std::string plainText(std::string text, const RegionalSettings& s) {
    eraseAll(text, s.currencySymbol);
    eraseAll(text, "%");
    eraseAll(text, " ");
    eraseAll(text, s.thousandSeparator);
    bool negative = false;
    for (const char* sign : {"(", ")"}) {
        if (text.find(sign) != std::string::npos) negative = true;
        eraseAll(text, sign);
    }
    if (text.size() > 1 && text[0] == '-') {
        negative = true;
        text.erase(0, 1);
    }
    if (const std::size_t p = text.find(s.decimalSeparator); p != std::string::npos)
        text.replace(p, s.decimalSeparator.size(), ".");
    return negative ? "-" + text : text;
}

// The figure `scaled` (units of 10^−decimals) is what `text`, written with
// at most `precision` significant digits, shows: equal to it where the text
// has all those decimals, else within half a unit of the text's last
// significant digit (the zeros a fixed form pads with are none).
void expectShows(const std::string& text, std::int64_t scaled, int decimals, int precision,
                 const RegionalSettings& s) {
    const std::string plain = plainText(text, s);
    check(!plain.empty());
    if (plain.find('E') != std::string::npos) {
        char* end = nullptr;
        const long double shown = std::strtold(plain.c_str(), &end);
        check(*end == '\0');
        const long double figure = scaled * std::pow(10.0L, -decimals);
        const long double unit = std::fabs(shown) * std::pow(10.0L, 1 - precision);
        check(std::fabs(figure - shown) <= unit + std::pow(10.0L, -decimals));
        return;
    }
    const std::size_t point = plain.find('.');
    const int shownDecimals =
        point == std::string::npos ? 0 : static_cast<int>(plain.size() - point - 1);
    check(shownDecimals <= decimals);
    const std::size_t first = plain.find_first_of("123456789");
    int significant = 0;
    for (std::size_t i = first; first != std::string::npos && i < plain.size(); ++i)
        significant += plain[i] != '.';
    const std::int64_t shown = scaledFromText(plain, decimals);
    Wide unit = 1;
    for (int i = shownDecimals - std::max(0, significant - precision); i < decimals; ++i)
        unit *= 10;
    const Wide gap = Wide{scaled} - shown;
    if ((gap < 0 ? -gap : gap) * 2 > unit) {
        std::fprintf(stderr, "schedule_fuzz: '%s' does not show %lld (units of 10^-%d)\n",
                     text.c_str(), static_cast<long long>(scaled), decimals);
        fail();
    }
}

// A body cell of a whole table: its terms as cellScheduleTerms rebuilds them
// against the texts of the cell, its row and its column.
void checkCell(FuzzInput& in) {
    SpreadFigures f;
    const auto mode = static_cast<CalcMode>(in.takeInt(0, 2));
    const RegionalSettings settings = settingsFor(in.takeInt(0, 2));
    const bool typed = in.takeInt(0, 7) != 0;
    f.loanStep = in.takeInt(0, 8);
    f.rateStep = in.takeInt(0, 8);
    f.paymentStep = in.takeInt(0, 8);
    if (typed) {
        f.loanValue = parseDisplay(formatDisplay(logUniform(in, 0, 8), 2, "."), ".");
        f.yearsValue = in.takeInt(-1, 60);
        f.rateValue =
            parseDisplay(formatDisplay(in.take<std::uint16_t>() / 65535.0 * 40, 3, "."), ".");
        f.paymentValue = parseDisplay(formatDisplay(logUniform(in, 0, 6), 2, "."), ".");
    } else {
        auto field = [](double v, int decimals) {
            if (!std::isfinite(v) || std::fabs(v) > 1e30) v = 0;
            return parseDisplay(formatDisplay(v, decimals, "."), ".");
        };
        f.loanValue = field(in.take<double>(), 2);
        f.yearsValue = field(in.take<double>(), 0);
        f.rateValue = field(in.take<double>(), 3);
        f.paymentValue = field(in.take<double>(), 2);
    }
    const int column = in.takeInt(0, 8), row = in.takeInt(0, 12);
    const SpreadFigures entered = f;

    GridTexts grid;
    try {
        CalculateSpreadTable(mode, f, grid, settings);
    } catch (const Exception&) {
        // The cells written before the failure are still there to check.
    }
    SpreadFigures asked = entered;
    ScheduleTerms t;
    try {
        t = cellScheduleTerms(mode, asked, column, row, settings);
    } catch (const std::out_of_range&) {
        check(column < 1 || column >= kGridColumns || row < 1 || row >= kGridRows);
        return;
    } catch (const ScheduleError& e) {
        check(e.kind() == ScheduleError::Kind::TooLarge);
        return;
    } catch (const Exception&) {
        // The table could not compute this cell either.
        check(grid.cells[row][column].empty() || grid.cells[row][column] == kNoRateText);
        return;
    }
    check(column >= 1 && column < kGridColumns && row >= 1 && row < kGridRows);
    check(asked.yearsValue == entered.yearsValue);  // the entered term stays as it was
    // A cell after the one the table failed at has no text to compare.
    const std::string& cell = grid.cells[row][column];
    if (cell.empty() || cell == kNoRateText) return;

    check(t.extra == 0);
    int n = termMonths(entered.yearsValue, settings);
    if (n <= 0) n = 360;
    check(t.years == n / 12);
    const std::string& rowText = grid.cells[row][0];
    const std::string& columnText = grid.cells[0][column];
    switch (mode) {
        case CalcMode::Payments:
            expectShows(cell, t.payment, 2, 10, settings);
            expectShows(rowText, t.loan, 2, 10, settings);
            expectShows(columnText, t.rateMilli, 3, 5, settings);
            break;
        case CalcMode::Loans:
            expectShows(cell, t.loan, 2, 10, settings);
            expectShows(rowText, t.payment, 2, 10, settings);
            expectShows(columnText, t.rateMilli, 3, 5, settings);
            break;
        case CalcMode::Rates:
            expectShows(cell, t.rateMilli, 3, 5, settings);
            expectShows(rowText, t.loan, 2, 10, settings);
            expectShows(columnText, t.payment, 2, 10, settings);
            break;
    }
    checkedSchedule(t);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    const int kind = in.takeInt(0, 15);
    if (kind < 2) {
        checkCell(in);
    } else {
        checkedSchedule(kind == 2 ? anyTerms(in) : typedTerms(in));
    }
    return 0;
}
