#include "calc/Extended.h"

#include <cmath>

#include "calc/Exceptions.h"

namespace tellarby::ext {

namespace {
// A result that left the extended range, or lost its meaning, is the fault
// the unit would have raised; the operands themselves are always finite.
long double checked(long double result) {
    if (std::isnan(result)) throw EInvalidOp();
    if (std::isinf(result)) throw EOverflow();
    return result;
}
}  // namespace

long double add(long double a, long double b) { return checked(a + b); }
long double sub(long double a, long double b) { return checked(a - b); }
long double mul(long double a, long double b) { return checked(a * b); }

long double div(long double a, long double b) {
    if (b == 0.0L) {
        if (a == 0.0L) throw EInvalidOp();
        throw EZeroDivide();
    }
    return checked(a / b);
}

long double ln(long double x) {
    if (x < 0.0L) throw EInvalidOp();
    if (x == 0.0L) throw EZeroDivide();
    return checked(std::log(x));
}

long double exp(long double x) { return checked(std::exp(x)); }

}  // namespace tellarby::ext
