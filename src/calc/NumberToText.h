// The one conversion from a number to display text.
#pragma once

#include <string>

#include "calc/RegionalSettings.h"

namespace tellarby {

enum class FloatFormat { General, Fixed, Currency };

// precision: significant digits kept, clamped to 2…18.
// digits: digits after the decimal point for Fixed and Currency (0…18).
// Rounding: the value is first written as 18 significant digits rounded
// half to even, then cut to the digits kept, rounding half away from zero.
// Every finite value gives a text.
std::string NumberToText(long double value, FloatFormat style, int precision, int digits,
                         const RegionalSettings& settings);

// The intermediate decimal form: magnitude = 0.d1d2… × 10^exponent.
struct DecimalForm {
    bool negative = false;
    int exponent = 0;
    std::string digits;  // at most 18, no trailing zeros; empty for zero
};

// The value's correctly rounded 18-significant-digit form (ties to even).
DecimalForm decimalForm18(long double value);

}  // namespace tellarby
