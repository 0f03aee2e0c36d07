/*
 * GUI tests of the main window that use MainWindowTest, so each one starts with the windows
 * freshly created, the main window shown and active, and user messages recorded. Most tests drive
 * the window as a person would, with mouse clicks, Tab and key presses, and then compare the grid
 * with coreTable for the same figures or with placeholderTable before anything is computed.
 * Several tests overwrite cell (1, 1) with "stale" so that they can see whether an action
 * recomputed. TearDown also fails a test if any handler let an exception reach
 * Application::notify.
 */
#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QMenu>
#include <QScreen>
#include <QTimer>

#include "controls/UrlLabel.h"
#include "platform/Application.h"
#include "platform/ExplorerButton.h"
#include "platform/Label.h"
#include "print/Preview.h"
#include "print/Qrchart.h"
#include "report/QuickReport.h"
#include "ui/About.h"
#include "ui/MainWindowFixture.h"

using tellarby::CalcMode;

namespace {

// The highlight colour expected on the selected column and row of the grid at start.
const QColor kYellow(0xFF, 0xFF, 0x00);

// At start the grid holds only the Payments placeholders and GridCalculated is 0, so both print
// entries stay disabled until a table exists.
TEST_F(MainWindowTest, StartsWithThePaymentsPlaceholdersAndNothingComputed) {
    EXPECT_EQ(gridTexts().cells, placeholderTable(CalcMode::Payments).cells);
    EXPECT_EQ(GridCalculated, 0);
    EXPECT_FALSE(frmMain->btnPrint->isEnabled());
    EXPECT_FALSE(frmMain->mnuPopPrint->isEnabled());
    EXPECT_EQ(focused(), frmMain->edtLoan);
    EXPECT_EQ(frmMain->calculateItemIndex(), 0);
    // The casts give the initializer list a single element type, which std::initializer_list
    // deduction requires when the pointers differ in class.
    for (QWidget* hidden :
         {static_cast<QWidget*>(frmMain->rgPayments), static_cast<QWidget*>(frmMain->edtPayment),
          static_cast<QWidget*>(frmMain->pnlDisclaim)}) {
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    }
    TStringAlignGrid* grid = frmMain->grdPayment;
    // The selection starts on column 4, row 6, the centre cell that holds the entered payment ("
    // $786.70") once a Payments table is computed.
    EXPECT_EQ(grid->col(), 4);
    EXPECT_EQ(grid->row(), 6);
    EXPECT_EQ(grid->colorCol(4), kYellow);
    EXPECT_EQ(grid->colorRow(6), kYellow);
    EXPECT_EQ(frmMain->edtLoan->text(), "100000.00");
    EXPECT_EQ(frmMain->edtTerm->text(), "30");
    EXPECT_EQ(frmMain->edtInterest->text(), "8.750");
    EXPECT_EQ(frmMain->edtPayment->text(), "786.70");
    for (TRadioGroup* group : {frmMain->rgLoan, frmMain->rgInterest, frmMain->rgPayments}) {
        // Item 3 in each increment group matches the default steps of 3 in Figures, so coreTable
        // with default figures describes the start state.
        EXPECT_EQ(group->itemIndex(), 3) << group->objectName().toStdString();
    }
    for (TFnpNumericEdit* field :
         {frmMain->edtLoan, frmMain->edtTerm, frmMain->edtInterest, frmMain->edtPayment}) {
        EXPECT_EQ(field->MinValue(), 0);
        EXPECT_EQ(field->MaxValue(), 0);
    }
}

// Start-up creates the report printer, the chart, the preview and the About box along with the
// main window, keeps them hidden and points the chart at frmMain.
TEST_F(MainWindowTest, StartUpMakesTheFourWindowsAndTheHooks) {
    ASSERT_NE(QRPrinter, nullptr);
    ASSERT_NE(QRPaymentChart, nullptr);
    ASSERT_NE(FmPreview, nullptr);
    ASSERT_NE(AboutBox, nullptr);
    EXPECT_FALSE(QRPaymentChart->isVisible());
    EXPECT_FALSE(FmPreview->isVisible());
    EXPECT_FALSE(AboutBox->isVisible());
    EXPECT_EQ(QRPaymentChart->source(), frmMain);
    EXPECT_EQ(tellarby::Application::instance()->hintPause(), 0);
    EXPECT_EQ(frmMain->windowTitle(), "Tellarby 32, 1.0");
}

TEST_F(MainWindowTest, WindowIsCentredSizeableAndHasNoMaximiseBox) {
    EXPECT_EQ(frmMain->size(), QSize(564, 385));
    const QRect screen = frmMain->screen()->geometry();
    // The frame's centre may lie up to 2 pixels from the screen's centre, counted as x and y
    // distance added together, which allows for rounding when odd sizes such as 385 are halved.
    EXPECT_LE((frmMain->frameGeometry().center() - screen.center()).manhattanLength(), 2);
    const Qt::WindowFlags flags = frmMain->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);

    // Wider and taller: the regions follow the width and keep their heights.
    frmMain->resize(700, 500);
    for (QWidget* region :
         {static_cast<QWidget*>(frmMain->Panel2), static_cast<QWidget*>(frmMain->Panel1),
          static_cast<QWidget*>(frmMain->grdPayment)}) {
        EXPECT_EQ(region->width(), 700) << region->objectName().toStdString();
    }
    // The regions stack in order: Panel1 starts at Panel2's bottom (32), and the grid starts at 32
    // + 97 = 129, with the heights kept from the 564 by 385 layout.
    EXPECT_EQ(frmMain->Panel2->geometry(), QRect(0, 0, 700, 32));
    EXPECT_EQ(frmMain->Panel1->geometry(), QRect(0, 32, 700, 97));
    EXPECT_EQ(frmMain->grdPayment->geometry(), QRect(0, 129, 700, 257));
}

// Shrunk as far as it goes, the window still shows every control whole and
// none over another.
TEST_F(MainWindowTest, AtItsMinimumSizeNothingIsCutOffOrOverlaps) {
    // The 1 by 1 request is clamped to the minimum size, and qWait(0) lets pending events run
    // before the size is read; the minimum equals the starting size.
    frmMain->resize(1, 1);
    QTest::qWait(0);
    ASSERT_EQ(frmMain->size(), QSize(564, 385));
    const QRect client = frmMain->rect();
    for (QWidget* region :
         {static_cast<QWidget*>(frmMain->Panel2), static_cast<QWidget*>(frmMain->Panel1)}) {
        EXPECT_TRUE(client.contains(region->geometry())) << region->objectName().toStdString();
        std::vector<QWidget*> shown;
        for (QWidget* control : region->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // Hidden controls are skipped, and pnlDisclaim is always left out of the containment
            // and overlap checks, whatever its state.
            if (control->isHidden() || control == frmMain->pnlDisclaim) continue;
            EXPECT_TRUE(region->rect().contains(control->geometry()))
                << control->objectName().toStdString();
            // Each shown control is compared only with those already checked, so every pair is
            // tested once.
            for (QWidget* other : shown) {
                EXPECT_FALSE(control->geometry().intersects(other->geometry()))
                    << control->objectName().toStdString() << " "
                    << other->objectName().toStdString();
            }
            shown.push_back(control);
        }
    }
    // All eight columns of the grid.
    EXPECT_GE(frmMain->grdPayment->width(), 8 * 69);
}

// An object name with its expected geometry in its parent's coordinates.
struct Place {
    const char* name;
    QRect bounds;
};

// Every control whose place the layout fixes, in its parent's coordinates.
TEST_F(MainWindowTest, ControlsStandWhereTheLayoutPutsThem) {
    const Place places[] = {
        {"lblTitle", {16, 7, 167, 19}},     {"UrlLabel1", {218, 9, 148, 14}},
        {"btnPrint", {401, 4, 25, 24}},     {"btnDisclaim", {445, 4, 25, 24}},
        {"btnHelp", {488, 4, 25, 24}},      {"btnExit", {532, 4, 25, 24}},
        {"rgCalculate", {11, 21, 79, 66}},  {"rgLoan", {93, 21, 159, 66}},
        {"rgInterest", {394, 21, 159, 66}}, {"edtLoan", {295, 9, 93, 23}},
        {"edtTerm", {295, 37, 93, 23}},     {"edtInterest", {295, 65, 93, 23}},
        {"pnlDisclaim", {5, 4, 554, 90}},
    };
    for (const Place& place : places) {
        // findChild searches all descendants by object name, so each name in the table must find
        // the intended control.
        auto* control = frmMain->findChild<QWidget*>(place.name);
        ASSERT_NE(control, nullptr) << place.name;
        EXPECT_EQ(control->geometry(), place.bounds) << place.name;
    }
    struct Caption {
        TLabel* label;
        const char* text;
        int left, right, top;  // right is the edge just past the text; -1 when free
    } captions[] = {
        {frmMain->Label7, "Calculate:", 27, -1, 7},
        {frmMain->lblLeft, "Increment Loan Amounts By:", 103, -1, 7},
        {frmMain->lblRight, "Increment Interest Rates By:", 405, -1, 7},
        {frmMain->lbl1, "Loan", -1, 291, 13},
        {frmMain->lbl2, "Years", -1, 291, 41},
        {frmMain->lbl3, "Rate", -1, 291, 69},
        {frmMain->lblTitle, "Brindlemoor Software", 16, -1, 7},
    };
    // Left and right edges are checked only when they are not -1. The three right-aligned captions
    // end at 291, which leaves 4 pixels before the entry fields at x = 295.
    for (const Caption& c : captions) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.label->text(), c.text);
        if (c.left >= 0) {
            EXPECT_EQ(c.label->x(), c.left);
        }
        if (c.right >= 0) {
            EXPECT_EQ(c.label->x() + c.label->width(), c.right);
        }
        EXPECT_EQ(c.label->y(), c.top);
    }
    // Items are compared exactly, so their leading spaces are part of what is checked.
    EXPECT_EQ(frmMain->rgLoan->items(), QStringList({" 100", " 250", " 500", " 1000", " 2000",
                                                     " 2500", " 3000", " 4000", " 5000"}));
    EXPECT_EQ(frmMain->rgInterest->items(),
              QStringList({"  .10", "  .125", "  .20", "  .25", "  .333", "  .375", "  .5", "  .75",
                           " 1.0"}));
    EXPECT_EQ(frmMain->rgPayments->items(),
              QStringList({"10", "25", "50", "75", "100", "125", "150", "175", "200"}));
    EXPECT_EQ(frmMain->rgCalculate->items(), QStringList({"Payments", "Loans", "Rates"}));
    // The link label's visible text is required to equal its URL.
    EXPECT_EQ(frmMain->UrlLabel1->text(), frmMain->UrlLabel1->URL());
}

TEST_F(MainWindowTest, FontsFollowTheLayout) {
    struct {
        QWidget* control;
        int pixels;
        bool bold;
    } fonts[] = {{frmMain, 13, false},
                 {frmMain->lblTitle, 16, true},
                 {frmMain->UrlLabel1, 11, false},
                 {frmMain->lbl1, 11, false},
                 {frmMain->rgLoan, 11, false},
                 {frmMain->edtLoan, 12, true},
                 {frmMain->grdPayment, 11, false}};
    for (const auto& f : fonts) {
        SCOPED_TRACE(f.control->objectName().toStdString());
        EXPECT_EQ(f.control->font().pixelSize(), f.pixels);
        EXPECT_EQ(f.control->font().bold(), f.bold);
        // The main window's family is not checked, only its pixel size and weight.
        if (f.control != frmMain) {
            EXPECT_EQ(QFontInfo(f.control->font()).family(), "Liberation Sans");
        }
    }
    EXPECT_TRUE(frmMain->UrlLabel1->font().underline());
}

// The four header buttons show icons only, with a bevel, and take no focus, which keeps them out
// of the tab order checked below.
TEST_F(MainWindowTest, HeaderButtonsAreFlatIconButtonsWithTheirHints) {
    struct {
        TExplorerButton* button;
        const char* hint;
        int glyph;
    } buttons[] = {{frmMain->btnPrint, "Print Preview", 20},
                   {frmMain->btnDisclaim, "Disclaimer", 20},
                   {frmMain->btnHelp, "About...", 20},
                   {frmMain->btnExit, "Exit", 18}};
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.hint);
        EXPECT_EQ(b.button->toolTip(), b.hint);
        EXPECT_EQ(b.button->iconSize(), QSize(b.glyph, b.glyph));
        EXPECT_FALSE(b.button->icon().isNull());
        EXPECT_EQ(b.button->options(), TExplorerButton::boIconOnly | TExplorerButton::boShowBevel);
        EXPECT_EQ(b.button->focusPolicy(), Qt::NoFocus);
    }
}

TEST_F(MainWindowTest, TabGoesThroughTheInputPanelInItsOrder) {
    // From the loan field: term, rate, the mode choice, the panel itself,
    // the two increment groups and back; hidden controls are passed over.
    QWidget* expected[] = {
        frmMain->edtTerm, frmMain->edtInterest,           frmMain->rgCalculate->button(0),
        frmMain->Panel1,  frmMain->rgInterest->button(3), frmMain->rgLoan->button(3),
        frmMain->edtLoan};
    ASSERT_EQ(focused(), frmMain->edtLoan);
    for (QWidget* next : expected) {
        // Each Tab starts from the current focus, so one wrong stop shifts every later comparison;
        // the class name is printed because some focused widgets have no object name.
        QTest::keyClick(focused(), Qt::Key_Tab);
        EXPECT_EQ(focused(), next) << "expected " << next->objectName().toStdString() << " got "
                                   << (focused() ? focused()->metaObject()->className() : "none");
    }
}

// Leaving the loan field computes a Payments table from the default figures, enables printing and
// moves the focus to the next field in tab order, edtTerm.
TEST_F(MainWindowTest, LeavingTheLoanFieldComputesTheTableAndEnablesPrinting) {
    leave(frmMain->edtLoan);
    EXPECT_EQ(gridTexts().cells, coreTable(CalcMode::Payments).cells);
    EXPECT_EQ(frmMain->grdPayment->cell(4, 6), " $786.70");
    EXPECT_EQ(frmMain->grdPayment->cell(1, 1), " $697.08");
    EXPECT_EQ(frmMain->grdPayment->cell(0, 0), " Loan / Rate");
    EXPECT_EQ(GridCalculated, 1);
    EXPECT_TRUE(frmMain->btnPrint->isEnabled());
    EXPECT_TRUE(frmMain->mnuPopPrint->isEnabled());
    EXPECT_EQ(focused(), frmMain->edtTerm);
}

// The loan field is left first so that a table exists; then leaving each other field must rewrite
// the stale cell even though no figure changed.
TEST_F(MainWindowTest, EachEntryFieldRecomputesWhenLeft) {
    leave(frmMain->edtLoan);
    for (TFnpNumericEdit* field : {frmMain->edtTerm, frmMain->edtInterest}) {
        SCOPED_TRACE(field->objectName().toStdString());
        frmMain->grdPayment->setCell(1, 1, "stale");
        leave(field);
        EXPECT_EQ(frmMain->grdPayment->cell(1, 1), " $697.08");
    }
}

// The digits typed into the focused loan field must give a loan of 200000, as the core table with
// that loan confirms.
TEST_F(MainWindowTest, TypedFiguresAreUsedWhenTheFieldIsLeft) {
    QTest::keyClicks(frmMain->edtLoan, "200000");
    QTest::keyClick(frmMain->edtLoan, Qt::Key_Tab);
    Figures figures;
    figures.loan = 200000;
    EXPECT_EQ(gridTexts().cells, coreTable(CalcMode::Payments, figures).cells);
}

// mode is the rgCalculate item index, cast to CalcMode later. group is a pointer to a member
// because the cases are built before SetUp creates frmMain, so each test applies it to the current
// window.
struct GroupCase {
    const char* name;
    int mode;
    TRadioGroup* TfrmMain::*group;
    int item;
    Figures figures;
};

class IncrementGroupTest : public MainWindowTest,
                           public ::testing::WithParamInterface<GroupCase> {};

TEST_P(IncrementGroupTest, AnotherItemRecomputesTheSameItemDoesNot) {
    const GroupCase& c = GetParam();
    // Item 0 is already chosen at start, so only the Loans and Rates cases click the mode.
    if (c.mode != 0) chooseMode(c.mode);
    TRadioGroup* group = frmMain->*c.group;
    // Out of the entry fields first, so that no field's exit recomputes.
    focusAwayFromFields();
    frmMain->grdPayment->setCell(1, 1, "stale");
    // Clicking the item that is already checked must not recompute, so the stale text survives.
    click(group->button(group->itemIndex()));
    EXPECT_EQ(frmMain->grdPayment->cell(1, 1), "stale");

    click(group->button(c.item));
    EXPECT_EQ(group->itemIndex(), c.item);
    // The expected steps are 3 apart from the clicked group's step, which equals the item index;
    // for example, LoanInPayments clicks item 8 and gives loanStep 8.
    EXPECT_EQ(gridTexts().cells, coreTable(static_cast<CalcMode>(c.mode), c.figures).cells);
}

// Figures with the default loan, term, rate and payment, and only the three steps changed.
Figures withSteps(int loan, int rate, int payment) {
    Figures f;
    f.loanStep = loan;
    f.rateStep = rate;
    f.paymentStep = payment;
    return f;
}

// PaymentsInLoans clicks item 0 and expects paymentStep 0, so the index itself is the step. The
// lambda names each instance after its case.
INSTANTIATE_TEST_SUITE_P(
    Groups, IncrementGroupTest,
    ::testing::Values(
        GroupCase{"LoanInPayments", 0, &TfrmMain::rgLoan, 8, withSteps(8, 3, 3)},
        GroupCase{"InterestInPayments", 0, &TfrmMain::rgInterest, 4, withSteps(3, 4, 3)},
        GroupCase{"PaymentsInLoans", 1, &TfrmMain::rgPayments, 0, withSteps(3, 3, 0)},
        GroupCase{"PaymentsInRates", 2, &TfrmMain::rgPayments, 6, withSteps(3, 3, 6)}),
    [](const auto& info) { return std::string(info.param.name); });

// A click on body cell (2, 9) recomputes and puts the selection back on column 4, row 6.
TEST_F(MainWindowTest, ClickOnABodyCellRecomputesAndSelectsTheCentreAgain) {
    TStringAlignGrid* grid = frmMain->grdPayment;
    click(grid, grid->cellRect(2, 9).center());
    EXPECT_EQ(gridTexts().cells, coreTable(CalcMode::Payments).cells);
    EXPECT_EQ(grid->col(), 4);
    EXPECT_EQ(grid->row(), 6);

    // With the grid focused, the keyboard chooses cells as well.
    grid->setCell(1, 1, "stale");
    // Pressing Down in the focused grid also recomputes, and the selection still returns to row 6.
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(grid->cell(1, 1), " $697.08");
    EXPECT_EQ(grid->row(), 6);
}

TEST_F(MainWindowTest, ClickOnAHeadingDoesNothing) {
    TStringAlignGrid* grid = frmMain->grdPayment;
    // The first click focuses the grid and leaves a computed table, so a later recompute would be
    // visible.
    click(grid, grid->cellRect(4, 6).center());  // the grid takes the focus, a table is there
    grid->setCell(1, 1, "stale");
    // The corner and one cell in each heading, row 0 and column 0.
    for (auto [column, row] : {std::pair{0, 0}, {3, 0}, {0, 7}}) {
        click(grid, grid->cellRect(column, row).center());
    }
    EXPECT_EQ(grid->cell(1, 1), "stale");
}

TEST_F(MainWindowTest, AnExceptionFromAHandlerReachesTheWindowsHandler) {
    // A rate that is not a number, set past the field's rules (and its gate).
    frmMain->edtInterest->setValidator(nullptr);
    frmMain->edtInterest->QLineEdit::setText("8.x");
    leave(frmMain->edtLoan);
    // The handler's failure ends as a single recorded message, the grid goes back to placeholders
    // and printing is disabled. TearDown separately checks that nothing reached notify.
    EXPECT_EQ(messages.messages, QStringList{"An unidentified error has occurred."});
    EXPECT_EQ(gridTexts().cells, placeholderTable(CalcMode::Payments).cells);
    EXPECT_FALSE(frmMain->btnPrint->isEnabled());
    // The program goes on: with a number again the table comes.
    frmMain->edtInterest->SetValue(8.75);
    leave(frmMain->edtLoan);
    EXPECT_EQ(gridTexts().cells, coreTable(CalcMode::Payments).cells);
}

// Right-clicks arrive through the window, as the window system delivers them.
void rightClick(QWidget* control, QPoint at = {}) {
    // The click is sent to the window's handle at the mapped position, so Qt routes it as
    // window-system input, including the context-menu event, rather than straight to the control.
    const QPoint local = at.isNull() ? control->rect().center() : at;
    QTest::mouseClick(control->window()->windowHandle(), Qt::RightButton, {},
                      control->mapTo(control->window(), local));
}

// Returns the open popup menu, or null if none is open, and closes it so that the next right-click
// is not taken by the popup.
QMenu* openMenuAndClose() {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu) menu->close();
    return menu;
}

TEST_F(MainWindowTest, RightClickOpensTheWindowsMenuFromAnyControlButTheLink) {
    QWidget* controls[] = {frmMain->lbl1,        frmMain->edtLoan,    frmMain->rgLoan->button(0),
                           frmMain->rgCalculate, frmMain->grdPayment, frmMain->Panel1,
                           frmMain->lblTitle,    frmMain->btnHelp};
    for (QWidget* control : controls) {
        SCOPED_TRACE(control->objectName().toStdString() + " " +
                     control->metaObject()->className());
        rightClick(control);
        EXPECT_EQ(openMenuAndClose(), frmMain->mnuPop);
    }
    rightClick(frmMain->UrlLabel1);
    QMenu* own = openMenuAndClose();
    EXPECT_NE(own, nullptr);
    // The link label opens a menu of its own rather than the window's menu.
    EXPECT_NE(own, frmMain->mnuPop);

    // A disabled grid takes the click itself and opens nothing.
    frmMain->grdPayment->setEnabled(false);
    rightClick(frmMain->grdPayment);
    EXPECT_EQ(openMenuAndClose(), nullptr);
}

TEST_F(MainWindowTest, TheMenuHoldsItsFourItemsThePaymentScheduleAndOpenPlan) {
    QStringList texts;
    for (QAction* action : frmMain->mnuPop->actions()) {
        // Separators are recorded as "-" so the whole menu can be compared as one list.
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
        // Only the schedule's and the plan's items have a shortcut.
        EXPECT_EQ(action->shortcut().isEmpty(),
                  action != frmMain->mnuPopSchedule && action != frmMain->mnuPopOpenPlan);
    }
    EXPECT_EQ(frmMain->mnuPopOpenPlan->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    EXPECT_EQ(texts, QStringList({"&Print Preview", "&About...", "Payment &Schedule…",
                                  "&Open Plan…", "-", "E&xit"}));
    // Leaving the loan field computes a table, which enables the menu's print item.
    leave(frmMain->edtLoan);
    EXPECT_TRUE(frmMain->mnuPopPrint->isEnabled());
}

TEST_F(MainWindowTest, ExitEndsTheProgramWithoutAPrompt) {
    for (QObject* exit :
         {static_cast<QObject*>(frmMain->btnExit), static_cast<QObject*>(frmMain->mnuPopExit)}) {
        SCOPED_TRACE(exit->objectName().toStdString());
        // The window is shown again because the previous pass's exit hid it.
        frmMain->show();
        leave(frmMain->edtLoan);  // figures on screen make no difference
        // The click or trigger is queued with a zero delay, so it runs inside exec below, once the
        // event loop is running.
        QTimer::singleShot(0, frmMain, [exit] {
            if (auto* action = qobject_cast<QAction*>(exit)) {
                action->trigger();
            } else {
                click(static_cast<QWidget*>(exit));
            }
        });
        // If exit never ends the loop, the guard quits with code 1 after 5 seconds, so the test
        // fails instead of hanging.
        QTimer guard;
        guard.callOnTimeout(qApp, [] { QCoreApplication::exit(1); });
        guard.start(5000);
        EXPECT_EQ(QCoreApplication::exec(), 0);
        EXPECT_FALSE(frmMain->isVisible());
        // No message was recorded, which confirms that exit asked nothing.
        EXPECT_TRUE(messages.messages.isEmpty());
    }
}

TEST_F(MainWindowTest, ALocaleChangeIsUsedByTheNextTable) {
    // The German locale must be installed on the machine; the LocaleChange event makes the window
    // pick up the new settings.
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "de_DE.UTF-8 not generated";
    QEvent change(QEvent::LocaleChange);
    QApplication::sendEvent(frmMain, &change);
    focusAwayFromFields();
    // A different loan item is clicked so that a new table is computed under the German locale.
    click(frmMain->rgLoan->button(4));
    const QString centre = frmMain->grdPayment->cell(4, 6);
    // The locale is restored before the checks, so any later tests run under C.UTF-8.
    std::setlocale(LC_ALL, "C.UTF-8");
    QApplication::sendEvent(frmMain, &change);
    EXPECT_TRUE(centre.contains(QString::fromUtf8("786,70"))) << centre.toStdString();
    EXPECT_TRUE(centre.contains(QString::fromUtf8("€"))) << centre.toStdString();
    // Going back to item 3 recomputes under the restored locale and gives the US format again.
    click(frmMain->rgLoan->button(3));
    EXPECT_EQ(frmMain->grdPayment->cell(4, 6), " $786.70");
}

}  // namespace
