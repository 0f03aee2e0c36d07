// Rates mode with figures whose neighbours include a payment of no use (a
// negative payment column): the table is complete with "n/a" in those cells,
// no message, and the user's figures stay as typed.
#include "locale/RegionalSettingsReader.h"
#include "platform/ExplorerButton.h"
#include "ui/MainWindowFixture.h"

using tellarby::CalcMode;

namespace {

void type(TFnpNumericEdit* field, const char* text) {
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
}

TEST_F(MainWindowTest, RatesTableWithoutSomeRatesKeepsTheFiguresAndShowsNotApplicable) {
    chooseMode(2);
    TfrmMain& w = *frmMain;
    type(w.edtLoan, "10000");
    type(w.edtTerm, "5");
    type(w.edtPayment, "200");
    leave(w.edtPayment);  // payments 200 − 3 × 75 = −25 … 425

    EXPECT_TRUE(messages.messages.isEmpty());
    EXPECT_EQ(w.edtLoan->Value(), 10000);
    EXPECT_EQ(w.edtTerm->Value(), 5);
    EXPECT_EQ(w.edtPayment->Value(), 200);

    // The table the core computes for these figures, in the money format the
    // window reads from the locale (whatever the machine's is).
    tellarby::SpreadFigures f;
    f.loanValue = 10000;
    f.yearsValue = 5;
    f.paymentValue = 200;
    tellarby::GridTexts expected;
    tellarby::CalculateSpreadTable(CalcMode::Rates, f, expected, tellarby::readRegionalSettings());
    expected.cells[0][0] = std::string(tellarby::placeholdersFor(CalcMode::Rates).corner);
    EXPECT_EQ(gridTexts().cells, expected.cells);
    for (int row = 1; row <= 11; ++row) EXPECT_EQ(w.grdPayment->cell(1, row), "n/a") << row;
    EXPECT_EQ(w.grdPayment->cell(2, 1), QString::fromStdString(expected.cells[1][2]));
    EXPECT_NE(w.grdPayment->cell(2, 1), "n/a");

    // A complete table: centre marked, printing enabled.
    EXPECT_EQ(w.grdPayment->col(), 4);
    EXPECT_EQ(w.grdPayment->row(), 6);
    EXPECT_EQ(GridCalculated, 1);
    EXPECT_TRUE(w.btnPrint->isEnabled());
    EXPECT_TRUE(w.mnuPopPrint->isEnabled());
}

}  // namespace
