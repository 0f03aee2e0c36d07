// NumberToText never fails on a finite value; the general style reads back
// as the value to the digits kept; fixed and currency keep exactly D digits.
#include <cstdlib>
#include <string>

#include "FuzzInput.h"
#include "calc/NumberToText.h"

using namespace tellarby;

namespace {

RegionalSettings settingsFor(FuzzInput& in) {
    switch (in.takeInt(0, 2)) {
        case 0:
            return RegionalSettings::unitedStates();
        case 1:
            return RegionalSettings{"€", 3, 8, ".", ","};
        default:
            return RegionalSettings{"CHF", in.takeInt(-2, 6), in.takeInt(-2, 20), "\u202f", ","};
    }
}

// The text with the separators made plain, for strtold.
std::string plain(const std::string& text, const RegionalSettings& s) {
    std::string out = text;
    if (!s.thousandSeparator.empty()) {
        for (std::size_t at; (at = out.find(s.thousandSeparator)) != std::string::npos;)
            out.erase(at, s.thousandSeparator.size());
    }
    if (const std::size_t at = out.find(s.decimalSeparator); at != std::string::npos)
        out.replace(at, s.decimalSeparator.size(), ".");
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    const long double value = in.takeFiniteExtended();
    const int precision = in.takeInt(-5, 25);
    const int digits = in.takeInt(-3, 21);
    const RegionalSettings settings = settingsFor(in);
    const int kept = precision < 2 ? 2 : precision > 18 ? 18 : precision;

    const std::string general =
        NumberToText(value, FloatFormat::General, precision, digits, settings);
    const long double back = std::strtold(plain(general, settings).c_str(), nullptr);
    // Kept to `kept` significant digits: off by at most half a unit there,
    // plus the 18-digit step before it.
    const long double allowed = std::fabs(value) * (0.5L * std::pow(10.0L, 1 - kept) + 1e-17L);
    // Near the ends of the extended range the rounded text itself reads back
    // as infinity or a subnormal; the check is for everything in between.
    const bool inRange = std::fabs(value) > 1e-4900L && std::fabs(value) < 1e4900L;
    if (inRange && std::fabs(back - value) > allowed) std::abort();

    for (FloatFormat style : {FloatFormat::Fixed, FloatFormat::Currency}) {
        const std::string text = NumberToText(value, style, precision, digits, settings);
        const int d = digits < 0 ? 0 : digits > 18 ? 18 : digits;
        if (text.find('E') != std::string::npos) continue;  // fell back to the general style
        const std::size_t point = text.find(settings.decimalSeparator);
        if (d == 0) {
            if (point != std::string::npos && style == FloatFormat::Fixed) std::abort();
            continue;
        }
        if (point == std::string::npos) std::abort();
        std::size_t count = 0;
        for (std::size_t i = point + settings.decimalSeparator.size();
             i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
            ++count;
        if (count != static_cast<std::size_t>(d)) std::abort();
    }
    return 0;
}
