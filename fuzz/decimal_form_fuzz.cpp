// The 18-digit decimal form against std::to_chars, which rounds correctly:
// the same digits and exponent for every finite value. Most inputs fall in
// the integer fast path's range (2^−64 to 2^63) or on its edges; many are
// exact ties at the 19th digit, or their neighbours, where a rounding slip
// would show; the rest take any exponent.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "FuzzInput.h"
#include "calc/ExtendedBits.h"
#include "calc/NumberToText.h"

using namespace tellarby;

namespace {

// What to_chars writes with 18 significant digits, as a DecimalForm.
DecimalForm reference(long double value) {
    DecimalForm form;
    if (value == 0.0L) return form;
    form.negative = std::signbit(value);
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer - 1, std::fabs(value),
                                      std::chars_format::scientific, 17);
    if (result.ec != std::errc()) std::abort();
    *result.ptr = '\0';
    const char* e = std::strchr(buffer, 'e');
    for (const char* p = buffer; p != e; ++p) {
        if (*p != '.') form.digits.push_back(*p);
    }
    form.exponent = std::atoi(e + 1) + 1;
    while (!form.digits.empty() && form.digits.back() == '0') form.digits.pop_back();
    return form;
}

// A 19-digit number that ends in 5, written as 5^j × u (u odd) and divided by
// 10^j, is exactly representable (u × 2^−j) and a tie at its 19th digit.
long double exactTie(FuzzInput& in) {
    std::uint64_t t;
    switch (in.takeInt(0, 3)) {
        case 0:
            t = 9999999999999999995ULL;  // rounds up to 10^18
            break;
        case 1:
            t = 1000000000000000005ULL;
            break;
        default:
            t = 1000000000000000000ULL + in.take<std::uint64_t>() % 9000000000000000000ULL;
            t = t / 10 * 10 + 5;
            break;
    }
    int fives = 0;
    for (std::uint64_t u = t; u % 5 == 0; u /= 5) ++fives;
    const int j = in.takeInt(0, fives);
    std::uint64_t u = t;
    for (int i = 0; i < j; ++i) u /= 5;
    return std::ldexp(static_cast<long double>(u), -j);
}

long double valueFrom(FuzzInput& in) {
    const int kind = in.takeInt(0, 7);
    if (kind <= 2) {
        long double v = exactTie(in);
        // Its neighbours one unit in the last place either way.
        if (kind == 1) v = std::nextafter(v, 0.0L);
        if (kind == 2) v = std::nextafter(v, 1e30L);
        return v;
    }
    const std::uint64_t significand = in.take<std::uint64_t>() | (1ULL << 63);
    int exponent;
    switch (kind) {
        case 3:  // the fast path's edges
            exponent = in.takeInt(0, 1) == 0 ? in.takeInt(-68, -60) : in.takeInt(58, 66);
            break;
        case 4:  // anywhere in the extended range, subnormals included
            exponent = in.takeInt(0, 255) * 128 - 16383 + in.takeInt(0, 127);
            if (exponent < -16382) return std::ldexp(static_cast<long double>(significand), -16445);
            if (exponent > 16383) exponent = 16383;
            break;
        default:  // the fast path's range
            exponent = in.takeInt(-64, 62);
            break;
    }
    return detail::fromParts(significand, exponent, false);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    long double value = valueFrom(in);
    if (in.takeInt(0, 1) == 1) value = -value;
    const DecimalForm got = decimalForm18(value), want = reference(value);
    if (got.negative != want.negative || got.exponent != want.exponent ||
        got.digits != want.digits) {
        std::fprintf(stderr, "decimal_form_fuzz: %.21Lg gives 0.%s E%d, to_chars 0.%s E%d\n", value,
                     got.digits.c_str(), got.exponent, want.digits.c_str(), want.exponent);
        std::abort();
    }
    return 0;
}
