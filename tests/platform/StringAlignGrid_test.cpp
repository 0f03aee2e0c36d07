/*
 * Drives a real, shown TStringAlignGrid through QTest and checks what it reports and paints: its
 * size and cell geometry, which colour each cell takes, selection by mouse and keyboard, cell
 * storage, centred and disabled painting, clipboard copy, double-click and context-menu signals,
 * and the table it offers assistive tools. Every test starts from the fixture's exposed 8 by 12
 * grid with column 4 and row 6 coloured yellow, cell (4,6) selected, and a spy counting the
 * clicked signal. In all of them row 0 and column 0 act as headings: they keep the fixed colour,
 * and the tests expect them neither to select nor to report.
 */
#include "platform/StringAlignGrid.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>
#include <optional>

namespace {

// The fixed colour given in SetUp; painted heading pixels are compared against it exactly, so both
// uses must stay the same value.
const QColor kSilver(0xC0, 0xC0, 0xC0);

// The window's grid: 8 by 12 cells of 69 by 20, column 4 and row 6 marked.
class StringAlignGridTest : public ::testing::Test {
protected:
    // Counts and default sizes are set before sizeHint is read, so the window is resized to the
    // hint for this geometry. The grid must be shown and exposed before grab() or QTest mouse
    // events give real pixels and positions, and a failed ASSERT here stops the test.
    void SetUp() override {
        grid.setColCount(8);
        grid.setRowCount(12);
        grid.setDefaultColWidth(69);
        grid.setDefaultRowHeight(20);
        grid.setFixedColor(kSilver);
        // The selection starts at the crossing of the marked column and row, the cell most tests
        // measure from.
        grid.setSelection(4, 6);
        grid.setColorCol(4, Qt::yellow);
        grid.setColorRow(6, Qt::yellow);
        grid.resize(grid.sizeHint());
        grid.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    }

    // Clicks aim at a cell's centre so they land inside it, clear of the one-pixel grid lines.
    QPoint centre(int column, int row) const { return grid.cellRect(column, row).center(); }

    TStringAlignGrid grid;
    // Declared after grid, so grid already exists when the spy connects to it; members are built
    // in declaration order.
    QSignalSpy clicks{&grid, &TStringAlignGrid::clicked};
};

// Each column is 69 wide plus one grid line and each row 20 high plus one, inside a 2-pixel border
// on each side: 8 × 70 + 4 = 564 and 12 × 21 + 4 = 256.
TEST_F(StringAlignGridTest, EightColumnsOf69WithLinesAndBorderFitTheWindowWidth) {
    // 564 by 256: the window's client width, and less than the 257 it is given.
    EXPECT_EQ(grid.sizeHint(), QSize(8 * 70 + 4, 12 * 21 + 4));
    // Cell (4,6) starts past the border, four columns and six rows in: x = 2 + 280 = 282, y = 2 +
    // 126 = 128.
    EXPECT_EQ(grid.cellRect(4, 6), QRect(2 + 4 * 70, 2 + 6 * 21, 69, 20));
}

TEST_F(StringAlignGridTest, BackgroundsFollowFixedSelectedColumnRowBodyPrecedence) {
    grid.setColorCol(2, Qt::cyan);
    grid.setColorRow(3, Qt::green);
    grid.setSelection(5, 9);
    // The selected cell (5,9) is yellow though neither its column nor its row is coloured; where a
    // coloured column meets a coloured row the column wins, so (4,3) is yellow rather than green;
    // the headings stay silver even in marked column 4 and row 6; an unmarked body cell is white.
    struct {
        int column, row;
        QColor expected;
    } cases[] = {{0, 0, kSilver},    {0, 6, kSilver},    {4, 0, kSilver},    // headings keep theirs
                 {5, 9, Qt::yellow},                                         // selected
                 {2, 3, Qt::cyan},   {4, 3, Qt::yellow}, {1, 3, Qt::green},  // column before row
                 {4, 1, Qt::yellow}, {1, 6, Qt::yellow}, {1, 1, Qt::white}};
    // One grab after all colours are set serves every case; cellColor gives the grid's own answer
    // and the sampled pixel what was painted, and both must agree.
    const QImage image = grid.grab().toImage();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "cell " << c.column << "," << c.row);
        EXPECT_EQ(grid.cellColor(c.column, c.row), c.expected);
        // What is painted, sampled off-centre to miss the text.
        const QPoint sample = grid.cellRect(c.column, c.row).topLeft() + QPoint(3, 3);
        EXPECT_EQ(QColor(image.pixel(sample)), c.expected);
    }
}

// Marking column 0 and row 0 red leaves their cells silver: the heading colour ranks above column
// and row colours even on the headings' own index.
TEST_F(StringAlignGridTest, ColourOnAHeadingIsIgnored) {
    grid.setColorCol(0, Qt::red);
    grid.setColorRow(0, Qt::red);
    EXPECT_EQ(grid.cellColor(0, 3), kSilver);
    EXPECT_EQ(grid.cellColor(3, 0), kSilver);
}

// The selection moves on press but clicked waits for release, so between the two the spy still
// reads zero.
TEST_F(StringAlignGridTest, ClickOnABodyCellSelectsOnPressAndReportsOnRelease) {
    QTest::mousePress(&grid, Qt::LeftButton, {}, centre(2, 9));
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(grid.col(), 2);
    EXPECT_EQ(grid.row(), 9);
    QTest::mouseRelease(&grid, Qt::LeftButton, {}, centre(2, 9));
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(StringAlignGridTest, ClickOnAHeadingIsNotReportedAndKeepsTheSelection) {
    // The corner, a column heading and a row heading; none of them reports or moves the selection
    // from (4,6).
    for (QPoint heading : {centre(0, 0), centre(3, 0), centre(0, 8)}) {
        QTest::mouseClick(&grid, Qt::LeftButton, {}, heading);
    }
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(grid.col(), 4);
    EXPECT_EQ(grid.row(), 6);
}

// The grid takes no Tab focus, so a click gives it focus; clear() then drops that click's own
// report so that only the key moves are counted.
TEST_F(StringAlignGridTest, KeyboardMovesTheSelectionOnceTheGridHasTheFocus) {
    QTest::mouseClick(&grid, Qt::LeftButton, {}, centre(4, 6));
    ASSERT_TRUE(grid.hasFocus());
    clicks.clear();
    QTest::keyClick(&grid, Qt::Key_Left);
    EXPECT_EQ(grid.col(), 3);
    // PageUp from row 6 stops at row 1, the top body row, since row 0 is a heading; the Left and
    // the PageUp each report once, giving 2.
    QTest::keyClick(&grid, Qt::Key_PageUp);
    EXPECT_EQ(grid.row(), 1);
    EXPECT_EQ(clicks.count(), 2);
    // Against the edge of the body nothing moves and nothing is reported.
    QTest::keyClick(&grid, Qt::Key_Up);
    EXPECT_EQ(grid.row(), 1);
    EXPECT_EQ(clicks.count(), 2);
}

// Only the TabFocus bit is tested, so focus by click stays allowed.
TEST_F(StringAlignGridTest, NotATabStop) {
    EXPECT_FALSE(grid.focusPolicy() & Qt::TabFocus);
}

// Column 8 and row 12 are one past the last valid index, so those writes must be dropped; growing
// to 13 rows and back to 12 must keep (7,11), the last cell of the original grid.
TEST_F(StringAlignGridTest, CellsSurviveARowCountChangeAndIgnoreOutOfRangeWrites) {
    grid.setCell(7, 11, "last");
    grid.setCell(8, 0, "outside");
    grid.setCell(0, 12, "outside");
    EXPECT_EQ(grid.cell(7, 11), "last");
    // A read out of range gives an empty string rather than the dropped text.
    EXPECT_EQ(grid.cell(8, 0), "");
    grid.setRowCount(13);
    EXPECT_EQ(grid.cell(7, 11), "last");
    grid.setRowCount(12);
    EXPECT_EQ(grid.cell(7, 11), "last");
}

TEST_F(StringAlignGridTest, SelectedTextIsDrawnCentred) {
    grid.setCell(4, 6, "$786.70");
    const QImage image = grid.grab().toImage();
    const QRect cell = grid.cellRect(4, 6);
    // Dark text pixels lie on both sides of the centre, none at the far edges.
    int leftInk = 0, rightInk = 0;
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        for (int x = cell.left(); x <= cell.right(); ++x) {
            // A pixel counts as ink when its grey level is 100 or less; lighter pixels are
            // background or anti-aliasing.
            if (qGray(image.pixel(x, y)) > 100) continue;
            // No ink may fall within 8 pixels of either side edge, which keeps the text off both
            // edges.
            if (x < cell.left() + 8 || x > cell.right() - 8) ADD_FAILURE() << "ink at x " << x;
            (x < cell.center().x() ? leftInk : rightInk)++;
        }
    }
    EXPECT_GT(leftInk, 0);
    EXPECT_GT(rightInk, 0);
    // The ink counts on each side of the centre must differ by less than a third of their sum: 40
    // and 30 pass, since 10 < 70 / 3.
    EXPECT_LT(std::abs(leftInk - rightInk), (leftInk + rightInk) / 3);
}

// Only contentsRect is compared, so the frame may change when disabled while every cell pixel must
// match the enabled image.
TEST_F(StringAlignGridTest, ADisabledGridShowsItsCellsUnchanged) {
    grid.setCell(0, 3, "$98,000");
    grid.setCell(2, 3, "5.679%");
    const QImage enabled = grid.grab().toImage();
    grid.setEnabled(false);
    // The cells, that is; the border may grey like any other frame.
    const QRect cells = grid.contentsRect();
    EXPECT_EQ(grid.grab().toImage().copy(cells), enabled.copy(cells));
}

// Fills the grid as the window's tables look: texts led by blanks.
void fillTable(TStringAlignGrid& grid) {
    for (int r = 0; r < grid.rowCount(); ++r) {
        for (int c = 0; c < grid.colCount(); ++c) {
            // Each text is " column.row" with a leading blank, e.g. " 3.0" at column 3, row 0, so
            // every cell is distinct and the expected table can be rebuilt from each cell's place.
            grid.setCell(c, r, QStringLiteral(" %1.%2").arg(c).arg(r));
        }
    }
    grid.setCell(0, 0, " Loan / Rate");
    grid.setCell(4, 6, "$786.70");
    // A cell of blanks only, which the copied table must show as empty.
    grid.setCell(2, 3, "   ");
}

// Builds what the copy keys should put on the clipboard: each cell without its leading blanks, the
// blank cell (2,3) empty, cells joined by tabs and every row, the last included, ended by a
// newline.
QString expectedTableText(const TStringAlignGrid& grid) {
    QString text;
    for (int r = 0; r < grid.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid.colCount(); ++c) {
            cells << (r == 0 && c == 0   ? QStringLiteral("Loan / Rate")
                      : r == 6 && c == 4 ? QStringLiteral("$786.70")
                      : r == 3 && c == 2 ? QString()
                                         : QStringLiteral("%1.%2").arg(c).arg(r));
        }
        text += cells.join(u'\t') + u'\n';
    }
    return text;
}

// Both Ctrl+C and Ctrl+Insert must copy the whole table, not just the selected cell; the clipboard
// is cleared before each key so text left by the first key cannot satisfy the second.
TEST_F(StringAlignGridTest, TheCopyKeysPutTheWholeTableOnTheClipboard) {
    fillTable(grid);
    QTest::mouseClick(&grid, Qt::LeftButton, {}, centre(4, 6));
    ASSERT_TRUE(grid.hasFocus());
    clicks.clear();
    struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {{"Ctrl+C", Qt::Key_C, Qt::ControlModifier},
                {"Ctrl+Insert", Qt::Key_Insert, Qt::ControlModifier}};
    for (const auto& k : keys) {
        SCOPED_TRACE(k.name);
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(&grid, k.key, k.modifiers);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), expectedTableText(grid));
    }
    // Copying chooses no cell; a plain C copies nothing.
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(grid.col(), 4);
    EXPECT_EQ(grid.row(), 6);
    QGuiApplication::clipboard()->clear();
    // Without Control the C key copies nothing, and the cleared clipboard stays empty.
    QTest::keyClick(&grid, Qt::Key_C);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "");
}

// Of four double-clicks only the left one on body cell (3,8) reports, with its column and row;
// headings (0,5) and (5,0) and the right-button double-click on (2,2) do not, and the reported one
// also moves the selection there.
TEST_F(StringAlignGridTest, DoubleClickOnABodyCellReportsItsPlaceHeadingsNot) {
    QSignalSpy doubles(&grid, &TStringAlignGrid::cellDoubleClicked);
    QTest::mouseDClick(&grid, Qt::LeftButton, {}, centre(3, 8));
    QTest::mouseDClick(&grid, Qt::LeftButton, {}, centre(0, 5));
    QTest::mouseDClick(&grid, Qt::LeftButton, {}, centre(5, 0));
    QTest::mouseDClick(&grid, Qt::RightButton, {}, centre(2, 2));
    ASSERT_EQ(doubles.count(), 1);
    EXPECT_EQ(doubles[0], (QList<QVariant>{3, 8}));
    EXPECT_EQ(grid.col(), 3);
    EXPECT_EQ(grid.row(), 8);
}

// Context menus as the window system delivers them: to the viewport, in
// its coordinates, from the mouse, or to the focused grid from the keyboard.
struct MenuCase {
    const char* name;
    QContextMenuEvent::Reason reason;
    int column, row;                   // where the mouse is
    // No value means cellMenuRequested must not fire; a keyboard request reports (-1,-1), as it
    // has no mouse cell.
    std::optional<QList<int>> signal;  // (col, row) reported, if any
};

// With CustomContextMenu the grid must still emit customContextMenuRequested once per case, beside
// cellMenuRequested: a body cell reports its place and the global position, a heading reports
// nothing, and the keyboard case, aimed at the grid's centre, reports (-1,-1).
TEST_F(StringAlignGridTest, MenuRequestsReportBodyCellsOrTheKeyboardAndStillOpenThePopup) {
    QSignalSpy popups(&grid, &QWidget::customContextMenuRequested);
    grid.setContextMenuPolicy(Qt::CustomContextMenu);
    const MenuCase cases[] = {{"body cell", QContextMenuEvent::Mouse, 2, 9, QList{2, 9}},
                              {"heading", QContextMenuEvent::Mouse, 0, 4, std::nullopt},
                              {"keyboard", QContextMenuEvent::Keyboard, 0, 0, QList{-1, -1}}};
    for (const MenuCase& c : cases) {
        SCOPED_TRACE(c.name);
        QSignalSpy menus(&grid, &TStringAlignGrid::cellMenuRequested);
        popups.clear();
        const QPoint inGrid =
            c.reason == QContextMenuEvent::Mouse ? centre(c.column, c.row) : grid.rect().center();
        // Mouse requests arrive at the viewport and keyboard ones at the grid itself, so the
        // position is mapped into the target's coordinates while inGrid stays in the grid's.
        QWidget* target = c.reason == QContextMenuEvent::Mouse ? grid.viewport() : &grid;
        const QPoint local = target->mapFrom(&grid, inGrid);
        QContextMenuEvent event(c.reason, local, target->mapToGlobal(local));
        QCoreApplication::sendEvent(target, &event);
        ASSERT_EQ(menus.count(), c.signal ? 1 : 0);
        if (c.signal) {
            EXPECT_EQ(menus[0][0].toInt(), (*c.signal)[0]);
            EXPECT_EQ(menus[0][1].toInt(), (*c.signal)[1]);
            // The third argument is the global position, which must equal the grid point mapped to
            // the screen.
            EXPECT_EQ(menus[0][2].toPoint(), grid.mapToGlobal(inGrid));
        }
        // The popup opens as before, at the place in the grid's own terms.
        ASSERT_EQ(popups.count(), 1);
        EXPECT_EQ(popups[0][0].toPoint(), inGrid);
    }
}

// A disabled grid must not report a body-cell menu request even when the event reaches its
// viewport directly.
TEST_F(StringAlignGridTest, ADisabledGridReportsNoMenuRequest) {
    QSignalSpy menus(&grid, &TStringAlignGrid::cellMenuRequested);
    grid.setEnabled(false);
    const QPoint local = grid.viewport()->mapFrom(&grid, centre(2, 9));
    QContextMenuEvent event(QContextMenuEvent::Mouse, local, grid.viewport()->mapToGlobal(local));
    QCoreApplication::sendEvent(grid.viewport(), &event);
    EXPECT_EQ(menus.count(), 0);
}

// The accessible table covers all 12 rows and 8 columns, headings included; a column's description
// is its row-0 text and a row's its column-0 text, so column 3 reads "3.0" and row 6 "0.6", both
// without the leading blank.
TEST_F(StringAlignGridTest, AssistiveToolsSeeATableOfTheCellsWithHeadings) {
    fillTable(grid);
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&grid);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->role(), QAccessible::Table);
    QAccessibleTableInterface* cells = table->tableInterface();
    ASSERT_NE(cells, nullptr);
    ASSERT_EQ(cells->rowCount(), 12);
    ASSERT_EQ(cells->columnCount(), 8);
    EXPECT_EQ(cells->columnDescription(3), "3.0");
    EXPECT_EQ(cells->rowDescription(6), "0.6");

    const QStringList lines = expectedTableText(grid).split(u'\n');
    for (int r = 0; r < 12; ++r) {
        const QStringList texts = lines[r].split(u'\t');
        for (int c = 0; c < 8; ++c) {
            SCOPED_TRACE(testing::Message() << "cell " << c << "," << r);
            // cellAt takes the row first, then the column, the reverse of setCell and cellRect.
            QAccessibleInterface* cell = cells->cellAt(r, c);
            ASSERT_NE(cell, nullptr);
            // A cell of blanks may read as its blanks: nothing to announce either way.
            const QString name = cell->text(QAccessible::Name);
            EXPECT_EQ(texts[c].isEmpty() ? name.trimmed() : name, texts[c]);
            EXPECT_EQ(cell->parent(), table);
            // Each cell must round-trip through indexOfChild and child, and childAt at its screen
            // centre must return that same cell.
            EXPECT_EQ(table->child(table->indexOfChild(cell)), cell);
            const QRect onScreen(grid.mapToGlobal(grid.cellRect(c, r).topLeft()),
                                 grid.cellRect(c, r).size());
            // The cell's rectangle holds its grid lines as well.
            EXPECT_TRUE(cell->rect().contains(onScreen));
            EXPECT_EQ(table->childAt(onScreen.center().x(), onScreen.center().y()), cell);
            QAccessibleTableCellInterface* place = cell->tableCellInterface();
            ASSERT_NE(place, nullptr);
            EXPECT_EQ(place->rowIndex(), r);
            EXPECT_EQ(place->columnIndex(), c);
            EXPECT_EQ(place->isSelected(), c == 4 && r == 6);
            EXPECT_EQ(cell->state().selected, c == 4 && r == 6);
            // Only body cells are selectable, and only (4,6) starts selected.
            EXPECT_EQ(cell->state().selectable, c > 0 && r > 0);
        }
    }
    // A reader announcing a body cell gives its headings with it.
    // Qt hands the heading interfaces over unregistered: the reader deletes them.
    QAccessibleTableCellInterface* centreCell = cells->cellAt(6, 4)->tableCellInterface();
    const QList<QAccessibleInterface*> columnHeading = centreCell->columnHeaderCells();
    const QList<QAccessibleInterface*> rowHeading = centreCell->rowHeaderCells();
    ASSERT_EQ(columnHeading.size(), 1);
    ASSERT_EQ(rowHeading.size(), 1);
    EXPECT_EQ(columnHeading.front()->text(QAccessible::Name), "4.0");
    EXPECT_EQ(rowHeading.front()->text(QAccessible::Name), "0.6");
    // Registering hands each heading interface to Qt's registry, so that deleteAccessibleInterface
    // can free it by the returned id.
    for (QAccessibleInterface* heading : columnHeading + rowHeading) {
        QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(heading));
    }
    EXPECT_EQ(cells->selectedCells(), QList{cells->cellAt(6, 4)});

    // The cells read the grid: a change shows at once, the selection too.
    grid.setCell(5, 2, " $1,011.70");
    grid.setSelection(2, 9);
    // cellAt(2,5) is row 2, column 5, the cell just written by setCell(5,2); its name shows the
    // new text without the leading blank.
    EXPECT_EQ(cells->cellAt(2, 5)->text(QAccessible::Name), "$1,011.70");
    EXPECT_EQ(cells->selectedCells(), QList{cells->cellAt(9, 2)});
    EXPECT_TRUE(cells->cellAt(9, 2)->state().selected);
    EXPECT_FALSE(cells->cellAt(6, 4)->state().selected);

    // Fewer rows, fewer cells.
    grid.setRowCount(11);
    EXPECT_EQ(cells->rowCount(), 11);
}

}  // namespace
