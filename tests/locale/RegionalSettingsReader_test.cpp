/*
 * Checks that money formatting follows the C library's current locale. Each parameterised case
 * switches the locale with LocaleScope, reads the regional settings and formats 1234.56 and its
 * negative as currency through NumberToText. A case whose locale setlocale refuses is skipped
 * rather than failed. A separate test checks that the "C" locale, which has no money format of its
 * own, gives the same settings as RegionalSettings::unitedStates().
 */
#include "locale/RegionalSettingsReader.h"

#include <gtest/gtest.h>

#include <cctype>
#include <clocale>
#include <string>

#include "calc/NumberToText.h"

namespace {

using tellarby::FloatFormat;
using tellarby::NumberToText;
using tellarby::readRegionalSettings;

// Switches the C library's locale for one test and puts it back.
class LocaleScope {
public:
    // The name that setlocale returns is copied into a std::string because a later setlocale call
    // may overwrite the string it points to.
    explicit LocaleScope(const char* name) : previous_(std::setlocale(LC_ALL, nullptr)) {
        ok_ = std::setlocale(LC_ALL, name) != nullptr;
    }
    // The old locale is put back even when the switch failed, which leaves the locale as it was.
    ~LocaleScope() { std::setlocale(LC_ALL, previous_.c_str()); }
    bool ok() const { return ok_; }

private:
    std::string previous_;
    bool ok_ = false;
};

struct LocaleCase {
    const char* locale;
    const char* positive;  // 1234.56 in the currency style
    const char* negative;  // -1234.56
};

class RegionalSettingsReader : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(RegionalSettingsReader, MoneyLooksAsTheLocaleWritesIt) {
    LocaleScope scope(GetParam().locale);
    if (!scope.ok())
        GTEST_SKIP() << GetParam().locale << " is not installed (scripts/setup generates it)";
    const auto settings = readRegionalSettings();
    EXPECT_EQ(GetParam().positive, NumberToText(1234.56L, FloatFormat::Currency, 10, 2, settings));
    EXPECT_EQ(GetParam().negative, NumberToText(-1234.56L, FloatFormat::Currency, 10, 2, settings));
}

// In the C and POSIX cases a negative amount is expected in parentheses, while en_US puts a minus
// sign before the currency symbol.
INSTANTIATE_TEST_SUITE_P(Locales, RegionalSettingsReader,
                         ::testing::Values(LocaleCase{"C", "$1,234.56", "($1,234.56)"},
                                           LocaleCase{"POSIX", "$1,234.56", "($1,234.56)"},
                                           LocaleCase{"en_US.UTF-8", "$1,234.56", "-$1,234.56"},
                                           LocaleCase{"de_DE.UTF-8", "1.234,56 €", "-1.234,56 €"},
                                           LocaleCase{"fr_FR.UTF-8", "1\u202f234,56 €",
                                                      "-1\u202f234,56 €"}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so every
                             // other character becomes '_': "en_US.UTF-8" gives "en_US_UTF_8".
                             std::string name = info.param.locale;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

TEST(RegionalSettingsReaderDefaults, LocaleWithoutMoneyGivesUnitedStates) {
    LocaleScope scope("C");
    ASSERT_TRUE(scope.ok());
    // The comparison needs an operator== on RegionalSettings.
    EXPECT_EQ(tellarby::RegionalSettings::unitedStates(), readRegionalSettings());
}

}  // namespace
