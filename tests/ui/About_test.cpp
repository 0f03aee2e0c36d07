// The About box: where it goes, what its links do, and that each request
// builds a box of its own and destroys it. The modal box is closed from a
// timer with a real click on its close button.
#include "ui/About.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <string>

#include "controls/UrlLabel.h"
#include "platform/ExplorerButton.h"
#include "platform/ShellOpen.h"

namespace {

struct PositionCase {
    const char* name;
    QRect mainFrame;
    QSize boxFrame;
    QPoint expected;
};

void PrintTo(const PositionCase& c, std::ostream* os) {
    *os << c.name;
}

class AboutBoxPositionTest : public ::testing::TestWithParam<PositionCase> {};

TEST_P(AboutBoxPositionTest, CentresOverTheMainFrame) {
    EXPECT_EQ(aboutBoxPosition(GetParam().mainFrame, GetParam().boxFrame), GetParam().expected);
}

// Worked by hand: left + (width - box width) div 2, top + (height - box height) div 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, AboutBoxPositionTest,
    ::testing::Values(
        // (572 - 428) / 2 = 72, (412 - 273) / 2 = 69 (69.5 cut down).
        PositionCase{"OddHeightDifferenceCutsDown", {100, 50, 572, 412}, {428, 273}, {172, 119}},
        // (401 - 430) / 2 = -14 and (200 - 273) / 2 = -36: toward zero, not down to -15, -37.
        PositionCase{"LargerBoxTruncatesTowardZero", {0, 0, 401, 200}, {430, 273}, {-14, -36}},
        PositionCase{"WindowOffTheTopLeftCorner", {-300, -200, 572, 412}, {428, 273}, {-228, -131}},
        PositionCase{"SameSizeLandsOnTheWindow", {7, 9, 428, 273}, {428, 273}, {7, 9}}),
    [](const ::testing::TestParamInfo<PositionCase>& info) {
        return std::string(info.param.name);
    });

// A stand-in main window and the hidden box that start-up makes, with the
// desktop opener recording.
class AboutRequestTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousOpener_ = ShellOpen::install([this](const QString& target) { opened_ << target; });
        mainWindow_.resize(572, 412);
        mainWindow_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow_));
        AboutBox = new TAboutBox();
    }

    void TearDown() override {
        delete AboutBox;
        AboutBox = nullptr;
        ShellOpen::install(previousOpener_);
    }

    // Runs one About request; whileOpen sees the modal box, after which
    // the box is closed with its own button.
    void request(const std::function<void(TAboutBox&)>& whileOpen) {
        bool sawBox = false;
        QTimer::singleShot(0, &mainWindow_, [&] {
            auto* box = qobject_cast<TAboutBox*>(QApplication::activeModalWidget());
            if (box == nullptr) return;
            sawBox = true;
            whileOpen(*box);
            QTest::mouseClick(box->BtnClose, Qt::LeftButton);
        });
        showAboutBoxFor(&mainWindow_);
        EXPECT_TRUE(sawBox) << "no modal About box was shown";
    }

    QWidget mainWindow_;
    QStringList opened_;
    ShellOpen::Opener previousOpener_;
};

TEST_F(AboutRequestTest, EachRequestBuildsItsOwnBoxAndDestroysItOnClose) {
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        QPointer<TAboutBox> shown;
        request([&](TAboutBox& box) {
            shown = &box;
            EXPECT_TRUE(box.isVisible());
            EXPECT_NE(&box, AboutBox);
        });
        EXPECT_TRUE(shown.isNull()) << "the box outlived its request";
    }
    ASSERT_NE(AboutBox, nullptr);
    EXPECT_FALSE(AboutBox->isVisible());
}

TEST_F(AboutRequestTest, CentresOverMainWindowInAScreenCornerEvenPartlyOffScreen) {
    const QRect screen = mainWindow_.screen()->geometry();
    // Hang the window over the bottom-right corner of the screen.
    mainWindow_.move(screen.right() - 200, screen.bottom() - 150);
    QTest::qWait(0);
    const QRect mainFrame = mainWindow_.frameGeometry();
    ASSERT_FALSE(screen.contains(mainFrame));

    QRect boxFrame;
    request([&](TAboutBox& box) { boxFrame = box.frameGeometry(); });

    // The centres agree to within the half pixel that integer halving drops.
    const QPoint offset = boxFrame.center() - mainFrame.center();
    EXPECT_LE(std::abs(offset.x()), 1) << "main " << mainFrame.x() << " box " << boxFrame.x();
    EXPECT_LE(std::abs(offset.y()), 1) << "main " << mainFrame.y() << " box " << boxFrame.y();
    EXPECT_TRUE(screen.intersects(boxFrame));
    EXPECT_FALSE(screen.contains(boxFrame));
}

TEST_F(AboutRequestTest, LinksOpenTheMakersAddressesAndCopyTheirCaptions) {
    QString copied;
    request([&](TAboutBox& box) {
        QTest::mouseClick(box.UrlLabel1, Qt::LeftButton);
        QTest::mouseClick(box.UrlLabel2, Qt::LeftButton);

        QContextMenuEvent menuRequest(QContextMenuEvent::Mouse, QPoint(2, 2),
                                      box.UrlLabel1->mapToGlobal(QPoint(2, 2)));
        QCoreApplication::sendEvent(box.UrlLabel1, &menuRequest);
        auto* menu = box.UrlLabel1->findChild<QMenu*>();
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu->actions().size(), 1);
        menu->actions().front()->trigger();
        menu->hide();
        copied = QGuiApplication::clipboard()->text();
    });

    EXPECT_EQ(opened_,
              QStringList({"http://www.brindlemoor.example/", "mailto:sales@brindlemoor.example"}));
    EXPECT_EQ(copied, "www.brindlemoor.example");
}

// Keys a keyboard-only user tries: only Escape closes the box, and as the
// Close button does (the request returns and the box is destroyed).
TEST_F(AboutRequestTest, EscapeClosesTheBoxAsItsCloseButtonDoes) {
    QPointer<TAboutBox> shown;
    bool closed = false;
    QTimer::singleShot(0, &mainWindow_, [&] {
        shown = qobject_cast<TAboutBox*>(QApplication::activeModalWidget());
        if (!shown) return;
        for (const auto key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab, Qt::Key_Space}) {
            QTest::keyClick(shown, key);
            EXPECT_TRUE(shown->isVisible()) << "closed by key " << key;
        }
        QTest::keyClick(shown, Qt::Key_Escape);
        closed = !shown || !shown->isVisible();
        // Only if Escape failed: end the modal loop so the test goes on.
        if (shown && shown->isVisible()) shown->BtnCloseClick();
    });
    showAboutBoxFor(&mainWindow_);
    EXPECT_TRUE(closed);
    EXPECT_TRUE(shown.isNull()) << "the box outlived its request";
}

TEST_F(AboutRequestTest, TheCloseButtonIsNamedForScreenReaders) {
    request([&](TAboutBox& box) {
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(box.BtnClose);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->role(), QAccessible::Button);
        EXPECT_EQ(button->text(QAccessible::Name), "Close");
    });
}

}  // namespace
