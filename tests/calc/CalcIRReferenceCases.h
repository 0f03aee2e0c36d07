// A broad, fixed set of CalcIR arguments: loans from a cent to 10^12, terms
// from one to 999 years, payments from well below the zero-rate payment to
// many times the loan, both signs, and pairs for which no rate exists. Made
// with integer and plain IEEE arithmetic only (no library functions), so every
// machine builds exactly the same cases.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

namespace rate_reference {

struct Case {
    long double loan;     // as an entry field holds it: whole cents
    long double payment;  // whole cents
    int months;
};

// Whole cents, as the entry fields hold money.
inline long double cents(double value) {
    return std::nearbyint(value * 100.0) / 100.0L;
}

inline std::vector<Case> cases() {
    std::vector<Case> out;
    const int months[] = {12, 24, 36, 60, 120, 180, 240, 300, 360, 480, 600, 1200, 11988};
    const double loans[] = {0.01,   1,         37.5,  950,      5000, 95000,
                            100000, 123456.78, 2.5e6, 99999999, 1e12};
    // Payments as multiples of the zero-rate payment loan / n: below 1 the
    // rate is negative, 1 is exactly zero, far above 1 it is very high.
    const double factors[] = {0.05, 0.5, 0.9,  0.999, 1,  1.0001, 1.01, 1.2,
                              1.5,  2,   2.75, 4,     10, 55,     400,  5000};
    for (int n : months) {
        for (double loan : loans) {
            for (double factor : factors) {
                const long double payment = cents(loan / n * factor);
                if (payment == 0) continue;
                out.push_back({cents(loan), payment, n});
            }
        }
    }
    // Pseudo-random realistic figures (a fixed linear congruential sequence),
    // half of them with loan and payment both negative.
    std::uint64_t state = 0x2545F4914F6CDD1DULL;
    auto next = [&state] {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<std::uint32_t>(state >> 33);
    };
    for (int k = 0; k < 1500; ++k) {
        const double scales[] = {0.01, 1, 100, 1000};
        const double loan = (1 + next() % 100000) * scales[next() % 4];
        const int n = 12 * (1 + static_cast<int>(next() % 100));
        const double factor = 0.2 + (next() % 100000) / 1000.0;
        const double sign = k % 2 ? -1 : 1;
        const long double payment = cents(loan / n * factor);
        if (payment == 0) continue;
        out.push_back({sign * cents(loan), sign * payment, n});
    }
    // No rate: a zero loan or payment, or loan and payment of opposite sign.
    for (int n : {12, 360, 1200}) {
        for (double loan : {-100000.0, -1000.0, -0.01, 0.0, 0.01, 5000.0, 100000.0}) {
            for (double payment : {-786.7, -0.01, 0.0, 0.01, 786.7, 1e6}) {
                if (loan * payment > 0) continue;
                out.push_back({cents(loan), cents(payment), n});
            }
        }
    }
    return out;
}

}  // namespace rate_reference
