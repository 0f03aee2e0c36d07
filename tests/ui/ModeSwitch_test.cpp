/*
 * Checks that choosing a calculation mode moves the main window's edits, radio groups and labels
 * into that mode's places and fills the grid with that mode's table at once. Each row of kLayouts,
 * indexed by mode number, uses pointers to members of TfrmMain to say which edit and group take
 * each place and which pair is hidden, along with the captions the labels must show. The
 * parameterised test runs every ordered pair of two different modes. It switches to the starting
 * mode first, except for mode 0, where it makes no first switch. Two more tests check that typed
 * figures and increment choices carry across switches, and that tabbing out of the first field
 * rebuilds the table.
 */
#include "platform/ExplorerButton.h"
#include "platform/Label.h"
#include "ui/MainWindowFixture.h"

using tellarby::CalcMode;

namespace {

// Where everything stands, and what it says, in one mode.
struct Layout {
    // Pointers to members, so one table row can name fields of whatever TfrmMain the test holds;
    // `w.*l.firstRow` picks the field out of the window.
    TFnpNumericEdit* TfrmMain::*firstRow;
    TFnpNumericEdit* TfrmMain::*thirdRow;
    // The edit and the group that the mode leaves out; both must be hidden.
    TFnpNumericEdit* TfrmMain::*hiddenField;
    TRadioGroup* TfrmMain::*leftGroup;
    TRadioGroup* TfrmMain::*rightGroup;
    TRadioGroup* TfrmMain::*hiddenGroup;
    // Expected texts of lbl1, lbl2 and lbl3, top row first.
    const char* captions[3];
    const char* leftCaption;
    const char* rightCaption;
};

// Indexed by mode number in the order of kModeNames. For example, in mode 1 (Loans) the payment
// edit takes the top row, the loan edit is hidden, and the left group steps payments.
const Layout kLayouts[] = {
    {&TfrmMain::edtLoan,
     &TfrmMain::edtInterest,
     &TfrmMain::edtPayment,
     &TfrmMain::rgLoan,
     &TfrmMain::rgInterest,
     &TfrmMain::rgPayments,
     {"Loan", "Years", "Rate"},
     "Increment Loan Amounts By:",
     "Increment Interest Rates By:"},
    {&TfrmMain::edtPayment,
     &TfrmMain::edtInterest,
     &TfrmMain::edtLoan,
     &TfrmMain::rgPayments,
     &TfrmMain::rgInterest,
     &TfrmMain::rgLoan,
     {"PMT:", "Years:", "Rate:"},
     "Increment Payments By:",
     "Increment Interest Rates By:"},
    {&TfrmMain::edtLoan,
     &TfrmMain::edtPayment,
     &TfrmMain::edtInterest,
     &TfrmMain::rgLoan,
     &TfrmMain::rgPayments,
     &TfrmMain::rgInterest,
     {"Loan:", "Years:", "PMT:"},
     "Increment Loan Amounts By:",
     "Increment Payments By:"},
};

// Used only to name test cases; the pair {1, 2} becomes "LoansToRates".
const char* kModeNames[] = {"Payments", "Loans", "Rates"};

class ModeSwitchTest : public MainWindowTest,
                       public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(ModeSwitchTest, LaysOutTheNewModeAndComputesItsTable) {
    // No pair repeats a mode, so chooseMode(to) always makes a real change.
    const auto [from, to] = GetParam();
    if (from != 0) chooseMode(from);
    chooseMode(to);
    const Layout& l = kLayouts[to];
    TfrmMain& w = *frmMain;

    EXPECT_EQ(w.calculateItemIndex(), to);
    // The term edit stays in the middle row in every mode; only the first and third rows change
    // hands.
    EXPECT_EQ((w.*l.firstRow)->pos(), QPoint(295, 9));
    EXPECT_EQ(w.edtTerm->pos(), QPoint(295, 37));
    EXPECT_EQ((w.*l.thirdRow)->pos(), QPoint(295, 65));
    EXPECT_EQ((w.*l.leftGroup)->pos(), QPoint(93, 21));
    EXPECT_EQ((w.*l.rightGroup)->pos(), QPoint(394, 21));
    for (QWidget* shown :
         {static_cast<QWidget*>(w.*l.firstRow), static_cast<QWidget*>(w.edtTerm),
          static_cast<QWidget*>(w.*l.thirdRow), static_cast<QWidget*>(w.*l.leftGroup),
          static_cast<QWidget*>(w.*l.rightGroup)}) {
        EXPECT_TRUE(shown->isVisible()) << shown->objectName().toStdString();
    }
    EXPECT_FALSE((w.*l.hiddenField)->isVisible());
    EXPECT_FALSE((w.*l.hiddenGroup)->isVisible());

    TLabel* labels[] = {w.lbl1, w.lbl2, w.lbl3};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(labels[i]->text(), l.captions[i]);
        // Each label's right edge must sit at x 291, four pixels left of the edits at x 295,
        // whatever the length of its caption.
        EXPECT_EQ(labels[i]->x() + labels[i]->width(), 291) << l.captions[i];
    }
    EXPECT_EQ(w.lblLeft->text(), l.leftCaption);
    EXPECT_EQ(w.lblRight->text(), l.rightCaption);
    EXPECT_EQ(focused(), w.*l.firstRow);

    // The new mode's table at once, not its placeholders.
    EXPECT_EQ(gridTexts().cells, coreTable(static_cast<CalcMode>(to)).cells);
    // Current cell at column 4, row 6 once the new table is in.
    EXPECT_EQ(w.grdPayment->col(), 4);
    EXPECT_EQ(w.grdPayment->row(), 6);
    EXPECT_TRUE(w.btnPrint->isEnabled());
}

// Three modes give 3 × 2 = 6 ordered pairs of different modes.
INSTANTIATE_TEST_SUITE_P(AllSix, ModeSwitchTest,
                         ::testing::Values(std::pair{0, 1}, std::pair{0, 2}, std::pair{1, 0},
                                           std::pair{1, 2}, std::pair{2, 0}, std::pair{2, 1}),
                         [](const auto& info) {
                             return std::string(kModeNames[info.param.first]) + "To" +
                                    kModeNames[info.param.second];
                         });

TEST_F(MainWindowTest, FiguresAndIncrementChoicesSurviveSwitches) {
    frmMain->edtLoan->SetValue(123456);
    chooseMode(1);
    click(frmMain->rgPayments->button(0));
    chooseMode(0);
    EXPECT_EQ(frmMain->edtLoan->text(), "123456.00");
    // The payment step chosen in Loans mode now steps the Rates columns.
    chooseMode(2);
    Figures figures;
    figures.loan = 123456;
    figures.paymentStep = 0;
    EXPECT_EQ(gridTexts().cells, coreTable(CalcMode::Rates, figures).cells);
}

TEST_F(MainWindowTest, LeavingTheFirstFieldAfterASwitchRecomputes) {
    chooseMode(1);
    ASSERT_EQ(focused(), frmMain->edtPayment);
    frmMain->grdPayment->setCell(1, 1, "stale");
    QTest::keyClick(frmMain->edtPayment, Qt::Key_Tab);
    EXPECT_EQ(gridTexts().cells, coreTable(CalcMode::Loans).cells);
}

}  // namespace
