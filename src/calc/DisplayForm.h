// The entry fields' text form: an optional "-", integer digits, and when
// decimals > 0 the decimal separator and exactly that many digits.
#pragma once

#include <string>
#include <string_view>

namespace tellarby {

// Rounds half away from zero on the value's 18-significant-digit form, so
// 0.125 with two decimals gives "0.13". Never writes a leading zero except
// a lone "0"; "-" only in front of a non-zero result.
std::string formatDisplay(double value, int decimals, std::string_view decimalSeparator);

// Reads what formatDisplay writes and any text in the display form (and
// also leading or trailing blanks, a "+" and an exponent). Anything else
// raises EConvertError "'<text>' is not a valid floating point value".
double parseDisplay(std::string_view text, std::string_view decimalSeparator);

}  // namespace tellarby
