// Money settings for fuzz targets, and taking a grid text's decorations off.
#pragma once

#include <cmath>
#include <cstddef>
#include <string>

#include "calc/DisplayForm.h"
#include "calc/RegionalSettings.h"

// United States (0), German (1) or French (2) money settings.
inline tellarby::RegionalSettings settingsFor(int which) {
    tellarby::RegionalSettings s;  // United States
    if (which == 0) return s;
    s.currencySymbol = "\u20ac";
    s.positiveCurrencyFormat = 3;  // "1 €"
    s.negativeCurrencyFormat = 8;  // "-1 €"
    s.decimalSeparator = ",";
    s.thousandSeparator = which == 1 ? "." : "\u202f";
    return s;
}

// A figure as its entry field holds it: formatted with its decimals, read
// back; anything not finite or beyond 1e30 as 0.
inline double entryField(double v, int decimals) {
    if (!std::isfinite(v) || std::fabs(v) > 1e30) v = 0;
    return tellarby::parseDisplay(tellarby::formatDisplay(v, decimals, "."), ".");
}

inline void eraseAll(std::string& s, const std::string& what) {
    if (what.empty()) return;
    for (std::size_t at; (at = s.find(what)) != std::string::npos;) s.erase(at, what.size());
}

// Takes blanks, the currency symbol, "%" and the thousands separator off.
inline void eraseDecorations(std::string& text, const tellarby::RegionalSettings& s) {
    eraseAll(text, s.currencySymbol);
    eraseAll(text, "%");
    eraseAll(text, " ");
    eraseAll(text, s.thousandSeparator);
}
