#include "platform/RadioGroup.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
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

}  // namespace
