// Test entry point for tests that need the program's own application object
// (exception routing, tooltip delay, activation): GoogleTest inside a
// tellarby::Application, in the pinned test environment.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/Application.h"
#include "support/QtTestEnvironment.h"

int main(int argc, char** argv) {
    if (!tellarby::test::pinQtEnvironment()) return 1;
    ::testing::InitGoogleTest(&argc, argv);
    // Discovery lists the tests without a display: no application then.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--gtest_list_tests") == 0) return RUN_ALL_TESTS();
    }
    tellarby::Application app(argc, argv);
    return RUN_ALL_TESTS();
}
