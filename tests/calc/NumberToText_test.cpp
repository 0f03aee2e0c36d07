/*
 * Checks NumberToText's text for the General, Fixed and Currency styles, mostly under the United
 * States settings. It also checks decimalForm18, the step beneath it that yields 18 significant
 * digits, a decimal exponent and a sign. Parameterised cases pair a value, style, precision and
 * decimal count with the exact expected text, and each instance is named after its case. Separate
 * tests pin the two rounding rules: ties to even when the 18-digit form is made, and half away
 * from zero for the kept digits. Further tests walk each currency pattern index and the German and
 * French fixtures.
 */
#include "calc/NumberToText.h"

#include <gtest/gtest.h>

#include "support/RegionalFixtures.h"

using tellarby::FloatFormat;
using tellarby::NumberToText;
using tellarby::RegionalSettings;

namespace {

// precision caps the significant digits and, as the clamping cases show, is held to 2 through 18
// (0 acts as 2, 40 as 18); digits is the count of decimals that Fixed and Currency print.
struct TextCase {
    const char* name;
    long double value;
    FloatFormat style;
    int precision;
    int digits;
    const char* expected;
};

class UnitedStatesText : public ::testing::TestWithParam<TextCase> {};

TEST_P(UnitedStatesText, Converts) {
    const TextCase& c = GetParam();
    EXPECT_EQ(c.expected, NumberToText(c.value, c.style, c.precision, c.digits,
                                       RegionalSettings::unitedStates()));
}

// One-letter aliases keep each case on a single line; G and C are reused by the tie test below.
constexpr auto G = FloatFormat::General;
constexpr auto F = FloatFormat::Fixed;
constexpr auto C = FloatFormat::Currency;

// Precision cuts significant digits before decimals are added: 1234.56 at precision 5 becomes
// 1234.6, shown as $1,234.60, and 12345.67 becomes 12346, shown as $12,346.00. 99999.7 rounds up
// to 100000, so its exponent rises and it prints 1E5. The sign survives for -0.004 but not for
// -0.0004.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnitedStatesText,
    ::testing::Values(TextCase{"PaymentCents", 786.7004L, C, 10, 2, "$786.70"},
                      TextCase{"WholeLoanGrouped", 100000, C, 10, 0, "$100,000"},
                      TextCase{"NegativeInParentheses", -786.7L, C, 10, 2, "($786.70)"},
                      TextCase{"FiveIntegerDigitsPastPrecisionFallsBackToGeneral", 100000, C, 5, 2,
                               "1E5"},
                      TextCase{"TinyRoundsToZeroCents", 0.004L, C, 5, 2, "$0.00"},
                      TextCase{"TinyNegativeKeepsSign", -0.004L, C, 5, 2, "($0.00)"},
                      TextCase{"NegativeBeyondDigitsLosesSign", -0.0004L, C, 5, 2, "$0.00"},
                      TextCase{"GeneralDropsTrailingZeros", 8.0L, G, 5, 0, "8"},
                      TextCase{"GeneralFourDigits", 7.751L, G, 5, 0, "7.751"},
                      TextCase{"GeneralNegativeFraction", -0.25L, G, 5, 0, "-0.25"},
                      TextCase{"GeneralSmallIsScientific", 0.00001L, G, 5, 0, "1E-5"},
                      TextCase{"GeneralSmallStillPositional", 0.0001L, G, 5, 0, "0.0001"},
                      TextCase{"GeneralZero", 0, G, 5, 0, "0"},
                      TextCase{"GeneralRoundsToPrecision", 8.7502L, G, 3, 0, "8.75"},
                      TextCase{"GeneralCarryRaisesExponent", 99999.7L, G, 5, 0, "1E5"},
                      TextCase{"GeneralPadsIntegerZeros", 1200, G, 15, 0, "1200"},
                      TextCase{"GeneralScientificWithFraction", 123456, G, 5, 0, "1.2346E5"},
                      TextCase{"FixedThreeDigits", 8.7502L, F, 5, 3, "8.750"},
                      TextCase{"FixedRoundsHalfAwayAfterPrecisionCut", 12.3456L, F, 5, 3, "12.346"},
                      TextCase{"FixedRoundsHalfAway", 0.125L, F, 5, 2, "0.13"},
                      TextCase{"FixedNegativeNoGrouping", -12345.5L, F, 10, 1, "-12345.5"},
                      TextCase{"FixedLeadingFractionZeros", 0.0123L, F, 5, 3, "0.012"},
                      TextCase{"FourIntegerDigitsKeepOneDecimal", 1234.56L, C, 5, 2, "$1,234.60"},
                      TextCase{"FiveIntegerDigitsShowZeroCents", 12345.67L, C, 5, 2, "$12,346.00"},
                      TextCase{"PrecisionClampedUpToTwo", 123.456L, G, 0, 0, "1.2E2"},
                      TextCase{"PrecisionClampedDownTo18", 0.1L, G, 40, 0, "0.1"},
                      TextCase{"CurrencyMillionsGrouped", 1234567.891L, C, 10, 2, "$1,234,567.89"}),
    [](const auto& info) { return std::string(info.param.name); });

// 1000000000000000005 is a tie at its 18th digit; the even prefix 100000000000000000 stays, and
// dropping trailing zeros leaves the digits 1.
TEST(NumberToText, EighteenDigitFormTiesToEvenThenKeptDigitsRoundHalfAway) {
    // Integers of 19 digits are exact in the extended type, so these are
    // true ties at the 18th digit.
    EXPECT_EQ("1", tellarby::decimalForm18(1000000000000000005.0L).digits);
    EXPECT_EQ("100000000000000002", tellarby::decimalForm18(1000000000000000015.0L).digits);
    // The exponent counts the digits before the decimal point: 19 for this 19-digit integer, and 0
    // for one third, whose digits start right after the point.
    EXPECT_EQ(19, tellarby::decimalForm18(1000000000000000015.0L).exponent);
    // The kept digits, by contrast, round half away from zero.
    EXPECT_EQ("3", NumberToText(2.5L, FloatFormat::Fixed, 18, 0, RegionalSettings::unitedStates()));
    EXPECT_EQ("-3",
              NumberToText(-2.5L, FloatFormat::Fixed, 18, 0, RegionalSettings::unitedStates()));
    const auto third = tellarby::decimalForm18(1.0L / 3.0L);
    EXPECT_EQ("333333333333333333", third.digits);
    EXPECT_EQ(0, third.exponent);
}

// For most magnitudes the 18-digit form comes from exact integer arithmetic;
// there, ties lie only at the halves of 18-digit integers (1E17 to 2^59),
// which the extended type holds exactly (the last bit is 2^-7 to 2^-5).
struct TieCase {
    const char* name;
    long double value;
    const char* digits;
    int exponent;
};

class EighteenDigitTie : public ::testing::TestWithParam<TieCase> {};

// Negating the input must give the same digits with the negative flag set, so the tie rule does
// not depend on the sign.
TEST_P(EighteenDigitTie, RoundsHalfToEven) {
    const TieCase& c = GetParam();
    const tellarby::DecimalForm form = tellarby::decimalForm18(c.value);
    EXPECT_EQ(c.digits, form.digits);
    EXPECT_EQ(c.exponent, form.exponent);
    const tellarby::DecimalForm negative = tellarby::decimalForm18(-c.value);
    EXPECT_EQ(c.digits, negative.digits);
    EXPECT_TRUE(negative.negative);
}

// 0x1p-7 is one step of the last bit near 1E17, so the Above and Below cases sit just off the tie
// and round by distance. 576460752303423488 is 2^59.
INSTANTIATE_TEST_SUITE_P(
    FastPath, EighteenDigitTie,
    ::testing::Values(
        TieCase{"EvenStays", 100000000000000000.5L, "1", 18},
        TieCase{"OddRoundsUp", 100000000000000001.5L, "100000000000000002", 18},
        TieCase{"AboveTieRoundsUp", 100000000000000000.5L + 0x1p-7L, "100000000000000001", 18},
        TieCase{"BelowTieRoundsDown", 100000000000000001.5L - 0x1p-7L, "100000000000000001", 18},
        // The integer path ends below 2^59.
        TieCase{"OddBelowItsTopRoundsUp", 576460752303423487.5L, "576460752303423488", 18},
        TieCase{"EvenBelowItsTopStays", 576460752303423486.5L, "576460752303423486", 18}),
    [](const auto& info) { return std::string(info.param.name); });

// The even result of the tie reaches the text: at precision 18 the .5 disappears, and Currency
// groups all 18 digits and pads two zero decimals.
TEST(NumberToText, EighteenDigitTieShowsInTheText) {
    const auto us = RegionalSettings::unitedStates();
    EXPECT_EQ("100000000000000000", NumberToText(100000000000000000.5L, G, 18, 0, us));
    EXPECT_EQ("100000000000000002", NumberToText(100000000000000001.5L, G, 18, 0, us));
    EXPECT_EQ("$100,000,000,000,000,002.00", NumberToText(100000000000000001.5L, C, 18, 2, us));
}

// A default-constructed RegionalSettings prints with $ and a . separator, as the expected strings
// show; each pass changes one pattern index, and SCOPED_TRACE tags failures with it.
TEST(NumberToText, AllCurrencyFormats) {
    const char* negatives[16] = {"($1.50)", "-$1.50",  "$-1.50",   "$1.50-",  "(1.50$)", "-1.50$",
                                 "1.50-$",  "1.50$-",  "-1.50 $",  "-$ 1.50", "1.50 $-", "$ 1.50-",
                                 "$ -1.50", "1.50- $", "($ 1.50)", "(1.50 $)"};
    const char* positives[4] = {"$1.50", "1.50$", "$ 1.50", "1.50 $"};
    RegionalSettings s;
    for (int f = 0; f < 16; ++f) {
        s.negativeCurrencyFormat = f;
        SCOPED_TRACE(f);
        EXPECT_EQ(negatives[f], NumberToText(-1.5L, FloatFormat::Currency, 10, 2, s));
    }
    for (int f = 0; f < 4; ++f) {
        s.positiveCurrencyFormat = f;
        SCOPED_TRACE(f);
        EXPECT_EQ(positives[f], NumberToText(1.5L, FloatFormat::Currency, 10, 2, s));
    }
    s.positiveCurrencyFormat = 9;   // above 3 is taken as 3
    s.negativeCurrencyFormat = 40;  // above 15 is taken as 15
    EXPECT_EQ("1.50 $", NumberToText(1.5L, FloatFormat::Currency, 10, 2, s));
    EXPECT_EQ("(1.50 $)", NumberToText(-1.5L, FloatFormat::Currency, 10, 2, s));
}

// German puts the symbol after a space, groups with a dot and uses a comma for decimals, and Fixed
// text is not grouped. French groups with a narrow no-break space (U+202F).
TEST(NumberToText, GermanSeparatorsAndSymbol) {
    const RegionalSettings& de = tellarby::fixtures::kGerman;
    EXPECT_EQ("1.234,56 €", NumberToText(1234.56L, FloatFormat::Currency, 10, 2, de));
    EXPECT_EQ("-1.234,56 €", NumberToText(-1234.56L, FloatFormat::Currency, 10, 2, de));
    EXPECT_EQ("8,75", NumberToText(8.75L, FloatFormat::General, 5, 0, de));
    EXPECT_EQ("1234,560", NumberToText(1234.56L, FloatFormat::Fixed, 10, 3, de));
    const RegionalSettings& fr = tellarby::fixtures::kFrench;
    EXPECT_EQ("100\u202f000 €", NumberToText(100000, FloatFormat::Currency, 10, 0, fr));
}

}  // namespace
