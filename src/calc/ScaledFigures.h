// Figures as exact whole numbers of their smallest unit: money in cents,
// rates in thousandths of a per cent.
#pragma once

#include <cstdint>
#include <string_view>

namespace tellarby {

// Money is whole cents in 64 bits; nothing goes through binary floating
// point, so every figure is exact.
using Cents = std::int64_t;

// |v| without overflow, the most negative value included.
inline std::uint64_t magnitudeOf(std::int64_t v) {
    return v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
}

// A figure as an entry field with `decimals` decimals holds it (its display
// form), as a whole number of units of 10^−decimals: 1234.567 with 2 gives
// 123457. Raises ScheduleError TooLarge when it does not fit 64 bits.
std::int64_t scaledFigure(double value, int decimals);

// Reads the display form ("-123.45", '.' separator) exactly into units of
// 10^−decimals; more fraction digits than `decimals` are refused.
// Raises EConvertError for other text and ScheduleError TooLarge on overflow.
std::int64_t scaledFromText(std::string_view text, int decimals);

}  // namespace tellarby
