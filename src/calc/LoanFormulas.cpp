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
// of the extended type. Raises EInvalidOp where no bracket is found.
long double solveRate(long double target, long double n, long double start) {
    auto f = [&](long double u) {  // decreasing in u; +inf far below the root
        const long double value = annuity(u, n) - target;
        return std::isnan(value) ? std::numeric_limits<long double>::infinity() : value;
    };
    long double lo = start, hi = start;
    long double flo = f(start), fhi = flo;
    if (flo == 0.0L) return start;
    // Doubling from 1e-9 spans the whole extended range well within the cap.
    constexpr int kMaxWidenings = 16400;
    long double width = 1e-3L * std::fabs(start) + 1e-9L;
    for (int k = 0; flo < 0.0L; ++k) {  // the root lies below
        if (k == kMaxWidenings || !std::isfinite(lo)) throw EInvalidOp();
        hi = lo;
        fhi = flo;
        lo -= width;
        width *= 2.0L;
        flo = f(lo);
    }
    width = 1e-3L * std::fabs(start) + 1e-9L;
    for (int k = 0; fhi > 0.0L; ++k) {  // the root lies above
        if (k == kMaxWidenings || !std::isfinite(hi)) throw EInvalidOp();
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

// The slope of ln annuity(u): (B(nu) − B(u)) / u − 1 with B(x) = x / (eˣ − 1),
// from em = expm1(−nu) and ep = expm1(u); near u = 0, where both terms
// cancel, its Taylor series.
double logAnnuitySlope(double u, double n, double em, double ep) {
    if (std::fabs(n * u) < 1e-3) {
        return -(n + 1) / 2 + (n * n - 1) * u / 12 - (n * n * n * n - 1) * u * u * u / 720;
    }
    return -n * (1 + em) / em - (1 + ep) / ep;
}

// ln annuity(u) in double precision, with its slope.
void logAnnuity(double u, double n, double& value, double& slope) {
    const double em = std::expm1(-n * u), ep = std::expm1(u);
    if (std::fabs(n * u) < 1e-12) {
        value = std::log(n) - (n + 1) / 2 * u;
    } else {
        value = std::log(-em / ep);
    }
    slope = logAnnuitySlope(u, n, em, ep);
}

// The root u of ln annuity(u) = ln target, to double precision. The annuity
// factor is a sum of exponentials e^(−ku), k = 1…n, so its logarithm is
// convex and decreasing, and nearly straight far from u = 0 (slope −1 for
// large u, −n for very negative u). Its tangent at 0 and the two asymptotic
// lines −u and −nu all lie below it, so the largest of their roots is a
// start at or left of the root, and Newton's steps from there climb to it
// monotonically, quickly in both tails. Returns false where the steps leave
// the double range or do not settle (figures far outside any loan's).
bool doubleRate(double target, double n, double& u) {
    const double logTarget = std::log(target);
    u = std::max({(std::log(n) - logTarget) * 2 / (n + 1), -logTarget, -logTarget / n});
    double previous = std::numeric_limits<double>::infinity();
    for (int step = 0; step < 60; ++step) {
        double value, slope;
        logAnnuity(u, n, value, slope);
        const double delta = (value - logTarget) / slope;
        if (!std::isfinite(delta)) return false;
        u -= delta;
        const double size = std::fabs(delta);
        // Converged, or down to the rounding noise of double arithmetic,
        // where the steps stop shrinking.
        if (size <= 1e-15 * std::fabs(u) + 1e-300 ||
            (size >= previous && size < 1e-12 * std::fabs(u)))
            return std::isfinite(u);
        previous = size;
    }
    return false;
}

// annuity(u) − n near u = 0, where forming annuity(u) first would cancel
// nearly all its digits: Σ_{j≥2} ((−1)^(j+1)·(nu)ʲ − n·uʲ) / j!, divided by
// expm1(u) = ep. For |nu| < 1 the terms fall faster than 1/j!.
long double annuityExcess(long double u, long double n, long double ep) {
    if (u == 0.0L) return 0.0L;
    long double sum = 0.0L;
    long double powNu = n * u * n * u / 2.0L, powU = u * u / 2.0L;  // (nu)ʲ/j!, uʲ/j!
    for (int j = 2; j < 40; ++j) {
        const long double term = (j % 2 ? powNu : -powNu) - n * powU;
        sum += term;
        if (std::fabs(term) <= 1e-22L * std::fabs(sum)) break;
        powNu *= n * u / (j + 1);
        powU *= u / (j + 1);
    }
    return sum / ep;
}

// The monthly rate i = e^u − 1 at which n payments pmt repay loan (same
// sign), to the last bits of the extended type. A double-precision root
// first; then Newton's steps on the annuity factor itself in extended
// precision: one is enough far from a zero rate (the double root is close
// enough that its quadratic term is below the extended type's resolution).
// Near a zero rate the factor is within a hair of n, so there the steps
// work on annuity(u) − n against target − n, formed without cancelling.
// The rate comes from the same exponential as the last step.
long double monthlyRate(long double loan, long double pmt, long double n) {
    const long double target = loan / pmt;
    double root;
    if (!doubleRate(static_cast<double>(target), static_cast<double>(n), root)) {
        long double u = 0.0L;
        if (!newtonRate(target, n, u)) u = solveRate(target, n, 0.0L);
        return std::expm1(u);
    }
    long double u = root;
    const double periods = static_cast<double>(n);
    if (std::fabs(periods * root) >= 1.0) {
        const long double em = std::expm1(-n * u), ep = std::expm1(u);
        const long double value = -em / ep;
        const double slope =
            static_cast<double>(value) *
            logAnnuitySlope(root, periods, static_cast<double>(em), static_cast<double>(ep));
        const long double delta = (value - target) / slope;
        // expm1(u − δ) = (1 + ep)·e^(−δ) − 1, to second order in δ.
        return ep - (1.0L + ep) * delta * (1.0L - delta / 2.0L);
    }
    // target − n = (loan − n·pmt) / pmt, the product without rounding.
    const long double excessTarget = std::fma(-n, pmt, loan) / pmt;
    long double ep = std::expm1(u);
    for (int step = 0; step < 8; ++step) {
        const long double excess = annuityExcess(u, n, ep);
        const double em = std::expm1(-periods * static_cast<double>(u));
        const double slope =
            (periods + static_cast<double>(excess)) *
            logAnnuitySlope(static_cast<double>(u), periods, em, static_cast<double>(ep));
        const long double delta = (excess - excessTarget) / slope;
        u -= delta;
        // For |nu| < 1 the curvature is at most n times the slope, so the
        // error left after this step is below n·δ².
        if (periods * delta * delta <= 1e-21L * std::fabs(u)) {
            return ep - (1.0L + ep) * delta * (1.0L - delta / 2.0L);
        }
        ep = std::expm1(u);
    }
    return ep;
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

    // A rate above −100 % a month exists only for a loan and payment of the
    // same sign (the annuity factor is positive) and at least one period.
    // Then it is solved for directly. The classic fixed-point iteration's
    // iterates would all be positive there: the one failure it could raise,
    // an iterate beyond the 6-byte range, comes only where the rate's own
    // store overflows too, and otherwise it only gave the solve a start.
    if (loan != 0.0L && pmt != 0.0L && (loan > 0.0L) == (pmt > 0.0L) && periods >= 1.0L) {
        const long double monthly = monthlyRate(loan, pmt, periods);
        return Real48::store(mul(mul(monthly, 1200000.0L), kMilli));
    }

    // No rate: the iteration, from 10/12 a month, fails as it always has
    // (a zero loan divides by zero, a negative one overflows or alternates).
    long double g = st(mul(round48(10.0L), kOneTwelfth));
    long double x = 0.0L, delta = 1.0L;
    for (int k = 1; delta > kTolerance && k < 100; ++k) {
        const long double w = sub(1.0L, exp(mul(-periods, ln(add(1.0L, g)))));
        x = st(div(mul(pmt, w), loan));
        delta = st(std::fabs(sub(x, g)));
        g = x;
    }
    throw EInvalidOp();
}

}  // namespace tellarby
