// Money texts, exact to the cent.
#pragma once

#include <cstdint>
#include <string>

#include "calc/RegionalSettings.h"
#include "calc/ScaledFigures.h"

namespace tellarby {

class MoneyFormat {
public:
    // The regional currency form the grid uses: symbol, grouping and the
    // positive and negative patterns come from NumberToText's currency style.
    explicit MoneyFormat(const RegionalSettings& settings);
    std::string text(Cents cents) const;
    // "-1234.56": '.' separator, no grouping, '-' for negatives.
    static std::string plain(Cents cents);
    // The rate with 3 decimals and the regional decimal separator, no sign of per cent.
    std::string rate(std::int64_t rateMilli) const;
    static std::string plainRate(std::int64_t rateMilli);

private:
    std::string positivePrefix_, positiveSuffix_, negativePrefix_, negativeSuffix_;
    std::string thousands_, decimal_;
};

}  // namespace tellarby
