// Test entry point for tests without Qt: GoogleTest in the pinned test
// environment.
#include <gtest/gtest.h>

#include "support/TestEnvironment.h"

int main(int argc, char** argv) {
    if (!tellarby::test::pinEnvironment()) return 1;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
