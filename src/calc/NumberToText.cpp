/*
 * Converts a long double to display text in a general, fixed or currency style. decimalForm18
 * first turns the value into a sign, an exponent and up to 18 significant digits. It uses exact
 * 128-bit integer scaling when the binary exponent allows, and std::to_chars otherwise. keepDigits
 * then cuts that form to the precision or decimal places asked for. generalText, fixedParts,
 * groupThousands and placeCurrency build the text with the regional separators and currency
 * patterns. NumberToText clamps its arguments and picks the path; fixed and currency texts switch
 * to general form when the integer part has more digits than the precision.
 */
#include "calc/NumberToText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "calc/ExtendedBits.h"
#include "calc/NumberToTextDetail.h"

namespace tellarby {

namespace {

// 10^18 is one past the largest 18-digit integer, and kTen18 / 10 is the smallest one.
constexpr unsigned __int128 kTen18 = 1000000000000000000ULL;

// Exact 18-digit form by integer arithmetic for magnitudes from about 0.1
// to 9E18, which covers nearly every figure of a table: x = M × 2^q is
// scaled by 10^k and shifted, the remainder deciding the rounding (half to
// even). Returns false where the range does not allow it.
bool fastDecimalForm18(long double magnitude, DecimalForm& form) {
    // kPowers[k] is 10^k for k from 0 to 19, which covers every k the loop below accepts; 10^19
    // still fits 64 bits.
    static constexpr std::uint64_t kPowers[20] = {1ULL,
                                                  10ULL,
                                                  100ULL,
                                                  1000ULL,
                                                  10000ULL,
                                                  100000ULL,
                                                  1000000ULL,
                                                  10000000ULL,
                                                  100000000ULL,
                                                  1000000000ULL,
                                                  10000000000ULL,
                                                  100000000000ULL,
                                                  1000000000000ULL,
                                                  10000000000000ULL,
                                                  100000000000000ULL,
                                                  1000000000000000ULL,
                                                  10000000000000000ULL,
                                                  100000000000000000ULL,
                                                  1000000000000000000ULL,
                                                  10000000000000000000ULL};
    // Zero and anything below the smallest normal long double go to the to_chars path.
    if (magnitude < std::numeric_limits<long double>::min()) return false;
    const detail::ExtendedParts parts = detail::partsOf(magnitude);
    // shift must lie in 1…127: at 0 or below the magnitude is at least 2^63, beyond 18 digits, and
    // past 127 the 128-bit mask and shifts below would not work.
    const int shift = 63 - parts.exponent;  // x = M / 2^shift
    if (shift <= 0 || shift > 127) return false;

    // log10(2) ≈ 0.30103: a first guess at the digits before the point.
    int E = static_cast<int>(std::floor((parts.exponent + 1) * 0.30102999566398120)) + 1;
    // E is the count of digits before the point, as in 0.d1d2… × 10^E; each wrong guess moves it
    // by one and is retried, with at most three tries. For 1234.5 the exponent is 10, the guess
    // floor(11 × 0.30103) + 1 = 4 is right, and k = 14.
    for (int attempt = 0; attempt < 3; ++attempt) {
        // Scaling by 10^(18 − E) leaves exactly 18 integer digits when E is right.
        const int k = 18 - E;
        if (k < 0 || k > 19) return false;
        // M and 10^k are each below 2^64, so their product fits 128 bits.
        const unsigned __int128 product =
            static_cast<unsigned __int128>(parts.significand) * kPowers[k];
        const unsigned __int128 whole = product >> shift;
        if (whole >= kTen18) {  // the guess at E was one too small
            ++E;
            continue;
        }
        if (whole < kTen18 / 10) {  // one too large
            --E;
            continue;
        }
        auto n = static_cast<std::uint64_t>(whole);
        // The bits shifted out are the fraction scaled by 2^shift, and half is exactly 0.5 on that
        // scale; an exact half rounds to the even n.
        const unsigned __int128 remainder =
            product & ((static_cast<unsigned __int128>(1) << shift) - 1);
        const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
        if (remainder > half || (remainder == half && (n & 1))) ++n;
        // Rounding 999…9 up gives 10^18, a 19th digit: it becomes 1 followed by 17 zeros, one
        // decimal place higher.
        if (n == kPowers[18]) {
            n = kPowers[17];
            ++E;
        }
        char digits[18];
        for (int i = 17; i >= 0; --i) {
            digits[i] = static_cast<char>('0' + n % 10);
            n /= 10;
        }
        int length = 18;
        while (length > 0 && digits[length - 1] == '0') --length;
        // Trailing zeros are dropped so the digits meet DecimalForm's rule.
        form.digits.assign(digits, length);
        form.exponent = E;
        return true;
    }
    // Three failed guesses leave the work to to_chars.
    return false;
}

}  // namespace

DecimalForm decimalForm18(long double value) {
    DecimalForm form;
    // Zero and non-finite values give the empty form, with negative false even for −0.
    if (value == 0.0L || !std::isfinite(value)) return form;
    form.negative = std::signbit(value);
    if (fastDecimalForm18(std::fabs(value), form)) return form;
    // to_chars is correctly rounded (to nearest, ties to even) and ignores the
    // C locale: "d.ddddddddddddddddde±x" carries exactly 18 significant digits.
    char buffer[64];
    // Seventeen digits after the point in scientific form give 18 significant digits.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::scientific, 17);
    *result.ptr = '\0';
    // The point is skipped when copying the mantissa: "1.23450000000000000e+03" gives the digits
    // 123450000000000000.
    const char* e = std::strchr(buffer, 'e');
    form.digits.reserve(18);
    for (const char* p = buffer; p != e; ++p) {
        if (*p != '.') form.digits.push_back(*p);
    }
    // d.ddd × 10^x becomes 0.dddd × 10^(x + 1), so e+03 gives exponent 4.
    form.exponent = std::atoi(e + 1) + 1;
    while (!form.digits.empty() && form.digits.back() == '0') form.digits.pop_back();
    return form;
}

namespace detail {

// Only the first dropped digit decides, so the sign has no effect and ties round away from zero.
// With "9996" and keep 3, the carry turns "999" into "000", then "1000" cut back to "100",
// exponent + 1, trimmed to "1". With keep 0, 0.5 (digits "5", exponent 0) becomes "1" with
// exponent 1, and 0.4 becomes empty, which is zero.
void keepDigits(DecimalForm& form, int keep) {
    if (keep < 0) keep = 0;
    if (static_cast<int>(form.digits.size()) <= keep) return;
    const bool roundUp = form.digits[keep] >= '5';
    form.digits.resize(keep);
    if (roundUp) {
        int i = keep - 1;
        while (i >= 0 && form.digits[i] == '9') {
            form.digits[i] = '0';
            --i;
        }
        if (i >= 0) {
            ++form.digits[i];
        } else {
            form.digits.insert(form.digits.begin(), '1');
            // Keeps `keep` digits after the new leading 1, but keeps the lone 1 when keep is 0.
            form.digits.resize(std::max(keep, 1));
            ++form.exponent;
        }
    }
    while (!form.digits.empty() && form.digits.back() == '0') form.digits.pop_back();
}

}  // namespace detail

namespace {

using detail::fixedParts;
using detail::keepDigits;

// Uses scientific form when there are more integer digits than the precision or the value is below
// 0.0001. For example, "12345" with E 7 and precision 5 gives "1.2345E6". The printed exponent is
// E − 1 because one digit stands before the point. It has no '+' sign and no padding.
std::string generalText(const DecimalForm& f, int precision, const RegionalSettings& s) {
    std::string out;
    if (f.negative) out += '-';
    const int E = f.exponent;
    const std::string& d = f.digits;
    // Empty digits are zero.
    if (d.empty()) return out + "0";
    if (E > precision || E < -3) {
        out += d[0];
        if (d.size() > 1) out += s.decimalSeparator + d.substr(1);
        out += 'E';
        if (E - 1 < 0) out += '-';
        out += std::to_string(std::abs(E - 1));
    } else if (E > 0) {
        // Fewer digits than E are padded with zeros: "12" with E 4 gives "1200".
        if (static_cast<int>(d.size()) <= E) {
            out += d + std::string(E - d.size(), '0');
        } else {
            out += d.substr(0, E) + s.decimalSeparator + d.substr(E);
        }
    } else {
        // E at or below 0 puts −E zeros after the point: "5" with E −2 gives 0.005.
        out += "0" + s.decimalSeparator + std::string(-E, '0') + d;
    }
    return out;
}

}  // namespace

namespace detail {

// fraction.resize both pads and cuts, so callers must round to `digits` places first. With
// "12345", E 2 and 4 digits, the result is "12" and "3450". With "5", E −1 and 3 digits, it is "0"
// and "050".
void fixedParts(const DecimalForm& f, int digits, std::string& integer, std::string& fraction) {
    const int E = f.exponent;
    const std::string& d = f.digits;
    if (E <= 0 || d.empty()) {
        integer.assign(1, '0');
    } else {
        integer = d.substr(0, std::min<std::size_t>(E, d.size()));
        integer.resize(static_cast<std::size_t>(E), '0');
    }
    fraction.clear();
    if (digits <= 0) return;
    if (!d.empty()) {
        // The leading zeros never outnumber the width.
        if (E < 0) fraction.append(std::min(-E, digits), '0');
        if (static_cast<int>(d.size()) > std::max(E, 0)) fraction += d.substr(std::max(E, 0));
    }
    fraction.resize(digits, '0');
}

}  // namespace detail

namespace {

// The first group holds 1–3 digits so every later group has three: "1234567" becomes 1,234,567.
std::string groupThousands(const std::string& integer, const std::string& separator) {
    if (separator.empty() || integer.size() <= 3) return integer;
    std::string out;
    const std::size_t head = integer.size() % 3 == 0 ? 3 : integer.size() % 3;
    out = integer.substr(0, head);
    for (std::size_t i = head; i < integer.size(); i += 3) out += separator + integer.substr(i, 3);
    return out;
}

// n carries no sign; the pattern alone places the sign, brackets and symbol. Pattern numbers
// outside 0–3 and 0–15 take the nearest end.
std::string placeCurrency(const std::string& n, bool negative, const RegionalSettings& s) {
    const std::string& c = s.currencySymbol;
    if (!negative) {
        switch (std::clamp(s.positiveCurrencyFormat, 0, 3)) {
            case 0:
                return c + n;
            case 1:
                return n + c;
            case 2:
                return c + " " + n;
            default:
                return n + " " + c;
        }
    }
    switch (std::clamp(s.negativeCurrencyFormat, 0, 15)) {
        case 0:
            return "(" + c + n + ")";
        case 1:
            return "-" + c + n;
        case 2:
            return c + "-" + n;
        case 3:
            return c + n + "-";
        case 4:
            return "(" + n + c + ")";
        case 5:
            return "-" + n + c;
        case 6:
            return n + "-" + c;
        case 7:
            return n + c + "-";
        case 8:
            return "-" + n + " " + c;
        case 9:
            return "-" + c + " " + n;
        case 10:
            return n + " " + c + "-";
        case 11:
            return c + " " + n + "-";
        case 12:
            return c + " -" + n;
        case 13:
            return n + "- " + c;
        case 14:
            return "(" + c + " " + n + ")";
        default:
            return "(" + n + " " + c + ")";
    }
}

}  // namespace

std::string NumberToText(long double value, FloatFormat style, int precision, int digits,
                         const RegionalSettings& settings) {
    // The clamping bounds every keep count and padding below.
    precision = std::clamp(precision, 2, 18);
    digits = std::clamp(digits, 0, 18);
    DecimalForm form = decimalForm18(value);

    if (style == FloatFormat::General) {
        keepDigits(form, precision);
        return generalText(form, precision, settings);
    }

    // With exponent + digits below 0, the value is under 10^−(digits+1), too small to round up, so
    // it becomes a plain zero whose sign is cleared as well.
    if (!form.digits.empty() && form.exponent + digits < 0) {
        form = DecimalForm{};
    } else {
        // Cuts at the last decimal shown, or at `precision` digits if that comes first: 1234.5678
        // with 2 digits keeps "123457", shown as 1234.57.
        keepDigits(form, std::min(precision, form.exponent + digits));
    }
    // More integer digits than the precision give general text instead. For example, 1234567 at
    // precision 5 gives "1.2346E6".
    if (form.exponent > precision) return generalText(form, precision, settings);

    std::string integer, fraction;
    fixedParts(form, digits, integer, fraction);
    const std::string& point = settings.decimalSeparator;
    if (style == FloatFormat::Fixed) {
        return (form.negative ? "-" : "") + integer + (digits > 0 ? point + fraction : "");
    }
    // Only the currency style groups thousands; its sign comes from the regional pattern.
    const std::string n =
        groupThousands(integer, settings.thousandSeparator) + (digits > 0 ? point + fraction : "");
    return placeCurrency(n, form.negative, settings);
}

}  // namespace tellarby
