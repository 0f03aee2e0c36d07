// Payment schedules from terms a person would enter (most inputs), from any
// figures at all (some), and from the body cells of spread tables (the
// rest), with extra and one-off payments, a first month and a payoff goal.
// Checks the schedule's own laws on every input:
// - a refusal is the right one: OutOfRange exactly for terms outside their
//   ranges, NotCovered exactly when the first month's level payment and
//   extra do not exceed its interest, TooLarge only when an exact run leaves
//   64 bits;
// - each row: payment = interest + principal; the interest is the balance
//   before it × rate / 1200 rounded half away from zero; the balance falls
//   every month, never below zero, and is zero after the last; every payment
//   but the last is the level payment, extra and that month's one-off
//   payment, which the row names; no more rows than the term;
// - the principal sums to the loan, the rows to the totals, the years (loan
//   or calendar years) to the months; the payoff is the last month's date;
// - the savings are the difference to the run with neither extra nor
//   one-off payments;
// - the payoff goal's extra is the least: the goal is met with it and
//   missed with one cent less;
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
#include "FuzzMoney.h"
#include "calc/DisplayForm.h"
#include "calc/Exceptions.h"
#include "calc/PaymentSchedule.h"
#include "calc/SpreadTable.h"

using namespace tellarby;

// The checks' own loops need no coverage feedback; untraced, they leave the
// core's loops the most of the time.
#define UNTRACED __attribute__((no_sanitize("coverage")))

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
UNTRACED Wide interestOf(Wide balance, Wide rateMilli) {
    const Wide p = balance * rateMilli;
    const auto magnitude = static_cast<unsigned __int128>(p < 0 ? -p : p);
    constexpr unsigned __int128 d = 1200000;
    const auto q = static_cast<Wide>((2 * magnitude + d) / (2 * d));
    return p < 0 ? -q : q;
}

UNTRACED bool termsInRange(const ScheduleTerms& t) {
    if (!(t.loan > 0 && t.payment > 0 && t.years >= 1 && t.years <= kScheduleMaxYears &&
          t.extra >= 0)) {
        return false;
    }
    for (std::size_t i = 0; i < t.lumps.size(); ++i) {
        const LumpPayment& l = t.lumps[i];
        if (l.month < 1 || l.month > 12 * t.years || l.amount <= 0) return false;
        for (std::size_t j = 0; j < i; ++j) {
            if (t.lumps[j].month == l.month) return false;
        }
    }
    if (const auto& first = t.firstPayment) {
        if (first->month < 1 || first->month > 12 || first->year < 1 || first->year > 9999)
            return false;
        // The term's last month, counted in whole years from the first.
        if (first->year + (first->month - 1 + 12 * t.years - 1) / 12 > 9999) return false;
    }
    return true;
}

// The one-off payment planned for month k, 0 when there is none.
UNTRACED Wide plannedIn(const ScheduleTerms& t, int k) {
    for (const LumpPayment& l : t.lumps) {
        if (l.month == k) return l.amount;
    }
    return 0;
}

// The month after m.
YearMonth next(YearMonth m) {
    return m.month == 12 ? YearMonth{m.year + 1, 1} : YearMonth{m.year, m.month + 1};
}

// An exact run of the terms in 128 bits: whether the first month's level
// payment and extra exceed its interest, whether every figure the schedule
// keeps (a month's figures, the totals, a year's sums) fits 64 bits, and the
// interest in all. Only asked when the core refuses terms as too large.
struct ExactRun {
    bool covered = false, fits = true;
    Wide interest = 0;
};

UNTRACED ExactRun exactRun(const ScheduleTerms& t) {
    ExactRun run;
    const Wide level = Wide{t.payment} + t.extra;
    const int n = 12 * t.years;
    Wide balance = t.loan, paid = 0, yearPaid = 0, yearInterest = 0;
    YearMonth date = t.firstPayment.value_or(YearMonth{1, 1});
    for (int k = 1; k <= n && balance != 0; ++k, date = next(date)) {
        const Wide interest = interestOf(balance, t.rateMilli);
        if (k == 1) {
            run.covered = level > interest;
            if (!fits(level) || !fits(interest)) run.fits = false;
            if (!run.covered || !run.fits) return run;
        }
        const Wide due = balance + interest;
        const Wide offered = level + plannedIn(t, k);
        const Wide payment = (due <= offered || k == n) ? due : offered;
        const Wide principal = payment - interest;
        balance -= principal;
        if (k == 1 || date.month == 1) yearPaid = yearInterest = 0;
        paid += payment;
        run.interest += interest;
        yearPaid += payment;
        yearInterest += interest;
        for (Wide v : {interest, due, offered, payment, principal, balance, paid, run.interest,
                       yearPaid, yearInterest}) {
            if (!fits(v)) run.fits = false;
        }
    }
    return run;
}

// Terms within range are too large for the exact arithmetic when their own
// run, or the run they are compared with for the savings, leaves 64 bits.
bool tooLargeIsRight(const ScheduleTerms& t) {
    const ExactRun run = exactRun(t);
    if (!run.fits) return true;
    if (t.extra == 0 && t.lumps.empty()) return false;
    ScheduleTerms without = t;
    without.extra = 0;
    without.lumps.clear();
    const ExactRun other = exactRun(without);
    return other.covered && (!other.fits || !fits(other.interest - run.interest));
}

// Computes the schedule of `t` and checks every law on it; empty when the
// core (rightly) refuses the terms.
UNTRACED std::optional<PaymentSchedule> checkedSchedule(const ScheduleTerms& t) {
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
                check(tooLargeIsRight(t));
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
        // The level payment, extra and one-off payment, until the month that
        // clears the loan (within them, or at the end of the term whatever it
        // takes); the one-off payment is what the month pays beyond A + E.
        const Wide planned = plannedIn(t, m.month);
        if (!last) check(m.payment == level + planned && m.lump == planned);
        if (last && m.month < n) check(m.payment <= level + planned);
        if (last) check(m.lump == std::clamp(Wide{m.payment} - level, Wide{0}, planned));
        balance = m.balance;
        principalSum += m.principal;
        paid += m.payment;
        interestSum += m.interest;
    }
    check(principalSum == t.loan);
    check(paid == s.totalPaid && interestSum == s.totalInterest);
    check(Wide{s.totalPaid} == Wide{t.loan} + s.totalInterest);

    // Loan years of 12 months, or calendar years from the first payment's.
    std::size_t y = 0;
    Wide yearPaid = 0, yearInterest = 0, yearPrincipal = 0;
    YearMonth date = t.firstPayment.value_or(YearMonth{1, 1});
    for (std::size_t i = 0; i < s.months.size(); ++i, date = next(date)) {
        yearPaid += s.months[i].payment;
        yearInterest += s.months[i].interest;
        yearPrincipal += s.months[i].principal;
        if (i + 1 < s.months.size() && next(date).month != 1) continue;
        check(y < s.years.size());
        const ScheduleYear& year = s.years[y];
        check(year.year == (t.firstPayment ? date.year : static_cast<int>(y) + 1));
        check(yearPaid == year.paid && yearInterest == year.interest &&
              yearPrincipal == year.principal);
        check(year.balance == s.months[i].balance);
        ++y;
        yearPaid = yearInterest = yearPrincipal = 0;
    }
    check(y == s.years.size());
    if (t.firstPayment) {
        // `date` stepped once past the last month.
        check(s.payoff && next(*s.payoff) == date);
    } else {
        check(!s.payoff);
    }

    // The savings: against the same terms with neither extra nor one-off
    // payments, when those have a schedule at all.
    if (t.extra == 0 && t.lumps.empty()) {
        check(!s.saved);
    } else {
        ScheduleTerms without = t;
        without.extra = 0;
        without.lumps.clear();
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

// Terms as a person would enter them: mostly a loan from $1 to $100 million, a rate
// up to 30 %, a term mostly of 1 to 40 years, and a payment near the level
// payment for them (sometimes too small, sometimes far above).
ScheduleTerms typedTerms(FuzzInput& in) {
    ScheduleTerms t;
    // Now and then a loan near the end of 64 bits of cents, where the run
    // compared for the savings may not fit while the schedule does.
    t.loan = std::llround(in.takeInt(0, 15) == 0 ? in.takeLogUniform(10, 18.9)
                                                 : in.takeLogUniform(2, 10));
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
            t.payment = std::llround(level * in.takeLogUniform(-2, 2));
            break;
        case 1:  // just about the first month's interest
            t.payment = std::llround(t.loan * i) + in.takeInt(-3, 3);
            break;
        default:  // the level payment to the cent, give or take a little
            t.payment = std::llround(level) + in.takeInt(-20, 20);
            break;
    }
    if (in.takeInt(0, 1) == 1) t.extra = std::llround(t.loan * in.takeLogUniform(-6, 0));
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
    // Now and then a rate that puts the first month's interest within a factor
    // of three of 2^62, where a run that fits and one that does not lie close.
    if (in.takeInt(0, 3) == 0 && t.loan > 0) {
        const long double rate = std::ldexp(1.0L, 62) * std::exp2(in.takeInt(-160, 160) / 100.0L) *
                                 1.2e6L / static_cast<long double>(t.loan);
        if (rate < 9e18L) t.rateMilli = std::llround(rate);
    }
    return t;
}

// One-off payments (none for half the inputs; now and then one outside the
// term, not above 0 or in a month already taken; mostly in month order, as a
// plan keeps them) and a first month (for half the inputs; now and then one
// outside the calendar or whose term ends near the year 9999).
void addPlans(FuzzInput& in, ScheduleTerms& t, bool any) {
    const int count = in.takeInt(0, 7) - 3;
    const int n = t.years >= 1 && t.years <= kScheduleMaxYears ? 12 * t.years : 12;
    for (int i = 0; i < count; ++i) {
        LumpPayment l;
        l.month = any || in.takeInt(0, 15) == 0 ? in.take<std::int16_t>()
                                                : 1 + in.take<std::uint16_t>() % n;
        if (any || in.takeInt(0, 15) == 0) {
            l.amount = in.takeInt(0, 1) == 0 ? in.take<Cents>() : in.takeInt(-2, 2);
        } else {
            l.amount = std::llround(static_cast<double>(t.loan) * in.takeLogUniform(-4, 0.3));
        }
        t.lumps.push_back(l);
    }
    if (in.takeInt(0, 3) != 0) {
        std::sort(t.lumps.begin(), t.lumps.end(),
                  [](const LumpPayment& a, const LumpPayment& b) { return a.month < b.month; });
    }
    switch (in.takeInt(0, 15)) {
        case 0:
            t.firstPayment = YearMonth{in.take<std::int16_t>(), in.takeInt(-1, 14)};
            break;
        case 1:  // the term ends in or just after 9999
            t.firstPayment = YearMonth{9999 - t.years + in.takeInt(0, 2), in.takeInt(1, 12)};
            break;
        default:
            if (in.takeInt(0, 1) == 0)
                t.firstPayment = YearMonth{in.takeInt(0, 100) + 2000, in.takeInt(1, 12)};
            break;
    }
}

// The payoff goal of `years` years: the least extra payment that clears the
// loan within them, and one cent less does not.
void checkPayoffGoal(const ScheduleTerms& t, int years) {
    ScheduleTerms level = t;
    level.extra = 0;
    const bool inRange = termsInRange(level) && years >= 1 && years <= t.years;
    Cents extra;
    try {
        extra = payoffExtra(t, years);
    } catch (const ScheduleError& e) {
        check(e.kind() != ScheduleError::Kind::NotCovered);
        check((e.kind() == ScheduleError::Kind::OutOfRange) == !inRange);
        if (e.kind() == ScheduleError::Kind::TooLarge) {
            // Only the first month's balance and interest can be: later ones fall.
            const Wide interest = interestOf(t.loan, t.rateMilli);
            check(!fits(interest) || !fits(t.loan + interest));
        }
        return;
    }
    check(inRange && extra >= 0);
    // 1: met, 0: missed, −1: too large to say.
    auto meets = [&](Cents e) {
        ScheduleTerms with = t;
        with.extra = e;
        if (const auto s = checkedSchedule(with)) return s->paymentCount() <= 12 * years ? 1 : 0;
        return Wide{t.payment} + e <= interestOf(t.loan, t.rateMilli) ? 0 : -1;
    };
    check(meets(extra) != 0);
    if (extra > 0) check(meets(extra - 1) != 1);
}

// A grid text as plain "-123.45" (or "1.2345E+20"): blanks, currency symbol,
// "%", thousands separator and the negative formats' signs taken off.
std::string plainText(std::string text, const RegionalSettings& s) {
    eraseDecorations(text, s);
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
        f.loanValue = entryField(in.takeLogUniform(0, 8), 2);
        f.yearsValue = in.takeInt(-1, 60);
        f.rateValue = entryField(in.take<std::uint16_t>() / 65535.0 * 40, 3);
        f.paymentValue = entryField(in.takeLogUniform(0, 6), 2);
    } else {
        f.loanValue = entryField(in.take<double>(), 2);
        f.yearsValue = entryField(in.take<double>(), 0);
        f.rateValue = entryField(in.take<double>(), 3);
        f.paymentValue = entryField(in.take<double>(), 2);
    }
    const int column = in.takeInt(0, 8), row = in.takeInt(0, 12);
    const SpreadFigures entered = f;

    // The table up to the cell wanted: the headings come first, then the
    // body column by column.
    struct UpToCell : GridTexts {
        struct Enough {};
        int column, row;
        void setCell(int c, int r, const std::string& text) override {
            GridTexts::setCell(c, r, text);
            if (c == column && r == row) throw Enough{};
        }
    } grid;
    grid.column = column;
    grid.row = row;
    try {
        CalculateSpreadTable(mode, f, grid, settings);
    } catch (const UpToCell::Enough&) {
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

    check(t.extra == 0 && t.lumps.empty() && !t.firstPayment);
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
    if (kind == 0) {
        checkCell(in);
    } else {
        ScheduleTerms t = kind == 1 ? anyTerms(in) : typedTerms(in);
        addPlans(in, t, kind == 1);
        checkedSchedule(t);
        // The goal for one input in four: mostly a term within the loan's.
        if (in.takeInt(0, 3) == 0) {
            checkPayoffGoal(t, in.takeInt(0, 15) == 0 ? in.takeInt(-1, 2) + t.years
                                                      : in.takeInt(1, std::clamp(t.years, 1, 40)));
        }
    }
    return 0;
}
