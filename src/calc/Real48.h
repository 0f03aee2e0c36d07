// The 6-byte real in which every loan figure is held between calculations:
// 40 significant bits (39 stored plus the hidden one), an 8-bit exponent
// biased by 129, and a sign. Arithmetic happens in long double (the 80-bit
// extended type on x86-64); values are rounded to this format when stored.
#pragma once

#include <array>
#include <cstdint>

namespace tellarby {

class Real48 {
public:
    using Bytes = std::array<std::uint8_t, 6>;

    constexpr Real48() = default;

    // Rounding rule: add one unit at the highest dropped bit of the 64-bit
    // significand, then cut to 40 bits (ties away from zero); a carry raises
    // the exponent. A biased exponent of 0 or less stores zero (silent
    // underflow); above 255 raises EOverflow. NaN raises EInvalidOp.
    static Real48 store(long double value);
    static constexpr Real48 fromBytes(const Bytes& bytes) {
        Real48 r;
        r.bytes_ = bytes;
        return r;
    }

    // Exact: every 6-byte value is representable in long double.
    long double load() const;
    const Bytes& bytes() const { return bytes_; }
    bool isZero() const { return bytes_[0] == 0; }

    friend bool operator==(const Real48& a, const Real48& b) { return a.load() == b.load(); }

private:
    Bytes bytes_{};
};

// The value a store then a load gives, without building the bytes: what
// every store point of the formulas performs. Raises as store() does.
long double round48(long double value);

}  // namespace tellarby
