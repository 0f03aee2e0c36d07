// The schedule window's plan: a first-payment month, one-off payments and a
// payoff goal, and plans kept in files. The figures are worked out by hand
// from the schedule's rules (whole cents, interest rounded half away from
// zero), not taken from the program.
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <sstream>

#include "TableCommand.h"
#include "ui/AnsweringDialogs.h"
#include "ui/MainWindowFixture.h"
#include "ui/PlanInputs.h"
#include "ui/ScheduleWindow.h"

using tellarby::Cents;
using tellarby::LumpPayment;
using tellarby::ScheduleTerms;
using tellarby::YearMonth;

namespace {

// $1,000 at 12 % for a year, $88.85 a month: 1 % of the balance each month.
const ScheduleTerms kSmall = {100000, 8885, 12000, 1, 0};
// The main window's centre cell: $100,000 at 8.75 % for 30 years, $786.70.
const ScheduleTerms kCentre = {10000000, 78670, 8750, 30, 0};

// Fixture for the schedule window's plan. SetUp sets the default locale to United States English
// so month names and order are fixed, and TearDown restores the earlier locale. The helpers drive
// a ScheduleWindow through its own widgets. `dialogs` supplies the path a file dialog returns and
// counts how often one was asked, and `dir` is a scratch directory for plans and CSV files.
class PlansTest : public MainWindowTest {
protected:
    // The base SetUp runs first so the main window exists; the current locale is saved before it
    // is replaced.
    void SetUp() override {
        MainWindowTest::SetUp();
        // Month names and their order as in the United States, whatever the machine's.
        localeBefore_ = QLocale();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    // Reverse order of SetUp: the locale is restored while the main window still exists.
    void TearDown() override {
        QLocale::setDefault(localeBefore_);
        MainWindowTest::TearDown();
    }

    // Direct children only, so openWindows() finds the windows created by openWindow and those the
    // program opens with frmMain as parent, and nothing nested deeper.
    static QList<ScheduleWindow*> openWindows() {
        return frmMain->findChildren<ScheduleWindow*>(Qt::FindDirectChildrenOnly);
    }
    // Builds the schedule straight from the given terms, without going through the main window's
    // grid; frmMain as parent makes openWindows() see it.
    static ScheduleWindow* openWindow(const ScheduleTerms& terms) {
        auto* window = new ScheduleWindow(tellarby::computeSchedule(terms),
                                          frmMain->regionalSettings(), frmMain);
        window->show();
        return window;
    }
    static void activate(ScheduleWindow* window) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window->windowHandle()));
    }
    // Index 0 of cbxFirstMonth means no first-payment month, so months 1–12 map directly to
    // indexes 1–12. The year is set first, then the month.
    static void setFirstPayment(ScheduleWindow* window, YearMonth month) {
        window->plnInputs->spnFirstYear->setValue(month.year);
        window->plnInputs->cbxFirstMonth->setCurrentIndex(month.month);
    }
    static void addLump(ScheduleWindow* window, LumpPayment lump) {
        window->plnInputs->spnLumpMonth->setValue(lump.month);
        // Cents to the edit's dollars: 30000 becomes 300.00.
        window->plnInputs->edtLumpAmount->SetValue(static_cast<double>(lump.amount) / 100);
        window->plnInputs->btnAddLump->click();
    }
    // Clears the clipboard first so a copy that does nothing yields empty text, not an earlier
    // copy. With the header at index 0, lines[n] is month n.
    static QStringList copiedLines(ScheduleWindow* window) {
        QGuiApplication::clipboard()->clear();
        window->btnCopy->click();
        return QGuiApplication::clipboard()->text().split(u'\n');
    }
    // When no line has the caption, returns a text naming it. A failed comparison then shows which
    // line was missing, and the Paid off check further down can test for absence.
    static QString summaryValue(ScheduleWindow* window, const QString& caption) {
        for (const auto& [label, value] : window->summary())
            if (label == caption) return value;
        return QStringLiteral("(no line %1)").arg(caption);
    }
    // Sends pending deferred deletions now, so a window deleted on close is gone before the next
    // openWindows() call.
    static void closeAndDelete(ScheduleWindow* window) {
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // EXPECT rather than ASSERT because the helper returns a value; if the file fails to open, the
    // test fails and the text is empty.
    static std::string fileText(const QString& path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return file.readAll().toStdString();
    }
    // Returns the path so a call can pass it straight on, as in openPlans({…, good}).
    static QString writeFile(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    AnsweringDialogs dialogs;
    QTemporaryDir dir;

private:
    QLocale localeBefore_;
};

TEST_F(PlansTest, TheKeyboardAloneTakesADateAOneOffPaymentAndAGoal) {
    // Ctrl+D is pressed from the interest edit and must open one window for the centre cell,
    // kCentre.
    leave(frmMain->edtLoan);
    frmMain->edtInterest->setFocus();
    QTest::keyClick(frmMain->edtInterest, Qt::Key_D, Qt::ControlModifier);
    ASSERT_EQ(openWindows().size(), 1);
    ScheduleWindow* window = openWindows()[0];
    ASSERT_EQ(window->schedule().terms, kCentre);
    activate(window);
    PlanInputs* plan = window->plnInputs;

    // First payment: January 2027.
    QTest::keyClick(window, Qt::Key_F, Qt::AltModifier);
    ASSERT_EQ(QApplication::focusWidget(), plan->cbxFirstMonth);
    // Down from index 0 (no month) selects index 1, January.
    QTest::keyClick(plan->cbxFirstMonth, Qt::Key_Down);
    QTest::keyClick(plan->cbxFirstMonth, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), plan->spnFirstYear);
    // Ctrl+A selects the spin box's text so the typed digits replace it rather than add to it.
    QTest::keyClick(plan->spnFirstYear, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(plan->spnFirstYear, "2027");
    QTest::keyClick(plan->spnFirstYear, Qt::Key_Tab);
    EXPECT_EQ(window->schedule().terms.firstPayment, (YearMonth{2027, 1}));

    // $5,000 in month 12, added with Enter.
    QTest::keyClick(window, Qt::Key_T, Qt::AltModifier);
    ASSERT_EQ(QApplication::focusWidget(), plan->spnLumpMonth);
    QTest::keyClick(plan->spnLumpMonth, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(plan->spnLumpMonth, "12");
    // The date label follows the month as it is typed, before Tab: month 12 from January 2027 is
    // December 2027.
    EXPECT_EQ(plan->lblLumpDate->text(), "December 2027");
    QTest::keyClick(plan->spnLumpMonth, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), plan->edtLumpAmount);
    QTest::keyClicks(plan->edtLumpAmount, "5000");
    // Return must add the lump and keep the window open, not act as a default button that closes
    // it.
    QTest::keyClick(plan->edtLumpAmount, Qt::Key_Return);
    EXPECT_EQ(window->schedule().terms.lumps, (std::vector<LumpPayment>{{12, 500000}}));
    EXPECT_TRUE(window->isVisible()) << "Enter in the amount closed the window";
    QTest::keyClick(window, Qt::Key_M, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), plan->grdLumps);
    QTest::keyClick(window, Qt::Key_E, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), window->edtExtra);

    // Paid off within 15 years: $166.95 a month more, 180 payments, the last in December 2041.
    QTest::keyClick(window, Qt::Key_P, Qt::AltModifier);
    ASSERT_EQ(QApplication::focusWidget(), plan->spnGoalYears);
    QTest::keyClick(plan->spnGoalYears, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(plan->spnGoalYears, "15");
    EXPECT_EQ(plan->spnGoalYears->text(), "15 years");
    QTest::keyClick(plan->spnGoalYears, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), plan->btnGoal);
    QTest::keyClick(plan->btnGoal, Qt::Key_Space);

    // 16695 cents is $166.95. 15 years gives 15 × 12 = 180 payments; counting January 2027 as
    // payment 1, payment 180 falls 179 months later, in December 2041.
    EXPECT_EQ(window->schedule().terms.extra, 16695);
    EXPECT_EQ(window->edtExtra->text(), "166.95");
    EXPECT_EQ(plan->note(), "An extra $166.95 each month pays the loan off within 15 years.");
    EXPECT_EQ(window->schedule().paymentCount(), 180);
    EXPECT_EQ(summaryValue(window, "Paid off"), "December 2041");
    EXPECT_EQ(window->schedule().terms.firstPayment, (YearMonth{2027, 1}));
    EXPECT_EQ(window->schedule().terms.lumps, (std::vector<LumpPayment>{{12, 500000}}));
    // Month 12 shows its date and its one-off payment.
    const QStringList lines = copiedLines(window);
    EXPECT_EQ(lines[0], "Date\tMonth\tPayment\tInterest\tPrincipal\tBalance\tOne-off");
    EXPECT_TRUE(lines[12].startsWith("Dec 2027\t12\t")) << lines[12].toStdString();
    EXPECT_TRUE(lines[12].endsWith("\t$5,000.00")) << lines[12].toStdString();
    // `messages` collects what the window would have shown the user; the keyboard path must show
    // nothing.
    EXPECT_TRUE(messages.messages.isEmpty()) << messages.messages.join(u'|').toStdString();
}

// One locale's expected month naming and field order.
struct CalendarCase {
    const char* name;
    QLocale locale;
    const char* january;    // the first month the field offers
    bool yearFirst;         // the year's field stands before the month's
    const char* lumpMonth;  // month 12 of a plan from January 2027
};

// gtest prints the case by its name instead of dumping its bytes, including the QLocale.
void PrintTo(const CalendarCase& c, std::ostream* os) {
    *os << c.name;
}

class FirstPaymentField : public PlansTest, public testing::WithParamInterface<CalendarCase> {};

TEST_P(FirstPaymentField, NamesAndOrdersTheMonthsAsTheRegionalSettings) {
    const CalendarCase& c = GetParam();
    // Replaces the fixture's United States default for this case; TearDown still restores the
    // locale saved in SetUp.
    QLocale::setDefault(c.locale);
    // A standalone PlanInputs, outside any window. resize and layout()->activate() settle the
    // widget positions before their x values are compared.
    PlanInputs plan;
    ScheduleTerms terms = kSmall;
    terms.firstPayment = YearMonth{2027, 1};
    plan.showTerms(terms, tellarby::MoneyFormat(frmMain->regionalSettings()));
    plan.spnLumpMonth->setValue(12);
    plan.resize(plan.sizeHint());
    plan.layout()->activate();

    // 13 entries: the no-month entry at index 0, then twelve months, so itemText(1) is January.
    ASSERT_EQ(plan.cbxFirstMonth->count(), 13);
    EXPECT_EQ(plan.cbxFirstMonth->itemText(1), QString::fromUtf8(c.january));
    // yearFirst holds for Hungarian, whose dates read year then month, as in "2027 december".
    EXPECT_EQ(plan.spnFirstYear->x() < plan.cbxFirstMonth->x(), c.yearFirst);
    EXPECT_EQ(plan.lblLumpDate->text(), QString::fromUtf8(c.lumpMonth));
}

INSTANTIATE_TEST_SUITE_P(
    Locales, FirstPaymentField,
    testing::Values(CalendarCase{"English", QLocale(QLocale::English, QLocale::UnitedStates),
                                 "January", false, "December 2027"},
                    CalendarCase{"German", QLocale(QLocale::German, QLocale::Germany), "Januar",
                                 false, "Dezember 2027"},
                    CalendarCase{"French", QLocale(QLocale::French, QLocale::France), "janvier",
                                 false, "décembre 2027"},
                    CalendarCase{"Hungarian", QLocale(QLocale::Hungarian, QLocale::Hungary),
                                 "január", true, "2027 december"}),
    [](const auto& info) { return std::string(info.param.name); });

// Uses kSmall: $1,000 at 1 % a month, paying $88.85.
TEST_F(PlansTest, CopyCsvAndTheSummaryCarryDatesAndOneOffPayments) {
    ScheduleWindow* window = openWindow(kSmall);
    // From November 2026, $300 more in month 6 (April 2027): paid off in month 9, July 2027.
    setFirstPayment(window, {2026, 11});
    addLump(window, {6, 30000});
    EXPECT_EQ(window->schedule().paymentCount(), 9);

    QStringList lines = copiedLines(window);
    // Header, nine months, and an empty last entry after the final newline: 11.
    ASSERT_EQ(lines.size(), 11);
    EXPECT_EQ(lines[0], "Date\tMonth\tPayment\tInterest\tPrincipal\tBalance\tOne-off");
    // Month 1: interest is 1 % of $1,000.00 = $10.00, principal $88.85 − $10.00 = $78.85, balance
    // $1,000.00 − $78.85 = $921.15.
    EXPECT_EQ(lines[1], "Nov 2026\t1\t$88.85\t$10.00\t$78.85\t$921.15\t");
    // The month's payment includes the one-off: $88.85 + $300.00 = $388.85.
    EXPECT_EQ(lines[6], "Apr 2027\t6\t$388.85\t$5.98\t$382.87\t$214.92\t$300.00");
    // The last payment is only what remains: $40.65 principal plus $0.41 interest.
    EXPECT_EQ(lines[9], "Jul 2027\t9\t$41.06\t$0.41\t$40.65\t$0.00\t");
    // The month with a one-off payment stands out in the rows.
    const QAbstractItemModel* rows = window->grdSchedule->model();
    // Rows are zero-based with no header row, so row 5 is month 6.
    EXPECT_TRUE(rows->index(5, 0).data(Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(rows->index(4, 0).data(Qt::FontRole).value<QFont>().bold());

    EXPECT_EQ(summaryValue(window, "First payment"), "November 2026");
    EXPECT_EQ(summaryValue(window, "Paid off"), "July 2027");
    EXPECT_EQ(summaryValue(window, "One-off payments"), "1, total $300.00");

    // Calendar years: two months of 2026, seven of 2027.
    window->chkByYear->click();
    lines = copiedLines(window);
    // Header, 2026, 2027, and the empty entry after the final newline.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], "Year\tPaid\tInterest\tPrincipal\tBalance");
    // 2026 holds months 1–2: paid 2 × $88.85 = $177.70. Interest is $10.00 plus 1 % of $921.15 =
    // $9.21 (from 9.2115), so $19.21. Principal is $177.70 − $19.21 = $158.49, leaving $1,000.00 −
    // $158.49 = $841.51.
    EXPECT_EQ(lines[1], "2026\t$177.70\t$19.21\t$158.49\t$841.51");
    // 2027: six regular payments of $88.85 ($533.10), plus $388.85 in April and $41.06 in July,
    // give $874.16; the principal clears the $841.51 left.
    EXPECT_EQ(lines[2], "2027\t$874.16\t$32.65\t$841.51\t$0.00");

    // Back to months before saving, so the CSV holds month rows.
    window->chkByYear->click();
    const QString csv = dir.filePath("plan.csv");
    ASSERT_TRUE(window->saveCsvTo(csv));
    const std::string text = fileText(csv);
    // rfind(…, 0) == 0 checks that the file begins with this header. CSV lines end in CRLF, dates
    // are year-month, amounts have no currency sign, and there is no one-off column.
    EXPECT_EQ(text.rfind("date,month,payment,interest,principal,balance\r\n", 0), 0u) << text;
    EXPECT_NE(text.find("\r\n2027-04,6,388.85,5.98,382.87,214.92\r\n"), std::string::npos) << text;

    // Without a first-payment month the dates go, the marks stay.
    window->plnInputs->cbxFirstMonth->setCurrentIndex(0);
    lines = copiedLines(window);
    EXPECT_EQ(lines[0], "Month\tPayment\tInterest\tPrincipal\tBalance\tOne-off");
    EXPECT_EQ(lines[6], "6\t$388.85\t$5.98\t$382.87\t$214.92\t$300.00");
    // Without a date the summary has no Paid off line at all, so the helper returns its marker.
    EXPECT_EQ(summaryValue(window, "Paid off"), "(no line Paid off)");
    EXPECT_TRUE(messages.messages.isEmpty()) << messages.messages.join(u'|').toStdString();
}

// Lumps are kept in month order, and one in a month already listed replaces that month's amount.
TEST_F(PlansTest, OneOffPaymentsReplaceInTheirMonthAndDeleteRemovesThem) {
    ScheduleWindow* window = openWindow(kSmall);
    addLump(window, {6, 30000});
    addLump(window, {3, 10000});
    addLump(window, {6, 20000});  // the same month: the new amount takes its place
    EXPECT_EQ(window->schedule().terms.lumps, (std::vector<LumpPayment>{{3, 10000}, {6, 20000}}));
    QTableWidget* list = window->plnInputs->grdLumps;
    ASSERT_EQ(list->rowCount(), 2);
    // Row 1 is month 6 after sorting; column 2 holds the amount.
    EXPECT_EQ(list->item(1, 2)->text(), "$200.00");

    list->setFocus();
    list->setCurrentCell(0, 0);
    // Delete on the list removes the current row, here month 3.
    QTest::keyClick(list, Qt::Key_Delete);
    EXPECT_EQ(window->schedule().terms.lumps, (std::vector<LumpPayment>{{6, 20000}}));
    EXPECT_EQ(list->rowCount(), 1);

    // No amount: nothing is added, and the user hears why.
    window->plnInputs->edtLumpAmount->SetValue(0);
    window->plnInputs->btnAddLump->click();
    EXPECT_EQ(window->schedule().terms.lumps, (std::vector<LumpPayment>{{6, 20000}}));
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(messages.messages[0], "A one-off payment needs an amount above 0.");

    window->plnInputs->btnRemoveLump->click();
    EXPECT_TRUE(window->schedule().terms.lumps.empty());
    // With no lumps the schedule runs kSmall's full year, 12 payments.
    EXPECT_EQ(window->schedule().paymentCount(), 12);
    EXPECT_FALSE(window->schedule().saved.has_value());
}

TEST_F(PlansTest, ARefusedFirstPaymentLeavesTheScheduleAndTheFieldsAsTheyWere) {
    ScheduleWindow* window = openWindow(kCentre);
    setFirstPayment(window, {2027, 1});
    const tellarby::PaymentSchedule before = window->schedule();
    // Rows copied before the refused change, to compare after it.
    const QStringList rowsBefore = copiedLines(window);
    // A 30-year loan from 9990 would end after 9999.
    window->plnInputs->spnFirstYear->setValue(9990);
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(window->schedule().terms, before.terms);
    EXPECT_EQ(window->plnInputs->spnFirstYear->value(), 2027);
    // Index 1 is January; the month is kept along with the year.
    EXPECT_EQ(window->plnInputs->cbxFirstMonth->currentIndex(), 1);
    EXPECT_EQ(copiedLines(window), rowsBefore);
}

// One payoff goal and what it should produce.
struct GoalCase {
    const char* name;
    int years;
    const char* shown;  // the years as the box shows them
    Cents extraBefore;  // in the field before the goal is asked for
    Cents extra;        // what the goal finds
    int payments;
    const char* note;
};

void PrintTo(const GoalCase& c, std::ostream* os) {
    *os << c.name;
}

class TheGoal : public PlansTest, public testing::WithParamInterface<GoalCase> {};

TEST_P(TheGoal, FillsTheExtraFieldAndSaysSo) {
    const GoalCase& c = GetParam();
    ScheduleWindow* window = openWindow(kCentre);
    // edtExtraExit applies the field's value as leaving the field would, so extraBefore is part of
    // the terms before the goal runs.
    window->edtExtra->SetValue(static_cast<double>(c.extraBefore) / 100);
    window->edtExtraExit();
    window->plnInputs->spnGoalYears->setValue(c.years);
    // The box shows singular and plural: "1 year", "15 years".
    EXPECT_EQ(window->plnInputs->spnGoalYears->text(), c.shown);
    window->plnInputs->btnGoal->click();
    EXPECT_EQ(window->schedule().terms.extra, c.extra);
    // scaledFigure(…, 2) turns the field's dollars into cents: 212.75 becomes 21275.
    EXPECT_EQ(tellarby::scaledFigure(window->edtExtra->Value(), 2), c.extra);
    EXPECT_EQ(window->schedule().paymentCount(), c.payments);
    EXPECT_EQ(window->plnInputs->note(), c.note);
    // The note belongs to the schedule it found: the next change takes it away.
    window->plnInputs->cbxFirstMonth->setCurrentIndex(3);
    EXPECT_EQ(window->plnInputs->note(), "");
    EXPECT_TRUE(messages.messages.isEmpty());
}

// OneYear: an extra $7,946.86 on top of $786.70 pays the loan off in 12 payments. AlreadyMet: the
// goal equals the 30-year term, so it finds 0 and the $100 in the field is dropped.
INSTANTIATE_TEST_SUITE_P(
    Goals, TheGoal,
    testing::Values(GoalCase{"FifteenYears", 15, "15 years", 0, 21275, 180,
                             "An extra $212.75 each month pays the loan off within 15 years."},
                    GoalCase{"OneYear", 1, "1 year", 0, 794686, 12,
                             "An extra $7,946.86 each month pays the loan off within 1 year."},
                    // The term itself needs nothing more, whatever the field held.
                    GoalCase{"AlreadyMet", 30, "30 years", 10000, 0, 360,
                             "The loan is paid off within 30 years without an extra payment."}),
    [](const auto& info) { return std::string(info.param.name); });

// The terminal prints the plan the window saved, and the same plan given
// as its options, with the window's figures: every month and every year.
TEST_F(PlansTest, TheTerminalShowsTheWindowsPlanWithTheSameFigures) {
    // The plan uses a first month, two lumps and a 15-year goal, so the terminal output must match
    // on dates, one-off payments and the extra the goal finds.
    ScheduleWindow* window = openWindow(kCentre);
    setFirstPayment(window, {2026, 12});
    addLump(window, {12, 500000});
    addLump(window, {30, 123456});
    window->plnInputs->spnGoalYears->setValue(15);
    window->plnInputs->btnGoal->click();
    ASSERT_GT(window->schedule().terms.extra, 0);
    const QString plan = dir.filePath("plan.tellarby");
    ASSERT_TRUE(window->savePlanTo(plan));

    // Two command lines for one plan: the saved file, and the same terms as options. 100000
    // dollars is kCentre's 10000000 cents, and 12=5000 and 30=1234.56 match lumps of 500000 and
    // 123456 cents.
    const std::vector<std::vector<std::string>> terminals = {
        {"--plan", plan.toStdString()},
        {"--loan", "100000", "--years", "30", "--rate", "8.75", "--lump", "12=5000,30=1234.56",
         "--start", "2026-12", "--payoff-years", "15"}};
    // Checks by month, then by year. The window's CSV is saved anew for each view and compared
    // byte for byte with the terminal's output.
    for (bool byYear : {false, true}) {
        if (window->chkByYear->isChecked() != byYear) window->chkByYear->click();
        const QString csv = dir.filePath("window.csv");
        ASSERT_TRUE(window->saveCsvTo(csv));
        // args is copied for each run, so the inserts leave `terminals` unchanged. With
        // "--schedule" in front, args[1] is "--plan" or "--loan", which the failure message shows.
        for (std::vector<std::string> args : terminals) {
            args.insert(args.begin(), "--schedule");
            args.insert(args.end(), {"--format", "csv"});
            if (byYear) args.push_back("--by-year");
            std::ostringstream out, err;
            ASSERT_EQ(tellarby::runTableCommand(args, out, err, frmMain->regionalSettings()), 0)
                << err.str();
            EXPECT_EQ(out.str(), fileText(csv)) << args[1] << (byYear ? " by year" : "");
        }
    }
    EXPECT_TRUE(messages.messages.isEmpty()) << messages.messages.join(u'|').toStdString();
}

TEST_F(PlansTest, APlanSavedClosedAndOpenedAgainShowsTheSameSchedule) {
    ScheduleWindow* window = openWindow(kCentre);
    setFirstPayment(window, {2026, 12});
    addLump(window, {12, 500000});
    addLump(window, {60, 1234567});
    window->edtExtra->SetValue(50);
    window->edtExtraExit();
    // The terms, summary and both tables, kept before the window is closed, to compare with the
    // reopened plan.
    const ScheduleTerms terms = window->schedule().terms;
    const auto summary = window->summary();
    const QString months = window->tableText();
    window->chkByYear->click();
    const QString years = window->tableText();

    // The dialog's name without an extension gets the plan's.
    dialogs.answer = dir.filePath("my plan");
    window->btnSavePlan->click();
    EXPECT_EQ(dialogs.asked, 1);
    const QString file = dir.filePath("my plan.tellarby");
    ASSERT_TRUE(QFile::exists(file));
    // The file must start with the format and version keys in this exact layout.
    EXPECT_EQ(fileText(file).rfind("{\n  \"format\": \"tellarby-plan\",\n  \"version\": 1,", 0),
              0u);
    // Closed and deleted, so the reopened window is built from the file alone.
    closeAndDelete(window);
    ASSERT_TRUE(openWindows().isEmpty());

    // Ctrl+O in the main window.
    dialogs.answer = file;
    frmMain->edtLoan->setFocus();
    // Ctrl+O in the main window asks for a file through `dialogs`, which answers with the saved
    // plan.
    QTest::keyClick(frmMain->edtLoan, Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(openWindows().size(), 1);
    ScheduleWindow* again = openWindows()[0];
    EXPECT_EQ(again->schedule().terms, terms);
    EXPECT_EQ(again->summary(), summary);
    EXPECT_EQ(again->tableText(), months);
    again->chkByYear->click();
    EXPECT_EQ(again->tableText(), years);
    EXPECT_EQ(again->edtExtra->text(), "50.00");
    // Index 12 is December; the year is checked separately.
    EXPECT_EQ(again->plnInputs->cbxFirstMonth->currentIndex(), 12);
    EXPECT_EQ(again->plnInputs->spnFirstYear->value(), 2026);
    EXPECT_EQ(again->plnInputs->grdLumps->rowCount(), 2);

    // The schedule window's own Open Plan opens it beside it; the menu has the command too.
    again->btnOpenPlan->click();
    // The second window is created last, so it comes second among frmMain's children.
    ASSERT_EQ(openWindows().size(), 2);
    EXPECT_EQ(openWindows()[1]->schedule().terms, terms);
    EXPECT_TRUE(frmMain->mnuPop->actions().contains(frmMain->mnuPopOpenPlan));
    EXPECT_EQ(frmMain->mnuPopOpenPlan->text(), "&Open Plan…");
    EXPECT_TRUE(messages.messages.isEmpty()) << messages.messages.join(u'|').toStdString();
}

TEST_F(PlansTest, SavingWhereItCannotSaysSoAndLeavesNoFile) {
    ScheduleWindow* window = openWindow(kSmall);
    // The subdirectory does not exist, so saving must fail.
    dialogs.answer = dir.filePath("missing/plan.tellarby");
    window->btnSavePlan->click();
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_TRUE(messages.messages[0].startsWith(
        QStringLiteral("The plan could not be saved to %1: ").arg(dialogs.answer)))
        << messages.messages[0].toStdString();
    // No file or partial file is left behind in the scratch directory.
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

// No answer is set, so each of the three dialogs is asked and nothing is saved, opened or
// reported.
TEST_F(PlansTest, CancellingTheDialogsDoesNothing) {
    ScheduleWindow* window = openWindow(kSmall);
    window->btnSavePlan->click();
    window->btnOpenPlan->click();
    frmMain->mnuPopOpenPlan->trigger();
    EXPECT_EQ(dialogs.asked, 3);
    EXPECT_EQ(openWindows().size(), 1);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    EXPECT_TRUE(messages.messages.isEmpty());
}

struct BadPlanCase {
    const char* name;
    // An empty value means no file is written, so opening finds none.
    QByteArray bytes;    // empty: no such file
    const char* reason;  // in the message
};

void PrintTo(const BadPlanCase& c, std::ostream* os) {
    *os << c.name;
}

class ABadPlan : public PlansTest, public testing::WithParamInterface<BadPlanCase> {};

// The same bad file goes through three routes: the window's Open Plan, the main menu's Open Plan,
// and openPlans. Each must report once, hence three messages, and none may open a window or change
// this one.
TEST_P(ABadPlan, SaysWhyAndChangesNothing) {
    const BadPlanCase& c = GetParam();
    ScheduleWindow* window = openWindow(kSmall);
    addLump(window, {6, 30000});
    const ScheduleTerms before = window->schedule().terms;
    const QString text = window->tableText();
    const QString file = dir.filePath("bad.tellarby");
    if (!c.bytes.isEmpty()) writeFile(file, c.bytes);
    dialogs.answer = file;

    window->btnOpenPlan->click();
    frmMain->mnuPopOpenPlan->trigger();
    tellarby::openPlans({file});

    EXPECT_EQ(openWindows().size(), 1);
    EXPECT_EQ(window->schedule().terms, before);
    EXPECT_EQ(window->tableText(), text);
    ASSERT_EQ(messages.messages.size(), 3);
    for (const QString& message : messages.messages) {
        EXPECT_TRUE(
            message.startsWith(QStringLiteral("The plan %1 could not be opened: ").arg(file)))
            << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.reason))) << message.toStdString();
        // Whatever the file holds, the message stays short and shows no control character.
        EXPECT_LT(message.size(), file.size() + 200) << message.toStdString();
        EXPECT_FALSE(std::any_of(message.begin(), message.end(), [](QChar ch) {
            return ch.category() == QChar::Other_Control;
        })) << message.toStdString();
    }
}

// The same plan as kSmall with $300 in month 6 and a first payment in November 2026; it pays off
// in month 9, July 2027. Each bad case changes one thing in it.
const QByteArray kGoodPlan =
    "{\n"
    "  \"format\": \"tellarby-plan\",\n"
    "  \"version\": 1,\n"
    "  \"loan\": 1000.00,\n"
    "  \"rate\": 12.000,\n"
    "  \"years\": 1,\n"
    "  \"payment\": 88.85,\n"
    "  \"extra\": 0.00,\n"
    "  \"one_off_payments\": [ { \"month\": 6, \"amount\": 300.00 } ],\n"
    "  \"first_payment\": \"2026-11\"\n"
    "}\n";

// Works on a copy, so kGoodPlan stays intact for the other cases.
QByteArray replaced(const char* from, const char* to) {
    return QByteArray(kGoodPlan).replace(from, to);
}

// CutShort keeps the first 60 bytes, which ends the JSON part way through. NotCovered lowers the
// payment to $9.00, below month 1's interest of 1 % of $1,000.00 = $10.00. LumpOutsideTheTerm puts
// a lump in month 13 of a 12-month term.
INSTANTIATE_TEST_SUITE_P(
    Plans, ABadPlan,
    testing::Values(
        BadPlanCase{"Missing", {}, "No such file"},
        BadPlanCase{"CutShort", kGoodPlan.left(60), "JSON"},
        BadPlanCase{"Foreign", replaced("tellarby-plan", "spreadsheet"), "is not a Tellarby plan"},
        BadPlanCase{"Newer", replaced("\"version\": 1", "\"version\": 2"),
                    "newer version of Tellarby"},
        BadPlanCase{"LumpOutsideTheTerm", replaced("\"month\": 6", "\"month\": 13"),
                    "month must lie within the term"},
        // The reason names the key it is about.
        BadPlanCase{"KeyMissing", replaced("  \"extra\": 0.00,\n", ""),
                    "the key \"extra\" is missing"},
        // A key from the file is shown safely: controls replaced, a long one cut.
        BadPlanCase{"ControlsInAKey", replaced("\"extra\"", "\"\\u001b[2J\\nextra\""),
                    "the key \"\uFFFD[2J\uFFFDextra\" is not known"},
        BadPlanCase{"LongKey",
                    replaced("\"extra\"", ("\"" + std::string(100000, 'k') + "\"").c_str()),
                    "the key \"kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk\u2026"},
        BadPlanCase{"NotCovered", replaced("88.85", "9.00"),
                    "The payment does not cover the first month's interest."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlansTest, APlanNamedAtStartOpensBesideTheMainWindow) {
    const QString good = writeFile(dir.filePath("good.tellarby"), kGoodPlan);
    // Plans named at start: the missing one yields one message, and the good one still opens.
    tellarby::openPlans({dir.filePath("missing.tellarby"), good});
    // The missing one is reported; the other still opens.
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_TRUE(messages.messages[0].contains(QLatin1String("missing.tellarby")));
    ASSERT_EQ(openWindows().size(), 1);
    ScheduleWindow* window = openWindows()[0];
    EXPECT_TRUE(window->isVisible());
    ScheduleTerms terms = kSmall;
    terms.lumps = {{6, 30000}};
    terms.firstPayment = YearMonth{2026, 11};
    EXPECT_EQ(window->schedule().terms, terms);
    EXPECT_EQ(window->schedule().paymentCount(), 9);
    EXPECT_EQ(summaryValue(window, "Paid off"), "July 2027");
    // Opening a plan at start leaves the main window shown.
    EXPECT_TRUE(frmMain->isVisible());
}

TEST_F(PlansTest, ThePictureMarksTheMonthsWithOneOffPayments) {
    // Counts pixels of exactly this RGB value in the chart; the mask drops the alpha byte so
    // transparency does not matter.
    auto marks = [](ScheduleWindow* window) {
        const QImage picture = window->pbxChart->grab().toImage();
        int count = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                count += (picture.pixel(x, y) & 0xffffff) == 0x2e8b57;
        return count;
    };
    ScheduleWindow* window = openWindow(kCentre);
    // No lumps, no marks; one lump adds more than 10 such pixels, and a second adds more again.
    EXPECT_EQ(marks(window), 0);
    addLump(window, {12, 500000});
    const int one = marks(window);
    EXPECT_GT(one, 10);
    addLump(window, {120, 500000});
    EXPECT_GT(marks(window), one);
}

}  // namespace
