/*
 * Tests the information box factory and the replaceable message service. The box from
 * makeInformationBox is checked for its icon, title, single Ok button, line-break handling, lack
 * of a parent, application modality and centring on the screen. MessageRecorder objects nest: each
 * one installs itself and restores the previous service in its destructor, so only the innermost
 * live recorder receives messages.
 */
#include "platform/MessageService.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "calc/Messages.h"
#include "platform/MessageRecorder.h"

using tellarby::makeInformationBox;

namespace {

TEST(InformationBox, IsTheInformationTypeWithOneOkButtonThatIsDefaultAndEscape) {
    auto box = makeInformationBox("An unidentified error has occurred.");
    EXPECT_EQ(box->icon(), QMessageBox::Information);
    EXPECT_EQ(box->windowTitle(), "Information");
    EXPECT_EQ(box->text(), "An unidentified error has occurred.");
    ASSERT_EQ(box->buttons().size(), 1);
    QAbstractButton* ok = box->buttons().front();
    EXPECT_EQ(box->standardButton(ok), QMessageBox::Ok);
    // defaultButton() returns a QPushButton pointer, so it is cast to compare it with the
    // QAbstractButton from buttons().
    EXPECT_EQ(static_cast<QAbstractButton*>(box->defaultButton()), ok);
    EXPECT_EQ(box->escapeButton(), ok);
    EXPECT_EQ(box->parent(), nullptr);  // centred on the screen, not on a window
}

struct LineCase {
    const char* name;
    const char* text;
    const char* shown;
};

class InformationBoxLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(InformationBoxLines, ShowsEachLineBreakPairAsOneBreak) {
    EXPECT_EQ(makeInformationBox(GetParam().text)->text(), QString(GetParam().shown));
}

// Each "\r\n" pair, and each lone "\r" or "\n", must come out as one "\n". The first case uses the
// program's own math error message and expects its three lines with a blank line before the last.
INSTANTIATE_TEST_SUITE_P(
    Texts, InformationBoxLines,
    ::testing::Values(LineCase{"LineFeedCarriageReturn", tellarby::kMathErrorMessage,
                               "Valid results cannot be calculated using\n"
                               "the variables you have entered.\n\n"
                               "Please try again with reasonable values."},
                      LineCase{"CarriageReturnLineFeed", "a\r\nb\r\n\r\nc", "a\nb\n\nc"},
                      LineCase{"LoneBreaks", "a\rb\nc", "a\nb\nc"},
                      LineCase{"NoBreak", "plain", "plain"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MessageServiceInstall, ARecorderReplacesTheBoxAndPutsItBack) {
    tellarby::MessageService* before = &tellarby::messageService();
    {
        MessageRecorder recorder;
        EXPECT_EQ(&tellarby::messageService(), &recorder);
        {
            // The inner recorder takes over until its scope ends. After that the outer one is
            // current again, so "outer" reaches only the outer recorder.
            MessageRecorder inner;
            tellarby::messageService().information("inner");
            EXPECT_EQ(inner.messages, QStringList{"inner"});
        }
        tellarby::messageService().information("outer");
        EXPECT_EQ(recorder.messages, QStringList{"outer"});
    }
    EXPECT_EQ(&tellarby::messageService(), before);
}

TEST(InformationBoxPlacement, IsApplicationModalAndCentredOnTheScreenNotOnTheActiveWindow) {
    // An active window well away from the screen's centre.
    QWidget window;
    // The window sits near the top-left corner, so a box centred on it would fail the
    // screen-centre check below.
    window.setGeometry(10, 10, 200, 100);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    // The box is held by a smart pointer and is destroyed when the test ends.
    auto box = makeInformationBox(tellarby::kMathErrorMessage);
    EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
    box->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
    const QPoint screenCentre = box->screen()->availableGeometry().center();
    // The centres may differ by at most 2 pixels, counted as x plus y distance.
    EXPECT_LE((box->frameGeometry().center() - screenCentre).manhattanLength(), 2)
        << box->frameGeometry().center().x() << "," << box->frameGeometry().center().y();
    box->close();
}

}  // namespace
