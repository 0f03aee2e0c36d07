// Digit-string helpers shared by the number-to-text conversion and the
// entry fields' display form.
#pragma once

#include <string>

#include "calc/NumberToText.h"

namespace tellarby::detail {

// Keeps the first `keep` digits, rounding half away from zero on the first
// dropped digit; a carry out of the first digit gives "1" and exponent + 1.
void keepDigits(DecimalForm& form, int keep);

// The integer part (at least "0") and exactly `digits` fraction digits.
void fixedParts(const DecimalForm& form, int digits, std::string& integer, std::string& fraction);

}  // namespace tellarby::detail
