// The payment schedule window, opened from the table's cells.
#include "ui/ScheduleWindow.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <sstream>

#include "ScheduleCommand.h"
#include "platform/ExplorerButton.h"
#include "print/Preview.h"
#include "print/ScheduleChart.h"
#include "report/QuickReport.h"
#include "ui/AnsweringDialogs.h"
#include "ui/MainWindowFixture.h"
#include "ui/PlanInputs.h"

using tellarby::CalcMode;

namespace {

// One terminal run's exit code and the text it wrote to standard output and standard error, kept
// apart so a failing run can report its errors.
struct Cli {
    int code;
    std::string out, err;
};

// Puts "--schedule" in front of the caller's options, so every call asks runTableCommand for a
// schedule, and passes the window's own regional settings, so the terminal's money text matches
// what the window shows.
Cli runCli(std::vector<std::string> args) {
    args.insert(args.begin(), "--schedule");
    std::ostringstream out, err;
    const int code =
        tellarby::runTableCommand(args, out, err, frmMain->regionalSettings(), nullptr, nullptr);
    return {code, out.str(), err.str()};
}

// Reads the whole file. A failed open is recorded as a test failure, but the function still
// returns whatever readAll gives, so the comparison that follows fails too.
std::string fileText(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll().toStdString();
}

// The savings line's text: each figure with its caption on a line of its own.
QString savingsLine(const tellarby::PaymentSchedule& s, const tellarby::MoneyFormat& money) {
    // Dereferences s.saved, so a caller must pass a schedule whose saved figures are present. The
    // extra-payment test asserts has_value before it calls this.
    return QStringLiteral("Months saved: %1\nInterest saved: %2")
        .arg(s.saved->months)
        .arg(QString::fromStdString(money.text(s.saved->interest)));
}

// Adds to the main window fixture the ways a person reaches the schedule window: cells of a
// computed table, the grid's menu, double-clicks and Ctrl+D. It also adds helpers that find the
// open windows.
class ScheduleWindowTest : public MainWindowTest {
protected:
    // A window for the centre cell of the table of the first figures,
    // shown and active with the focus in its field.
    ScheduleWindow* openCentre() {
        // Called first because openSchedule returns nullptr while the grid still holds its
        // placeholders.
        computeTable();
        ScheduleWindow* window = frmMain->openSchedule(4, 6);
        if (!window) return nullptr;
        // Each wait returns nullptr if it times out, so the caller's ASSERT_NE stops the test
        // instead of typing into a window that is not there.
        if (!QTest::qWaitForWindowExposed(window)) return nullptr;
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window->windowHandle())) return nullptr;
        // The focus is set only after the window is active. Otherwise the keystrokes that tests
        // send next would not reach the extra-payment field.
        window->edtExtra->setFocus();
        return window;
    }
    // Mode 0 keeps the mode the fixture starts in; any other value is chosen first. Leaving the
    // loan field is what makes the window calculate the table.
    void computeTable(int mode = 0) {
        if (mode != 0) chooseMode(mode);
        leave(frmMain->edtLoan);
    }
    // Schedule windows are direct children of the main window, so this lists them and nothing
    // nested deeper.
    static QList<ScheduleWindow*> openWindows() {
        return frmMain->findChildren<ScheduleWindow*>(Qt::FindDirectChildrenOnly);
    }
    // The mouse as the window system delivers it: to the grid's viewport.
    static QPoint inViewport(int col, int row) {
        TStringAlignGrid* grid = frmMain->grdPayment;
        // cellRect is in the grid's coordinates; the mouse arrives in the viewport's, which are
        // offset by the grid's frame and headers.
        return grid->viewport()->mapFrom(grid, grid->cellRect(col, row).center());
    }
    // Through the window, as the window system delivers it: the first click
    // (which recomputes the table) and then the double-click.
    static void doubleClick(int col, int row) {
        TStringAlignGrid* grid = frmMain->grdPayment;
        // Sent to the top-level window handle, not the grid widget, so Qt routes the press,
        // release and second press as real input. The point is mapped from the viewport to the
        // main window's coordinates for that reason.
        QTest::mouseDClick(frmMain->windowHandle(), Qt::LeftButton, {},
                           grid->viewport()->mapTo(frmMain, inViewport(col, row)));
    }
    // A right click through the window, as the window system delivers it:
    // the press, the menu it opens and the release.
    static void rightClick(int col, int row) {
        TStringAlignGrid* grid = frmMain->grdPayment;
        // Goes through the window handle like doubleClick. The context menu the press opens is
        // therefore the one the grid really shows.
        QTest::mouseClick(frmMain->windowHandle(), Qt::RightButton, {},
                          grid->viewport()->mapTo(frmMain, inViewport(col, row)));
    }
    static tellarby::MoneyFormat money() {
        // The same regional settings the window formats with, so expected money text matches to
        // the character.
        return tellarby::MoneyFormat(frmMain->regionalSettings());
    }
    // Opens the grid's menu, from the mouse on a cell or (col < 0) from the
    // keyboard, and leaves it open.
    static void openMenu(int col, int row) {
        TStringAlignGrid* grid = frmMain->grdPayment;
        // A keyboard menu event goes to the grid itself at its centre, and a mouse one goes to the
        // viewport at the cell. This mirrors where each kind normally arrives.
        QWidget* target = col < 0 ? static_cast<QWidget*>(grid) : grid->viewport();
        const QPoint at = col < 0 ? grid->rect().center() : inViewport(col, row);
        QContextMenuEvent event(col < 0 ? QContextMenuEvent::Keyboard : QContextMenuEvent::Mouse,
                                at, target->mapToGlobal(at));
        // sendEvent delivers the event at once, so the menu is already showing when the next line
        // checks it.
        QCoreApplication::sendEvent(target, &event);
        ASSERT_TRUE(frmMain->mnuPop->isVisible());
    }
    static void ratesWithoutSomeRates() {
        chooseMode(2);
        frmMain->edtLoan->SetValue(10000);
        frmMain->edtTerm->SetValue(5);
        frmMain->edtPayment->SetValue(200);
        // Payment 200 in Rates mode gives a first column of 200 − 3 × 75 = −25, which has no rate.
        // The assertion confirms row 4 there shows "n/a" before a test relies on it.
        leave(frmMain->edtPayment);  // column 1: payments of -25, no rate
        // trimmed because the grid's cell text may carry a leading space, as in " n/a".
        ASSERT_EQ(frmMain->grdPayment->cell(1, 4).trimmed(), "n/a");
    }
};

// The top left cell of the Payments table of the window's first figures.
const tellarby::ScheduleTerms kTopLeft = {9500000, 69708, 8000, 30, 0};

// A cell, the figures the grid shows for it, and the terminal's options for the same loan.
struct CellCase {
    // Used only as the test's printed and instantiated name.
    const char* name;
    // Table mode and the body cell whose schedule is opened.
    int mode, col, row;
    // Terminal options describing the same loan, with "--schedule" added later by runCli.
    std::vector<std::string> cli;
};

// googletest prints a parameter with PrintTo in failure messages; only the case's name is printed.
void PrintTo(const CellCase& c, std::ostream* os) {
    *os << c.name;
}

class FromACell : public ScheduleWindowTest, public testing::WithParamInterface<CellCase> {};

TEST_P(FromACell, ShowsTheSameFiguresAsTheTerminal) {
    const CellCase& c = GetParam();
    computeTable(c.mode);
    ScheduleWindow* window = frmMain->openSchedule(c.col, c.row);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());

    // Every figure of every month, to the cent.
    QTemporaryDir dir;
    // The CSV of every month is compared byte for byte with the terminal's "--format csv" output
    // for the same options.
    ASSERT_TRUE(window->saveCsvTo(dir.filePath("window.csv")));
    // A copy, so the options used for the plain-text run below stay without the format flag.
    std::vector<std::string> csv = c.cli;
    csv.insert(csv.end(), {"--format", "csv"});
    const Cli cli = runCli(csv);
    // A nonzero code fails here with the terminal's error text shown, before the comparison could
    // mislead.
    ASSERT_EQ(cli.code, 0) << cli.err;
    EXPECT_EQ(fileText(dir.filePath("window.csv")), cli.out);

    // The summary says what the terminal says, in the same money format.
    const Cli text = runCli(c.cli);
    for (const auto& [label, value] : window->summary()) {
        // The window says "Number of payments" where the terminal says "Payments"; every other
        // label is shared.
        const QString terminalLabel =
            label == QLatin1String("Number of payments") ? QStringLiteral("Payments") : label;
        const std::string line = terminalLabel.toStdString();
        // Looks for the label followed by a space so that one label cannot match as the start of a
        // longer one.
        const std::size_t at = text.out.find(line + " ");
        ASSERT_NE(at, std::string::npos) << line;
        // If the label is on the last line, end is npos, and substr then takes the rest of the
        // output.
        const std::size_t end = text.out.find('\n', at);
        const std::string shown = text.out.substr(at, end - at);
        // Skips the padding after the label. For a line "Loan      $100,000.00",
        // find_first_not_of(' ', 4) lands on "$", so the value compared is "$100,000.00".
        EXPECT_EQ(shown.substr(shown.find_first_not_of(' ', line.size())), value.toStdString())
            << line;
    }
    // The title is assembled from the first three summary values, in that order.
    EXPECT_EQ(window->windowTitle(),
              QStringLiteral("Payment Schedule: %1 at %2 for %3")
                  .arg(window->summary()[0].second, window->summary()[1].second,
                       window->summary()[2].second));
}

// Each case is a cell together with options giving the terminal the same loan, rate, term and
// payment.
INSTANTIATE_TEST_SUITE_P(
    Cells, FromACell,
    testing::Values(
        // The centre cell: the terminal takes the table's payment itself.
        CellCase{
            "PaymentsCentre", 0, 4, 6, {"--loan", "100000", "--years", "30", "--rate", "8.75"}},
        CellCase{"PaymentsTopLeft",
                 0,
                 1,
                 1,
                 {"--loan", "95000", "--years", "30", "--rate", "8", "--payment", "697.08"}},
        // Loans: the body is the loan, to the cent behind its whole-dollar text.
        CellCase{"LoansCentre",
                 1,
                 4,
                 6,
                 {"--loan", "99999.95", "--years", "30", "--rate", "8.75", "--payment", "786.70"}},
        // Rates: the body is the rate, to 3 decimals.
        CellCase{"RatesTopLeft",
                 2,
                 1,
                 1,
                 {"--loan", "95000", "--years", "30", "--rate", "5.871", "--payment", "561.70"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScheduleWindowTest, NothingForThePlaceholderGridNaCellsOrNoLoan) {
    // No table yet: the grid holds its placeholders.
    EXPECT_EQ(frmMain->openSchedule(4, 6), nullptr);
    // A menu opened at a point rather than from a cell shows the item's state for the centre,
    // which has no table yet.
    frmMain->mnuPop->popup({0, 0});
    EXPECT_FALSE(frmMain->mnuPopSchedule->isEnabled());
    frmMain->mnuPop->close();

    // Loan 3000 in steps of 1000: rows 1 to 3 hold loans of -2000, -1000 and 0.
    frmMain->edtLoan->SetValue(3000);
    // The centre row holds the field's figure and each row above is one step less: row r lends
    // 3000 + (r − 6) × 1000, so row 4 lends 1000.
    computeTable();
    for (int row : {1, 2, 3}) EXPECT_EQ(frmMain->openSchedule(2, row), nullptr) << row;
    EXPECT_NE(frmMain->openSchedule(2, 4), nullptr);
    // Headings are not cells with a schedule.
    EXPECT_EQ(frmMain->openSchedule(0, 4), nullptr);
    EXPECT_EQ(frmMain->openSchedule(2, 0), nullptr);

    // A cell without a rate.
    frmMain->grdPayment->setCell(3, 5, QStringLiteral(" n/a"));
    EXPECT_EQ(frmMain->openSchedule(3, 5), nullptr);
    // A grid that no longer shows the table of the fields' figures.
    frmMain->edtLoan->SetValue(50000);
    EXPECT_EQ(frmMain->openSchedule(2, 4), nullptr);
    // Only the window opened for row 4 above.
    EXPECT_EQ(openWindows().size(), 1);
    EXPECT_TRUE(messages.messages.isEmpty());
}

// A cell whose loan or payment is not above 0 has no schedule, also where the
// other figure is: the menu item stays off there and on for the neighbour.
struct NoScheduleCase {
    const char* name;
    int mode;
    // The figure whose zero or negative rows are tested.
    double figure;  // the loan (Payments) or the payment (Loans)
    // The button index in the radio group that sets the step between rows.
    int step;       // its increment's item
    int col, row;
    // The cell's text, trimmed, which confirms the setup landed on the intended cell.
    const char* shown;  // the cell's text
    // A nearby cell whose figures are positive, so its menu item must be on.
    int neighbourCol, neighbourRow;
};

void PrintTo(const NoScheduleCase& c, std::ostream* os) {
    *os << c.name;
}

class NoScheduleForTheCell : public ScheduleWindowTest,
                             public testing::WithParamInterface<NoScheduleCase> {};

TEST_P(NoScheduleForTheCell, MenuItemStaysOffThereAndIsOnForItsNeighbour) {
    const NoScheduleCase& c = GetParam();
    if (c.mode != 0) chooseMode(c.mode);
    TFnpNumericEdit* field = c.mode == 1 ? frmMain->edtPayment : frmMain->edtLoan;
    TRadioGroup* steps = c.mode == 1 ? frmMain->rgPayments : frmMain->rgLoan;
    // The step is chosen before the figure is set and the field left, so the table is computed
    // once, with both.
    click(steps->button(c.step));
    field->SetValue(c.figure);
    leave(field);
    ASSERT_EQ(frmMain->grdPayment->cell(c.col, c.row).trimmed(), c.shown);

    openMenu(c.col, c.row);
    EXPECT_FALSE(frmMain->mnuPopSchedule->isEnabled());
    frmMain->mnuPop->close();
    // The direct call is refused too, not only the menu item.
    EXPECT_EQ(frmMain->openSchedule(c.col, c.row), nullptr);

    openMenu(c.neighbourCol, c.neighbourRow);
    EXPECT_TRUE(frmMain->mnuPopSchedule->isEnabled());
    frmMain->mnuPop->close();
    // Opening the menu creates no window.
    EXPECT_TRUE(openWindows().isEmpty());
    EXPECT_TRUE(messages.messages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cells, NoScheduleForTheCell,
                         testing::Values(
                             // Loans 500.01 in steps of 500: row 5 lends a cent and pays $0.00.
                             NoScheduleCase{"PaymentOfNothingOnACent", 0, 500.01, 2, 4, 5, "$0.00",
                                            4, 6},
                             // Loan 3000 in steps of 1000: row 2 lends -1000.
                             NoScheduleCase{"NegativeLoan", 0, 3000, 3, 4, 2, "($7.87)", 4, 4},
                             // Payments 150 in steps of 50: row 3 pays nothing and lends nothing.
                             NoScheduleCase{"NoPaymentInLoansMode", 1, 150, 2, 4, 3, "$0", 4, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScheduleWindowTest, NothingWhileTheDisclaimerCoversTheWindow) {
    computeTable();
    click(frmMain->btnDisclaim);
    // While the disclaimer is shown no schedule opens; once it is agreed to, the same cell opens.
    EXPECT_EQ(frmMain->openSchedule(4, 6), nullptr);
    click(frmMain->btnAgree);
    EXPECT_NE(frmMain->openSchedule(4, 6), nullptr);
}

TEST_F(ScheduleWindowTest, CtrlDOpensTheCentreCellAndTheMenuItemTheCellItWasOpenedFor) {
    computeTable();
    frmMain->edtInterest->setFocus();
    // Ctrl+D is pressed in a field, not on the grid, so the shortcut works from anywhere in the
    // window.
    QTest::keyClick(frmMain->edtInterest, Qt::Key_D, Qt::ControlModifier);
    ASSERT_EQ(openWindows().size(), 1);
    // rateMilli is the rate in thousandths of a percent: 8750 is 8.75%, the centre's rate.
    EXPECT_EQ(openWindows()[0]->schedule().terms.rateMilli, 8750);

    // From the menu (here not from a cell): the centre cell too, whose
    // window is raised; another cell's window may be open beside it.
    frmMain->mnuPop->popup({0, 0});
    EXPECT_TRUE(frmMain->mnuPopSchedule->isEnabled());
    // Triggered from a menu opened off the grid: the centre's window already exists, so it is
    // raised and the count stays at one.
    frmMain->mnuPopSchedule->trigger();
    frmMain->mnuPop->close();
    EXPECT_EQ(openWindows().size(), 1);
    // A different cell in the same row has its own window beside the centre's.
    ASSERT_NE(frmMain->openSchedule(3, 6), nullptr);
    EXPECT_EQ(openWindows().size(), 2);
    // Collects the menu's texts in order, with each separator as "-", so the whole menu is
    // compared at once.
    const QStringList items = [] {
        QStringList texts;
        for (QAction* a : frmMain->mnuPop->actions())
            texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return texts;
    }();
    EXPECT_EQ(items, QStringList({"&Print Preview", "&About...", "Payment &Schedule…",
                                  "&Open Plan…", "-", "E&xit"}));
    // The shortcut sits on the menu item and is shown in the context menu.
    EXPECT_EQ(frmMain->mnuPopSchedule->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
    EXPECT_TRUE(frmMain->mnuPopSchedule->isShortcutVisibleInContextMenu());
}

TEST_F(ScheduleWindowTest, ARightClickOffersNoScheduleOutsideABodyCellAndCalculatesNothing) {
    // The placeholder grid, the focus in a field: the click neither
    // calculates the table nor offers a schedule.
    ASSERT_EQ(focused(), frmMain->edtLoan);
    const tellarby::GridTexts placeholders = gridTexts();
    rightClick(4, 6);
    ASSERT_TRUE(frmMain->mnuPop->isVisible());
    EXPECT_FALSE(frmMain->mnuPopSchedule->isEnabled());
    frmMain->mnuPop->close();
    // The grid still holds exactly its placeholders: the click computed nothing.
    EXPECT_EQ(gridTexts().cells, placeholders.cells);
    EXPECT_EQ(focused(), frmMain->edtLoan);

    computeTable();
    // The row heading, the column heading and the corner: none is a body cell.
    for (auto [col, row] : {std::pair{0, 4}, std::pair{2, 0}, std::pair{0, 0}}) {
        rightClick(col, row);
        ASSERT_TRUE(frmMain->mnuPop->isVisible());
        EXPECT_FALSE(frmMain->mnuPopSchedule->isEnabled()) << col << ',' << row;
        frmMain->mnuPop->close();
    }
    rightClick(1, 1);
    EXPECT_TRUE(frmMain->mnuPopSchedule->isEnabled());
    frmMain->mnuPop->close();
    // Triggered after the menu closed: the item still targets the cell it was opened for.
    frmMain->mnuPopSchedule->trigger();
    ASSERT_EQ(openWindows().size(), 1);
    EXPECT_EQ(openWindows()[0]->schedule().terms, kTopLeft);
    EXPECT_TRUE(messages.messages.isEmpty());
}

TEST_F(ScheduleWindowTest, CtrlDOrADoubleClickOnACellWhoseWindowIsOpenRaisesThatWindow) {
    computeTable();
    frmMain->edtInterest->setFocus();
    QTest::keyClick(frmMain->edtInterest, Qt::Key_D, Qt::ControlModifier);
    ASSERT_EQ(openWindows().size(), 1);
    ScheduleWindow* centre = openWindows()[0];
    // A changed extra is still the same cell's window.
    centre->edtExtra->SetValue(100);
    // Applies the extra directly; the window must still count as the centre cell's.
    centre->edtExtraExit();
    frmMain->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frmMain));
    // Ctrl+D on the main window finds that window and activates it instead of opening a second.
    QTest::keyClick(frmMain, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(openWindows().size(), 1);
    EXPECT_TRUE(QTest::qWaitForWindowActive(centre->windowHandle()));

    frmMain->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frmMain));
    doubleClick(1, 1);
    // The second double-click on the same cell raises that cell's window, leaving two in all.
    doubleClick(1, 1);
    ASSERT_EQ(openWindows().size(), 2);
    doubleClick(4, 6);
    EXPECT_EQ(openWindows().size(), 2);
    // openSchedule returns the existing window itself, not a copy.
    EXPECT_EQ(frmMain->openSchedule(4, 6), centre);
    // A closed window is not raised again.
    centre->close();
    // After close, a new window is made for the same cell.
    ScheduleWindow* again = frmMain->openSchedule(4, 6);
    EXPECT_NE(again, centre);
    EXPECT_TRUE(again->isVisible());
}

TEST_F(ScheduleWindowTest, DoubleClickOnABodyCellOpensThatCellsSchedule) {
    computeTable();
    doubleClick(1, 1);
    ASSERT_EQ(openWindows().size(), 1);
    EXPECT_EQ(openWindows()[0]->schedule().terms, kTopLeft);
    EXPECT_TRUE(openWindows()[0]->isVisible());
    EXPECT_TRUE(messages.messages.isEmpty());
}

TEST_F(ScheduleWindowTest, DoubleClickOpensNothingOnHeadingsPlaceholdersOrNaCells) {
    // Before any table is computed, the double-click's first click must not compute one and then
    // open a window.
    doubleClick(4, 6);  // the placeholder grid
    EXPECT_TRUE(openWindows().isEmpty());
    computeTable();
    doubleClick(0, 4);
    doubleClick(2, 0);
    doubleClick(0, 0);
    EXPECT_TRUE(openWindows().isEmpty());
    ratesWithoutSomeRates();
    // The "n/a" cell has no schedule. The cell beside it has a rate and opens one.
    doubleClick(1, 4);
    EXPECT_TRUE(openWindows().isEmpty());
    doubleClick(2, 4);  // its neighbour has a rate
    EXPECT_EQ(openWindows().size(), 1);
    EXPECT_TRUE(messages.messages.isEmpty());
}

TEST_F(ScheduleWindowTest, TheMenuItemTargetsTheCellUnderThePointerOrTheCentreFromTheKeyboard) {
    computeTable();
    openMenu(1, 1);
    EXPECT_TRUE(frmMain->mnuPopSchedule->isEnabled());
    frmMain->mnuPop->close();
    frmMain->mnuPopSchedule->trigger();
    ASSERT_EQ(openWindows().size(), 1);
    EXPECT_EQ(openWindows()[0]->schedule().terms, kTopLeft);

    // From the keyboard, the item targets the centre: a $100,000 loan (10000000 cents) at 8.75%.
    openMenu(-1, -1);
    EXPECT_TRUE(frmMain->mnuPopSchedule->isEnabled());
    frmMain->mnuPop->close();
    frmMain->mnuPopSchedule->trigger();
    ASSERT_EQ(openWindows().size(), 2);
    // The second window, added after the top-left cell's.
    EXPECT_EQ(openWindows()[1]->schedule().terms.loan, 10000000);
    EXPECT_EQ(openWindows()[1]->schedule().terms.rateMilli, 8750);

    ratesWithoutSomeRates();
    openMenu(1, 4);
    EXPECT_FALSE(frmMain->mnuPopSchedule->isEnabled());
    frmMain->mnuPop->close();
    openMenu(2, 4);
    EXPECT_TRUE(frmMain->mnuPopSchedule->isEnabled());
    frmMain->mnuPop->close();
    // Neither menu in Rates mode opened anything.
    EXPECT_EQ(openWindows().size(), 2);
    EXPECT_TRUE(messages.messages.isEmpty());
}

TEST_F(ScheduleWindowTest, TheToggleShowsYearsAndCopyTakesTheTableAsShown) {
    computeTable();
    ScheduleWindow* window = frmMain->openSchedule(4, 6);
    ASSERT_NE(window, nullptr);
    const tellarby::MoneyFormat money(frmMain->regionalSettings());
    auto m = [&](tellarby::Cents c) { return QString::fromStdString(money.text(c)); };
    // 30 years × 12 = 360 monthly rows.
    EXPECT_EQ(window->grdSchedule->model()->rowCount(), 360);

    QGuiApplication::clipboard()->clear();
    window->btnCopy->setFocus();
    // Space on the focused Copy button presses it, as the keyboard would.
    QTest::keyClick(window->btnCopy, Qt::Key_Space);
    QStringList lines = QGuiApplication::clipboard()->text().split(u'\n');
    // Splitting on '\n' leaves an empty last piece after the final newline: 1 heading + 360 months
    // + 1 = 362.
    ASSERT_EQ(lines.size(), 362);  // headings, 360 months, and the empty piece after the last
    EXPECT_EQ(lines[0], "Month\tPayment\tInterest\tPrincipal\tBalance");
    // Month 1 of $100,000 at 8.75%: interest 100000 × 0.0875 / 12 = 729.17, principal 786.70 −
    // 729.17 = 57.53, and balance 100000 − 57.53 = 99,942.47.
    EXPECT_EQ(lines[1], QStringList({"1", m(78670), m(72917), m(5753), m(9994247)}).join(u'\t'));

    window->chkByYear->setFocus();
    // Toggles the view to years; both the grid and Copy then follow it.
    QTest::keyClick(window->chkByYear, Qt::Key_Space);
    EXPECT_TRUE(window->byYear());
    EXPECT_EQ(window->grdSchedule->model()->rowCount(), 30);
    window->btnCopy->click();
    lines = QGuiApplication::clipboard()->text().split(u'\n');
    ASSERT_EQ(lines.size(), 32);
    EXPECT_EQ(lines[0], "Year\tPaid\tInterest\tPrincipal\tBalance");
    const tellarby::ScheduleYear& first = window->schedule().years[0];
    // A year's paid is 12 × 78670 = 944040 cents. Interest, principal and balance are taken from
    // the window's own year 1.
    EXPECT_EQ(lines[1],
              QStringList({"1", m(944040), m(first.interest), m(first.principal), m(first.balance)})
                  .join(u'\t'));
    // section(u'\t', 4) is the fifth field, the balance, which is zero after the thirtieth year.
    EXPECT_EQ(lines[30].section(u'\t', 4), m(0));
}

TEST_F(ScheduleWindowTest, ExtraEachMonthRecomputesOnExitWithWhatItSaves) {
    computeTable();
    ScheduleWindow* window = frmMain->openSchedule(4, 6);
    ASSERT_NE(window, nullptr);
    // Nothing is saved until there is an extra payment.
    EXPECT_EQ(window->lblSaved->text(), "");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window->windowHandle()));
    window->edtExtra->setFocus();
    QTest::keyClicks(window->edtExtra, "200");
    // Typing alone changes nothing; the figure is applied only when the field is left.
    EXPECT_EQ(window->schedule().terms.extra, 0);  // nothing until the field is left
    QTest::keyClick(window->edtExtra, Qt::Key_Tab);

    // The terms in order are loan, payment, rate in thousandths, years and extra. 20000 cents is
    // the $200 typed.
    tellarby::ScheduleTerms terms = {10000000, 78670, 8750, 30, 20000};
    const tellarby::PaymentSchedule expected = tellarby::computeSchedule(terms);
    ASSERT_TRUE(expected.saved.has_value());
    EXPECT_EQ(window->schedule().paymentCount(), expected.paymentCount());
    // The fifth summary value is the number of payments, shortened by the extra.
    EXPECT_EQ(window->summary()[4].second, QString::number(expected.paymentCount()));
    const tellarby::MoneyFormat money(frmMain->regionalSettings());
    EXPECT_EQ(window->lblSaved->text(), savingsLine(expected, money));
    EXPECT_EQ(window->grdSchedule->model()->rowCount(), expected.paymentCount());
}

TEST_F(ScheduleWindowTest, ReturnAndKeypadEnterApplyTheFieldAndKeepTheFocusThere) {
    for (const auto& [key, modifiers] :
         {std::pair{Qt::Key_Return, Qt::KeyboardModifiers()},
          std::pair{Qt::Key_Enter, Qt::KeyboardModifiers(Qt::KeypadModifier)}}) {
        ScheduleWindow* window = openCentre();
        ASSERT_NE(window, nullptr);
        QTest::keyClicks(window->edtExtra, "150");
        QTest::keyClick(window->edtExtra, key, modifiers);
        // 150 typed gives 15000 cents, applied without leaving the field.
        EXPECT_EQ(window->schedule().terms.extra, 15000) << key;
        EXPECT_EQ(focused(), window->edtExtra) << key;
        EXPECT_EQ(window->grdSchedule->model()->rowCount(), window->schedule().paymentCount());
        // Closed, so the next round's openCentre makes a new window instead of raising this one.
        window->close();
    }
    EXPECT_TRUE(messages.messages.isEmpty());
}

// Whatever the window shows belongs to the figure in its field: a refused
// figure goes back to the last accepted one, with the reason.
TEST_F(ScheduleWindowTest, ARefusedExtraGoesBackToTheLastAcceptedFigureEverywhere) {
    ScheduleWindow* window = openCentre();
    ASSERT_NE(window, nullptr);
    QTest::keyClicks(window->edtExtra, "1000");
    QTest::keyClick(window->edtExtra, Qt::Key_Tab);
    // 1000 typed gives 100000 cents, the last accepted figure.
    ASSERT_EQ(window->schedule().terms.extra, 100000);

    window->edtExtra->setFocus();
    // Set directly, since typing a minus may be refused by the field itself. The Tab then makes
    // the window judge the figure.
    window->edtExtra->SetValue(-5);
    QTest::keyClick(window->edtExtra, Qt::Key_Tab);
    EXPECT_EQ(messages.messages, QStringList{"The extra payment must not be negative."});
    // The field shows the accepted 1000 again. The summary, savings, grid and copied text below
    // must all match it, not the −5.
    EXPECT_DOUBLE_EQ(window->edtExtra->Value(), 1000);

    const tellarby::PaymentSchedule expected =
        tellarby::computeSchedule({10000000, 78670, 8750, 30, 100000});
    const tellarby::MoneyFormat money(frmMain->regionalSettings());
    EXPECT_EQ(window->schedule().terms.extra, 100000);
    EXPECT_EQ(window->summary()[5].second, QString::fromStdString(money.text(expected.totalPaid)));
    EXPECT_EQ(window->lblSaved->text(), savingsLine(expected, money));
    ASSERT_EQ(window->grdSchedule->model()->rowCount(), expected.paymentCount());
    const QStringList lines = window->tableText().split(u'\n');
    const tellarby::ScheduleMonth& first = expected.months[0];
    EXPECT_EQ(lines[1], QStringList({"1", QString::fromStdString(money.text(first.payment)),
                                     QString::fromStdString(money.text(first.interest)),
                                     QString::fromStdString(money.text(first.principal)),
                                     QString::fromStdString(money.text(first.balance))})
                            .join(u'\t'));
}

TEST_F(ScheduleWindowTest, EscapeClosesTheWindowFromEveryControlAndAppliesNothing) {
    // Each control of the keyboard's order in turn, the plan's too, in a
    // window of its own.
    for (int i = 0; i < 16; ++i) {
        // A QPointer becomes null when the window is deleted, so the test can tell closed from
        // destroyed.
        QPointer<ScheduleWindow> window = openCentre();
        ASSERT_FALSE(window.isNull());
        // Typed (and applied when another control takes the focus):
        // Escape neither applies nor clears anything.
        QTest::keyClicks(window->edtExtra, "100");
        const PlanInputs* plan = window->plnInputs;
        const QList<QWidget*> order = {
            window->edtExtra,    plan->cbxFirstMonth, plan->grdLumps,      plan->spnLumpMonth,
            plan->edtLumpAmount, plan->btnAddLump,    plan->spnGoalYears,  plan->btnGoal,
            window->chkByYear,   window->grdSchedule, window->btnCopy,     window->btnSave,
            window->btnPreview,  window->btnSavePlan, window->btnOpenPlan, window->btnClose};
        QWidget* control = order[i];
        control->setFocus();
        // keyClicks sends to the lump field directly, without moving the focus from the control
        // under test.
        QTest::keyClicks(plan->edtLumpAmount, "500");
        const std::string name = control->objectName().toStdString();
        const QString text = window->edtExtra->text();
        const QString lumpText = plan->edtLumpAmount->text();
        // Snapshots are taken after all typing, so any change seen afterwards comes from Escape
        // alone.
        const tellarby::Cents extra = window->schedule().terms.extra;
        QTest::keyClick(control, Qt::Key_Escape);
        // Escape hides the window at once but deletion is deferred, so the pointer is still valid
        // here.
        ASSERT_FALSE(window.isNull()) << name;  // deleted later
        EXPECT_FALSE(window->isVisible()) << name;
        EXPECT_EQ(window->edtExtra->text(), text) << name;
        EXPECT_EQ(plan->edtLumpAmount->text(), lumpText) << name;
        EXPECT_EQ(window->schedule().terms.extra, extra) << name;
        // The lump amount was never added, so the plan stays empty.
        EXPECT_TRUE(window->schedule().terms.lumps.empty()) << name;
        // Runs the deferred deletions now so that the window's destruction can be checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(window.isNull()) << name;
    }
    EXPECT_TRUE(messages.messages.isEmpty());
    EXPECT_TRUE(openWindows().isEmpty());
}

TEST_F(ScheduleWindowTest, AScreenReaderReadsEachFigureWithItsCaptionAndTheSavingsAsShown) {
    ScheduleWindow* window = openCentre();
    ASSERT_NE(window, nullptr);
    QTest::keyClicks(window->edtExtra, "200");
    QTest::keyClick(window->edtExtra, Qt::Key_Return);
    const tellarby::PaymentSchedule& s = window->schedule();
    const tellarby::MoneyFormat money(frmMain->regionalSettings());
    auto m = [&](tellarby::Cents c) { return QString::fromStdString(money.text(c)); };

    QStringList read;
    for (QLabel* label : window->findChildren<QLabel*>())
        read << QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
    for (const QString& expected :
         {QStringLiteral("Loan: $100,000.00"), QStringLiteral("Rate: 8.750%"),
          QStringLiteral("Term: 30 years"), QStringLiteral("Payment: $786.70"),
          QStringLiteral("Number of payments: %1").arg(s.paymentCount()),
          QStringLiteral("Total paid: ") + m(s.totalPaid),
          QStringLiteral("Total interest: ") + m(s.totalInterest), savingsLine(s, money)})
        EXPECT_TRUE(read.contains(expected)) << expected.toStdString();
    // The savings are read as one caption-and-figure text, never as this caption alone.
    EXPECT_FALSE(read.contains(QStringLiteral("Saved by the extra payment")));
}

// A screen reader reads the window in the order of its children: the
// summary first, as it is shown, and not after Close.
TEST_F(ScheduleWindowTest, AScreenReaderReadsTheSummaryFirstAndInItsOrder) {
    ScheduleWindow* window = openCentre();
    ASSERT_NE(window, nullptr);
    QTest::keyClicks(window->edtExtra, "200");
    QTest::keyClick(window->edtExtra, Qt::Key_Return);  // a new summary
    QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(window);
    QStringList names;
    // Children are listed in the order a screen reader visits them.
    for (int i = 0; i < tree->childCount(); ++i) names << tree->child(i)->text(QAccessible::Name);
    const QStringList captions{QStringLiteral("Loan:"),
                               QStringLiteral("Rate:"),
                               QStringLiteral("Term:"),
                               QStringLiteral("Payment:"),
                               QStringLiteral("Number of payments:"),
                               QStringLiteral("Total paid:"),
                               QStringLiteral("Total interest:"),
                               QStringLiteral("Extra each month")};
    // Each caption must come after the previous one; −1 lets the first be found anywhere.
    qsizetype previous = -1;
    for (const QString& caption : captions) {
        const auto at = std::find_if(names.begin(), names.end(),
                                     [&](const QString& name) { return name.startsWith(caption); });
        ASSERT_NE(at, names.end()) << caption.toStdString();
        EXPECT_GT(at - names.begin(), previous) << caption.toStdString();
        previous = at - names.begin();
    }
}

// The name typed in the dialog, and the file the schedule goes to.
struct CsvName {
    // The path the dialog returns, relative to the temporary folder.
    const char* typed;
    // The file expected on disk: ".csv" is added only when no extension was typed.
    const char* saved;
};

TEST_F(ScheduleWindowTest, SaveAsCsvAddsTheExtensionOnlyToANameWithout) {
    ScheduleWindow* window = openCentre();
    ASSERT_NE(window, nullptr);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    AnsweringDialogs dialogs;
    for (const CsvName& c : {CsvName{"schedule", "schedule.csv"}, CsvName{"loan.csv", "loan.csv"},
                             CsvName{"loan.txt", "loan.txt"}}) {
        // The save dialog returns this path; the recorded parent and suggested name are reset so
        // each round checks its own click.
        dialogs.answer = dir.filePath(QString::fromLatin1(c.typed));
        dialogs.lastParent = nullptr;
        dialogs.lastSuggested.clear();
        window->btnSave->click();
        EXPECT_EQ(dialogs.lastParent, window);
        EXPECT_EQ(dialogs.lastSuggested, "payment-schedule.csv");
        // The saved file equals the schedule's CSV produced without going through the window.
        EXPECT_EQ(fileText(dir.filePath(QString::fromLatin1(c.saved))),
                  tellarby::scheduleCsv(window->schedule(), false))
            << c.typed;
    }
    // One file per round, and "loan.txt" was not renamed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 3);
    // Cancelled: nothing written.
    dialogs.answer.clear();
    window->btnSave->click();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 3);
    EXPECT_TRUE(messages.messages.isEmpty());
}

TEST_F(ScheduleWindowTest, EscapeAndCloseCloseOnlyThatWindow) {
    computeTable();
    QPointer<ScheduleWindow> first = frmMain->openSchedule(4, 6);
    QPointer<ScheduleWindow> second = frmMain->openSchedule(3, 6);
    ASSERT_TRUE(first && second);
    // Different rates prove that these are two separate windows.
    EXPECT_NE(first->schedule().terms.rateMilli, second->schedule().terms.rateMilli);
    // Escape in the grid closes only the first window.
    QTest::keyClick(first->grdSchedule, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    ASSERT_FALSE(second.isNull());
    second->btnClose->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(second.isNull());
    EXPECT_TRUE(frmMain->isVisible());
}

TEST_F(ScheduleWindowTest, EveryControlHasANameAndTheKeyboardReachesThem) {
    computeTable();
    ScheduleWindow* window = frmMain->openSchedule(4, 6);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window->windowHandle()));
    QList<QWidget*> order;
    window->edtExtra->setFocus();
    // The plan's year and Remove wait for a month and a payment to act on.
    const PlanInputs* plan = window->plnInputs;
    const QList<QWidget*> expected = {
        window->edtExtra,    plan->cbxFirstMonth, plan->grdLumps,      plan->spnLumpMonth,
        plan->edtLumpAmount, plan->btnAddLump,    plan->spnGoalYears,  plan->btnGoal,
        window->chkByYear,   window->grdSchedule, window->btnCopy,     window->btnSave,
        window->btnPreview,  window->btnSavePlan, window->btnOpenPlan, window->btnClose};
    for (qsizetype i = 0; i < expected.size(); ++i) {
        // The focus is read from the application rather than assumed, so the walk follows the real
        // Tab order.
        QWidget* now = QApplication::focusWidget();
        order << now;
        EXPECT_FALSE(now->accessibleName().isEmpty()) << now->objectName().toStdString();
        QTest::keyClick(now, Qt::Key_Tab);
    }
    EXPECT_EQ(order, expected);
    // The chart takes no focus but still has a name.
    EXPECT_FALSE(window->pbxChart->accessibleName().isEmpty());
    for (const auto& [label, value] : window->summary())
        EXPECT_FALSE(value.isEmpty()) << label.toStdString();
}

TEST_F(ScheduleWindowTest, SavingWhereItCannotSaysSoAndLeavesNoFile) {
    computeTable();
    ScheduleWindow* window = frmMain->openSchedule(4, 6);
    ASSERT_NE(window, nullptr);
    // The path's folder does not exist, so saving fails. The window reports one message that
    // starts with the fixed text.
    EXPECT_FALSE(window->saveCsvTo(QStringLiteral("/nonexistent/dir/schedule.csv")));
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_TRUE(messages.messages[0].startsWith("The schedule could not be saved to "));
}

// The contrast of two colours as the accessibility guidelines measure it,
// from 1 (the same) to 21 (black on white).
double contrast(QRgb a, QRgb b) {
    auto luminance = [](QRgb c) {
        // Each 0–255 channel is scaled to 0–1 and then linearised: low values are divided by
        // 12.92, others raised to 2.4.
        auto channel = [](int v) {
            const double s = v / 255.0;
            return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        // Weighted luminance. Pure white gives 1.0 and black gives 0.
        return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
    };
    const double la = luminance(a), lb = luminance(b);
    // (lighter + 0.05) / (darker + 0.05): white on black is 1.05 / 0.05 = 21, and a colour on
    // itself is 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST_F(ScheduleWindowTest, ThePictureShowsBalanceInterestAndPrincipal) {
    computeTable();
    ScheduleWindow* window = frmMain->openSchedule(4, 6);
    ASSERT_NE(window, nullptr);
    // Renders the chart as it would be painted, without showing it on screen.
    const QImage picture = window->pbxChart->grab().toImage();
    constexpr QRgb kInterestBars = 0xd2781e, kPrincipalBars = 0x4a7ebb;
    int interest = 0, principal = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Masks off the alpha so only the colour is compared with the bar constants.
            const QRgb p = picture.pixel(x, y) & 0xffffff;
            // A bool adds 1 on an exact match, so each count is a pixel tally of that colour.
            interest += p == kInterestBars;
            principal += p == kPrincipalBars;
        }
    }
    // Early years pay mostly interest, the last ones mostly principal: both show.
    EXPECT_GT(interest, 100);
    EXPECT_GT(principal, 100);
    // Bars that stand out from a light and from a dark base (3:1, as for any
    // graphic a reader needs).
    for (const QRgb base : {QRgb{0xffffff}, QRgb{0x1e1e1e}}) {
        // Each bar colour must reach 3:1 against both a light base and a dark base.
        EXPECT_GE(contrast(kInterestBars, base), 3.0) << std::hex << base;
        EXPECT_GE(contrast(kPrincipalBars, base), 3.0) << std::hex << base;
    }
}

// The picture on the palette's base in its text colour, so a dark theme
// gets a dark picture with light labels and line.
TEST_F(ScheduleWindowTest, ThePictureTakesThePalettesColours) {
    computeTable();
    ScheduleWindow* window = frmMain->openSchedule(4, 6);
    ASSERT_NE(window, nullptr);
    for (const auto& [base, text] :
         {std::pair{QColor(Qt::white), QColor(Qt::black)},
          std::pair{QColor(0x1e, 0x1e, 0x1e), QColor(0xe6, 0xe6, 0xe6)}}) {
        QPalette palette = window->palette();
        palette.setColor(QPalette::Base, base);
        palette.setColor(QPalette::Text, text);
        // Only the chart gets the palette, so the rest of the window is unaffected.
        window->pbxChart->setPalette(palette);
        const QImage picture = window->pbxChart->grab().toImage();
        int onBase = 0, inText = 0, white = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb p = picture.pixel(x, y) & 0xffffff;
                onBase += p == (base.rgb() & 0xffffff);
                inText += p == (text.rgb() & 0xffffff);
                white += p == 0xffffff;
            }
        }
        const int all = picture.width() * picture.height();
        // More than a third of the pixels are the base colour, so the chart paints its background
        // from the palette.
        EXPECT_GT(onBase, all / 3) << base.name().toStdString();
        // Labels and lines are drawn in the palette's text colour.
        EXPECT_GT(inText, 200) << text.name().toStdString();
        if (base != Qt::white) {
            // On the dark base almost no pure white is left, so no light background shows through.
            EXPECT_LT(white, 20);
        }
    }
}

// The legend is laid out from the font: at the window's least size, with a
// large font, every entry is whole and inside the picture.
TEST_F(ScheduleWindowTest, AtItsLeastSizeThePictureShowsTheWholeLegendInAnyFont) {
    computeTable();
    ScheduleWindow* window = frmMain->openSchedule(4, 6);
    ASSERT_NE(window, nullptr);
    for (int points : {8, 14, 24}) {
        QFont font = window->font();
        font.setPointSize(points);
        window->setFont(font);
        // A size of 1×1 is raised to the window's least size, which is what the test needs.
        window->resize(1, 1);
        // Lets the layout apply the new font and size before the chart is measured.
        QCoreApplication::processEvents();
        const QSize chart = window->pbxChart->size();
        EXPECT_GE(chart.width(), window->pbxChart->minimumSizeHint().width()) << points;
        EXPECT_GE(chart.height(), window->pbxChart->minimumSizeHint().height()) << points;

        const QFontMetricsF metrics(window->pbxChart->font());
        // The area inside a 6-pixel margin on each side, which the legend must fit.
        const QRectF area = QRectF(QPointF(), QSizeF(chart)).adjusted(6, 6, -6, -6);
        const std::vector<QRectF> legend = scheduleChartLegend(metrics, area);
        ASSERT_EQ(legend.size(), 3u);
        for (std::size_t i = 0; i < legend.size(); ++i) {
            EXPECT_TRUE(area.contains(legend[i])) << points << " entry " << i;
            // Each entry is wider than the word "Balance" in this font, so no entry is clipped.
            EXPECT_GT(legend[i].width(), metrics.horizontalAdvance(QStringLiteral("Balance")));
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_FALSE(legend[i].intersects(legend[j])) << points;
        }
        // The plot keeps some height below the legend.
        const QSizeF least = scheduleChartMinimumSize(metrics, window->schedule(), money());
        // The least height leaves more than four text lines of plot below the legend's bottom.
        EXPECT_GT(least.height(), legend.back().bottom() - area.top() + 4 * metrics.height());
    }
}

TEST_F(ScheduleWindowTest, PrintPreviewShowsTheScheduleOnSeveralPages) {
    computeTable();
    ScheduleWindow* window = frmMain->openSchedule(4, 6);
    ASSERT_NE(window, nullptr);
    int pages = 0;
    bool forSchedule = false, pageControls = false;
    // Replaces the preview window's modal showing. The hook records the page count and the
    // preview's state while it is open.
    QRPrinter->setPreviewHook([&] {
        pages = QRPrinter->PageCount();
        forSchedule = FmPreview->forSchedule();
        pageControls = !FmPreview->bbNext->isHidden() && !FmPreview->Label1->isHidden();
    });
    window->btnPreview->click();
    EXPECT_GT(pages, 3);
    // The preview window shows the schedule's pages the schedule's way, and
    // the chart's as before afterwards.
    EXPECT_TRUE(forSchedule);
    EXPECT_TRUE(pageControls);
    // After the preview the window goes back to chart mode, with the page controls hidden.
    EXPECT_FALSE(FmPreview->forSchedule());
    EXPECT_TRUE(FmPreview->bbNext->isHidden());
    const int monthPages = pages;
    window->chkByYear->click();
    window->btnPreview->click();
    // The yearly table fits on one page, fewer than the monthly one.
    EXPECT_EQ(pages, 1);
    EXPECT_LT(pages, monthPages);
    // The report engine has released its pages once the preview ends.
    EXPECT_EQ(QRPrinter->PageCount(), 0);
    EXPECT_TRUE(messages.messages.isEmpty());
}

}  // namespace
