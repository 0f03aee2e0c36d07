// Checked extended-precision arithmetic. Each operation raises the
// exception the floating-point unit would with invalid-operation,
// division-by-zero and overflow faults enabled; underflow and inexact
// results stay silent. Nothing touches the global floating-point state.
#pragma once

namespace tellarby::ext {

long double add(long double a, long double b);
long double sub(long double a, long double b);
long double mul(long double a, long double b);
// Non-zero / 0 raises EZeroDivide, 0 / 0 raises EInvalidOp.
long double div(long double a, long double b);
// ln of a negative number raises EInvalidOp, ln 0 raises EZeroDivide.
long double ln(long double x);
long double exp(long double x);

}  // namespace tellarby::ext
