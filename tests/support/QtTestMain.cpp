// Test entry point for widget tests: GoogleTest inside a QApplication, in
// the pinned test environment.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstring>

#include "support/QtTestEnvironment.h"

int main(int argc, char** argv) {
    if (!tellarby::test::pinQtEnvironment()) return 1;
    ::testing::InitGoogleTest(&argc, argv);
    // Test discovery lists the tests without a display; creating the
    // application there would abort on a machine with no platform plugin.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--gtest_list_tests") == 0) return RUN_ALL_TESTS();
    }
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
