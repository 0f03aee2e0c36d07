// The test environment for tests inside a QApplication: what
// TestEnvironment.h pins, plus checks of what Qt makes of it.
#pragma once

namespace tellarby::test {

// Call before the application object is made; as pinEnvironment().
bool pinQtEnvironment();

}  // namespace tellarby::test
