#include "locale/RegionalSettingsReader.h"

#include <clocale>

namespace tellarby {

namespace {

// Windows positive currency format from the symbol's position and spacing.
int positiveFormat(char precedes, char separated) {
    const bool space = separated == 1;
    if (precedes == 1) return space ? 2 : 0;
    return space ? 3 : 1;
}

// Windows negative currency format from the symbol's position, spacing and
// where the sign goes (0 parentheses, 1 before all, 2 after all, 3 just
// before the symbol, 4 just after it).
int negativeFormat(char precedes, char separated, char signPosition) {
    const bool space = separated == 1;
    static constexpr int kSymbolFirst[2][5] = {{0, 1, 3, 1, 2}, {14, 9, 11, 9, 12}};
    static constexpr int kSymbolLast[2][5] = {{4, 5, 7, 6, 7}, {15, 8, 10, 13, 10}};
    const int position = (signPosition >= 0 && signPosition <= 4) ? signPosition : 1;
    return precedes == 1 ? kSymbolFirst[space][position] : kSymbolLast[space][position];
}

}  // namespace

RegionalSettings readRegionalSettings() {
    const std::lconv* lc = std::localeconv();
    RegionalSettings s = RegionalSettings::unitedStates();
    // C and POSIX carry no monetary conventions at all.
    if (lc == nullptr || lc->currency_symbol == nullptr || *lc->currency_symbol == '\0' ||
        lc->mon_decimal_point == nullptr || *lc->mon_decimal_point == '\0') {
        return s;
    }
    s.currencySymbol = lc->currency_symbol;
    s.decimalSeparator = lc->mon_decimal_point;
    s.thousandSeparator = lc->mon_thousands_sep ? lc->mon_thousands_sep : "";
    s.positiveCurrencyFormat = positiveFormat(lc->p_cs_precedes, lc->p_sep_by_space);
    s.negativeCurrencyFormat =
        negativeFormat(lc->n_cs_precedes, lc->n_sep_by_space, lc->n_sign_posn);
    return s;
}

}  // namespace tellarby
