// Takes typed values off the front of a fuzzer's byte string.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    template <typename T>
    T take() {
        T value{};
        const std::size_t n = size_ < sizeof(T) ? size_ : sizeof(T);
        std::memcpy(&value, data_, n);
        data_ += n;
        size_ -= n;
        return value;
    }
    int takeInt(int lo, int hi) {
        const auto raw = take<std::uint8_t>();
        return lo + static_cast<int>(raw % static_cast<unsigned>(hi - lo + 1));
    }
    // Log-uniform between 10^lo and 10^hi, from 16 bits.
    double takeLogUniform(double lo, double hi) {
        const double t = take<std::uint16_t>() / 65535.0;
        return std::pow(10.0, lo + t * (hi - lo));
    }
    // Any finite 80-bit value (the unused padding bytes are ignored).
    long double takeFiniteExtended() {
        long double v = take<long double>();
        return std::isfinite(v) ? v : 0.0L;
    }
    std::string rest() { return std::string(reinterpret_cast<const char*>(data_), size_); }
    bool empty() const { return size_ == 0; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
};
