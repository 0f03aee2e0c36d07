#include "calc/LoanFormulas.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "calc/Exceptions.h"
#include "calc/Extended.h"

namespace tellarby {

using namespace tellarby::ext;

namespace {

// Store points: every named quantity of the formulas is held as a Real48.
long double st(long double v) {
    return round48(v);
}

constexpr long double kOneTwelfth = 1.0L / 12.0L;
constexpr long double kTolerance = 1e-6L;
constexpr long double kMilli = 0.001L;

// The annuity factor a(u) = (1 − (1 + i)^−n) / i written in u = ln(1 + i),
// which is how the monthly rate is searched: a(u) falls strictly from +∞
// (u → −∞) to 0 (u → +∞) for every n ≥ 1, so a payment and a loan of the
// same sign fix exactly one rate. Plain extended arithmetic: this only
// ever runs on finite, in-range arguments.
long double annuity(long double u, long double n) {
    if (u == 0.0L) return n;
    return -std::expm1(-n * u) / std::expm1(u);
}

// Newton's method on f(u) = annuity(u) − target. The annuity factor is a
// sum of decreasing exponentials, so f is convex and decreasing: after the
// first step every iterate lies left of the root and they climb to it
// monotonically. Returns false where a step leaves the extended range or
// convergence is slow; the bracketing search then takes over.
bool newtonRate(long double target, long double n, long double& u) {
    long double previous = std::numeric_limits<long double>::infinity();
    for (int step = 0; step < 40; ++step) {
        const long double em = std::expm1(-n * u), ep = std::expm1(u);
        long double value, slope;
        if (std::fabs(n * u) < 1e-7L) {
            value = u == 0.0L ? n : -em / ep;
            slope = -n * (n + 1) / 2;  // the slope at u = 0; close enough here
        } else {
            value = -em / ep;
            slope = (n * (1 + em) * ep + em * (1 + ep)) / (ep * ep);
        }
        const long double delta = (value - target) / slope;
        if (!std::isfinite(delta) || !(slope < 0.0L)) return false;
        u -= delta;
        if (std::fabs(delta) <=
            4.0L * std::numeric_limits<long double>::epsilon() * std::fabs(u) + 1e-30L) {
            return std::isfinite(u);
        }
        // Once the steps are down to rounding noise they stop shrinking:
        // the root is found to the precision the arithmetic allows.
        if (std::fabs(delta) >= std::fabs(previous) &&
            std::fabs(delta) < 1e-15L * std::fabs(u) + 1e-30L) {
            return std::isfinite(u);
        }
        previous = delta;
    }
    return false;
}

// Finds u with annuity(u) = target (> 0): widens a bracket around the start
// until it holds the root, then narrows it by regula falsi with the Illinois
// correction (bisection where a secant step is unusable), to the last bits
// of the extended type.
long double solveRate(long double target, long double n, long double start) {
    auto f = [&](long double u) {  // decreasing in u; +inf far below the root
        const long double value = annuity(u, n) - target;
        return std::isnan(value) ? std::numeric_limits<long double>::infinity() : value;
    };
    long double lo = start, hi = start;
    long double flo = f(start), fhi = flo;
    if (flo == 0.0L) return start;
    long double width = 1e-3L * std::fabs(start) + 1e-9L;
    while (flo < 0.0L) {  // the root lies below
        hi = lo;
        fhi = flo;
        lo -= width;
        width *= 2.0L;
        flo = f(lo);
    }
    width = 1e-3L * std::fabs(start) + 1e-9L;
    while (fhi > 0.0L) {  // the root lies above
        lo = hi;
        flo = fhi;
        hi += width;
        width *= 2.0L;
        fhi = f(hi);
    }
    int retained = 0;  // which end was kept last: −1 low, +1 high
    for (int step = 0; step < 300; ++step) {
        const long double tolerance = 4.0L * std::numeric_limits<long double>::epsilon() *
                                          std::max(std::fabs(lo), std::fabs(hi)) +
                                      1e-30L;
        if (hi - lo <= tolerance) break;
        long double mid = lo + flo * (hi - lo) / (flo - fhi);
        if (!(mid > lo && mid < hi)) mid = lo + (hi - lo) / 2.0L;
        const long double fm = f(mid);
        if (fm == 0.0L) return mid;
        if (fm > 0.0L) {
            lo = mid;
            flo = fm;
            if (retained == +1) fhi /= 2.0L;
            retained = +1;
        } else {
            hi = mid;
            fhi = fm;
            if (retained == -1) flo /= 2.0L;
            retained = -1;
        }
    }
    return std::fabs(flo) < std::fabs(fhi) ? lo : hi;
}

}  // namespace

Real48 CalcPayment(Real48 P, Real48 r, std::int32_t n) {
    const long double loan = P.load(), rate = r.load(), periods = n;
    if (rate == 0.0L) return Real48::store(div(loan, periods));
    const long double v = st(exp(mul(-periods, ln(add(1.0L, rate)))));
    return Real48::store(div(mul(loan, rate), sub(1.0L, v)));
}

Real48 CalcPV(Real48 F, Real48 R, Real48 A, std::int32_t n) {
    const long double future = F.load(), annual = R.load(), pmt = A.load(), periods = n;
    if (annual == 0.0L) return Real48::store(mul(pmt, periods));
    const long double i = st(mul(annual, kOneTwelveHundredth));
    const long double g = st(add(i, 1.0L));
    const long double v = st(exp(mul(-periods, ln(g))));
    const long double t = add(mul(future, i), pmt);
    const long double w = exp(mul(periods, ln(g)));
    const long double d = st(add(mul(-pmt, w), t));
    return Real48::store(-div(mul(d, v), i));
}

Real48 CalcIR(Real48 P, Real48 Q, Real48 A, std::int32_t n) {
    const long double pmt = A.load(), periods = n;
    const long double loan = st(mul(P.load(), sub(1.0L, Q.load())));

    // The fixed-point iteration on the monthly rate, from 10/12 a month.
    long double g = st(mul(round48(10.0L), kOneTwelfth));
    long double x = 0.0L, delta = 1.0L;
    for (int k = 1; delta > kTolerance && k < 100; ++k) {
        const long double w = sub(1.0L, exp(mul(-periods, ln(add(1.0L, g)))));
        x = st(div(mul(pmt, w), loan));
        delta = st(std::fabs(sub(x, g)));
        g = x;
    }

    // The iteration stops on its step size and may stall (0 is a fixed point
    // of it), so its last iterate is only a start: solve for the rate that
    // reproduces the payment exactly.
    // A rate above −100 % a month exists only for a loan and payment of the
    // same sign (the annuity factor is positive).
    if (pmt == 0.0L || periods < 1.0L) throw EInvalidOp();
    const long double target = div(loan, pmt);
    if (!(target > 0.0L)) throw EInvalidOp();
    long double start = x > -1.0L ? std::log1p(x) : 0.0L;
    if (!std::isfinite(start)) start = 0.0L;
    long double u = start;
    if (!newtonRate(target, periods, u)) u = solveRate(target, periods, start);
    const long double monthly = std::expm1(u);
    return Real48::store(mul(mul(monthly, 1200000.0L), kMilli));
}

}  // namespace tellarby
