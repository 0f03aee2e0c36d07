#include "platform/RadioGroup.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

namespace {

// Nine items in three columns, like the increment groups, with a field
// before and after it in the Tab order.
class RadioGroupTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(400, 200);
        before->setGeometry(0, 0, 80, 20);
        group->setGeometry(0, 30, 159, 66);
        group->setColumns(3);
        group->setItems(
            {" 100", " 250", " 500", " 1000", " 2000", " 2500", " 3000", " 4000", " 5000"});
        group->setItemIndex(3);
        after->setGeometry(0, 120, 80, 20);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        clicks.clear();
    }

    QWidget window;
    QLineEdit* before = new QLineEdit(&window);
    TRadioGroup* group = new TRadioGroup(&window);
    QLineEdit* after = new QLineEdit(&window);
    QSignalSpy clicks{group, &TRadioGroup::clicked};
};

TEST_F(RadioGroupTest, ItemsFillColumnByColumnSoTheFourthHeadsTheMiddleColumn) {
    const QPoint first = group->button(0)->pos(), fourth = group->button(3)->pos();
    EXPECT_EQ(fourth.y(), first.y());
    EXPECT_GT(fourth.x(), first.x());
    EXPECT_EQ(group->button(2)->x(), first.x());
    EXPECT_GT(group->button(2)->y(), group->button(1)->y());
    for (int i = 0; i < 9; ++i) {
        EXPECT_TRUE(group->rect().contains(group->button(i)->geometry())) << "item " << i;
    }
}

TEST_F(RadioGroupTest, ClickOnAnotherItemChoosesItAndIsReportedOnce) {
    QTest::mouseClick(group->button(8), Qt::LeftButton);
    EXPECT_EQ(group->itemIndex(), 8);
    EXPECT_EQ(clicks.count(), 1);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(group->button(i)->isChecked(), i == 8) << "item " << i;
}

TEST_F(RadioGroupTest, ClickOnTheChosenItemChangesNothing) {
    QTest::mouseClick(group->button(3), Qt::LeftButton);
    EXPECT_EQ(group->itemIndex(), 3);
    EXPECT_TRUE(group->button(3)->isChecked());
    EXPECT_EQ(clicks.count(), 0);
}

TEST_F(RadioGroupTest, TheGroupIsOneTabStopAtTheChosenItem) {
    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    EXPECT_TRUE(group->button(3)->hasFocus());
    QTest::keyClick(group->button(3), Qt::Key_Tab);
    EXPECT_TRUE(after->hasFocus());
}

TEST_F(RadioGroupTest, ArrowKeysMoveTheChoiceAndWrap) {
    group->setItemIndex(0);
    clicks.clear();
    group->button(0)->setFocus();
    QTest::keyClick(group->button(0), Qt::Key_Up);
    EXPECT_EQ(group->itemIndex(), 8);
    EXPECT_TRUE(group->button(8)->hasFocus());
    QTest::keyClick(group->button(8), Qt::Key_Right);
    EXPECT_EQ(group->itemIndex(), 0);
    EXPECT_EQ(clicks.count(), 2);
    // The Tab stop follows the choice.
    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    EXPECT_TRUE(group->button(0)->hasFocus());
}

// What a screen reader is told: radio buttons, each with its text as name
// and its checked state, inside the named group.
TEST_F(RadioGroupTest, ItemsAreAnnouncedAsRadioButtonsOfTheNamedGroup) {
    group->setAccessibleName("Increment Loan Amounts By");
    QTest::mouseClick(group->button(7), Qt::LeftButton);
    const QStringList texts = group->items();
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        QAccessibleInterface* item = QAccessible::queryAccessibleInterface(group->button(i));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->role(), QAccessible::RadioButton);
        EXPECT_EQ(item->text(QAccessible::Name), texts[i].trimmed());
        EXPECT_TRUE(item->state().checkable);
        EXPECT_EQ(bool(item->state().checked), i == 7);
        QAccessibleInterface* parent = item->parent();
        ASSERT_NE(parent, nullptr);
        EXPECT_EQ(parent->role(), QAccessible::Grouping);
        EXPECT_EQ(parent->text(QAccessible::Name), "Increment Loan Amounts By");
    }
    // Nothing chosen clears every item, exclusive or not.
    group->setItemIndex(-1);
    for (int i = 0; i < 9; ++i) EXPECT_FALSE(group->button(i)->isChecked()) << "item " << i;
}

// Each item's text ends well before the next column's circle, so that it
// reads as belonging to its own.
TEST_F(RadioGroupTest, EachTextStaysClearOfTheNextColumnsCircle) {
    QFont arial("Arial");  // as the window's groups are set
    arial.setPixelSize(11);
    group->setFont(arial);
    for (const int width : {159, 240}) {
        SCOPED_TRACE(width);
        group->resize(width, 66);
        for (int i = 0; i < 6; ++i) {
            QRadioButton* item = group->button(i);
            QRadioButton* next = group->button(i + 3);
            // Where the item's text ends, as the style draws it.
            QStyleOptionButton option;
            option.initFrom(item);
            option.text = item->text();
            const QRect contents =
                item->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, item);
            const int textRight =
                item->x() + contents.left() + item->fontMetrics().horizontalAdvance(item->text());
            EXPECT_LE(textRight, item->geometry().right() + 1) << "item " << i << " is cut off";
            // At least as much room after the text as between a circle and
            // its own text.
            EXPECT_GE(next->x() - textRight, 4) << "item " << i;
        }
    }
}

}  // namespace
