// Test entry point for the chart and preview window: GoogleTest inside the
// program's own application object, so an exception escaping a click goes
// to the installed handler exactly as in the program.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/Application.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests needs no display.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--gtest_list_tests") == 0) return RUN_ALL_TESTS();
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    tellarby::Application app(argc, argv);
    return RUN_ALL_TESTS();
}
