#include "calc/DisplayForm.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "calc/Exceptions.h"
#include "calc/NumberToText.h"
#include "calc/NumberToTextDetail.h"

namespace tellarby {

std::string formatDisplay(double value, int decimals, std::string_view decimalSeparator) {
    decimals = std::clamp(decimals, 0, 18);
    DecimalForm form = decimalForm18(value);
    if (!form.digits.empty() && form.exponent + decimals < 0) {
        form = DecimalForm{};
    } else {
        detail::keepDigits(form, std::min(18, form.exponent + decimals));
    }
    // Magnitudes beyond 18 integer digits are written out in full (zeros
    // after the 18 significant digits) so the text keeps the display form.
    std::string integer, fraction;
    detail::fixedParts(form, decimals, integer, fraction);
    std::string out;
    if (form.negative && !form.digits.empty()) out += '-';
    out += integer;
    if (decimals > 0) {
        out += decimalSeparator;
        out += fraction;
    }
    return out;
}

namespace {

[[noreturn]] void notANumber(std::string_view text) {
    throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Whether a plain number ("123.45e-6") that is out of range is out below:
// its decimal magnitude is under one.
bool tooSmall(const std::string& plain) {
    const std::size_t e = plain.find('e');
    const std::string mantissa = plain.substr(0, e);
    long exponent = 0;
    if (e != std::string::npos) {
        const std::string digits = plain.substr(e + 1);
        // Saturate: only the sign and rough size matter here.
        exponent = digits.size() > 12 ? (digits[0] == '-' ? -1000000000L : 1000000000L)
                                      : std::strtol(digits.c_str(), nullptr, 10);
    }
    const std::size_t point = mantissa.find('.');
    const std::string whole = mantissa.substr(0, point);
    const std::size_t firstNonZero = whole.find_first_not_of('0');
    long magnitude =
        firstNonZero == std::string::npos ? 0 : static_cast<long>(whole.size() - firstNonZero);
    return magnitude + exponent <= 0;
}

}  // namespace

double parseDisplay(std::string_view text, std::string_view decimalSeparator) {
    std::string_view s = text;
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);

    // Rebuild the number in the C library's own notation.
    std::string plain;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) plain += s[i++];
    int mantissaDigits = 0;
    while (i < s.size() && isDigit(s[i])) {
        plain += s[i++];
        ++mantissaDigits;
    }
    if (!decimalSeparator.empty() && s.substr(i, decimalSeparator.size()) == decimalSeparator) {
        i += decimalSeparator.size();
        plain += '.';
        while (i < s.size() && isDigit(s[i])) {
            plain += s[i++];
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0) notANumber(text);
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        plain += 'e';
        ++i;
        if (i < s.size() && (s[i] == '-' || s[i] == '+')) plain += s[i++];
        int exponentDigits = 0;
        while (i < s.size() && isDigit(s[i])) {
            plain += s[i++];
            ++exponentDigits;
        }
        if (exponentDigits == 0) notANumber(text);
    }
    if (i != s.size()) notANumber(text);

    // from_chars ignores the C locale, which may use another decimal point.
    const bool negative = !plain.empty() && plain.front() == '-';
    const std::size_t start =
        (!plain.empty() && (plain.front() == '-' || plain.front() == '+')) ? 1 : 0;
    double magnitude = 0.0;
    const auto [ptr, ec] =
        std::from_chars(plain.data() + start, plain.data() + plain.size(), magnitude);
    if (ec == std::errc::result_out_of_range) {
        // Too small rounds to zero; too large is not a number a field can hold.
        if (!tooSmall(plain.substr(start))) notANumber(text);
        magnitude = 0.0;
    } else if (ec != std::errc() || ptr != plain.data() + plain.size()) {
        notANumber(text);
    }
    const double value = negative ? -magnitude : magnitude;
    return value;
}

}  // namespace tellarby
