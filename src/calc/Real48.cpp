#include "calc/Real48.h"

#include <cmath>
#include <cstdint>

#include "calc/Exceptions.h"
#include "calc/ExtendedBits.h"

namespace tellarby {

namespace {
constexpr int kBias = 129;
constexpr int kDroppedBits = 24;  // 64-bit extended significand cut to 40 bits
}  // namespace

namespace {

// A value rounded to 40 significant bits: zero, or kept × 2^(exponent − 39).
struct Rounded {
    bool zero = true;
    bool negative = false;
    int exponent = 0;
    std::uint64_t kept = 0;  // 40 bits, the leading one included
};

// The store rule, shared by store() and round48(): one unit added at the
// highest dropped bit, then cut (ties go away from zero); a carry raises the
// exponent; a biased exponent of 0 or less is zero, above 255 an overflow.
Rounded roundTo40Bits(long double value) {
    const detail::ExtendedParts parts = detail::partsOf(value);
    if (parts.exponent == 0x7FFF - 16383) {  // infinity or NaN
        if (parts.significand << 1) throw EInvalidOp();
        throw EOverflow();
    }
    Rounded r;
    // Zero, and subnormal extended values, lie far below the 6-byte range.
    if (parts.exponent == -16383) return r;
    r.exponent = parts.exponent;  // |value| = 1.f × 2^exponent
    r.kept = (parts.significand >> kDroppedBits) + ((parts.significand >> (kDroppedBits - 1)) & 1U);
    if (r.kept >> 40) {  // the rounding carried out of the significand
        r.kept >>= 1;
        ++r.exponent;
    }
    const int biased = r.exponent + kBias;
    if (biased <= 0) return Rounded{};  // silent underflow
    if (biased > 255) throw EOverflow();
    r.zero = false;
    r.negative = parts.negative;
    return r;
}

}  // namespace

Real48 Real48::store(long double value) {
    const Rounded rounded = roundTo40Bits(value);
    if (rounded.zero) return Real48();
    const std::uint64_t fraction = rounded.kept & ((std::uint64_t{1} << 39) - 1);
    Real48 r;
    r.bytes_[0] = static_cast<std::uint8_t>(rounded.exponent + kBias);
    for (int i = 0; i < 4; ++i) r.bytes_[1 + i] = static_cast<std::uint8_t>(fraction >> (8 * i));
    r.bytes_[5] =
        static_cast<std::uint8_t>((fraction >> 32) & 0x7F) | (rounded.negative ? 0x80 : 0);
    return r;
}

long double Real48::load() const {
    if (bytes_[0] == 0) return 0.0L;
    std::uint64_t fraction = bytes_[5] & 0x7FU;
    for (int i = 3; i >= 0; --i) fraction = (fraction << 8) | bytes_[1 + i];
    const std::uint64_t significand = (fraction | (std::uint64_t{1} << 39)) << kDroppedBits;
    return detail::fromParts(significand, bytes_[0] - kBias, (bytes_[5] & 0x80) != 0);
}

long double round48(long double value) {
    const Rounded rounded = roundTo40Bits(value);
    if (rounded.zero) return 0.0L;
    return detail::fromParts(rounded.kept << kDroppedBits, rounded.exponent, rounded.negative);
}

}  // namespace tellarby
