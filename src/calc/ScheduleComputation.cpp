#include "calc/ScheduleComputation.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace tellarby {

namespace {

[[noreturn]] void tooLarge() {
    throw ScheduleError(ScheduleError::Kind::TooLarge, kScheduleTooLargeMessage);
}

[[noreturn]] void outOfRange(const char* message) {
    throw ScheduleError(ScheduleError::Kind::OutOfRange, message);
}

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
        if (k == 1 && level <= interest)
            throw ScheduleError(ScheduleError::Kind::NotCovered, kNotCoveredMessage);
        Cents planned = 0;
        if (lump != lumps.end() && lump->month == k) planned = (lump++)->amount;
        const Cents offered = add(level, planned);
        const Cents due = add(balance, interest);
        const Cents payment = (due <= offered || k == n) ? due : offered;
        const Cents principal = sub(payment, interest);
        balance = sub(balance, principal);
        // The one-off payment is what the month pays beyond A + E, up to the plan.
        const Cents made = payment > level ? std::min(planned, payment - level) : 0;
        s.months.push_back({k, payment, interest, principal, balance, made});
        s.totalPaid = add(s.totalPaid, payment);
        s.totalInterest = add(s.totalInterest, interest);
        const int yearName = t.firstPayment ? monthDate(*t.firstPayment, k).year : (k - 1) / 12 + 1;
        if (s.years.empty() || s.years.back().year != yearName)
            s.years.push_back({yearName, 0, 0, 0, 0});
        ScheduleYear& year = s.years.back();
        year.paid = add(year.paid, payment);
        year.interest = add(year.interest, interest);
        year.principal = add(year.principal, principal);
        year.balance = balance;
    }
    if (t.firstPayment) s.payoff = monthDate(*t.firstPayment, s.paymentCount());
    return s;
}

// Whether the loan is cleared within `months` months with the extra payment
// `extra` in place of the terms' own: the schedule's rule without its rows.
// Sums saturate, since a larger offer than 64 bits hold clears any balance.
bool clearedWithin(const ScheduleTerms& t, const std::vector<LumpPayment>& lumps, Cents extra,
                   int months) {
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
        if (due <= offered || k == n) return true;
        balance = due - offered;
    }
    return false;
}

Cents interestOf(Cents balance, std::int64_t rateMilli) {
    // Most products fit 64 bits, where the division is much cheaper.
    std::int64_t product;
    if (!__builtin_mul_overflow(balance, rateMilli, &product)) {
        constexpr std::int64_t kDivisor = 1200000;
        std::int64_t quotient = product / kDivisor;
        const std::int64_t remainder = product % kDivisor;
        if (2 * (remainder < 0 ? -remainder : remainder) >= kDivisor)
            quotient += product < 0 ? -1 : 1;
        return quotient;
    }
    return monthlyInterest(balance, rateMilli);
}

}  // namespace

YearMonth monthDate(YearMonth first, int k) {
    // Months counted from year 0 in 64 bits, so no k overflows them.
    const std::int64_t index = std::int64_t{first.year} * 12 + (first.month - 1) + (k - 1);
    const std::int64_t year = index >= 0 ? index / 12 : -((11 - index) / 12);
    return {static_cast<int>(year), static_cast<int>(index - year * 12) + 1};
}

std::string isoMonth(YearMonth m) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d", m.year, m.month);
    return text;
}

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
    if (quotient > std::numeric_limits<Cents>::max() ||
        quotient < std::numeric_limits<Cents>::min()) {
        tooLarge();
    }
    return static_cast<Cents>(quotient);
}

void checkScheduleTerms(const ScheduleTerms& terms) {
    checkedTerms(terms);
}

PaymentSchedule computeSchedule(const ScheduleTerms& terms) {
    PaymentSchedule s = scheduleOf(terms);
    if (terms.extra > 0 || !terms.lumps.empty()) {
        try {
            ScheduleTerms level = terms;
            level.extra = 0;
            level.lumps.clear();
            level.firstPayment.reset();
            const PaymentSchedule without = scheduleOf(level);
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
    if (clearedWithin(t, lumps, 0, months)) return 0;
    Cents low = 0;  // not enough
    Cents high = std::max<Cents>(add(t.loan, interestOf(t.loan, t.rateMilli)) - t.payment, 1);
    while (high - low > 1) {
        const Cents middle = low + (high - low) / 2;
        (clearedWithin(t, lumps, middle, months) ? high : low) = middle;
    }
    return high;
}

}  // namespace tellarby
