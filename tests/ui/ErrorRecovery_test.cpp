// What the window does when a computation fails: an arithmetic failure
// brings the mode's figures back to their defaults and computes again, any
// other failure only says so. Also the term messages.
#include <QAbstractButton>
#include <QTimer>
#include <functional>
#include <stdexcept>

#include "calc/Exceptions.h"
#include "calc/Messages.h"
#include "platform/Application.h"
#include "platform/ExplorerButton.h"
#include "ui/MainWindowFixture.h"

using tellarby::CalcMode;

namespace {

const QString kMathMessage = QString::fromLatin1(tellarby::kMathErrorMessage);
const QString kGenericMessage = QString::fromLatin1(tellarby::kGenericErrorMessage);
const QString kYearsMessage = QString::fromLatin1(tellarby::kYearsMessage);
const QString kRangeMessage = QString::fromLatin1(tellarby::kTermRangeMessage);

using Field = TFnpNumericEdit* TfrmMain::*;

// One mode, figures in it that make its table fail, and what recovery must
// leave behind.
struct FailureCase {
    const char* name;
    int mode;
    Figures failing;                // what the fields hold when the failure comes
    Field changedLast;              // the field whose exit brings the failure
    std::vector<Field> resetOrder;  // the fields that change back, in order
    Field firstField;               // where the focus goes
    Field hiddenField;              // keeps its value
    const char* hiddenText;
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

Figures figures(double loan, double years, double rate, double payment) {
    Figures f;
    f.loan = loan;
    f.years = years;
    f.rate = rate;
    f.payment = payment;
    return f;
}

// A rate of -1300 % a year is below -100 % a month: the logarithm of a
// negative number. In Rates mode a loan of 0 leaves the centre cell without
// a rate: a division by zero.
const FailureCase kFailures[] = {
    {"Payments",
     0,
     figures(50000, 20, -1300, 555.55),
     &TfrmMain::edtInterest,
     {&TfrmMain::edtLoan, &TfrmMain::edtInterest, &TfrmMain::edtTerm},
     &TfrmMain::edtLoan,
     &TfrmMain::edtPayment,
     "555.55"},
    {"Loans",
     1,
     figures(50000, 20, -1300, 555.55),
     &TfrmMain::edtInterest,
     {&TfrmMain::edtPayment, &TfrmMain::edtInterest, &TfrmMain::edtTerm},
     &TfrmMain::edtPayment,
     &TfrmMain::edtLoan,
     "50000.00"},
    {"Rates",
     2,
     figures(0, 20, 9.5, 555.55),
     &TfrmMain::edtLoan,
     {&TfrmMain::edtTerm, &TfrmMain::edtLoan, &TfrmMain::edtPayment},
     &TfrmMain::edtLoan,
     &TfrmMain::edtInterest,
     "9.500"},
};

class ArithmeticFailureTest : public MainWindowTest,
                              public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ArithmeticFailureTest, ShowsTheMessageOnceThenTheDefaultsAndTheirTable) {
    const FailureCase& c = GetParam();
    const CalcMode mode = static_cast<CalcMode>(c.mode);
    ASSERT_THROW(coreTable(mode, c.failing), tellarby::EMathError);
    if (c.mode != 0) chooseMode(c.mode);
    TfrmMain& w = *frmMain;
    // Steps other than the defaults, to see that the groups keep their items
    // (Rates needs the default loan step for its failure).
    focusAwayFromFields();
    TRadioGroup* rowGroup = c.mode == 1 ? w.rgPayments : w.rgLoan;
    TRadioGroup* columnGroup = c.mode == 2 ? w.rgPayments : w.rgInterest;
    const int rowStep = c.mode == 2 ? 3 : 4;
    click(rowGroup->button(rowStep));
    click(columnGroup->button(5));
    w.edtLoan->SetValue(c.failing.loan);
    w.edtTerm->SetValue(c.failing.years);
    w.edtInterest->SetValue(c.failing.rate);
    w.edtPayment->SetValue(c.failing.payment);

    std::vector<TFnpNumericEdit*> changes;
    for (Field field :
         {&TfrmMain::edtLoan, &TfrmMain::edtTerm, &TfrmMain::edtInterest, &TfrmMain::edtPayment}) {
        TFnpNumericEdit* edit = w.*field;
        QObject::connect(edit, &TFnpNumericEdit::OnChange, edit,
                         [&changes, edit] { changes.push_back(edit); });
    }
    // While the message is up nothing has been reset yet.
    QString loanWhileShown;
    messages.onMessage = [&](const QString&) { loanWhileShown = w.edtLoan->text(); };

    leave(w.*c.changedLast);

    EXPECT_EQ(messages.messages, QStringList{kMathMessage});
    EXPECT_EQ(loanWhileShown, QString::number(c.failing.loan, 'f', 2));
    std::vector<TFnpNumericEdit*> expectedOrder;
    for (Field field : c.resetOrder) expectedOrder.push_back(w.*field);
    EXPECT_EQ(changes, expectedOrder);
    EXPECT_EQ(focused(), w.*c.firstField);
    EXPECT_EQ((w.*c.hiddenField)->text(), c.hiddenText);
    EXPECT_EQ(rowGroup->itemIndex(), rowStep);
    EXPECT_EQ(columnGroup->itemIndex(), 5);

    Figures defaults;
    defaults.loan = c.mode == 1 ? c.failing.loan : 100000;
    defaults.rate = c.mode == 2 ? c.failing.rate : 8.75;
    defaults.payment = c.mode == 0 ? c.failing.payment : 786.7;
    (c.mode == 1 ? defaults.paymentStep : defaults.loanStep) = rowStep;
    (c.mode == 2 ? defaults.paymentStep : defaults.rateStep) = 5;
    EXPECT_EQ(gridTexts().cells, coreTable(mode, defaults).cells);
    EXPECT_EQ(w.grdPayment->col(), 4);
    EXPECT_EQ(w.grdPayment->row(), 6);
    EXPECT_EQ(GridCalculated, 1);
    EXPECT_TRUE(w.btnPrint->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(EachMode, ArithmeticFailureTest, ::testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, RatesModeWithALoanOf0RecoversToTheDefaultRatesTable) {
    chooseMode(2);
    TfrmMain& w = *frmMain;
    ASSERT_EQ(focused(), w.edtLoan);
    QTest::keyClicks(w.edtLoan, "0");
    ASSERT_EQ(w.edtLoan->text(), "0.00");
    QTest::keyClick(w.edtLoan, Qt::Key_Tab);

    EXPECT_EQ(messages.messages, QStringList{kMathMessage});
    EXPECT_EQ(w.edtLoan->text(), "100000.00");
    EXPECT_EQ(w.edtTerm->text(), "30");
    EXPECT_EQ(w.edtPayment->text(), "786.70");
    EXPECT_EQ(focused(), w.edtLoan);
    EXPECT_EQ(w.rgLoan->button(w.rgLoan->itemIndex())->text(), " 1000");
    EXPECT_EQ(gridTexts().cells, coreTable(CalcMode::Rates).cells);
}

TEST_F(MainWindowTest, TheHiddenPaymentKeptThroughAFailureShowsInLoansMode) {
    TfrmMain& w = *frmMain;
    w.edtInterest->setFocus();
    w.edtPayment->SetValue(612.5);
    w.edtInterest->SetValue(-1300);
    QTest::keyClick(w.edtInterest, Qt::Key_Tab);
    ASSERT_EQ(messages.messages, QStringList{kMathMessage});
    chooseMode(1);
    EXPECT_EQ(w.edtPayment->text(), "612.50");
    Figures kept;
    kept.payment = 612.5;
    EXPECT_EQ(gridTexts().cells, coreTable(CalcMode::Loans, kept).cells);
}

TEST_F(MainWindowTest, AFieldThatIsNotANumberLeavesEverythingAsItWas) {
    TfrmMain& w = *frmMain;
    leave(w.edtLoan);
    const tellarby::GridTexts before = gridTexts();
    // Past the field's rules, as only a program that takes its gate away can.
    w.edtInterest->setValidator(nullptr);
    w.edtInterest->QLineEdit::setText("8.x");
    w.edtLoan->SetValue(250000);
    ASSERT_EQ(focused(), w.edtTerm);
    leave(w.edtTerm);

    EXPECT_EQ(messages.messages, QStringList{kGenericMessage});
    EXPECT_EQ(gridTexts().cells, before.cells);
    EXPECT_EQ(w.edtLoan->text(), "250000.00");
    EXPECT_EQ(w.edtInterest->text(), "8.x");
    EXPECT_EQ(w.edtTerm->text(), "30");
    EXPECT_EQ(w.calculateItemIndex(), 0);
    EXPECT_TRUE(w.btnPrint->isEnabled());
    EXPECT_TRUE(w.mnuPopPrint->isEnabled());
}

// Every failure class, handed over as an escaped exception is: the
// arithmetic family recovers, everything else only tells, and no
// exception's own text is ever shown.
struct ClassCase {
    const char* name;
    std::function<void()> raise;
    bool arithmetic;
};

void PrintTo(const ClassCase& c, std::ostream* os) {
    *os << c.name;
}

class FailureClassTest : public MainWindowTest, public ::testing::WithParamInterface<ClassCase> {};

TEST_P(FailureClassTest, OnlyTheArithmeticFamilyResetsTheFigures) {
    TfrmMain& w = *frmMain;
    w.edtLoan->SetValue(42000);
    focusAwayFromFields();
    w.grdPayment->setCell(2, 2, "stale");
    // Raised from a handler of a real event, a timer's, caught at its edge.
    bool raised = false;
    QTimer::singleShot(0, &w, tellarby::edge([&raised] {
                           raised = true;
                           GetParam().raise();
                       }));
    ASSERT_TRUE(QTest::qWaitFor([&raised] { return raised; }));

    if (GetParam().arithmetic) {
        EXPECT_EQ(messages.messages, QStringList{kMathMessage});
        EXPECT_EQ(w.edtLoan->text(), "100000.00");
        EXPECT_EQ(focused(), w.edtLoan);
        EXPECT_EQ(gridTexts().cells, coreTable(CalcMode::Payments).cells);
    } else {
        EXPECT_EQ(messages.messages, QStringList{kGenericMessage});
        EXPECT_EQ(w.edtLoan->text(), "42000.00");
        EXPECT_EQ(w.grdPayment->cell(2, 2), "stale");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Classes, FailureClassTest,
    ::testing::Values(
        ClassCase{"EMathError", [] { throw tellarby::EMathError("bare"); }, true},
        ClassCase{"EInvalidOp", [] { throw tellarby::EInvalidOp(); }, true},
        ClassCase{"EZeroDivide", [] { throw tellarby::EZeroDivide(); }, true},
        ClassCase{"EOverflow", [] { throw tellarby::EOverflow(); }, true},
        ClassCase{"EUnderflow", [] { throw tellarby::EUnderflow(); }, true},
        ClassCase{"EConvertError", [] { throw tellarby::EConvertError("'x' is not valid"); },
                  false},
        ClassCase{"Exception", [] { throw tellarby::Exception("printer on fire"); }, false},
        ClassCase{"StdRuntimeError", [] { throw std::runtime_error("disk full"); }, false},
        ClassCase{"NotAnException", [] { throw 42; }, false}),
    [](const auto& info) { return std::string(info.param.name); });

class TermMessageTest : public MainWindowTest, public ::testing::WithParamInterface<double> {};

TEST_P(TermMessageTest, ZeroOrFewerYearsSaySoOnceAndComputeThirtyYears) {
    TfrmMain& w = *frmMain;
    w.edtTerm->setFocus();
    w.edtTerm->SetValue(GetParam());
    w.grdPayment->setCell(1, 1, "stale");
    // The message comes with the term already back at 30 and before any
    // cell is written; the table follows once it is closed.
    QString termWhileShown;
    QString cellWhileShown;
    messages.onMessage = [&](const QString&) {
        termWhileShown = w.edtTerm->text();
        cellWhileShown = w.grdPayment->cell(1, 1);
    };
    QTest::keyClick(w.edtTerm, Qt::Key_Tab);

    // Only the years message: the field has no range, so its own range
    // message never comes.
    EXPECT_EQ(messages.messages, QStringList{kYearsMessage});
    EXPECT_EQ(termWhileShown, "30");
    EXPECT_EQ(cellWhileShown, "stale");
    EXPECT_EQ(w.edtTerm->text(), "30");
    EXPECT_EQ(gridTexts().cells, coreTable(CalcMode::Payments).cells);
    EXPECT_EQ(w.edtTerm->MinValue(), 0);
    EXPECT_EQ(w.edtTerm->MaxValue(), 0);
}

INSTANTIATE_TEST_SUITE_P(Terms, TermMessageTest, ::testing::Values(0.0, -1.0, -40.0),
                         [](const auto& info) {
                             return info.param == 0
                                        ? std::string("Zero")
                                        : "Minus" + std::to_string(static_cast<int>(-info.param));
                         });

TEST_F(MainWindowTest, GivenARangeTheTermFieldReportsItAndKeepsTheFocus) {
    // The window leaves the range off; with one, leaving the field with a
    // term of 0 gives both messages, the field's own first.
    TfrmMain& w = *frmMain;
    w.edtTerm->setFocus();
    w.edtTerm->SetMinValue(1);
    w.edtTerm->SetMaxValue(999);
    w.edtTerm->SetValue(0);
    QTest::keyClick(w.edtTerm, Qt::Key_Tab);
    EXPECT_EQ(messages.messages, (QStringList{kRangeMessage, kYearsMessage}));
    EXPECT_EQ(focused(), w.edtTerm);
    EXPECT_EQ(w.edtTerm->text(), "30");
}

}  // namespace
