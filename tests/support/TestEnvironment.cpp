/*
 * Records what the runner passed in the locale, platform and print server variables, then
 * overwrites them with the pinned values. It also clears the variables that pick a printer, a
 * scale or a style, and sets the C library's locale from the result. The recorded values live in a
 * function-local static, so the runner test can compare them after pinning. The tests then check
 * the pinned state.
 */
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace tellarby::test {

namespace {

// What the runner handed the process, before pinning replaced it.
struct Inherited {
    std::optional<std::string> runner, locale, platform, cupsServer;
};

Inherited& inherited() {
    static Inherited values;
    return values;
}

// Returns nullopt for an unset variable, which keeps it distinct from one set to an empty string.
std::optional<std::string> variable(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

}  // namespace

bool pinEnvironment() {
    // The inherited values must be read before the setenv calls below, or the runner test would
    // see the pinned values instead.
    inherited() = {variable("TELLARBY_TEST_RUNNER"), variable("LC_ALL"),
                   variable("QT_QPA_PLATFORM"), variable("CUPS_SERVER")};
    ::setenv("LC_ALL", kLocale, 1);
    ::unsetenv("LANGUAGE");
    ::setenv("QT_QPA_PLATFORM", kPlatform, 1);
    ::setenv("CUPS_SERVER", kCupsServer, 1);
    // A named destination would be asked for even without a default server.
    ::unsetenv("PRINTER");
    ::unsetenv("LPDEST");
    // Unsetting these keeps the screen scale, font size, style and theme fixed in the pixel
    // measurements the widget tests make.
    for (const char* name :
         {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI", "QT_ENABLE_HIGHDPI_SCALING",
          "QT_STYLE_OVERRIDE", "QT_QPA_PLATFORMTHEME"}) {
        ::unsetenv(name);
    }
    // The empty name makes setlocale read the LC_ALL just set; null means that locale cannot be
    // used here.
    if (std::setlocale(LC_ALL, "") == nullptr) {
        std::fprintf(stderr, "test environment: the locale %s cannot be set\n", kLocale);
        return false;
    }
    return true;
}

namespace {

TEST(TestEnvironment, LocaleIsPinned) {
    EXPECT_STREQ(kLocale, std::getenv("LC_ALL"));
    EXPECT_EQ(nullptr, std::getenv("LANGUAGE"));
    EXPECT_STREQ(kLocale, std::setlocale(LC_ALL, nullptr));
    // localeconv reflects the locale set by pinEnvironment, so these fields come from the pinned
    // locale.
    const std::lconv* conv = std::localeconv();
    EXPECT_STREQ(".", conv->decimal_point);
    EXPECT_STREQ("", conv->thousands_sep);
    EXPECT_STREQ("", conv->currency_symbol);  // read as United States settings
}

TEST(TestEnvironment, PrintServerIsNowhere) {
    EXPECT_STREQ(kCupsServer, std::getenv("CUPS_SERVER"));
    struct stat info;
    // stat must fail: nothing may exist at the print server's path.
    EXPECT_NE(0, ::stat(kCupsServer, &info)) << kCupsServer << " exists";
    EXPECT_EQ(nullptr, std::getenv("PRINTER"));
    EXPECT_EQ(nullptr, std::getenv("LPDEST"));
}

TEST(TestEnvironment, RunnerHandsOverTheWholeEnvironment) {
    // ctest passes the same settings (TELLARBY_TEST_RUNNER first): all of
    // them arrive, or the registration has lost some.
    const Inherited& got = inherited();
    // Only ctest marks itself this way; other runners make no promise about these variables.
    if (got.runner != "ctest") GTEST_SKIP() << "not started by ctest";
    // value_or turns an unset variable into readable text in the failure message.
    EXPECT_EQ(kLocale, got.locale.value_or("(unset)"));
    EXPECT_EQ(kPlatform, got.platform.value_or("(unset)"));
    EXPECT_EQ(kCupsServer, got.cupsServer.value_or("(unset)"));
}

}  // namespace

}  // namespace tellarby::test
