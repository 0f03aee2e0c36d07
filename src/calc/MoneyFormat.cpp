#include "calc/MoneyFormat.h"

#include <string_view>

#include "calc/NumberToText.h"

namespace tellarby {

namespace {

// Writes the magnitude's digits with a decimal point `decimals` from the
// right, grouping the integer part; at least one integer digit.
void appendScaled(std::string& out, std::uint64_t magnitude, int decimals,
                  std::string_view thousands, std::string_view decimal) {
    char digits[24];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0 || count <= decimals);
    for (int i = count - 1; i >= decimals; --i) {
        out += digits[i];
        const int left = i - decimals;  // integer digits still to come
        if (left > 0 && left % 3 == 0) out += thousands;
    }
    if (decimals > 0) {
        out += decimal;
        for (int i = decimals - 1; i >= 0; --i) out += digits[i];
    }
}

// A scaled figure with a leading "-" when negative and no grouping.
std::string signedFigure(std::int64_t scaled, int decimals, std::string_view decimal) {
    std::string out;
    if (scaled < 0) out += '-';
    appendScaled(out, magnitudeOf(scaled), decimals, "", decimal);
    return out;
}

}  // namespace

MoneyFormat::MoneyFormat(const RegionalSettings& settings)
    : thousands_(settings.thousandSeparator), decimal_(settings.decimalSeparator) {
    // The currency patterns are NumberToText's: learn where the number sits
    // in the text of 1 and of −1 and keep what surrounds it.
    const std::string one = "1" + settings.decimalSeparator + "00";
    auto split = [&](long double value, std::string& prefix, std::string& suffix) {
        const std::string text = NumberToText(value, FloatFormat::Currency, 18, 2, settings);
        const std::size_t at = text.find(one);
        if (at == std::string::npos) return;
        prefix = text.substr(0, at);
        suffix = text.substr(at + one.size());
    };
    split(1.0L, positivePrefix_, positiveSuffix_);
    split(-1.0L, negativePrefix_, negativeSuffix_);
}

std::string MoneyFormat::text(Cents cents) const {
    std::string out;
    const bool negative = cents < 0;
    out += negative ? negativePrefix_ : positivePrefix_;
    appendScaled(out, magnitudeOf(cents), 2, thousands_, decimal_);
    out += negative ? negativeSuffix_ : positiveSuffix_;
    return out;
}

std::string MoneyFormat::plain(Cents cents) {
    return signedFigure(cents, 2, ".");
}

std::string MoneyFormat::rate(std::int64_t rateMilli) const {
    return signedFigure(rateMilli, 3, decimal_);
}

std::string MoneyFormat::plainRate(std::int64_t rateMilli) {
    return signedFigure(rateMilli, 3, ".");
}

}  // namespace tellarby
