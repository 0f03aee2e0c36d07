/*
 * Tests TExplorerButton in a window that also holds a line edit, and that line edit has the focus
 * when each test starts. The clicks spy counts clicked emissions across each test. The tests check
 * that mouse and accelerator clicks leave the focus in the field, that a disabled button ignores
 * both, that the options pick the tool-button style, that a panel is drawn only with boShowBevel,
 * and that right clicks reach the parent's context menu.
 */
#include "platform/ExplorerButton.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace {

class ExplorerButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(field);
        layout->addWidget(button);
        // The ampersand makes O the underlined letter, so Alt+O is the accelerator used below.
        button->setText(" Zoom &Out");
        window.show();
        // The window must be active before field->setFocus() and the key clicks take effect, so
        // SetUp waits for that.
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        field->setFocus();
    }

    QWidget window;
    QLineEdit* field = new QLineEdit(&window);
    TExplorerButton* button = new TExplorerButton(&window);
    // Members are initialised in declaration order, so button already exists when the spy is built
    // from it.
    QSignalSpy clicks{button, &TExplorerButton::clicked};
};

TEST_F(ExplorerButtonTest, AClickLeavesTheFocusWhereItWas) {
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_TRUE(field->hasFocus());
}

TEST_F(ExplorerButtonTest, TheUnderlinedLetterClicksItOnlyWhileEnabled) {
    // The accelerator presses the button visibly and clicks it a moment later.
    QTest::keyClick(field, Qt::Key_O, Qt::AltModifier);
    // The accelerator's click arrives later, so the test polls for it instead of checking at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return clicks.count() == 1; }));
    EXPECT_TRUE(field->hasFocus());
    button->setEnabled(false);
    QTest::keyClick(field, Qt::Key_O, Qt::AltModifier);
    QTest::mouseClick(button, Qt::LeftButton);
    // The pause gives a late accelerator click time to arrive, so the count of 1 shows that the
    // disabled button really ignored both inputs.
    QTest::qWait(300);
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(ExplorerButtonTest, IconOnlyHidesTheCaptionElseTheGlyphStandsLeft) {
    QPixmap glyph(20, 20);
    glyph.fill(Qt::red);
    button->setGlyph(QIcon(glyph), QSize(20, 20));
    EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    button->setOptions(TExplorerButton::boIconOnly | TExplorerButton::boShowBevel);
    EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
    EXPECT_EQ(button->iconSize(), QSize(20, 20));
}

TEST_F(ExplorerButtonTest, WithoutTheBevelOptionNoPanelIsDrawnUnderTheMouse) {
    button->setOptions(TExplorerButton::boIconOnly);
    button->setFixedSize(40, 30);
    // Images grabbed before and during a press are compared: without the bevel option they must be
    // identical.
    const QImage idle = button->grab().toImage();
    QTest::mouseMove(button);
    QTest::mousePress(button, Qt::LeftButton);
    const QImage pressed = button->grab().toImage();
    QTest::mouseRelease(button, Qt::LeftButton);
    EXPECT_EQ(idle, pressed);

    button->setOptions(TExplorerButton::boIconOnly | TExplorerButton::boShowBevel);
    // No new mouseMove is needed, because the pointer is still over the button from the earlier
    // move.
    QTest::mousePress(button, Qt::LeftButton);
    const QImage bevelled = button->grab().toImage();
    QTest::mouseRelease(button, Qt::LeftButton);
    EXPECT_NE(idle, bevelled);
}

}  // namespace

namespace {

TEST_F(ExplorerButtonTest, ARightClickOnItOpensTheParentsMenuEvenWhileDisabled) {
    window.setContextMenuPolicy(Qt::CustomContextMenu);
    QSignalSpy menuRequests(&window, &QWidget::customContextMenuRequested);
    // Through the window, as the window system delivers clicks.
    const auto rightClick = [this] {
        // The event goes to the window handle, so the button's centre is mapped into window
        // coordinates.
        QTest::mouseClick(window.windowHandle(), Qt::RightButton, {},
                          button->mapTo(&window, button->rect().center()));
    };
    rightClick();
    EXPECT_EQ(menuRequests.count(), 1);
    button->setEnabled(false);
    rightClick();
    EXPECT_EQ(menuRequests.count(), 2);
    // Neither right click may count as a click.
    EXPECT_EQ(clicks.count(), 0);
}

}  // namespace
