// Checked extended-precision arithmetic. Each operation raises the
// exception the floating-point unit would with invalid-operation,
// division-by-zero and overflow faults enabled; underflow and inexact
// results stay silent. Nothing touches the global floating-point state.
// Inline: the loan formulas run these in their innermost loops.
#pragma once

#include <cmath>

#include "calc/Exceptions.h"

namespace tellarby::ext {

namespace detail {
[[noreturn]] void raiseFor(long double result);  // NaN: EInvalidOp, infinity: EOverflow

// The operands are always finite, so a result that is not left the
// extended range or lost its meaning.
inline long double checked(long double result) {
    if (!std::isfinite(result)) raiseFor(result);
    return result;
}
}  // namespace detail

inline long double add(long double a, long double b) {
    return detail::checked(a + b);
}
inline long double sub(long double a, long double b) {
    return detail::checked(a - b);
}
inline long double mul(long double a, long double b) {
    return detail::checked(a * b);
}

// Non-zero / 0 raises EZeroDivide, 0 / 0 raises EInvalidOp.
inline long double div(long double a, long double b) {
    if (b == 0.0L) {
        if (a == 0.0L) throw EInvalidOp();
        throw EZeroDivide();
    }
    return detail::checked(a / b);
}

// ln of a negative number raises EInvalidOp, ln 0 raises EZeroDivide.
inline long double ln(long double x) {
    if (x < 0.0L) throw EInvalidOp();
    if (x == 0.0L) throw EZeroDivide();
    return detail::checked(std::log(x));
}

inline long double exp(long double x) {
    return detail::checked(std::exp(x));
}

}  // namespace tellarby::ext
