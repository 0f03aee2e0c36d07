/*
 * A print-preview dialog for the pages QRPrinter holds: a 30-pixel toolbar of zoom, page, print
 * and close buttons above a TQRPreview that shows the pages. Of the zoom buttons, the one for the
 * current zoom is always disabled. setForSchedule switches on a schedule mode with page buttons
 * and a "Page x of y" label. In that mode the wheel turns pages at a scroll end, Escape closes,
 * and a failed print leaves the window open with a reason. Showing resets to page 1 at 100%;
 * activation places the window over the screen's free area and keeps Print and Close at the right
 * end; closing returns to page 1, scrolled to the top left. Every button handler runs through
 * tellarby::edge.
 */
#include "print/Preview.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QWheelEvent>

#include "calc/Exceptions.h"
#include "platform/Application.h"
#include "platform/ExplorerButton.h"
#include "platform/Fonts.h"
#include "platform/MessageService.h"
#include "platform/SvgGlyph.h"
#include "report/QRPreview.h"
#include "report/QuickReport.h"

TFmPreview* FmPreview = nullptr;

// The glyphs live in this library; a static library's resources must be
// registered by name (and outside any namespace).
static void initResources() {
    Q_INIT_RESOURCE(print);
}

namespace {

const QColor kSilver(0xC0, 0xC0, 0xC0);
// Pixels scrolled by one arrow key.
constexpr int kArrowStep = 50;
// Zoom In ends at 290 and Print starts 144 from the outer right edge; the
// rest leaves a toolbar with a little gap and some of the page below it.
constexpr QSize kMinimumSize(440, 240);

// Builds a toolbar button at fixed geometry with black Arial 12 text and the SVG glyph to the
// left, drawn glyphSize pixels square.
TExplorerButton* toolButton(QWidget* parent, const char* name, const QString& caption, QRect bounds,
                            const char* glyph, int glyphSize, TExplorerButton::Options options) {
    auto* button = new TExplorerButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(caption);
    button->setGeometry(bounds);
    button->setFont(tellarby::arial(12));
    QPalette palette = button->palette();
    palette.setColor(QPalette::ButtonText, Qt::black);
    button->setPalette(palette);
    button->setGlyphLayout(TExplorerButton::GlyphLayout::blBitmapLeft);
    button->setOptions(options);
    button->setGlyph(tellarby::svgGlyph(QString::fromLatin1(glyph)), QSize(glyphSize, glyphSize));
    return button;
}

// autoDefault is off so that a focused page button does not become the dialog's default and take
// Enter. The buttons stay hidden until schedule mode.
QPushButton* pageButton(QWidget* parent, const char* name, const QString& caption, QRect bounds) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(bounds);
    button->setFont(tellarby::arial(12));
    button->setAutoDefault(false);
    button->hide();
    return button;
}

bool isArrow(int key) {
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

QString pageOfPages(int page, int count) {
    return TFmPreview::tr("Page %1 of %2").arg(page).arg(count);
}

// One notch of a mouse wheel.
constexpr int kWheelStep = 120;

// The wait cursor while printing, put back however printing ends.
struct WaitCursor {
    // The destructor restores the cursor even when Print raises, which is why printing is wrapped
    // in a scope.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    Q_DISABLE_COPY_MOVE(WaitCursor)
};

// The keys CMDialogKey sees before FormKeyDown.
bool isDialogKey(int key) {
    return isArrow(key) || key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Return ||
           key == Qt::Key_Enter || key == Qt::Key_Escape;
}

}  // namespace

// The window starts 632×435 and is centred on the primary screen's free area. Its children are
// placed at fixed pixel positions, and resizeEvent keeps the toolbar and the preview stretched
// across.
TFmPreview::TFmPreview(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    initResources();
    setObjectName(QStringLiteral("FmPreview"));
    setWindowTitle(tr("Print Preview"));
    setFont(tellarby::arial(12));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kSilver);
    setPalette(palette);
    setAutoFillBackground(true);
    resize(632, 435);
    // Narrower, Print (placed at the right end) would cover Zoom In.
    setMinimumSize(kMinimumSize);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect centred = rect();
        centred.moveCenter(screen->availableGeometry().center());
        move(centred.topLeft());
    }

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setAutoFillBackground(true);
    Panel1->setGeometry(0, 0, width(), 30);

    const auto withMark = TExplorerButton::boPopupMark | TExplorerButton::boShowBevel;
    bbZoomOut = toolButton(Panel1, "bbZoomOut", tr(" Zoom &Out"), {11, 3, 93, 24},
                           ":/print/zoomout.svg", 16, withMark);
    bbZoomW = toolButton(Panel1, "bbZoomW", tr(" Page &Width"), {104, 3, 93, 24},
                         ":/print/pagewidth.svg", 16, withMark);
    bbZoomIn = toolButton(Panel1, "bbZoomIn", tr(" Zoom &In"), {197, 3, 93, 24},
                          ":/print/zoomin.svg", 16, withMark);
    // The preview opens on page 1, so there is no previous page yet.
    bbPrev = pageButton(Panel1, "bbPrev", tr("Pre&v Page"), {281, 3, 66, 24});
    bbPrev->setEnabled(false);
    bbNext = pageButton(Panel1, "bbNext", tr("&Next Page"), {348, 3, 66, 24});

    // Hidden until schedule mode; placePageControls gives it its final place and width.
    Label1 = new QLabel(tr("Page %1 of %2").arg(1).arg(1), Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(370, 5, 112, 15);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QPalette labelPalette = Label1->palette();
    labelPalette.setColor(QPalette::WindowText, Qt::black);
    Label1->setPalette(labelPalette);
    Label1->hide();

    bbPrint = toolButton(Panel1, "bbPrint", tr(" Prin&t"), {497, 3, 66, 24}, ":/print/print.svg",
                         20, withMark);
    bbClose = toolButton(Panel1, "bbClose", tr(" &Close"), {564, 3, 66, 24}, ":/print/close.svg",
                         18, TExplorerButton::boShowBevel);

    // The viewport's events are filtered so that the wheel can turn pages in schedule mode.
    QRPreview1 = new TQRPreview(this);
    QRPreview1->setObjectName(QStringLiteral("QRPreview1"));
    QRPreview1->setGeometry(0, 30, width(), height() - 30);
    QRPreview1->setPageNumber(1);
    QRPreview1->setZoom(100);
    QRPreview1->viewport()->installEventFilter(this);

    // Each handler runs at its edge: printing can fail, and its failure goes
    // to the application's handler from here with the window left open.
    using tellarby::edge;
    connect(bbZoomOut, &TExplorerButton::clicked, this, edge([this] { bbZoomOutClick(); }));
    connect(bbZoomW, &TExplorerButton::clicked, this, edge([this] { bbZoomWClick(); }));
    connect(bbZoomIn, &TExplorerButton::clicked, this, edge([this] { bbZoomInClick(); }));
    connect(bbPrev, &QPushButton::clicked, this, edge([this] { bbPrevClick(); }));
    connect(bbNext, &QPushButton::clicked, this, edge([this] { bbNextClick(); }));
    connect(bbPrint, &TExplorerButton::clicked, this, edge([this] { bbPrintClick(); }));
    connect(bbClose, &TExplorerButton::clicked, this, edge([this] { bbCloseClick(); }));
}

// With no QRPrinter there are no pages, and the count is 0.
int TFmPreview::pageCount() const {
    return QRPrinter ? QRPrinter->PageCount() : 0;
}

void TFmPreview::showPageLabel() {
    Label1->setText(pageOfPages(QRPreview1->PageNumber(), pageCount()));
}

// Focus moves only to a shown and enabled button. After Prev is disabled on page 1, for example,
// the focus goes to Next instead.
void TFmPreview::focusIfPossible(QWidget* control) {
    if (control->isVisible() && control->isEnabled()) control->setFocus();
}

// Turning schedule mode off hides the page controls and restores the plain minimum width.
void TFmPreview::setForSchedule(bool schedule) {
    forSchedule_ = schedule;
    bbPrev->setVisible(schedule);
    bbNext->setVisible(schedule);
    Label1->setVisible(schedule);
    if (schedule) {
        bbPrev->setText(tr("Pre&v Page"));
        bbNext->setText(tr("&Next Page"));
        placePageControls();
    } else {
        setMinimumSize(kMinimumSize);
    }
}

// Zoom In spans 197 to 289, so x starts at 296. Prev takes at least 66 pixels, then Next at 363,
// then the label at 430, as wide as the widest "Page n of n" plus 8. Print's left edge sits 144
// pixels in from the outer right edge, so the outer width must reach the label's right end + 7 +
// 144. Subtracting the frame turns that into a client width: a label ending at 529 with no frame
// needs 680.
void TFmPreview::placePageControls() {
    // After Zoom In, each as wide as its text needs, then the count; the
    // window keeps room for them left of Print.
    int x = bbZoomIn->geometry().right() + 7;
    for (QPushButton* button : {bbPrev, bbNext}) {
        const int width = std::max(66, button->sizeHint().width());
        button->setGeometry(x, bbZoomIn->y(), width, bbZoomIn->height());
        x += width + 1;
    }
    const QFontMetrics metrics(Label1->font());
    const int widest = metrics.horizontalAdvance(pageOfPages(pageCount(), pageCount())) + 8;
    Label1->setGeometry(x, 0, widest, Panel1->height());
    Label1->setAlignment(Qt::AlignCenter);
    const int frameExtra = frameGeometry().width() - geometry().width();
    setMinimumSize(
        std::max(kMinimumSize.width(), Label1->geometry().right() + 7 + 144 - frameExtra),
        kMinimumSize.height());
}

// Only in schedule mode, and only for a wheel turned without modifiers; atEdge reports a failure
// without letting it leave the filter. Returning true keeps the preview from scrolling as well.
bool TFmPreview::eventFilter(QObject* watched, QEvent* event) {
    if (forSchedule_ && watched == QRPreview1->viewport() && event->type() == QEvent::Wheel) {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        bool turned = false;
        if (wheel->modifiers() == Qt::NoModifier)
            tellarby::atEdge([&] { turned = wheelTurnsPage(wheel->angleDelta().y()); });
        if (turned) return true;
    }
    return QDialog::eventFilter(watched, event);
}

// A negative delta turns forward, toward the next page. The page turns only when the scroll bar is
// already at that end and the matching button is enabled; otherwise the sum is reset and the page
// scrolls. Small steps add up: three touchpad steps of -40 reach -120 and turn one page. The ones
// before it are still swallowed, so the view stays put.
bool TFmPreview::wheelTurnsPage(int delta) {
    QScrollBar* bar = QRPreview1->VertScrollBar();
    const bool forward = delta < 0;
    const bool atEnd = forward ? bar->value() >= bar->maximum() : bar->value() <= bar->minimum();
    if (delta == 0 || !atEnd || !(forward ? bbNext : bbPrev)->isEnabled()) {
        wheelDelta_ = 0;
        return false;  // the page scrolls
    }
    wheelDelta_ += delta;
    if (std::abs(wheelDelta_) < kWheelStep) return true;
    wheelDelta_ = 0;
    if (forward) {
        bbNextClick();
    } else {
        bbPrevClick();
        // Going back, the wheel goes on up from the previous page's foot.
        bar->setValue(bar->maximum());
    }
    return true;
}

// Runs on each show made by show() or exec(). The page count is read anew because the same window
// previews reports of different lengths.
void TFmPreview::FormShow() {
    QRPreview1->setZoom(100);
    wheelDelta_ = 0;
    if (forSchedule_) placePageControls();  // room for this report's page count
    Label1->setText(pageOfPages(1, pageCount()));
    bbNext->setEnabled(pageCount() != 1);
    bbZoomIn->setEnabled(false);
    bbZoomW->setEnabled(true);
    bbZoomOut->setEnabled(true);
}

// A screen with no panels has a free area equal to its whole area, and then the window is
// maximised.
TFmPreview::Placement TFmPreview::placementFor(const QRect& screen, const QRect& available) {
    Placement placement;
    if (available == screen) {
        placement.maximise = true;
        return placement;
    }
    // A panel at the top or left pushes the window's corner past it; one
    // at the bottom or right leaves it at the screen's corner, which is
    // where the free area starts then too.
    placement.frame = available;
    return placement;
}

// Runs on every activation; from then on resizeEvent keeps Print and Close at the right end.
void TFmPreview::FormActivate() {
    placeOnScreen();
    buttonsAtRightEnd_ = true;
    moveRightEndButtons();
}

// resize takes the client size, while the placement is the outer frame. With a 1920×1040 free area
// and a frame adding 16×39, for example, the client gets 1904×1001 and the frame's corner goes to
// the area's corner.
void TFmPreview::placeOnScreen() {
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const Placement placement = placementFor(screen->geometry(), screen->availableGeometry());
        if (placement.maximise) {
            setWindowState(windowState() | Qt::WindowMaximized);
        } else {
            setWindowState(windowState() & ~Qt::WindowMaximized);
            const QSize frameExtra = frameGeometry().size() - geometry().size();
            resize(placement.frame.size() - frameExtra);
            move(placement.frame.topLeft());
        }
    }
}

// Measured from the outer width: with 632, Close goes to x 556 and Print to 488, so the 66-pixel
// Print ends two pixels before Close.
void TFmPreview::moveRightEndButtons() {
    const int outerWidth = frameGeometry().width();
    bbClose->move(outerWidth - 76, bbClose->y());
    bbPrint->move(outerWidth - 144, bbPrint->y());
}

// The next showing starts again at page 1 with both scroll bars at zero.
void TFmPreview::FormClose() {
    QRPreview1->setPageNumber(1);
    bbPrev->setEnabled(false);
    QRPreview1->HorzScrollBar()->setValue(0);
    QRPreview1->VertScrollBar()->setValue(0);
}

void TFmPreview::lastPage() {
    QRPreview1->setPageNumber(pageCount());
    Label1->setText(pageOfPages(pageCount(), pageCount()));
    bbPrev->setEnabled(true);
    bbNext->setEnabled(false);
    focusIfPossible(bbPrev);
}

void TFmPreview::firstPage() {
    QRPreview1->setPageNumber(1);
    Label1->setText(pageOfPages(1, pageCount()));
    bbPrev->setEnabled(false);
    bbNext->setEnabled(true);
    focusIfPossible(bbNext);
}

// Ctrl alone with PageDown, or End, jumps to the last page; Ctrl alone with PageUp, or Home, jumps
// to the first. A plain PageDown or PageUp steps one page. Ctrl together with Shift or Alt falls
// through to the one-page step. Each jump or step happens only while its button is enabled.
void TFmPreview::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) {
    const bool ctrlOnly = (Shift & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier)) ==
                          Qt::ControlModifier;
    if (((Key == Qt::Key_PageDown && ctrlOnly) || Key == Qt::Key_End) && bbNext->isEnabled())
        lastPage();
    else if (((Key == Qt::Key_PageUp && ctrlOnly) || Key == Qt::Key_Home) && bbPrev->isEnabled())
        firstPage();
    else if (Key == Qt::Key_PageDown && bbNext->isEnabled())
        bbNextClick();
    else if (Key == Qt::Key_PageUp && bbPrev->isEnabled())
        bbPrevClick();
}

// Fits the whole page; Zoom Out is then the disabled one.
void TFmPreview::bbZoomOutClick() {
    QRPreview1->ZoomToFit();
    bbZoomOut->setEnabled(false);
    bbZoomW->setEnabled(true);
    bbZoomIn->setEnabled(true);
}

void TFmPreview::bbZoomWClick() {
    QRPreview1->ZoomToWidth();
    bbZoomOut->setEnabled(true);
    bbZoomW->setEnabled(false);
    bbZoomIn->setEnabled(true);
}

void TFmPreview::bbZoomInClick() {
    QRPreview1->setZoom(100);
    bbZoomOut->setEnabled(true);
    bbZoomW->setEnabled(true);
    bbZoomIn->setEnabled(false);
}

// The guard keeps the page at 1. Page 1 disables Prev and hands the focus to Next, so the focus
// never rests on a disabled button.
void TFmPreview::bbPrevClick() {
    if (QRPreview1->PageNumber() > 1) QRPreview1->setPageNumber(QRPreview1->PageNumber() - 1);
    showPageLabel();
    bbNext->setEnabled(true);
    if (QRPreview1->PageNumber() == 1) {
        bbPrev->setEnabled(false);
        focusIfPossible(bbNext);
    }
}

// The mirror of bbPrevClick: on the last page Next is disabled and the focus goes to Prev.
void TFmPreview::bbNextClick() {
    if (QRPreview1->PageNumber() < pageCount())
        QRPreview1->setPageNumber(QRPreview1->PageNumber() + 1);
    showPageLabel();
    bbPrev->setEnabled(true);
    if (QRPreview1->PageNumber() == pageCount()) {
        bbNext->setEnabled(false);
        focusIfPossible(bbPrev);
    }
}

// Here a failure of Print is not caught. It leaves before bbCloseClick, so the window stays open
// while the edge reports it, and the wait cursor is restored as the scope unwinds.
void TFmPreview::bbPrintClick() {
    if (forSchedule_) {
        printSchedule();
        return;
    }
    {
        const WaitCursor wait;
        createQRPrinter()->Print();
    }
    bbCloseClick();
}

// A tellarby::Exception is caught and the cause explained afterwards, once the cursor is back. The
// first matching cause wins: no printer installed, then no default printer, then a default that is
// in Error or Aborted state, and otherwise the printer did not accept the job.
void TFmPreview::printSchedule() {
    bool printed = false;
    {
        const WaitCursor wait;
        try {
            createQRPrinter()->Print();
            printed = true;
        } catch (const tellarby::Exception&) {
            // Told below, with the cursor back.
        }
    }
    if (printed) {
        bbCloseClick();
        return;
    }
    // The window stays open to try again once the cause is put right.
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    QString reason;
    if (QPrinterInfo::availablePrinterNames().isEmpty())
        reason = tr("The schedule cannot be printed: no printer is installed.");
    else if (printer.isNull())
        reason = tr("The schedule cannot be printed: no printer is chosen as the default.");
    else if (printer.state() == QPrinter::Error || printer.state() == QPrinter::Aborted)
        reason = tr("The schedule was not printed: the printer %1 reports an error.")
                     .arg(printer.printerName());
    else
        reason = tr("The schedule was not printed: the printer %1 did not accept it.")
                     .arg(printer.printerName());
    tellarby::messageService().information(reason);
}

void TFmPreview::bbCloseClick() {
    close();
}

// Arrows scroll by 50 pixels; the scroll bars keep their values within range, so scrolling stops
// at the edges. Other keys do nothing here.
bool TFmPreview::CMDialogKey(int Key) {
    switch (Key) {
        case Qt::Key_Left:
            QRPreview1->HorzScrollBar()->setValue(QRPreview1->HorzScrollBar()->value() -
                                                  kArrowStep);
            break;
        case Qt::Key_Right:
            QRPreview1->HorzScrollBar()->setValue(QRPreview1->HorzScrollBar()->value() +
                                                  kArrowStep);
            break;
        case Qt::Key_Up:
            QRPreview1->VertScrollBar()->setValue(QRPreview1->VertScrollBar()->value() -
                                                  kArrowStep);
            break;
        case Qt::Key_Down:
            QRPreview1->VertScrollBar()->setValue(QRPreview1->VertScrollBar()->value() +
                                                  kArrowStep);
            break;
        default:
            break;
    }
    // Nothing here is a cancel or default button, so the default handling
    // of Enter and Escape does nothing either.
    return false;
}

// Every activation, not only the first, places the window again and pins the right-end buttons.
bool TFmPreview::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) FormActivate();
    return QDialog::event(event);
}

// A spontaneous show comes from the window system, for example on restoring the window, and does
// not reset the page, zoom or place.
void TFmPreview::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        FormShow();
        // Placed once already before the window system shows it: a window
        // manager may refuse to maximise a dialog that is already on the
        // screen, but takes the state it is mapped with.
        placeOnScreen();
    }
    QDialog::showEvent(event);
}

void TFmPreview::closeEvent(QCloseEvent* event) {
    FormClose();
    QDialog::closeEvent(event);
}

// The event is accepted and QDialog::keyPressEvent is never called, so its own Escape handling,
// which would reject the dialog, never runs. Outside schedule mode, Escape only reaches
// CMDialogKey and FormKeyDown.
void TFmPreview::keyPressEvent(QKeyEvent* event) {
    if (forSchedule_ && event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    // The dialog-key message comes first, then the window's own key
    // handler; no control here takes the key afterwards.
    if (isDialogKey(event->key())) CMDialogKey(event->key());
    int key = event->key();
    FormKeyDown(key, event->modifiers());
    event->accept();
}

// Panel1 and the preview follow the new size; the buttons inside the panel stay where they were
// placed.
void TFmPreview::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    Panel1->setGeometry(0, 0, width(), 30);
    QRPreview1->setGeometry(0, 30, width(), height() - 30);
    // A maximised window reaches its size after activation on some window
    // systems; keep Print and Close at the right end once placed there.
    if (buttonsAtRightEnd_) moveRightEndButtons();
}
