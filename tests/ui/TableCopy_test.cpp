// Copying the table from the window's grid, ready to paste into a
// spreadsheet.
#include <QClipboard>
#include <QGuiApplication>
#include <QRegularExpression>

#include "ui/MainWindowFixture.h"

using tellarby::CalcMode;

namespace {

// The clipboard's text as rows of cells.
std::vector<QStringList> clipboardRows() {
    std::vector<QStringList> rows;
    QStringList lines = QGuiApplication::clipboard()->text().split(u'\n');
    // Every line ends with a line feed, so the last piece is empty.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    for (const QString& line : lines) rows.push_back(line.split(u'\t'));
    return rows;
}

class TableCopyTest : public MainWindowTest, public ::testing::WithParamInterface<int> {};

TEST_P(TableCopyTest, CtrlCOnTheGridCopiesTwelveRowsOfEightCellsAsShown) {
    const int mode = GetParam();
    if (mode != 0) chooseMode(mode);
    TStringAlignGrid* grid = frmMain->grdPayment;
    click(grid, grid->cellRect(2, 9).center());  // gives the grid the focus, and recomputes
    ASSERT_TRUE(grid->hasFocus());
    ASSERT_EQ(gridTexts().cells, coreTable(static_cast<CalcMode>(mode)).cells);
    QGuiApplication::clipboard()->clear();

    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);

    const std::vector<QStringList> rows = clipboardRows();
    ASSERT_EQ(rows.size(), 12u);
    for (int r = 0; r < 12; ++r) {
        ASSERT_EQ(rows[r].size(), 8) << "row " << r;
        for (int c = 0; c < 8; ++c) {
            const QString shown = grid->cell(c, r);
            // The grid's text itself, only without its leading blanks.
            EXPECT_EQ(rows[r][c], QString(shown).remove(QRegularExpression("^ +")))
                << c << "," << r;
        }
    }
    EXPECT_FALSE(rows[6][4].isEmpty());
    EXPECT_FALSE(rows[6][4].startsWith(u' '));
}

const char* const kModeNames[] = {"Payments", "Loans", "Rates"};

INSTANTIATE_TEST_SUITE_P(Modes, TableCopyTest, ::testing::Values(0, 1, 2),
                         [](const auto& info) { return std::string(kModeNames[info.param]); });

TEST_F(MainWindowTest, CopyingChangesNothingInTheWindow) {
    TStringAlignGrid* grid = frmMain->grdPayment;
    click(grid, grid->cellRect(4, 6).center());
    grid->setCell(1, 1, "stale");
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    // Neither a recalculation nor a move of the selection.
    EXPECT_EQ(grid->cell(1, 1), "stale");
    EXPECT_EQ(grid->col(), 4);
    EXPECT_EQ(grid->row(), 6);
    EXPECT_TRUE(messages.messages.isEmpty());
    EXPECT_EQ(clipboardRows().at(1).at(1), "stale");
    EXPECT_EQ(clipboardRows().at(0).at(0), "Loan / Rate");
    EXPECT_EQ(clipboardRows().at(6).at(4), "$786.70");
}

TEST_F(MainWindowTest, CtrlCInAnEntryFieldCopiesTheFieldNotTheTable) {
    leave(frmMain->edtLoan);
    TFnpNumericEdit* field = frmMain->edtTerm;
    ASSERT_EQ(focused(), field);
    field->selectAll();
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "30");
}

}  // namespace
