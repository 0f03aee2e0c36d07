// The environment every test process runs under, whatever the shell or
// runner that started it: one locale, the offscreen platform, and a print
// server that does not exist, so that no test ever finds a real printer.
// Each test main pins it before anything reads it and the tests of
// TestEnvironment.cpp assert it.
#pragma once

namespace tellarby::test {

inline constexpr const char* kLocale = TELLARBY_TEST_LOCALE;
inline constexpr const char* kPlatform = TELLARBY_TEST_PLATFORM;
inline constexpr const char* kCupsServer = TELLARBY_TEST_CUPS_SERVER;

// Sets the variables above and the C library's locale; clears the variables
// that would otherwise pick a printer, a scale or a style. Returns false
// (after saying why on stderr) where the locale cannot be set.
bool pinEnvironment();

}  // namespace tellarby::test
