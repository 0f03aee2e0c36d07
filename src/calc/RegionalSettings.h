// The user's money and number conventions, as plain data. The platform
// layer fills it from the system; the core only ever receives it.
#pragma once

#include <string>

namespace tellarby {

struct RegionalSettings {
    std::string currencySymbol = "$";  // UTF-8
    // Windows-style currency formats: positive 0 "$1", 1 "1$", 2 "$ 1",
    // 3 "1 $"; negative 0 "($1)" … 15 "(1 $)".
    int positiveCurrencyFormat = 0;
    int negativeCurrencyFormat = 0;
    std::string thousandSeparator = ",";  // UTF-8, may be several bytes or empty
    std::string decimalSeparator = ".";   // UTF-8, one character

    static RegionalSettings unitedStates() { return {}; }
    friend bool operator==(const RegionalSettings&, const RegionalSettings&) = default;
};

}  // namespace tellarby
