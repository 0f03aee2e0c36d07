// The print preview window driven with real keys and clicks over a
// prepared chart of three pages (a taller grid) or of one.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <typeinfo>

#include "calc/Exceptions.h"
#include "platform/Application.h"
#include "platform/ExplorerButton.h"
#include "platform/MessageRecorder.h"
#include "print/ComputedTableSource.h"
#include "print/Preview.h"
#include "print/Qrchart.h"
#include "print/ScheduleReport.h"
#include "print/TestPaper.h"
#include "report/QRPreview.h"
#include "report/QuickReport.h"

namespace {

using tellarby::CalcMode;

// 62 grid rows: 24 lines on the first A4 page, 36 on the second, 2 on the third.
constexpr int kExtraRowsForThreePages = 50;

class PreviewWindow : public ::testing::Test {
protected:
    // Opens a chart with 50 extra rows, which makes 62 grid rows over three A4 pages, so the tests
    // that turn pages have a middle page to work with.
    void SetUp() override { open(kExtraRowsForThreePages); }
    // QRPrinter and the Application instance are shared by every test. Their pages, the page-setup
    // override and the exception handler must be put back here, or the next test starts from this
    // one's state.
    void TearDown() override {
        window.hide();
        QRPrinter->clearPages();
        QRPrinter->overridePageSetup(std::nullopt);
        tellarby::Application::instance()->setOnException({});
    }

    // The order of these steps is needed. The paper is set before Prepare lays out the pages. The
    // source is attached before Prepare reads it. The window is shown only once the pages exist,
    // so the count it shows is the real one.
    void open(int extraRows) {
        useTestPaper(QPageSize::A4, 300);
        // The chart keeps only the raw pointer from source.get(), so the fixture owns the source.
        // It is declared before chart, so it is destroyed after chart.
        source =
            std::make_unique<ComputedTableSource>(CalcMode::Payments, EnteredFigures{}, extraRows);
        chart.setSource(source.get());
        chart.Rep->Prepare();
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Only moves forward through bbNextClick, one page at a time, so callers ask for a page at or
    // after the current one.
    void goToPage(int page) {
        while (window.QRPreview1->PageNumber() < page) window.bbNextClick();
        ASSERT_EQ(window.QRPreview1->PageNumber(), page);
    }

    // Checks the page number, the "Page N of M" label and the arrows together. Prev is enabled
    // only past page 1, and Next only before the last page. For example, page 3 of 3 gives Prev
    // enabled and Next disabled.
    void expectPage(int page, int count) {
        EXPECT_EQ(window.QRPreview1->PageNumber(), page);
        EXPECT_EQ(window.Label1->text(), QStringLiteral("Page %1 of %2").arg(page).arg(count));
        EXPECT_EQ(window.bbPrev->isEnabled(), page > 1);
        EXPECT_EQ(window.bbNext->isEnabled(), page < count);
    }

    // Declared first so it outlives chart, which holds its raw pointer.
    std::unique_ptr<ComputedTableSource> source;
    TQRPaymentChart chart;
    TFmPreview window;
};

// The chart's preview opens at zoom 100. Zoom In is disabled because the window is already at full
// size. The page arrows and the page label stay hidden; they are shown only for the schedule (see
// SchedulePreview).
TEST_F(PreviewWindow, OpensOnPageOneAtFullSizeWithZoomInDisabled) {
    EXPECT_EQ(QRPrinter->PageCount(), 3);
    expectPage(1, 3);
    EXPECT_EQ(window.QRPreview1->Zoom(), 100);
    EXPECT_FALSE(window.bbZoomIn->isEnabled());
    EXPECT_TRUE(window.bbZoomOut->isEnabled());
    EXPECT_TRUE(window.bbZoomW->isEnabled());
    EXPECT_FALSE(window.bbPrev->isVisible());
    EXPECT_FALSE(window.bbNext->isVisible());
    EXPECT_FALSE(window.Label1->isVisible());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Print Preview"));
}

// The offsets are measured from the outer frame's width. Close sits 76 in from the right and Print
// 144 in, so the two buttons' left edges are 68 apart.
TEST_F(PreviewWindow, PutsPrintAndCloseAtTheRightEndOnActivation) {
    const int outerWidth = window.frameGeometry().width();
    EXPECT_EQ(window.bbClose->x(), outerWidth - 76);
    EXPECT_EQ(window.bbPrint->x(), outerWidth - 144);
}

// One key press from a given start page and the page it must lead to in the three-page chart.
struct KeyCase {
    const char* name;
    int startPage;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int expectedPage;
};

// Lets gtest print a failing case by its name rather than as raw bytes.
void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

class PageKeys : public PreviewWindow, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(PageKeys, MoveAsTheFirstMatchingRuleSays) {
    // The start page is reached through goToPage, which only moves forward. That is why every case
    // starts on page 1 or page 3.
    const KeyCase& c = GetParam();
    goToPage(c.startPage);
    QTest::keyClick(&window, c.key, c.modifiers);
    expectPage(c.expectedPage, 3);
}

const Qt::KeyboardModifiers kNone = Qt::NoModifier;
const Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
const Qt::KeyboardModifiers kShift = Qt::ShiftModifier;

// The exact modifier set chooses the rule. Ctrl+PageDown jumps to the last page, but adding Shift
// or Alt makes it a plain one-page move. End with or without Shift, and Home with or without Ctrl,
// jump to the ends. At either end a key that would pass it leaves the page as it is.
INSTANTIATE_TEST_SUITE_P(
    Rules, PageKeys,
    ::testing::Values(
        KeyCase{"EndGoesToTheLastPage", 1, Qt::Key_End, kNone, 3},
        KeyCase{"ShiftEndGoesToTheLastPage", 1, Qt::Key_End, kShift, 3},
        KeyCase{"CtrlPageDownGoesToTheLastPage", 1, Qt::Key_PageDown, kCtrl, 3},
        KeyCase{"CtrlShiftPageDownMovesOnePage", 1, Qt::Key_PageDown, kCtrl | kShift, 2},
        KeyCase{"CtrlAltPageDownMovesOnePage", 1, Qt::Key_PageDown, kCtrl | Qt::AltModifier, 2},
        KeyCase{"PageDownMovesOnePage", 1, Qt::Key_PageDown, kNone, 2},
        KeyCase{"EndFromTheMiddleGoesToTheLastPage", 2, Qt::Key_End, kNone, 3},
        KeyCase{"CtrlPageDownOnTheLastPageDoesNothing", 3, Qt::Key_PageDown, kCtrl, 3},
        KeyCase{"PageDownOnTheLastPageDoesNothing", 3, Qt::Key_PageDown, kNone, 3},
        KeyCase{"EndOnTheLastPageDoesNothing", 3, Qt::Key_End, kNone, 3},
        KeyCase{"HomeGoesToTheFirstPage", 3, Qt::Key_Home, kNone, 1},
        KeyCase{"CtrlHomeGoesToTheFirstPage", 3, Qt::Key_Home, kCtrl, 1},
        KeyCase{"CtrlPageUpGoesToTheFirstPage", 3, Qt::Key_PageUp, kCtrl, 1},
        KeyCase{"CtrlShiftPageUpMovesOnePage", 3, Qt::Key_PageUp, kCtrl | kShift, 2},
        KeyCase{"PageUpMovesOnePage", 3, Qt::Key_PageUp, kNone, 2},
        KeyCase{"HomeOnTheFirstPageDoesNothing", 1, Qt::Key_Home, kNone, 1},
        KeyCase{"PageUpOnTheFirstPageDoesNothing", 1, Qt::Key_PageUp, kNone, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// With no extra rows the chart fits on one page, so neither direction has a page to turn to.
class OnePagePreview : public PreviewWindow {
protected:
    void SetUp() override { open(0); }
};

TEST_F(OnePagePreview, HasNoPageToMoveTo) {
    expectPage(1, 1);
    // Tries each navigation key both bare and with Ctrl: eight presses in all, none of which may
    // change the page.
    for (const Qt::Key key : {Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_Home, Qt::Key_End}) {
        QTest::keyClick(&window, key);
        QTest::keyClick(&window, key, kCtrl);
    }
    expectPage(1, 1);
}

// Fit shows the whole page, Width fills the viewport's width, and Full is zoom 100.
enum class Zoom { Fit, Width, Full };

struct ZoomCase {
    const char* name;
    // A pointer to a member, so a single case names the same button on whatever window the fixture
    // built. It is read with window.*c.button.
    TExplorerButton* TFmPreview::*button;
    Qt::Key accelerator;  // with Alt
    Zoom zoom;
};

void PrintTo(const ZoomCase& c, std::ostream* os) {
    *os << c.name;
}

// The parameter pairs each zoom case with how the button is pressed (accelerator or click). That
// makes six tests.
class ZoomButtons : public PreviewWindow,
                    public ::testing::WithParamInterface<std::tuple<ZoomCase, bool>> {};

TEST_P(ZoomButtons, DisableTheButtonOfTheCurrentZoom) {
    const auto& [c, byAccelerator] = GetParam();
    // Start from another zoom so that every button has something to change.
    if (c.zoom == Zoom::Full) window.bbZoomOutClick();
    TExplorerButton* button = window.*c.button;
    ASSERT_TRUE(button->isEnabled());
    if (byAccelerator) {
        // The accelerator presses the button visibly and clicks it a moment later.
        QTest::keyClick(&window, c.accelerator, Qt::AltModifier);
        // qWaitFor keeps polling until the delayed click lands. The button becoming disabled is
        // the sign that it did.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !button->isEnabled(); }));
    } else {
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Lets the preview recompute its zoom and scroll ranges before they are read.
    QCoreApplication::processEvents();

    // Exactly the pressed button ends up disabled; the other two stay enabled.
    for (TExplorerButton* other : {window.bbZoomOut, window.bbZoomW, window.bbZoomIn})
        EXPECT_EQ(other->isEnabled(), other != button) << other->objectName().toStdString();
    TQRPreview* preview = window.QRPreview1;
    switch (c.zoom) {
        case Zoom::Fit:
            EXPECT_LT(preview->Zoom(), 100);
            EXPECT_EQ(preview->VertScrollBar()->maximum(), 0);
            EXPECT_EQ(preview->HorzScrollBar()->maximum(), 0);
            break;
        case Zoom::Width:
            EXPECT_EQ(preview->HorzScrollBar()->maximum(), 0);
            EXPECT_GT(preview->VertScrollBar()->maximum(), 0);
            // Page width plus the gap on both sides must come within 10 pixels of the viewport's
            // width, so Width really fills the view.
            EXPECT_GT(preview->pageViewSize().width() + 2 * TQRPreview::kPageGap,
                      preview->viewport()->width() - 10);
            break;
        case Zoom::Full:
            EXPECT_EQ(preview->Zoom(), 100);
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, ZoomButtons,
    ::testing::Combine(
        ::testing::Values(ZoomCase{"ZoomOut", &TFmPreview::bbZoomOut, Qt::Key_O, Zoom::Fit},
                          ZoomCase{"PageWidth", &TFmPreview::bbZoomW, Qt::Key_W, Zoom::Width},
                          ZoomCase{"ZoomIn", &TFmPreview::bbZoomIn, Qt::Key_I, Zoom::Full}),
        ::testing::Bool()),
    [](const auto& info) {
        // Builds names such as "ZoomOutByAccelerator" and "PageWidthByClick".
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) ? "ByAccelerator" : "ByClick");
    });

struct ArrowCase {
    const char* name;
    Qt::Key key;
    int presses;
    bool vertical;
    // A start below zero means the bar is first set to its maximum, so a case can begin at the far
    // end.
    int start;     // < 0: the end of the range
    int expected;  // < 0: the end of the range
};

void PrintTo(const ArrowCase& c, std::ostream* os) {
    *os << c.name;
}

class ArrowKeys : public PreviewWindow, public ::testing::WithParamInterface<ArrowCase> {};

// Each arrow press moves the bar by 50, clamped to the bar's range. Down three times from 0 gives
// 150. Up twice from 170 gives 70. Up three times from 70 stops at 0, not at -80.
TEST_P(ArrowKeys, ScrollBy50WithinTheRangeAndLeaveTheFocus) {
    const ArrowCase& c = GetParam();
    QScrollBar* bar =
        c.vertical ? window.QRPreview1->VertScrollBar() : window.QRPreview1->HorzScrollBar();
    // Lets the scroll ranges settle before the maximum is read.
    QCoreApplication::processEvents();
    // At full size the page must overflow the viewport in this direction; without a range the test
    // would prove nothing.
    ASSERT_GT(bar->maximum(), 0);
    bar->setValue(c.start < 0 ? bar->maximum() : c.start);
    // Remembered so the test can check that the arrows scroll without moving the keyboard focus.
    QWidget* focus = QApplication::focusWidget();
    for (int i = 0; i < c.presses; ++i) QTest::keyClick(&window, c.key);
    EXPECT_EQ(bar->value(), c.expected < 0 ? bar->maximum() : c.expected);
    EXPECT_EQ(QApplication::focusWidget(), focus);
    // Arrows only scroll; they never turn the page.
    expectPage(1, 3);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ArrowKeys,
    ::testing::Values(ArrowCase{"DownScrollsDown", Qt::Key_Down, 3, true, 0, 150},
                      ArrowCase{"UpScrollsUp", Qt::Key_Up, 2, true, 170, 70},
                      ArrowCase{"UpStopsAtTheTop", Qt::Key_Up, 3, true, 70, 0},
                      ArrowCase{"DownStopsAtTheBottom", Qt::Key_Down, 40, true, 0, -1},
                      ArrowCase{"RightStopsAtTheRightEnd", Qt::Key_Right, 40, false, 0, -1},
                      ArrowCase{"LeftStopsAtTheLeftEnd", Qt::Key_Left, 40, false, -1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// In the chart's preview these keys neither close the window nor turn the page. The schedule's
// preview differs: there Escape closes it (see EscapeClosesIt).
TEST_F(PreviewWindow, EscapeAndEnterDoNothing) {
    goToPage(2);
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter})
        QTest::keyClick(&window, key);
    EXPECT_TRUE(window.isVisible());
    expectPage(2, 3);
}

class Closing : public PreviewWindow, public ::testing::WithParamInterface<bool> {};

// Moves everything away from its defaults first: last page, page-width zoom, bar at 200. Closing
// must reset the page, both bars and the Prev button. Showing the window again must give page 1 at
// zoom 100.
TEST_P(Closing, ResetsPageScrollAndPreviousButtonForTheNextPreview) {
    const bool byCloseBox = GetParam();
    QTest::keyClick(&window, Qt::Key_End);
    window.bbZoomWClick();
    // The vertical range exists only after the zoom change is processed. The ASSERT confirms that
    // 200 was inside it.
    QCoreApplication::processEvents();
    window.QRPreview1->VertScrollBar()->setValue(200);
    ASSERT_EQ(window.QRPreview1->VertScrollBar()->value(), 200);
    if (byCloseBox)
        window.close();
    else
        QTest::mouseClick(window.bbClose, Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.QRPreview1->PageNumber(), 1);
    EXPECT_EQ(window.QRPreview1->VertScrollBar()->value(), 0);
    EXPECT_EQ(window.QRPreview1->HorzScrollBar()->value(), 0);
    EXPECT_FALSE(window.bbPrev->isEnabled());

    // Reopening goes through activation again, which must restore full size with Zoom In disabled.
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    expectPage(1, 3);
    EXPECT_EQ(window.QRPreview1->Zoom(), 100);
    EXPECT_FALSE(window.bbZoomIn->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Ways, Closing, ::testing::Bool(), [](const auto& info) {
    return std::string(info.param ? "CloseBox" : "CloseButton");
});

TEST_F(PreviewWindow, APrintFailureReachesTheApplicationHandlerAndKeepsTheWindowOpen) {
    std::string caught;
    // Starts true, so the check near the end passes only if the handler ran and found the error
    // was not an EMathError.
    bool arithmetic = true;
    // typeid(e).name() records the dynamic type of the exception. The cursor check runs inside the
    // handler, so it sees the state at the moment the error is reported.
    tellarby::Application::instance()->setOnException([&](QObject*, const std::exception& e) {
        caught = typeid(e).name();
        arithmetic = dynamic_cast<const tellarby::EMathError*>(&e) != nullptr;
        EXPECT_EQ(QApplication::overrideCursor(), nullptr)
            << "the cursor is restored before the error is told";
    });
    goToPage(2);
    // If this count is the same after printing, the exception was handled by the Print button's
    // own handler rather than the application's last-resort catch.
    const int lastResort = tellarby::Application::instance()->lastResortCatches();
    QTest::mouseClick(window.bbPrint, Qt::LeftButton);
    EXPECT_FALSE(caught.empty()) << "no printer is configured: printing must fail";
    EXPECT_EQ(tellarby::Application::instance()->lastResortCatches(), lastResort)
        << "the failure is caught at the Print button's handler, not in notify";
    EXPECT_FALSE(arithmetic) << "the generic message, not the arithmetic one";
    EXPECT_TRUE(window.isVisible());
    // A failed print keeps the prepared pages and the current page, so the user can try again
    // where they were.
    EXPECT_EQ(QRPrinter->PageCount(), 3);
    expectPage(2, 3);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

struct PlacementCase {
    const char* name;
    QRect available;
    bool maximise;
};

void PrintTo(const PlacementCase& c, std::ostream* os) {
    *os << c.name;
}

// Tests the static placementFor directly, so no window or screen is needed.
class Placement : public ::testing::TestWithParam<PlacementCase> {};

// The screen is 1280 by 1024. If the available area is smaller than the screen, the frame must
// equal the available area exactly. For example, a top panel 28 high gives a frame starting at y
// 28, 996 high. If the whole screen is free, the window is maximised instead.
TEST_P(Placement, CoversTheScreenBesideItsPanel) {
    const PlacementCase& c = GetParam();
    const QRect screen(0, 0, 1280, 1024);
    const TFmPreview::Placement placement = TFmPreview::placementFor(screen, c.available);
    EXPECT_EQ(placement.maximise, c.maximise);
    // The frame is checked only when the window is not maximised.
    if (!c.maximise) {
        EXPECT_EQ(placement.frame, c.available);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Panels, Placement,
    ::testing::Values(
        PlacementCase{"PanelAtTheTopStartsBelowIt", QRect(0, 28, 1280, 996), false},
        PlacementCase{"PanelAtTheLeftStartsRightOfIt", QRect(64, 0, 1216, 1024), false},
        PlacementCase{"PanelAtTheBottomStartsAtTheCorner", QRect(0, 0, 1280, 984), false},
        PlacementCase{"PanelAtTheRightStartsAtTheCorner", QRect(0, 0, 1200, 1024), false},
        PlacementCase{"NoPanelMaximises", QRect(0, 0, 1280, 1024), true}),
    [](const auto& info) { return std::string(info.param.name); });

// The window at the smallest size it allows.
void shrink(TFmPreview& window) {
    // Clears the window state first so a maximised window can be resized. Qt clamps the 1 by 1
    // request to minimumSize. qWait(0) processes the resulting events.
    window.setWindowState(Qt::WindowNoState);
    window.resize(1, 1);
    QTest::qWait(0);
}

// Every control whole inside the toolbar, none over another.
void expectInsideTheToolbarApart(const TFmPreview& window, const QList<QWidget*>& controls) {
    // Checks each pair once (j starts after i). SCOPED_TRACE names the control in any failure.
    for (int i = 0; i < controls.size(); ++i) {
        SCOPED_TRACE(controls[i]->objectName().toStdString());
        // Each control's geometry is compared with Panel1's own rect.
        EXPECT_TRUE(window.Panel1->rect().contains(controls[i]->geometry()));
        for (int j = i + 1; j < controls.size(); ++j) {
            EXPECT_FALSE(controls[i]->geometry().intersects(controls[j]->geometry()))
                << controls[j]->objectName().toStdString();
        }
    }
}

// At the smallest size the window allows, every toolbar button shows whole
// and none covers another, with Print and Close still at the right end.
TEST_F(PreviewWindow, AtItsMinimumSizeNoToolbarButtonIsCoveredOrCutOff) {
    // Shrinks twice around FormActivate. The first shrink reaches the minimum size. FormActivate
    // places the controls again at that size. The second shrink lets any resize handling run at
    // the minimum too.
    shrink(window);
    ASSERT_EQ(window.size(), window.minimumSize());
    window.FormActivate();  // placed again, as on the next activation
    shrink(window);
    expectInsideTheToolbarApart(window, {window.bbZoomOut, window.bbZoomW, window.bbZoomIn,
                                         window.bbPrint, window.bbClose});
    // Close keeps its 76-pixel offset from the right even at the minimum size.
    EXPECT_EQ(window.bbClose->x(), window.frameGeometry().width() - 76);
    // The page area must keep a usable height after the toolbar takes its room.
    EXPECT_GT(window.QRPreview1->height(), 100);
}

// The payment schedule's pages (a 30-year loan month by month) in the
// same window, told they are the schedule's.
class SchedulePreview : public ::testing::Test {
protected:
    // Same paper as the chart tests. More than three pages are required so the wheel and End tests
    // have room to move. setForSchedule(true) is called before show, so the first activation lays
    // out the page controls.
    void SetUp() override {
        useTestPaper(QPageSize::A4, 300);
        report.Rep->Prepare();
        pages = QRPrinter->PageCount();
        ASSERT_GT(pages, 3);
        window.setForSchedule(true);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    void TearDown() override {
        window.hide();
        QRPrinter->clearPages();
        QRPrinter->overridePageSetup(std::nullopt);
        tellarby::Application::instance()->setOnException({});
    }
    // One notch of the wheel over the page, away from the reader (< 0) or
    // towards them.
    void wheel(int notches) {
        // Sends one wheel event straight to the viewport's centre. The angle delta is 120 per
        // notch: wheel(-1) gives (0, -120), which moves away from the reader and forward.
        QWidget* viewport = window.QRPreview1->viewport();
        const QPointF at = QPointF(viewport->rect().center());
        QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // sendEvent delivers the event synchronously, so the page number can be read right after
        // the call.
        QCoreApplication::sendEvent(viewport, &event);
    }
    int page() const { return window.QRPreview1->PageNumber(); }

    // Declared before report, so it is built first; report takes it in its initialiser.
    const tellarby::PaymentSchedule schedule =
        tellarby::computeSchedule({10000000, 78670, 8750, 30, 0});
    TQRScheduleReport report{schedule, tellarby::RegionalSettings::unitedStates(), false};
    TFmPreview window;
    int pages = 0;
    // Collects messages the code would show. The printing test reads them through
    // messages.messages and onMessage.
    MessageRecorder messages;
};

TEST_F(SchedulePreview, ShowsThePageButtonsAndCountWithoutCoveringAnyButton) {
    EXPECT_TRUE(window.bbPrev->isVisible());
    EXPECT_TRUE(window.bbNext->isVisible());
    EXPECT_TRUE(window.Label1->isVisible());
    EXPECT_EQ(window.Label1->text(), QStringLiteral("Page 1 of %1").arg(pages));
    // A real click on Next must update the label along with the page.
    window.bbNext->click();
    EXPECT_EQ(window.Label1->text(), QStringLiteral("Page 2 of %1").arg(pages));

    // Same shrink, activate, shrink sequence as the chart test, but now with the three page
    // controls in the toolbar as well.
    shrink(window);
    window.FormActivate();
    shrink(window);
    expectInsideTheToolbarApart(
        window, {window.bbZoomOut, window.bbZoomW, window.bbZoomIn, window.bbPrev, window.bbNext,
                 window.Label1, window.bbPrint, window.bbClose});
    // The page controls, placed for the schedule only, fit their texts.
    for (QWidget* control :
         std::initializer_list<QWidget*>{window.bbPrev, window.bbNext, window.Label1}) {
        SCOPED_TRACE(control->objectName().toStdString());
        // A width below sizeHint would clip the control's text.
        EXPECT_GE(control->width(), control->sizeHint().width());
    }

    // The chart's preview afterwards looks as it always did.
    window.setForSchedule(false);
    EXPECT_FALSE(window.bbPrev->isVisible());
    EXPECT_FALSE(window.bbNext->isVisible());
    EXPECT_FALSE(window.Label1->isVisible());
    EXPECT_EQ(window.minimumSize(), QSize(440, 240));
}

TEST_F(SchedulePreview, TheWheelTurnsThePageAtEitherEndOfIt) {
    // The whole page in view: each notch turns a page.
    window.bbZoomOutClick();
    QCoreApplication::processEvents();
    ASSERT_EQ(window.QRPreview1->VertScrollBar()->maximum(), 0);
    wheel(-1);
    EXPECT_EQ(page(), 2);
    wheel(-1);
    EXPECT_EQ(page(), 3);
    wheel(1);
    EXPECT_EQ(page(), 2);
    EXPECT_EQ(window.Label1->text(), QStringLiteral("Page 2 of %1").arg(pages));
    wheel(1);
    wheel(1);  // nothing before the first page
    EXPECT_EQ(page(), 1);

    // At full size the wheel scrolls the page first, then turns it.
    window.bbZoomInClick();
    QCoreApplication::processEvents();
    QScrollBar* bar = window.QRPreview1->VertScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    wheel(-1);
    EXPECT_EQ(page(), 1);
    EXPECT_GT(bar->value(), 0);
    bar->setValue(bar->maximum());
    wheel(-1);
    EXPECT_EQ(page(), 2);
    EXPECT_EQ(bar->value(), 0);
    wheel(1);
    EXPECT_EQ(page(), 1);
    EXPECT_EQ(bar->value(), bar->maximum());  // back at the foot of the page before

    // The last page is the end.
    QTest::keyClick(&window, Qt::Key_End);
    bar->setValue(bar->maximum());
    wheel(-1);
    EXPECT_EQ(page(), pages);
}

TEST_F(SchedulePreview, EscapeClosesIt) {
    // Moves to page 2 first, so the check after closing shows that Escape also resets the page to
    // 1.
    window.bbNextClick();
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(page(), 1);  // closed as the Close button closes
}

TEST_F(SchedulePreview, PrintingWithoutAPrinterSaysSoAndKeepsTheWindowOpen) {
    bool handled = false;
    // Records whether the application's exception handler runs. For the schedule it must not: the
    // message comes from the schedule's own path.
    tellarby::Application::instance()->setOnException(
        [&](QObject*, const std::exception&) { handled = true; });
    // Checked inside the message callback, so it sees the cursor at the moment the message is
    // shown.
    messages.onMessage = [](const QString&) {
        EXPECT_EQ(QApplication::overrideCursor(), nullptr)
            << "the cursor is restored before the message";
    };
    QTest::mouseClick(window.bbPrint, Qt::LeftButton);
    EXPECT_EQ(messages.messages,
              QStringList{"The schedule cannot be printed: no printer is installed."});
    EXPECT_FALSE(handled) << "the chart's generic message is not the schedule's";
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(QRPrinter->PageCount(), pages);
}

}  // namespace
