// Direct access to the parts of the 80-bit extended type: a 64-bit
// significand with an explicit leading bit, a 15-bit exponent biased by
// 16383, and a sign. Faster than frexp/ldexp on the hot paths.
#pragma once

#include <cstdint>
#include <cstring>
#include <limits>

namespace tellarby::detail {

static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must be the 80-bit extended type");

struct ExtendedParts {
    std::uint64_t significand;  // leading bit explicit (bit 63) for normal numbers
    int exponent;               // unbiased: value = significand × 2^(exponent − 63)
    bool negative;
};

// For finite, normal, non-zero values.
inline ExtendedParts partsOf(long double value) {
    unsigned char raw[sizeof(long double)];
    std::memcpy(raw, &value, sizeof value);
    ExtendedParts p;
    std::memcpy(&p.significand, raw, 8);
    std::uint16_t signExponent;
    std::memcpy(&signExponent, raw + 8, 2);
    p.negative = (signExponent & 0x8000) != 0;
    p.exponent = (signExponent & 0x7FFF) - 16383;
    return p;
}

// significand × 2^(exponent − 63); the significand must have bit 63 set and
// the exponent lie within the extended range.
inline long double fromParts(std::uint64_t significand, int exponent, bool negative) {
    unsigned char raw[sizeof(long double)] = {};
    std::memcpy(raw, &significand, 8);
    const auto signExponent =
        static_cast<std::uint16_t>((exponent + 16383) | (negative ? 0x8000 : 0));
    std::memcpy(raw + 8, &signExponent, 2);
    long double value;
    std::memcpy(&value, raw, sizeof value);
    return value;
}

}  // namespace tellarby::detail
