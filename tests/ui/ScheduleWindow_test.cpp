// The payment schedule window, opened from the table's cells.
#include "ui/ScheduleWindow.h"

#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <sstream>

#include "ScheduleCommand.h"
#include "platform/ExplorerButton.h"
#include "report/QuickReport.h"
#include "ui/MainWindowFixture.h"

using tellarby::CalcMode;

namespace {

struct Cli {
    int code;
    std::string out, err;
};

Cli runCli(std::vector<std::string> args) {
    args.insert(args.begin(), "--schedule");
    std::ostringstream out, err;
    const int code =
        tellarby::runTableCommand(args, out, err, frmMain->regionalSettings(), nullptr, nullptr);
    return {code, out.str(), err.str()};
}

std::string fileText(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll().toStdString();
}

class ScheduleWindowTest : public MainWindowTest {
protected:
    void computeTable(int mode = 0) {
        if (mode != 0) chooseMode(mode);
        leave(frmMain->edtLoan);
    }
    static QList<ScheduleWindow*> openWindows() {
        return frmMain->findChildren<ScheduleWindow*>(Qt::FindDirectChildrenOnly);
    }
    // The mouse as the window system delivers it: to the grid's viewport.
    static QPoint inViewport(int col, int row) {
        TStringAlignGrid* grid = frmMain->grdPayment;
        return grid->viewport()->mapFrom(grid, grid->cellRect(col, row).center());
    }
    // Through the window, as the window system delivers it: the first click
    // (which recomputes the table) and then the double-click.
    static void doubleClick(int col, int row) {
        TStringAlignGrid* grid = frmMain->grdPayment;
        QTest::mouseDClick(frmMain->windowHandle(), Qt::LeftButton, {},
                           grid->viewport()->mapTo(frmMain, inViewport(col, row)));
    }
    // Opens the grid's menu, from the mouse on a cell or (col < 0) from the
    // keyboard, and leaves it open.
    static void openMenu(int col, int row) {
        TStringAlignGrid* grid = frmMain->grdPayment;
        QWidget* target = col < 0 ? static_cast<QWidget*>(grid) : grid->viewport();
        const QPoint at = col < 0 ? grid->rect().center() : inViewport(col, row);
        QContextMenuEvent event(col < 0 ? QContextMenuEvent::Keyboard : QContextMenuEvent::Mouse,
                                at, target->mapToGlobal(at));
        QCoreApplication::sendEvent(target, &event);
        ASSERT_TRUE(frmMain->mnuPop->isVisible());
    }
    static void ratesWithoutSomeRates() {
        chooseMode(2);
        frmMain->edtLoan->SetValue(10000);
        frmMain->edtTerm->SetValue(5);
        frmMain->edtPayment->SetValue(200);
        leave(frmMain->edtPayment);  // column 1: payments of -25, no rate
        ASSERT_EQ(frmMain->grdPayment->cell(1, 4).trimmed(), "n/a");
    }
};

// The top left cell of the Payments table of the window's first figures.
const tellarby::ScheduleTerms kTopLeft = {9500000, 69708, 8000, 30, 0};

// A cell, the figures the grid shows for it, and the terminal's options for the same loan.
struct CellCase {
    const char* name;
    int mode, col, row;
    std::vector<std::string> cli;
};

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
    ASSERT_TRUE(window->saveCsvTo(dir.filePath("window.csv")));
    std::vector<std::string> csv = c.cli;
    csv.insert(csv.end(), {"--format", "csv"});
    const Cli cli = runCli(csv);
    ASSERT_EQ(cli.code, 0) << cli.err;
    EXPECT_EQ(fileText(dir.filePath("window.csv")), cli.out);

    // The summary says what the terminal says, in the same money format.
    const Cli text = runCli(c.cli);
    for (const auto& [label, value] : window->summary()) {
        const QString terminalLabel =
            label == QLatin1String("Number of payments") ? QStringLiteral("Payments") : label;
        const std::string line = terminalLabel.toStdString();
        const std::size_t at = text.out.find(line + " ");
        ASSERT_NE(at, std::string::npos) << line;
        const std::size_t end = text.out.find('\n', at);
        const std::string shown = text.out.substr(at, end - at);
        EXPECT_EQ(shown.substr(shown.find_first_not_of(' ', line.size())), value.toStdString())
            << line;
    }
    EXPECT_EQ(window->windowTitle(),
              QStringLiteral("Payment Schedule: %1 at %2 for %3")
                  .arg(window->summary()[0].second, window->summary()[1].second,
                       window->summary()[2].second));
}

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
    frmMain->mnuPop->popup({0, 0});
    EXPECT_FALSE(frmMain->mnuPopSchedule->isEnabled());
    frmMain->mnuPop->close();

    // Loan 3000 in steps of 1000: rows 1 to 3 hold loans of -2000, -1000 and 0.
    frmMain->edtLoan->SetValue(3000);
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
    EXPECT_EQ(openWindows().size(), 1);
    EXPECT_TRUE(messages.messages.isEmpty());
}

TEST_F(ScheduleWindowTest, NothingWhileTheDisclaimerCoversTheWindow) {
    computeTable();
    click(frmMain->btnDisclaim);
    EXPECT_EQ(frmMain->openSchedule(4, 6), nullptr);
    click(frmMain->btnAgree);
    EXPECT_NE(frmMain->openSchedule(4, 6), nullptr);
}

TEST_F(ScheduleWindowTest, CtrlDOpensTheCentreCellAndTheMenuItemTheCellItWasOpenedFor) {
    computeTable();
    frmMain->edtInterest->setFocus();
    QTest::keyClick(frmMain->edtInterest, Qt::Key_D, Qt::ControlModifier);
    ASSERT_EQ(openWindows().size(), 1);
    EXPECT_EQ(openWindows()[0]->schedule().terms.rateMilli, 8750);

    // From the menu (here not from a cell): the centre cell too; several windows may be open.
    frmMain->mnuPop->popup({0, 0});
    EXPECT_TRUE(frmMain->mnuPopSchedule->isEnabled());
    frmMain->mnuPopSchedule->trigger();
    frmMain->mnuPop->close();
    EXPECT_EQ(openWindows().size(), 2);
    const QStringList items = [] {
        QStringList texts;
        for (QAction* a : frmMain->mnuPop->actions())
            texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return texts;
    }();
    EXPECT_EQ(items,
              QStringList({"&Print Preview", "&About...", "Payment Schedule…", "-", "E&xit"}));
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
    doubleClick(4, 6);  // the placeholder grid
    EXPECT_TRUE(openWindows().isEmpty());
    computeTable();
    doubleClick(0, 4);
    doubleClick(2, 0);
    doubleClick(0, 0);
    EXPECT_TRUE(openWindows().isEmpty());
    ratesWithoutSomeRates();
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

    openMenu(-1, -1);
    EXPECT_TRUE(frmMain->mnuPopSchedule->isEnabled());
    frmMain->mnuPop->close();
    frmMain->mnuPopSchedule->trigger();
    ASSERT_EQ(openWindows().size(), 2);
    EXPECT_EQ(openWindows()[1]->schedule().terms.loan, 10000000);
    EXPECT_EQ(openWindows()[1]->schedule().terms.rateMilli, 8750);

    ratesWithoutSomeRates();
    openMenu(1, 4);
    EXPECT_FALSE(frmMain->mnuPopSchedule->isEnabled());
    frmMain->mnuPop->close();
    openMenu(2, 4);
    EXPECT_TRUE(frmMain->mnuPopSchedule->isEnabled());
    frmMain->mnuPop->close();
    EXPECT_EQ(openWindows().size(), 2);
    EXPECT_TRUE(messages.messages.isEmpty());
}

TEST_F(ScheduleWindowTest, TheToggleShowsYearsAndCopyTakesTheTableAsShown) {
    computeTable();
    ScheduleWindow* window = frmMain->openSchedule(4, 6);
    ASSERT_NE(window, nullptr);
    const tellarby::MoneyFormat money(frmMain->regionalSettings());
    auto m = [&](tellarby::Cents c) { return QString::fromStdString(money.text(c)); };
    EXPECT_EQ(window->grdSchedule->model()->rowCount(), 360);

    QGuiApplication::clipboard()->clear();
    window->btnCopy->setFocus();
    QTest::keyClick(window->btnCopy, Qt::Key_Space);
    QStringList lines = QGuiApplication::clipboard()->text().split(u'\n');
    ASSERT_EQ(lines.size(), 362);  // headings, 360 months, and the empty piece after the last
    EXPECT_EQ(lines[0], "Month\tPayment\tInterest\tPrincipal\tBalance");
    EXPECT_EQ(lines[1], QStringList({"1", m(78670), m(72917), m(5753), m(9994247)}).join(u'\t'));

    window->chkByYear->setFocus();
    QTest::keyClick(window->chkByYear, Qt::Key_Space);
    EXPECT_TRUE(window->byYear());
    EXPECT_EQ(window->grdSchedule->model()->rowCount(), 30);
    window->btnCopy->click();
    lines = QGuiApplication::clipboard()->text().split(u'\n');
    ASSERT_EQ(lines.size(), 32);
    EXPECT_EQ(lines[0], "Year\tPaid\tInterest\tPrincipal\tBalance");
    const tellarby::ScheduleYear& first = window->schedule().years[0];
    EXPECT_EQ(lines[1],
              QStringList({"1", m(944040), m(first.interest), m(first.principal), m(first.balance)})
                  .join(u'\t'));
    EXPECT_EQ(lines[30].section(u'\t', 4), m(0));
}

TEST_F(ScheduleWindowTest, ExtraEachMonthRecomputesOnExitWithWhatItSaves) {
    computeTable();
    ScheduleWindow* window = frmMain->openSchedule(4, 6);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->lblSaved->text(), "");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window->windowHandle()));
    window->edtExtra->setFocus();
    QTest::keyClicks(window->edtExtra, "200");
    EXPECT_EQ(window->schedule().terms.extra, 0);  // nothing until the field is left
    QTest::keyClick(window->edtExtra, Qt::Key_Tab);

    tellarby::ScheduleTerms terms = {10000000, 78670, 8750, 30, 20000};
    const tellarby::PaymentSchedule expected = tellarby::computeSchedule(terms);
    ASSERT_TRUE(expected.saved.has_value());
    EXPECT_EQ(window->schedule().paymentCount(), expected.paymentCount());
    EXPECT_EQ(window->summary()[4].second, QString::number(expected.paymentCount()));
    const tellarby::MoneyFormat money(frmMain->regionalSettings());
    EXPECT_EQ(window->lblSaved->text(),
              QStringLiteral("Months saved: %1    Interest saved: %2")
                  .arg(expected.saved->months)
                  .arg(QString::fromStdString(money.text(expected.saved->interest))));
    EXPECT_EQ(window->grdSchedule->model()->rowCount(), expected.paymentCount());

    // A negative extra is refused and the schedule stays.
    window->edtExtra->SetValue(-5);
    window->edtExtraExit();
    EXPECT_EQ(window->lblSaved->text(), "The extra payment must not be negative.");
    EXPECT_EQ(window->schedule().terms.extra, 20000);
}

TEST_F(ScheduleWindowTest, EscapeAndCloseCloseOnlyThatWindow) {
    computeTable();
    QPointer<ScheduleWindow> first = frmMain->openSchedule(4, 6);
    QPointer<ScheduleWindow> second = frmMain->openSchedule(3, 6);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first->schedule().terms.rateMilli, second->schedule().terms.rateMilli);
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
    for (int i = 0; i < 7; ++i) {
        QWidget* now = QApplication::focusWidget();
        order << now;
        EXPECT_FALSE(now->accessibleName().isEmpty()) << now->objectName().toStdString();
        QTest::keyClick(now, Qt::Key_Tab);
    }
    EXPECT_EQ(order, (QList<QWidget*>{window->edtExtra, window->chkByYear, window->grdSchedule,
                                      window->btnCopy, window->btnSave, window->btnPreview,
                                      window->btnClose}));
    EXPECT_FALSE(window->pbxChart->accessibleName().isEmpty());
    for (const auto& [label, value] : window->summary())
        EXPECT_FALSE(value.isEmpty()) << label.toStdString();
}

TEST_F(ScheduleWindowTest, SavingWhereItCannotSaysSoAndLeavesNoFile) {
    computeTable();
    ScheduleWindow* window = frmMain->openSchedule(4, 6);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->saveCsvTo(QStringLiteral("/nonexistent/dir/schedule.csv")));
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_TRUE(messages.messages[0].startsWith("The schedule could not be saved to "));
}

TEST_F(ScheduleWindowTest, ThePictureShowsBalanceInterestAndPrincipal) {
    computeTable();
    ScheduleWindow* window = frmMain->openSchedule(4, 6);
    ASSERT_NE(window, nullptr);
    const QImage picture = window->pbxChart->grab().toImage();
    int interest = 0, principal = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y) & 0xffffff;
            interest += p == 0xe89a3c;
            principal += p == 0x4a7ebb;
        }
    }
    // Early years pay mostly interest, the last ones mostly principal: both show.
    EXPECT_GT(interest, 100);
    EXPECT_GT(principal, 100);
}

TEST_F(ScheduleWindowTest, PrintPreviewShowsTheScheduleOnSeveralPages) {
    computeTable();
    ScheduleWindow* window = frmMain->openSchedule(4, 6);
    ASSERT_NE(window, nullptr);
    int pages = 0;
    QRPrinter->setPreviewHook([&] { pages = QRPrinter->PageCount(); });
    window->btnPreview->click();
    EXPECT_GT(pages, 3);
    const int monthPages = pages;
    window->chkByYear->click();
    window->btnPreview->click();
    EXPECT_EQ(pages, 1);
    EXPECT_LT(pages, monthPages);
    EXPECT_EQ(QRPrinter->PageCount(), 0);
    EXPECT_TRUE(messages.messages.isEmpty());
}

}  // namespace
