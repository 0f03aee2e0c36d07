#include "calc/Real48.h"

#include <cmath>
#include <cstdint>

#include "calc/Exceptions.h"

namespace tellarby {

namespace {
constexpr int kBias = 129;
constexpr int kDroppedBits = 24;  // 64-bit extended significand cut to 40 bits
}  // namespace

Real48 Real48::store(long double value) {
    if (std::isnan(value)) throw EInvalidOp();
    if (std::isinf(value)) throw EOverflow();
    if (value == 0.0L) return Real48();

    const bool negative = std::signbit(value);
    int exponent = 0;
    // frexpl gives |value| = m × 2^exponent with m in [0.5, 1): exact.
    const long double m = std::frexp(std::fabs(value), &exponent);
    std::uint64_t significand = static_cast<std::uint64_t>(std::ldexp(m, 64));

    // One unit at the highest dropped bit, then cut: ties go away from zero.
    std::uint64_t kept = (significand >> kDroppedBits) + ((significand >> (kDroppedBits - 1)) & 1U);
    if (kept >> 40) {  // the rounding carried out of the significand
        kept >>= 1;
        ++exponent;
    }
    const int biased = exponent - 1 + kBias;
    if (biased <= 0) return Real48();  // silent underflow
    if (biased > 255) throw EOverflow();

    const std::uint64_t fraction = kept & ((std::uint64_t{1} << 39) - 1);
    Real48 r;
    r.bytes_[0] = static_cast<std::uint8_t>(biased);
    for (int i = 0; i < 4; ++i) r.bytes_[1 + i] = static_cast<std::uint8_t>(fraction >> (8 * i));
    r.bytes_[5] = static_cast<std::uint8_t>((fraction >> 32) & 0x7F) | (negative ? 0x80 : 0);
    return r;
}

long double Real48::load() const {
    if (bytes_[0] == 0) return 0.0L;
    std::uint64_t fraction = bytes_[5] & 0x7FU;
    for (int i = 3; i >= 0; --i) fraction = (fraction << 8) | bytes_[1 + i];
    const std::uint64_t significand = fraction | (std::uint64_t{1} << 39);
    const long double magnitude = std::ldexp(static_cast<long double>(significand), bytes_[0] - kBias - 39);
    return (bytes_[5] & 0x80) ? -magnitude : magnitude;
}

}  // namespace tellarby
