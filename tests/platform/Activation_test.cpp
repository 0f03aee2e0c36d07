#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include "platform/Application.h"

namespace {

// Alone in its program: nothing has been shown before, so the program
// starts inactive and showing the first window activates it.
TEST(ApplicationActivation, TheHandlerRunsWhenTheProgramBecomesActive) {
    tellarby::Application* app = tellarby::Application::instance();
    ASSERT_NE(app->applicationState(), Qt::ApplicationActive);
    int activations = 0;
    app->setOnActivate([&] { ++activations; });
    QWidget window;
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_TRUE(QTest::qWaitFor([&] { return activations == 1; }));
    app->setOnActivate(nullptr);
}

}  // namespace
