#include "calc/Real48.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "calc/Exceptions.h"
#include "calc/ExtendedBits.h"

namespace tellarby {

namespace {
constexpr int kBias = 129;
constexpr int kDroppedBits = 24;  // 64-bit extended significand cut to 40 bits
}  // namespace

Real48 Real48::store(long double value) {
    const detail::ExtendedParts parts = detail::partsOf(value);
    if (parts.exponent == 0x7FFF - 16383) {  // infinity or NaN
        if (parts.significand << 1) throw EInvalidOp();
        throw EOverflow();
    }
    // Zero, and subnormal extended values, far below the 6-byte range.
    if (parts.exponent == -16383) return Real48();
    int exponent = parts.exponent;  // |value| = 1.f × 2^exponent

    // One unit at the highest dropped bit, then cut: ties go away from zero.
    std::uint64_t kept = (parts.significand >> kDroppedBits) + ((parts.significand >> (kDroppedBits - 1)) & 1U);
    if (kept >> 40) {  // the rounding carried out of the significand
        kept >>= 1;
        ++exponent;
    }
    const int biased = exponent + kBias;
    if (biased <= 0) return Real48();  // silent underflow
    if (biased > 255) throw EOverflow();

    const std::uint64_t fraction = kept & ((std::uint64_t{1} << 39) - 1);
    Real48 r;
    r.bytes_[0] = static_cast<std::uint8_t>(biased);
    for (int i = 0; i < 4; ++i) r.bytes_[1 + i] = static_cast<std::uint8_t>(fraction >> (8 * i));
    r.bytes_[5] = static_cast<std::uint8_t>((fraction >> 32) & 0x7F) | (parts.negative ? 0x80 : 0);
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
    const detail::ExtendedParts parts = detail::partsOf(value);
    if (parts.exponent == 0x7FFF - 16383) {  // infinity or NaN
        if (parts.significand << 1) throw EInvalidOp();
        throw EOverflow();
    }
    if (parts.exponent == -16383) return 0.0L;  // zero or subnormal
    int exponent = parts.exponent;
    std::uint64_t kept = (parts.significand >> kDroppedBits) + ((parts.significand >> (kDroppedBits - 1)) & 1U);
    if (kept >> 40) {
        kept >>= 1;
        ++exponent;
    }
    const int biased = exponent + kBias;
    if (biased <= 0) return 0.0L;
    if (biased > 255) throw EOverflow();
    return detail::fromParts(kept << kDroppedBits, exponent, parts.negative);
}

}  // namespace tellarby
