// Extreme figures in every mode, entered through Value and by typing: each
// case ends in the table of the figures as the fields hold them, or in the
// arithmetic message with the mode's defaults restored and their table; the
// window stays usable afterwards.
#include <gtest/gtest.h>

#include <QTest>
#include <string>
#include <vector>

#include "MainWindowFixture.h"
#include "calc/Exceptions.h"
#include "calc/Messages.h"

namespace {

using tellarby::CalcMode;

// Held as QStrings so they compare directly with what the fixture's message recorder collected;
// the years message is only expected when the years held are zero or below.
const QString kMathMessage = QString::fromLatin1(tellarby::kMathErrorMessage);
const QString kYearsMessage = QString::fromLatin1(tellarby::kYearsMessage);

// Names the four entry fields; fieldOf maps each one to its edit, with the default branch catching
// Payment.
enum class Field { Loan, Years, Rate, Payment };

TFnpNumericEdit* fieldOf(Field f) {
    switch (f) {
        case Field::Loan:
            return frmMain->edtLoan;
        case Field::Years:
            return frmMain->edtTerm;
        case Field::Rate:
            return frmMain->edtInterest;
        default:
            return frmMain->edtPayment;
    }
}

// The three figures each mode shows.
std::vector<Field> fieldsOf(CalcMode mode) {
    // Each mode leaves out the figure it computes: Payments has no payment field, Loans no loan
    // field, and Rates, the default branch, no rate field.
    switch (mode) {
        case CalcMode::Payments:
            return {Field::Loan, Field::Years, Field::Rate};
        case CalcMode::Loans:
            return {Field::Payment, Field::Years, Field::Rate};
        default:
            return {Field::Loan, Field::Years, Field::Payment};
    }
}

// Reads all four fields and the three step groups, hidden fields too, because the window computes
// from every held figure and not just the ones its mode shows.
Figures heldFigures() {
    Figures f;
    f.loan = frmMain->edtLoan->Value();
    f.years = frmMain->edtTerm->Value();
    f.rate = frmMain->edtInterest->Value();
    f.payment = frmMain->edtPayment->Value();
    f.loanStep = frmMain->rgLoan->itemIndex();
    f.rateStep = frmMain->rgInterest->itemIndex();
    f.paymentStep = frmMain->rgPayments->itemIndex();
    return f;
}

// When mathError is set the table stays default-constructed and is never compared.
struct Outcome {
    bool mathError = false;
    tellarby::GridTexts table;
};

// What the core makes of these figures, independently of the window.
Outcome expected(CalcMode mode, Figures f) {
    // Years of zero or less are computed as 30, the way the window goes on after its years
    // message; f is a copy, so the caller's held figures keep the bad years.
    Outcome o;
    try {
        if (f.years <= 0) f.years = 30;
        o.table = coreTable(mode, f);
    } catch (const tellarby::EMathError&) {
        o.mathError = true;
    }
    return o;
}

// The figures restored after the arithmetic message, in each mode.
Figures defaultsAfterFailure(CalcMode mode, Figures f) {
    // The mode's own computed figure is left as it was held. Example: in Loans with a rate of -5,
    // the loan stays, the rate goes back to 8.75, the payment to 786.7 and the years to 30.
    if (mode != CalcMode::Loans) f.loan = 100000;
    if (mode != CalcMode::Rates) f.rate = 8.75;
    if (mode != CalcMode::Payments) f.payment = 786.7;
    f.years = 30;
    return f;
}

// Zero, a value just above zero, negatives, very large magnitudes, nine nines, a small fraction
// and an ordinary figure, each tried in every field the mode shows.
const std::vector<double> kExtremes = {0,    1e-300, -5,        -123456.78, 1e18, 1e19,
                                       1e25, 1e300,  999999999, 0.001,      5000};

// The parameter is the mode's index, cast to CalcMode and also handed to chooseMode.
class BadInputSweep : public MainWindowTest, public ::testing::WithParamInterface<int> {};

TEST_P(BadInputSweep, EveryFigureEndsInATableOrTheArithmeticMessage) {
    const auto mode = static_cast<CalcMode>(GetParam());
    chooseMode(GetParam());
    // Each pass sets the same index in all three step groups, so the steps stay consistent with
    // one another.
    for (int steps : {0, 8}) {
        frmMain->rgLoan->setItemIndex(steps);
        frmMain->rgInterest->setItemIndex(steps);
        frmMain->rgPayments->setItemIndex(steps);
        for (Field field : fieldsOf(mode)) {
            for (double value : kExtremes) {
                SCOPED_TRACE(testing::Message() << "field " << static_cast<int>(field) << " value "
                                                << value << " steps " << steps);
                // Cleared before each case so the comparison sees only this case's messages.
                messages.messages.clear();
                fieldOf(field)->SetValue(value);
                // Taken before leaving the field, because a failure overwrites the figures with
                // defaults once the field is left.
                const Figures held = heldFigures();
                const Outcome want = expected(mode, held);
                leave(fieldOf(field));

                QStringList wantMessages;
                // The years message comes first, as the window reports the years before it
                // computes.
                if (held.years <= 0) wantMessages << kYearsMessage;
                if (want.mathError) wantMessages << kMathMessage;
                EXPECT_EQ(wantMessages, messages.messages);
                if (want.mathError) {
                    // After a failure, the grid must show the defaults' table, and the fields must
                    // hold those same defaults.
                    const Figures defaults = defaultsAfterFailure(mode, held);
                    EXPECT_EQ(coreTable(mode, defaults).cells, gridTexts().cells);
                    const Figures after = heldFigures();
                    EXPECT_EQ(defaults.loan, after.loan);
                    EXPECT_EQ(defaults.rate, after.rate);
                    EXPECT_EQ(defaults.payment, after.payment);
                    EXPECT_EQ(30, after.years);
                } else {
                    EXPECT_EQ(want.table.cells, gridTexts().cells);
                }
                // Put the figure back, so each case starts from a usable window.
                messages.messages.clear();
                // Each field goes back to its default figure, and leaving it must raise no
                // message, which shows the window still computes.
                fieldOf(field)->SetValue(field == Field::Loan    ? 100000
                                         : field == Field::Years ? 30
                                         : field == Field::Rate  ? 8.75
                                                                 : 786.7);
                leave(fieldOf(field));
                EXPECT_TRUE(messages.messages.isEmpty());
            }
        }
    }
}

// Names each instance after its mode so failures read by mode.
INSTANTIATE_TEST_SUITE_P(Modes, BadInputSweep, ::testing::Values(0, 1, 2), [](const auto& info) {
    return std::string(info.param == 0 ? "Payments" : info.param == 1 ? "Loans" : "Rates");
});

TEST_F(MainWindowTest, TypingPastEighteenIntegerDigitsKeepsTheFirstEighteen) {
    frmMain->edtLoan->setFocus();
    frmMain->edtLoan->selectAll();
    // Twenty-two digits typed: the field keeps the first eighteen and shows them with two
    // decimals.
    QTest::keyClicks(frmMain->edtLoan, QStringLiteral("1234567890123456789012"));
    EXPECT_EQ(QStringLiteral("123456789012345678.00"), frmMain->edtLoan->text());
    QTest::keyClick(frmMain->edtLoan, Qt::Key_Tab);
    // A loan that large still makes a table: payments in the trillions.
    EXPECT_TRUE(messages.messages.isEmpty());
    // The grid must match the core's table for exactly the figures the field kept.
    EXPECT_EQ(coreTable(CalcMode::Payments, heldFigures()).cells, gridTexts().cells);
}

TEST_F(MainWindowTest, TypedNinesInEveryFieldNeverStopTheWindow) {
    for (int mode = 0; mode < 3; ++mode) {
        chooseMode(mode);
        for (Field field : fieldsOf(static_cast<CalcMode>(mode))) {
            SCOPED_TRACE(testing::Message()
                         << "mode " << mode << " field " << static_cast<int>(field));
            messages.messages.clear();
            TFnpNumericEdit* edit = fieldOf(field);
            edit->setFocus();
            edit->selectAll();
            // Typed keys are cut to whatever the field accepts, so the exact value is not known in
            // advance; only the kind of result is checked.
            QTest::keyClicks(edit, QStringLiteral("-99999999999999999999"));
            QTest::keyClick(edit, Qt::Key_Tab);
            // A table or exactly one message of the program's own.
            for (const QString& m : messages.messages)
                EXPECT_TRUE(m == kMathMessage || m == kYearsMessage) << m.toStdString();
            // Two at most: the years message followed by the arithmetic message.
            EXPECT_LE(messages.messages.size(), 2);
            // Usable afterwards: the default figures give their table.
            messages.messages.clear();
            edit->SetValue(field == Field::Loan    ? 100000
                           : field == Field::Years ? 30
                           : field == Field::Rate  ? 8.75
                                                   : 786.7);
            leave(edit);
            EXPECT_TRUE(messages.messages.isEmpty());
        }
    }
}

}  // namespace
