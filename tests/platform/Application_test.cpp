#include "platform/Application.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>
#include <functional>
#include <stdexcept>
#include <typeinfo>

#include "calc/Exceptions.h"
#include "platform/MessageRecorder.h"

using tellarby::Application;

namespace {

struct Caught {
    QObject* sender = nullptr;
    std::string type;
    std::string what;
};

// A window whose button and field throw from their handlers, with a
// handler that records what reaches it.
class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(Application::instance(), nullptr);
        Application::instance()->setOnException([this](QObject* sender, const std::exception& e) {
            caught.push_back({sender, typeid(e).name(), e.what()});
        });
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(button);
        layout->addWidget(first);
        layout->addWidget(second);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void TearDown() override { Application::instance()->setOnException(nullptr); }

    QWidget window;
    QPushButton* button = new QPushButton("Throw", &window);
    QLineEdit* first = new QLineEdit(&window);
    QLineEdit* second = new QLineEdit(&window);
    std::vector<Caught> caught;
};

// A field whose exit fails, caught at the edge of its focus-out handler as
// the program's entry fields do.
class FailingExit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    int exits = 0;

protected:
    void focusOutEvent(QFocusEvent* event) override {
        QLineEdit::focusOutEvent(event);
        tellarby::atEdge([this] {
            ++exits;
            throw tellarby::EConvertError("'x' is not valid");
        });
    }
};

TEST_F(ApplicationTest, FailuresCaughtAtTheEdgeReachTheHandlerButNeverNotify) {
    const int lastResort = Application::instance()->lastResortCatches();
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, button, tellarby::edge([&](bool checked) {
                         EXPECT_FALSE(checked);  // the signal's argument arrives
                         ++clicks;
                         throw tellarby::EZeroDivide();
                     }));
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::mouseClick(button, Qt::LeftButton);
    QObject::disconnect(button, nullptr, nullptr, nullptr);
    QObject::connect(button, &QPushButton::clicked, button, tellarby::edge([] { throw 42; }));
    QTest::mouseClick(button, Qt::LeftButton);

    // Leaving a field with Tab: the failure comes from the focus-out event
    // that the key press causes, and the focus still moves on.
    auto* field = new FailingExit(&window);
    window.layout()->addWidget(field);
    field->show();
    field->setFocus();
    ASSERT_TRUE(field->hasFocus());
    QTest::keyClick(field, Qt::Key_Tab);

    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(field->exits, 1);
    EXPECT_FALSE(field->hasFocus());
    ASSERT_EQ(caught.size(), 4u);
    EXPECT_EQ(caught[0].sender, Application::instance());
    EXPECT_EQ(caught[0].type, typeid(tellarby::EZeroDivide).name());
    EXPECT_EQ(caught[1].type, typeid(tellarby::EZeroDivide).name());
    EXPECT_EQ(caught[2].type, typeid(tellarby::Exception).name());
    EXPECT_EQ(caught[3].type, typeid(tellarby::EConvertError).name());
    EXPECT_EQ(Application::instance()->lastResortCatches(), lastResort);
}

// notify() stays as the last resort for a handler that does not catch: the
// failure still reaches the handler as an exception, is counted, and the
// program goes on. (Sent to a plain object, so that no event delivery of
// Qt's own is cut short on the way.)
class Throwing : public QObject {
public:
    std::function<void()> raise;
    bool event(QEvent* event) override {
        if (event->type() == QEvent::User) raise();
        return QObject::event(event);
    }
};

TEST_F(ApplicationTest, WhatEscapesAHandlerIsCaughtAndCountedAsTheLastResort) {
    Application* app = Application::instance();
    const int lastResort = app->lastResortCatches();
    Throwing receiver;
    QEvent event(QEvent::User);
    receiver.raise = [] { throw tellarby::EZeroDivide(); };
    EXPECT_FALSE(QCoreApplication::sendEvent(&receiver, &event));
    receiver.raise = [] { throw 42; };
    EXPECT_FALSE(QCoreApplication::sendEvent(&receiver, &event));

    ASSERT_EQ(caught.size(), 2u);
    EXPECT_EQ(caught[0].sender, app);
    EXPECT_EQ(caught[0].type, typeid(tellarby::EZeroDivide).name());
    // A foreign exception arrives as an exception.
    EXPECT_EQ(caught[1].type, typeid(tellarby::Exception).name());
    EXPECT_EQ(app->lastResortCatches(), lastResort + 2);
}

TEST_F(ApplicationTest, ExceptionFromAFocusChangeInsideAKeyPressReachesTheHandler) {
    // Leaving a field with Tab: the failure happens in the focus-out event
    // that the key press causes, and the focus still moves on.
    struct Leaving : QObject {
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::FocusOut)
                throw tellarby::EConvertError("'x' is not valid");
            return false;
        }
    } leaving;
    const int lastResort = Application::instance()->lastResortCatches();
    first->setFocus();
    ASSERT_TRUE(first->hasFocus());
    first->installEventFilter(&leaving);
    QTest::keyClick(first, Qt::Key_Tab);
    first->removeEventFilter(&leaving);

    ASSERT_EQ(caught.size(), 1u);
    EXPECT_EQ(caught[0].type, typeid(tellarby::EConvertError).name());
    EXPECT_TRUE(second->hasFocus());
    EXPECT_EQ(Application::instance()->lastResortCatches(), lastResort + 1);
}

TEST_F(ApplicationTest, AFailingHandlerDoesNotEndTheProgram) {
    Application::instance()->setOnException(
        [](QObject*, const std::exception&) { throw std::runtime_error("again"); });
    QObject::connect(button, &QPushButton::clicked, button,
                     tellarby::edge([] { throw tellarby::EOverflow(); }));
    QTest::mouseClick(button, Qt::LeftButton);
    // Still dispatching: a second click is handled normally.
    bool clicked = false;
    QPushButton other("Other", &window);
    other.show();
    QObject::connect(&other, &QPushButton::clicked, &other, [&] { clicked = true; });
    QTest::mouseClick(&other, Qt::LeftButton);
    EXPECT_TRUE(clicked);
}

TEST_F(ApplicationTest, WithoutAHandlerTheExceptionsOwnTextIsShown) {
    Application::instance()->setOnException(nullptr);
    MessageRecorder recorder;
    QObject::connect(button, &QPushButton::clicked, button, tellarby::edge([] {
                         throw tellarby::EConvertError("'abc' is not a valid floating point value");
                     }));
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(recorder.messages, QStringList{"'abc' is not a valid floating point value"});
}

TEST(ApplicationHints, TooltipShowsWithoutDelayOnceThePauseIsZero) {
    Application* app = Application::instance();
    const int before = app->hintPause();
    app->setHintPause(0);
    QWidget window;
    auto* button = new QPushButton("Hint", &window);
    button->setToolTip("At once");
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::mouseMove(button);
    // Far below the platform's usual delay of half a second or more.
    EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 150));
    EXPECT_EQ(QToolTip::text(), "At once");
    QToolTip::hideText();
    app->setHintPause(before);
    EXPECT_EQ(app->hintPause(), before);
}

}  // namespace
