// The three loan formulas. Periods are months. Every parameter, local and
// result is a Real48 and is rounded at each store; the arithmetic between
// stores is extended precision. Arithmetic faults raise EMathError classes.
//
//   CalcPayment(P, r, n)  payment  = P·r / (1 − (1 + r)^−n), or P / n when r = 0
//                         r is the monthly rate as a fraction.
//   CalcPV(F, R, A, n)    loan     = A·(1 − (1 + i)^−n) / i − F·(1 + i)^−n,
//                         i = R / 1200, or A·n when R = 0; R in percent a year.
//   CalcIR(P, Q, A, n)    the nominal annual rate in percent (monthly
//                         compounding) at which n payments A repay P·(1 − Q).
#pragma once

#include <cstdint>

#include "calc/Real48.h"

namespace tellarby {

Real48 CalcPayment(Real48 P, Real48 r, std::int32_t n);
Real48 CalcPV(Real48 F, Real48 R, Real48 A, std::int32_t n);
// A zero loan raises EZeroDivide (EInvalidOp with a zero payment too); where
// no rate above −100 % a month reproduces the payment, raises EInvalidOp.
Real48 CalcIR(Real48 P, Real48 Q, Real48 A, std::int32_t n);

// The nearest extended value of 1/1200, shared by CalcPV and the Payments table.
inline constexpr long double kOneTwelveHundredth = 1.0L / 1200.0L;

}  // namespace tellarby
