// The no-warranty notice laid over the input panel: what it shows, what it
// locks while it is up, and that dismissing it changes nothing else.
#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QMenu>
#include <QTimer>

#include "controls/UrlLabel.h"
#include "platform/ExplorerButton.h"
#include "platform/Label.h"
#include "platform/ShellOpen.h"
#include "ui/About.h"
#include "ui/MainWindowFixture.h"

using tellarby::CalcMode;

namespace {

// Records desktop opens in opened, and every 10 ms closes any modal window it finds, noting its
// class in modalsOpened; the watch only fires while an event loop runs, as in qWait or a modal's
// own loop.
class DisclaimerTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // The previous opener is kept and put back in TearDown, so later tests get it back.
        previousOpener_ = ShellOpen::install([this](const QString& target) { opened << target; });
        // Anything that opens a modal window by mistake is closed again and noted.
        modalWatch_.callOnTimeout(&modalWatch_, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                modalsOpened << modal->metaObject()->className();
                modal->close();
            }
        });
        modalWatch_.start(10);
    }
    // The watch stops first so it cannot close anything while the window is taken down; the base
    // fixture's TearDown runs last.
    void TearDown() override {
        modalWatch_.stop();
        ShellOpen::install(previousOpener_);
        MainWindowTest::TearDown();
    }

    // The controls the notice locks, in the order the handlers visit them.
    static std::vector<QWidget*> lockedControls() {
        TfrmMain& w = *frmMain;
        return {w.grdPayment,  w.btnExit,  w.btnHelp,  w.btnPrint,
                w.btnDisclaim, w.lblTitle, w.UrlLabel1};
    }

    QStringList opened;
    QStringList modalsOpened;

private:
    QTimer modalWatch_;
    ShellOpen::Opener previousOpener_;
};

TEST_F(DisclaimerTest, PanelHoldsTheNoticeAndTheAgreeButtonAsLaidOut) {
    TfrmMain& w = *frmMain;
    EXPECT_EQ(w.pnlDisclaim->parentWidget(), w.Panel1);
    EXPECT_EQ(w.pnlDisclaim->geometry(), QRect(5, 4, 554, 90));
    EXPECT_EQ(w.pnlDisclaim->frameStyle(), QFrame::NoFrame);
    // Drawn in a plain light grey, with no frame.
    EXPECT_EQ(w.pnlDisclaim->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
    // Made last in the input panel: on top of everything else in it.
    EXPECT_EQ(w.Panel1->children().last(), w.pnlDisclaim);

    // The expected text, place and size of each label on the notice.
    struct Notice {
        TLabel* label;
        QRect bounds;
        const char* text;
    } notices[] = {
        {w.Label1,
         {20, 10, 514, 28},
         "While effort was made to ensure the accuracy of these calculations, there is NO "
         "WARRANTY, expressed or implied, for the accuracy or applicability of this information "
         "to your particular financial situation."},
        {w.Label12,
         {133, 45, 282, 28},
         "Please check with your own financial advisor before making any financial decisions "
         "based upon this information"},
    };
    for (const Notice& n : notices) {
        SCOPED_TRACE(n.label->objectName().toStdString());
        EXPECT_EQ(n.label->parentWidget(), w.pnlDisclaim);
        EXPECT_EQ(n.label->text(), n.text);
        EXPECT_EQ(n.label->geometry(), n.bounds);
        EXPECT_TRUE(n.label->wordWrap());
        EXPECT_TRUE(n.label->alignment() & Qt::AlignHCenter);
        EXPECT_EQ(n.label->palette().color(QPalette::WindowText), QColor(Qt::blue));
        EXPECT_EQ(n.label->font().pixelSize(), 11);
        EXPECT_EQ(QFontInfo(n.label->font()).family(), "Liberation Sans");
        // Wrapped at the label's width, the text takes two lines and fits.
        const QFontMetrics metrics(n.label->font());
        // Height of the text laid out word-wrapped in the given width; at 10000 pixels it fits on
        // one line, so that call gives the height of one line.
        const auto wrapped = [&](int width, const QString& text) {
            return metrics
                .boundingRect(QRect(0, 0, width, 1000), Qt::TextWordWrap | Qt::AlignHCenter, text)
                .height();
        };
        // Exactly twice the one-line height means the text wraps into two lines; the next check
        // makes sure those fit the label's height.
        EXPECT_EQ(wrapped(n.bounds.width(), n.text), 2 * wrapped(10000, n.text));
        EXPECT_LE(wrapped(n.bounds.width(), n.text), n.bounds.height());
    }

    TExplorerButton* agree = w.btnAgree;
    EXPECT_EQ(agree->parentWidget(), w.pnlDisclaim);
    EXPECT_EQ(agree->geometry(), QRect(450, 55, 92, 33));
    EXPECT_EQ(agree->text(), "  I Agree");
    EXPECT_EQ(agree->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    EXPECT_EQ(agree->glyphLayout(), TExplorerButton::GlyphLayout::blBitmapLeft);
    EXPECT_EQ(agree->iconSize(), QSize(18, 18));
    EXPECT_FALSE(agree->icon().isNull());
    // Exactly these two option flags, so boIconOnly is not set and the caption names the button.
    EXPECT_EQ(agree->options(), TExplorerButton::boPopupMark | TExplorerButton::boShowBevel);
    EXPECT_EQ(agree->font().pixelSize(), 11);
    EXPECT_EQ(agree->palette().color(QPalette::ButtonText), QColor(Qt::black));
    // No focus: clicking I Agree leaves the focus in whatever field had it.
    EXPECT_EQ(agree->focusPolicy(), Qt::NoFocus);
}

// tableFirst chooses whether a table is computed before the notice goes up.
struct RoundTrip {
    const char* name;
    bool tableFirst;
};

class DisclaimerRoundTripTest : public DisclaimerTest,
                                public ::testing::WithParamInterface<RoundTrip> {};

TEST_P(DisclaimerRoundTripTest, LocksTheCommandsAndIAgreeUnlocksThem) {
    TfrmMain& w = *frmMain;
    // The buttons take no focus, so the focus stays put and no field's exit
    // computes a table behind the test's back.
    if (GetParam().tableFirst) leave(w.edtLoan);
    // Print Preview is on only once a table exists, which the assert ties to the parameter.
    const bool printBefore = w.btnPrint->isEnabled();
    const bool menuPrintBefore = w.mnuPopPrint->isEnabled();
    ASSERT_EQ(printBefore, GetParam().tableFirst);

    click(w.btnDisclaim);
    EXPECT_TRUE(w.pnlDisclaim->isVisible());
    for (QWidget* control : lockedControls()) {
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    }
    // The controls under the panel and the menu stay as they were.
    for (QWidget* control : std::initializer_list<QWidget*>{
             w.edtLoan, w.edtTerm, w.edtInterest, w.rgCalculate, w.rgLoan, w.rgInterest}) {
        EXPECT_TRUE(control->isEnabled()) << control->objectName().toStdString();
    }
    // About and Exit stay available from the menu while the notice is up.
    for (QAction* item : {w.mnuPopAbout, w.mnuPopExit}) EXPECT_TRUE(item->isEnabled());
    EXPECT_EQ(w.mnuPopPrint->isEnabled(), menuPrintBefore);

    click(w.btnAgree);
    EXPECT_FALSE(w.pnlDisclaim->isVisible());
    for (QWidget* control : lockedControls()) {
        // Print Preview is checked apart below, since it depends on whether a table exists.
        if (control == w.btnPrint) continue;
        EXPECT_TRUE(control->isEnabled()) << control->objectName().toStdString();
    }
    // Printing comes back only once there is a table to print.
    EXPECT_EQ(w.btnPrint->isEnabled(), GetParam().tableFirst);
    EXPECT_EQ(w.mnuPopPrint->isEnabled(), menuPrintBefore);
    EXPECT_TRUE(messages.messages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cases, DisclaimerRoundTripTest,
                         ::testing::Values(RoundTrip{"BeforeTheFirstTable", false},
                                           RoundTrip{"AfterATable", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Leaving Loans mode, a payment, a step and the current cell in place, then a notice round trip
// must return all of them untouched.
TEST_F(DisclaimerTest, ShowingAndDismissingChangesNoFigureModeOrCell) {
    TfrmMain& w = *frmMain;
    chooseMode(1);
    w.edtPayment->SetValue(912.25);
    focusAwayFromFields();
    click(w.rgInterest->button(6));
    const tellarby::GridTexts before = gridTexts();
    const QStringList fields = {w.edtLoan->text(), w.edtTerm->text(), w.edtInterest->text(),
                                w.edtPayment->text()};

    click(w.btnDisclaim);
    click(w.btnAgree);

    EXPECT_EQ(gridTexts().cells, before.cells);
    EXPECT_EQ(QStringList({w.edtLoan->text(), w.edtTerm->text(), w.edtInterest->text(),
                           w.edtPayment->text()}),
              fields);
    EXPECT_EQ(w.calculateItemIndex(), 1);
    EXPECT_EQ(w.rgInterest->itemIndex(), 6);
    EXPECT_EQ(w.grdPayment->col(), 4);
    EXPECT_EQ(w.grdPayment->row(), 6);
}

TEST_F(DisclaimerTest, WhileShownTheGridAndTheHeaderIgnoreClicks) {
    TfrmMain& w = *frmMain;
    leave(w.edtLoan);
    focusAwayFromFields();
    click(w.btnDisclaim);
    // A marker the test can watch: a recompute or an edit of the grid would replace it.
    w.grdPayment->setCell(1, 1, "stale");

    // Through the window, as the window system delivers clicks.
    auto clickAt = [&w](QWidget* control, QPoint at) {
        // Sent to the window handle, so the click goes to whatever widget is at that point, and a
        // disabled control has to ignore it.
        QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, control->mapTo(&w, at));
    };
    // A click on a different cell; the row check below shows the current cell did not move.
    clickAt(w.grdPayment, w.grdPayment->cellRect(2, 9).center());
    for (QWidget* control : std::initializer_list<QWidget*>{
             w.btnExit, w.btnHelp, w.btnPrint, w.btnDisclaim, w.lblTitle, w.UrlLabel1}) {
        clickAt(control, control->rect().center());
    }
    // Runs the event loop long enough for the 10 ms watch to fire and note any modal window.
    QTest::qWait(30);  // long enough for the watch to catch a modal window

    EXPECT_EQ(w.grdPayment->cell(1, 1), "stale");
    EXPECT_EQ(w.grdPayment->row(), 6);
    EXPECT_TRUE(modalsOpened.isEmpty()) << modalsOpened.join(' ').toStdString();
    EXPECT_TRUE(opened.isEmpty()) << opened.join(' ').toStdString();
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.pnlDisclaim->isVisible());
}

// Right-clicks arrive through the window, as the window system delivers them.
QMenu* rightClickMenu(QWidget* control) {
    // Delivered through the window; any popup that opens is closed before returning, and nullptr
    // means no menu opened.
    QTest::mouseClick(control->window()->windowHandle(), Qt::RightButton, {},
                      control->mapTo(control->window(), control->rect().center()));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu) menu->close();
    return menu;
}

TEST_F(DisclaimerTest, WhileShownTheMenuOpensEverywhereButOnTheGrid) {
    TfrmMain& w = *frmMain;
    click(w.btnDisclaim);
    for (QWidget* control : std::initializer_list<QWidget*>{
             w.pnlDisclaim, w.Label1, w.Label12, w.btnAgree, w.btnHelp, w.lblTitle, w.Panel2}) {
        EXPECT_EQ(rightClickMenu(control), w.mnuPop) << control->objectName().toStdString();
    }
    // The grid is disabled while the notice is up, so a right click there opens no menu.
    EXPECT_EQ(rightClickMenu(w.grdPayment), nullptr);
}

TEST_F(DisclaimerTest, WhileShownTheMenusAboutAndExitStillWork) {
    TfrmMain& w = *frmMain;
    click(w.btnDisclaim);

    // The About box opens modally; the watch closes it and notes its class, which lets the trigger
    // return.
    w.mnuPopAbout->trigger();
    EXPECT_EQ(modalsOpened, QStringList{"TAboutBox"});
    EXPECT_TRUE(w.pnlDisclaim->isVisible());

    w.mnuPopExit->trigger();
    EXPECT_FALSE(w.isVisible());
}

// Leaving a covered entry field still computes, also through a failure's
// recovery, but Print Preview stays off until I Agree.
struct CoveredExit {
    const char* name;
    bool tableFirst;
    double rate;  // -1300 makes the table fail and recover
};

class DisclaimerPrintTest : public DisclaimerTest,
                            public ::testing::WithParamInterface<CoveredExit> {};

TEST_P(DisclaimerPrintTest, LeavingACoveredFieldKeepsPrintPreviewOffUntilIAgree) {
    TfrmMain& w = *frmMain;
    if (GetParam().tableFirst) leave(w.edtLoan);
    // The focus is set before the notice goes up; since the notice's buttons take no focus, the
    // field keeps it.
    w.edtInterest->setFocus();
    click(w.btnDisclaim);
    ASSERT_TRUE(w.edtInterest->hasFocus());
    w.edtInterest->SetValue(GetParam().rate);
    // Tab leaves the covered field, and leaving it computes even with the notice up.
    QTest::keyClick(w.edtInterest, Qt::Key_Tab);

    // A table, not the placeholders: the figures were computed.
    EXPECT_NE(gridTexts().cells, placeholderTable(CalcMode::Payments).cells);
    EXPECT_FALSE(w.grdPayment->cell(4, 6).isEmpty());
    EXPECT_EQ(GridCalculated, 1);
    EXPECT_FALSE(w.btnPrint->isEnabled());
    EXPECT_TRUE(w.pnlDisclaim->isVisible());

    click(w.btnAgree);
    // I Agree turns printing back on only now that a table exists.
    EXPECT_TRUE(w.btnPrint->isEnabled());
}

// RecoveredTable starts from an existing table and enters -1300 so that the arithmetic fails and
// the defaults are restored.
INSTANTIATE_TEST_SUITE_P(Cases, DisclaimerPrintTest,
                         ::testing::Values(CoveredExit{"FirstTable", false, 8.75},
                                           CoveredExit{"LaterTable", true, 8.75},
                                           CoveredExit{"RecoveredTable", true, -1300}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
