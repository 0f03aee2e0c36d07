/*
 * Checks formatDisplay, which renders a value with exactly the given decimals and decimal
 * separator, and parseDisplay, which reads such text back. Halves round away from zero (0.125 to
 * "0.13", -2.5 to "-3"), and a negative value that rounds to zero shows unsigned as "0.00".
 * Parsing accepts surrounding spaces, leading zeros, an exponent and underflow to 0, but rejects
 * overflow, "nan" and "inf".
 */
#include "calc/DisplayForm.h"

#include <gtest/gtest.h>

#include "calc/Exceptions.h"

namespace {

using tellarby::EConvertError;
using tellarby::formatDisplay;
using tellarby::parseDisplay;

TEST(DisplayForm, FormatsWithExactlyTheDecimals) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    for (const Case c : {Case{100000, 2, "100000.00"}, Case{30, 0, "30"}, Case{8.75, 3, "8.750"},
                         Case{786.7, 2, "786.70"}, Case{786.7, 0, "787"}, Case{0.125, 2, "0.13"},
                         Case{-0.125, 2, "-0.13"}, Case{0, 2, "0.00"}, Case{-0.001, 2, "0.00"},
                         Case{0.5, 0, "1"}, Case{-2.5, 0, "-3"}, Case{0.004, 9, "0.004000000"},
                         Case{1e20, 2, "100000000000000000000.00"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.text, formatDisplay(c.value, c.decimals, "."));
    }
    EXPECT_EQ("100000,00", formatDisplay(100000, 2, ","));
}

TEST(DisplayForm, ParsesTheDisplayFormAndPlainNumbers) {
    EXPECT_EQ(100000.0, parseDisplay("100000.00", "."));
    EXPECT_EQ(-5.0, parseDisplay("-5.00", "."));
    EXPECT_EQ(5.0, parseDisplay("05.00", "."));
    EXPECT_EQ(1234.5, parseDisplay("1234,50", ","));
    EXPECT_EQ(30.0, parseDisplay(" 30 ", "."));
    EXPECT_EQ(1e5, parseDisplay("1E5", "."));
    // "1e-400" underflows to zero and is accepted, while "1e400" overflows and is refused.
    EXPECT_EQ(0.0, parseDisplay("1e-400", "."));
}

TEST(DisplayForm, RejectsWhatIsNotANumber) {
    for (const char* text :
         {"", "-", ".", "1.2.3", "12a", "1,5", "1e", "nan", "inf", "1e400", "--1"}) {
        SCOPED_TRACE(text);
        try {
            parseDisplay(text, ".");
            ADD_FAILURE() << "parsed";
        } catch (const EConvertError& e) {
            // Every refusal raises EConvertError with the text quoted inside one fixed message.
            EXPECT_EQ("'" + std::string(text) + "' is not a valid floating point value",
                      e.message());
        }
    }
}

TEST(DisplayForm, RoundTripsEveryFormattedValue) {
    for (double v : {0.01, 1.0, 786.7, 99999.99, 123456789.123, -42.5, 1e15}) {
        for (int d = 0; d <= 9; ++d) {
            const std::string text = formatDisplay(v, d, ".");
            // Reformatting the parsed text with the same decimals must reproduce it exactly.
            EXPECT_EQ(text, formatDisplay(parseDisplay(text, "."), d, ".")) << text;
        }
    }
}

}  // namespace
