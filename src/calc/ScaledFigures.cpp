/*
 * Turns decimal text into an exact, scaled 64-bit integer by building up the digits with overflow
 * checks and padding any missing fraction digits with zeros. scaledFigure reaches the same kind of
 * result from a double by first formatting it as text with a '.' separator, then reading that text
 * back.
 */
#include "calc/ScaledFigures.h"

#include <cmath>
#include <limits>
#include <string>

#include "calc/DisplayForm.h"
#include "calc/Exceptions.h"
#include "calc/ScheduleError.h"

namespace tellarby {

namespace {

[[noreturn]] void tooLarge() {
    throw ScheduleError(ScheduleError::Kind::TooLarge, kScheduleTooLargeMessage);
}

}  // namespace

std::int64_t scaledFromText(std::string_view text, int decimals) {
    auto bad = [&]() -> EConvertError {
        return EConvertError("'" + std::string(text) + "' is not a valid floating point value");
    };
    // Accepts "-", at least one integer digit and an optional '.' with at most `decimals` digits:
    // "12." and "007" pass, while ".5", "+5" and "" fail.
    std::size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) ++i;
    std::uint64_t magnitude = 0;
    int integerDigits = 0, fractionDigits = 0;
    auto push = [&](char c) {
        if (__builtin_mul_overflow(magnitude, 10u, &magnitude) ||
            __builtin_add_overflow(magnitude, static_cast<unsigned>(c - '0'), &magnitude)) {
            tooLarge();
        }
    };
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++integerDigits) push(text[i]);
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++fractionDigits) {
            // The decimals check comes before push, so "1.234" read with 2 decimals fails as text
            // rather than as overflow.
            if (fractionDigits >= decimals) throw bad();
            push(text[i]);
        }
    }
    if (i != text.size() || integerDigits == 0) throw bad();
    // Pads with zeros, so "1.5" with 2 decimals becomes 150.
    for (; fractionDigits < decimals; ++fractionDigits) push('0');
    // The negative side allows one more unit, down to the smallest int64.
    const std::uint64_t limit = negative ? magnitudeOf(std::numeric_limits<std::int64_t>::min())
                                         : std::numeric_limits<std::int64_t>::max();
    if (magnitude > limit) tooLarge();
    return negative ? static_cast<std::int64_t>(0 - magnitude)
                    : static_cast<std::int64_t>(magnitude);
}

std::int64_t scaledFigure(double value, int decimals) {
    if (!std::isfinite(value)) tooLarge();
    return scaledFromText(formatDisplay(value, decimals, "."), decimals);
}

}  // namespace tellarby
