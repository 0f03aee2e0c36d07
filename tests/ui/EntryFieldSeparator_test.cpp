// The entry fields follow a change of the regional settings while the
// program runs, together with the grid.
#include <QApplication>
#include <clocale>
#include <string>

#include "MainWindowFixture.h"

namespace {

// The four entry fields' texts, read at one moment, so that what one locale shows can be compared
// with what another shows.
struct Shown {
    QString loan, term, interest, payment;
};

// Reads each field's text straight from the global frmMain, with no formatting of its own, so the
// comparisons see exactly what is on screen.
Shown shown() {
    return {frmMain->edtLoan->text(), frmMain->edtTerm->text(), frmMain->edtInterest->text(),
            frmMain->edtPayment->text()};
}

class EntryFieldSeparatorTest : public MainWindowTest {
protected:
    // Puts back the C library locale recorded in saved_ before the base tear-down, so a locale
    // chosen by one test cannot reach the tests after it.
    void TearDown() override {
        std::setlocale(LC_ALL, saved_.c_str());
        MainWindowTest::TearDown();
    }
    // setlocale alone changes nothing on screen; the window reformats only when it is sent a
    // QEvent::LocaleChange, delivered synchronously here.
    static void changeLocale(const char* name) {
        ASSERT_NE(std::setlocale(LC_ALL, name), nullptr) << name << " not generated";
        QEvent change(QEvent::LocaleChange);
        QApplication::sendEvent(frmMain, &change);
    }

private:
    // Passing nullptr queries the locale without changing it; the result is copied into a string
    // because a later setlocale call may overwrite the buffer it points to.
    std::string saved_ = std::setlocale(LC_ALL, nullptr);
};

TEST_F(EntryFieldSeparatorTest, EveryFieldTakesTheNewSeparatorWithItsValue) {
    changeLocale("C.UTF-8");
    frmMain->edtLoan->SetValue(250000.5);
    const Shown us = shown();
    EXPECT_EQ(us.loan, "250000.50");
    EXPECT_EQ(us.term, "30");
    EXPECT_EQ(us.interest, "8.750");
    EXPECT_EQ(us.payment, "786.70");

    // A field being edited keeps its caret.
    frmMain->edtInterest->setFocus();
    // The caret goes between the separator and the 7 of "8.750", so reformatting to "8,750" must
    // leave it at 2.
    frmMain->edtInterest->setCursorPosition(2);
    changeLocale("de_DE.UTF-8");
    const Shown de = shown();
    EXPECT_EQ(de.loan, "250000,50");
    EXPECT_EQ(de.term, "30");
    EXPECT_EQ(de.interest, "8,750");
    EXPECT_EQ(de.payment, "786,70");
    // Only the separator changed: the values behind the texts are the same.
    EXPECT_EQ(frmMain->edtLoan->Value(), 250000.5);
    EXPECT_EQ(frmMain->edtInterest->Value(), 8.75);
    EXPECT_EQ(frmMain->edtInterest->cursorPosition(), 2);
    // The grid's next table and the fields agree.
    focusAwayFromFields();
    // A new loan step recomputes the grid under the German locale, so its cells must use the comma
    // as well.
    click(frmMain->rgLoan->button(4));
    EXPECT_TRUE(frmMain->grdPayment->cell(4, 6).contains(","))
        << frmMain->grdPayment->cell(4, 6).toStdString();
    EXPECT_TRUE(messages.messages.isEmpty());

    // Going back gives the first texts exactly, so the change loses nothing either way.
    changeLocale("C.UTF-8");
    const Shown back = shown();
    EXPECT_EQ(back.loan, us.loan);
    EXPECT_EQ(back.interest, us.interest);
    EXPECT_EQ(back.payment, us.payment);
}

TEST_F(EntryFieldSeparatorTest, TypingUsesTheNewSeparator) {
    changeLocale("fr_FR.UTF-8");
    TFnpNumericEdit* field = frmMain->edtPayment;
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, "12.5");  // the point is no separator now
    // The point is refused, and 1, 2 and 5 join as 125, shown with two decimals as "125,00".
    EXPECT_EQ(field->text(), "125,00");
    field->selectAll();
    QTest::keyClicks(field, "12,5");
    EXPECT_EQ(field->text(), "12,50");
    EXPECT_EQ(field->Value(), 12.5);
}

}  // namespace
