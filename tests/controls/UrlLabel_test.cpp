// The link label driven through the window system, the way a user's mouse
// reaches it, with the desktop opener replaced by a recorder.
#define QTEST_QPA_MOUSE_HANDLING
#include "controls/UrlLabel.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QBitmap>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/CursorTable.h"
#include "platform/ShellOpen.h"

namespace {

// The two colors the label's default text color and its active color are checked against.
const QColor Blue(0, 0, 255);
const QColor Purple(0x80, 0x00, 0x80);

// Reads the WindowText role of the widget's current palette, which these tests take as the label's
// visible text color.
QColor textColor(const QWidget& widget) {
    return widget.palette().color(QPalette::WindowText);
}

class UrlLabelTest : public ::testing::Test {
protected:
    // The recorder opener is installed before the label exists. The lambda dereferences label_
    // only when it is called, and that happens after label_ is set. Each call records the target
    // and the label's color at that moment, so tests can see which color is shown while the open
    // runs. The host is shown and exposed so that QTest mouse events go through a real window.
    void SetUp() override {
        previousOpener_ = ShellOpen::install([this](const QString& target) {
            opened_.push_back(target);
            colorWhileOpening_.push_back(textColor(*label_));
        });
        host_.resize(300, 80);
        // The label is a Qt child of host_ and is destroyed with it. No test deletes it.
        label_ = new TUrlLabel(&host_);
        label_->setGeometry(20, 20, 150, 14);
        host_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host_));
    }

    // Puts back the opener that install returned, so later code does not call a recorder that
    // captures this destroyed fixture.
    void TearDown() override { ShellOpen::install(previousOpener_); }

    QPoint inside() const { return label_->rect().center(); }
    // A point of the host window well clear of the label.
    QPoint outside() const { return QPoint(label_->width() + 40, label_->height() + 20); }

    QWidget host_;
    TUrlLabel* label_ = nullptr;
    QStringList opened_;
    std::vector<QColor> colorWhileOpening_;
    ShellOpen::Opener previousOpener_;
};

// The disabled color is checked only as differing from Blue, so any grey or other non-blue color
// passes.
TEST_F(UrlLabelTest, StartsBlueUnderlinedWithPurpleActiveColorAndGreyWhenDisabled) {
    EXPECT_EQ(textColor(*label_), Blue);
    EXPECT_TRUE(label_->font().underline());
    EXPECT_EQ(label_->ActiveColor(), Purple);
    EXPECT_NE(label_->palette().color(QPalette::Disabled, QPalette::WindowText), Blue);
}

// The hand id is first set to a cross cursor, so the checks prove that constructing another label
// writes its own 32x32 bitmap cursor with hot spot (5, 0) back into the table and uses it itself.
TEST_F(UrlLabelTest, EachNewLabelPutsTheHandBackUnderIdFive) {
    CursorTable::instance().set(CursorTable::HandId, QCursor(Qt::CrossCursor));

    TUrlLabel another(&host_);

    const QCursor hand = CursorTable::instance().cursor(CursorTable::HandId);
    EXPECT_EQ(hand.shape(), Qt::BitmapCursor);
    EXPECT_EQ(hand.hotSpot(), QPoint(5, 0));
    EXPECT_EQ(hand.bitmap().size(), QSize(32, 32));
    EXPECT_EQ(another.cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(another.cursor().hotSpot(), QPoint(5, 0));
}

struct ClickCase {
    const char* name;
    QString url;
    QString caption;
    QStringList expected;
};

// Lets gtest print a case by its name instead of dumping the struct's bytes.
void PrintTo(const ClickCase& c, std::ostream* os) {
    *os << c.name;
}

class UrlLabelClickTest : public UrlLabelTest, public ::testing::WithParamInterface<ClickCase> {};

// The URL is set before the caption. A left click at the label's center should call the opener
// once with the expected target. An empty expected list means the opener is never called.
TEST_P(UrlLabelClickTest, OpensTheRightTarget) {
    label_->setURL(GetParam().url);
    label_->setText(GetParam().caption);

    QTest::mouseClick(label_, Qt::LeftButton, {}, inside());

    EXPECT_EQ(opened_, GetParam().expected);
}

// A URL that is only blanks or control characters counts as absent, and the caption is opened
// instead. Whichever text is used is passed on unchanged, leading and trailing blanks included.
// When both are blank or empty, nothing opens.
INSTANTIATE_TEST_SUITE_P(Targets, UrlLabelClickTest,
                         ::testing::Values(ClickCase{"UrlWins",
                                                     "mailto:sales@brindlemoor.example",
                                                     "sales@brindlemoor.example",
                                                     {"mailto:sales@brindlemoor.example"}},
                                           ClickCase{"BlankUrlOpensCaption",
                                                     "   ",
                                                     "www.brindlemoor.example",
                                                     {"www.brindlemoor.example"}},
                                           ClickCase{"ControlCharactersCountAsBlank",
                                                     "\t\r\n\x01",
                                                     "www.brindlemoor.example",
                                                     {"www.brindlemoor.example"}},
                                           ClickCase{"EmptyUrlOpensWebAddressCaption",
                                                     "",
                                                     "http://www.brindlemoor.example/",
                                                     {"http://www.brindlemoor.example/"}},
                                           ClickCase{"UrlKeepsItsLeadingBlanks",
                                                     "  http://www.brindlemoor.example/",
                                                     "site",
                                                     {"  http://www.brindlemoor.example/"}},
                                           ClickCase{"CaptionKeepsItsBlanks",
                                                     "",
                                                     " www.brindlemoor.example ",
                                                     {" www.brindlemoor.example "}},
                                           ClickCase{"NothingWhenBothBlank", " ", " \t ", {}},
                                           ClickCase{"NothingWhenBothEmpty", "", "", {}}),
                         [](const ::testing::TestParamInfo<ClickCase>& info) {
                             // The case names become test names, so each must be unique and
                             // contain only characters gtest accepts.
                             return std::string(info.param.name);
                         });

// The earlier color here is a custom dark green rather than the default blue. The press must show
// Purple, the opener must see Purple while it runs, and only after the open returns does the green
// come back.
TEST_F(UrlLabelTest, KeepsActiveColorUntilTheOpenReturnsThenRestoresTheEarlierColor) {
    label_->setURL("http://www.brindlemoor.example/");
    QPalette green = label_->palette();
    green.setColor(QPalette::WindowText, Qt::darkGreen);
    label_->setPalette(green);

    QTest::mousePress(label_, Qt::LeftButton, {}, inside());
    EXPECT_EQ(textColor(*label_), Purple);
    QTest::mouseRelease(label_, Qt::LeftButton, {}, inside());

    ASSERT_EQ(colorWhileOpening_.size(), 1u);
    EXPECT_EQ(colorWhileOpening_[0], Purple);
    EXPECT_EQ(textColor(*label_), QColor(Qt::darkGreen));
}

// Releasing outside the label cancels the click: the color returns to Blue and the opener is never
// called.
TEST_F(UrlLabelTest, PressInsideReleaseOutsideRestoresColorAndOpensNothing) {
    label_->setURL("http://www.brindlemoor.example/");

    QTest::mousePress(label_, Qt::LeftButton, {}, inside());
    EXPECT_EQ(textColor(*label_), Purple);
    QTest::mouseRelease(label_, Qt::LeftButton, {}, outside());

    EXPECT_EQ(textColor(*label_), Blue);
    EXPECT_TRUE(opened_.isEmpty());
}

// A right press leaves the color alone. After the release the label's child QMenu must be visible,
// and it is hidden so that no popup stays open past the test.
TEST_F(UrlLabelTest, RightButtonChangesNoColorOpensNothingAndShowsCopyMenu) {
    label_->setURL("http://www.brindlemoor.example/");

    QTest::mousePress(label_, Qt::RightButton, {}, inside());
    EXPECT_EQ(textColor(*label_), Blue);
    QTest::mouseRelease(label_, Qt::RightButton, {}, inside());

    EXPECT_EQ(textColor(*label_), Blue);
    EXPECT_TRUE(opened_.isEmpty());
    auto* menu = label_->findChild<QMenu*>();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    menu->hide();
}

// The clipboard is first filled with other text, so the check proves the Copy action wrote the
// caption. The menu is requested with a direct context-menu event rather than a mouse press. It
// must hold exactly one action, "Copy", which is clicked at the center of its geometry.
TEST_F(UrlLabelTest, CopyPutsTheCaptionNotTheUrlOnTheClipboard) {
    label_->setText("sales@brindlemoor.example");
    label_->setURL("mailto:sales@brindlemoor.example");
    QGuiApplication::clipboard()->setText("something else");

    QContextMenuEvent request(QContextMenuEvent::Mouse, inside(), label_->mapToGlobal(inside()));
    QCoreApplication::sendEvent(label_, &request);
    auto* menu = label_->findChild<QMenu*>();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->isVisible());
    ASSERT_EQ(menu->actions().size(), 1);
    QAction* copy = menu->actions().front();
    EXPECT_EQ(copy->text(), "Copy");
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(copy).center());

    EXPECT_EQ(QGuiApplication::clipboard()->text(), "sales@brindlemoor.example");
    EXPECT_TRUE(opened_.isEmpty());
}

}  // namespace
