// The main window's controls: every place, size, caption, font and colour,
// and the Tab order, which follows the order the controls are made in.
#include "ui/MainLayout.h"

#include <QAction>
#include <QFrame>
#include <QMenu>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include "calc/Maker.h"
#include "controls/FnpNumericEdit.h"
#include "controls/UrlLabel.h"
#include "platform/ExplorerButton.h"
#include "platform/Fonts.h"
#include "platform/Label.h"
#include "platform/PopupMenu.h"
#include "platform/RadioGroup.h"
#include "platform/StringAlignGrid.h"
#include "platform/SvgGlyph.h"
#include "ui/Main.h"

// Q_INIT_RESOURCE cannot be used inside a namespace, so this wrapper stays at file scope, outside
// the anonymous namespace below. createUi calls it first, so the bundle behind every ":/glyphs/…"
// path is registered before headerButton or the disclaimer loads a glyph.
static void initGlyphs() {
    Q_INIT_RESOURCE(mainwindow);
}

namespace {

// The window surfaces and the grid's fixed cells share this one colour, so the headings blend with
// the panels around them.
const QColor kSilver(0xC0, 0xC0, 0xC0);

using tellarby::arial;

// Silver surfaces with white highlights and grey shadows, black text.
QPalette windowPalette() {
    // A default-made palette starts from the application's defaults, so every role not set here,
    // such as Highlight, keeps its default.
    QPalette palette;
    // The three surface roles are all silver, so frames and buttons sit flush with the window.
    for (auto role : {QPalette::Window, QPalette::Button, QPalette::Midlight}) {
        palette.setColor(role, kSilver);
    }
    palette.setColor(QPalette::Light, Qt::white);
    palette.setColor(QPalette::Mid, QColor(0xA0, 0xA0, 0xA0));
    palette.setColor(QPalette::Dark, QColor(0x80, 0x80, 0x80));
    palette.setColor(QPalette::Shadow, Qt::black);
    // Active and Inactive are set one by one, so the Disabled group can take its own grey below.
    for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        palette.setColor(QPalette::Active, role, Qt::black);
        palette.setColor(QPalette::Inactive, role, Qt::black);
        // Disabled texts in the shadow grey, which stands out on silver.
        palette.setColor(QPalette::Disabled, role, QColor(0x80, 0x80, 0x80));
    }
    // Base is the background of the entry fields and other text inputs.
    palette.setColor(QPalette::Base, Qt::white);
    return palette;
}

// A raised panel that shows a dotted focus mark inside its edge while it
// holds the keyboard focus, as a Tab stop must.
class FocusPanel : public QFrame {
public:
    using QFrame::QFrame;

protected:
    // The frame is drawn first and the mark over it. Without the focus, the panel paints as a
    // plain QFrame.
    void paintEvent(QPaintEvent* event) override {
        QFrame::paintEvent(event);
        if (!hasFocus()) return;
        QStylePainter painter(this);
        QStyleOptionFocusRect mark;
        mark.initFrom(this);
        // The panel takes the focus only from the keyboard.
        mark.state |= QStyle::State_KeyboardFocusChange;
        // contentsRect already leaves out the 1-pixel frame line, and the adjustment moves one
        // pixel further in. For a 100×40 panel, contentsRect is (1, 1, 98×38) and the mark is (2,
        // 2, 96×36).
        mark.rect = contentsRect().adjusted(1, 1, -1, -1);
        // This tells the style which colour the dotted mark sits on, so it can draw the mark to
        // show against silver.
        mark.backgroundColor = palette().color(QPalette::Window);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, mark);
    }
    // A change of focus alone repaints nothing. update() schedules the paint that shows or removes
    // the mark.
    void focusInEvent(QFocusEvent* event) override {
        QFrame::focusInEvent(event);
        update();
    }
    void focusOutEvent(QFocusEvent* event) override {
        QFrame::focusOutEvent(event);
        update();
    }
};

// With tabStop, the panel is made as a FocusPanel, which only draws the mark. The caller must
// still give it a focus policy, as createInputPanel does for Panel1.
QFrame* panel(QWidget* parent, const char* name, const QRect& bounds, bool tabStop = false) {
    auto* frame = tabStop ? new FocusPanel(parent) : new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setLineWidth(1);
    frame->setGeometry(bounds);
    return frame;
}

// The items are set before the index, so the index has an item to select. Indexes count from 0, so
// rgLoan's 3 starts on " 1000".
TRadioGroup* radioGroup(QWidget* parent, const char* name, const QRect& bounds, int columns,
                        const QStringList& items, int itemIndex) {
    auto* group = new TRadioGroup(parent);
    group->setObjectName(QLatin1String(name));
    group->setFont(arial(11));
    group->setGeometry(bounds);
    group->setColumns(columns);
    group->setItems(items);
    group->setItemIndex(itemIndex);
    return group;
}

// Every field takes the shared kEntrySize and differs only in place, decimals and starting value.
// The decimals are set before the value.
TFnpNumericEdit* entryField(QWidget* parent, const char* name, QPoint place, double value,
                            int decimals) {
    auto* field = new TFnpNumericEdit(parent);
    field->setObjectName(QLatin1String(name));
    field->setFont(arial(12, true));
    field->setGeometry(QRect(place, kEntrySize));
    field->SetDecimals(decimals);
    field->SetValue(value);
    return field;
}

// Only the top-left corner is placed here; the size is left to TLabel.
TLabel* label(QWidget* parent, const char* name, const QString& caption, QPoint place) {
    auto* text = new TLabel(parent);
    text->setObjectName(QLatin1String(name));
    text->setFont(arial(11));
    text->move(place);
    text->setCaption(caption);
    return text;
}

// An auto-sized label whose right edge stays at `right` whatever its caption.
TLabel* rightLabel(QWidget* parent, const char* name, const QString& caption, int top) {
    auto* text = new TLabel(parent);
    text->setObjectName(QLatin1String(name));
    text->setFont(arial(11));
    text->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The corner points are inclusive, so the rectangle runs from x 0 to kLabelRight − 1. It is
    // kLabelRight wide and one pixel high, and right alignment puts the caption against that edge.
    text->setGeometry(QRect(QPoint(0, top), QPoint(kLabelRight - 1, top)));
    text->setCaption(caption);
    return text;
}

TExplorerButton* headerButton(QWidget* parent, const char* name, int left, const QString& hint,
                              const char* glyph, int glyphSize) {
    auto* button = new TExplorerButton(parent);
    button->setObjectName(QLatin1String(name));
    // All four header buttons share the top 4 and the 25×24 size. Only their left edges differ
    // (401, 445, 488 and 532), which gives gaps of 44, 43 and 44 pixels.
    button->setGeometry(left, 4, 25, 24);
    button->setOptions(TExplorerButton::boIconOnly | TExplorerButton::boShowBevel);
    button->setToolTip(hint);
    // The glyph name becomes a resource path: "print" gives ":/glyphs/print.svg".
    button->setGlyph(
        tellarby::svgGlyph(QStringLiteral(":/glyphs/%1.svg").arg(QLatin1String(glyph))),
        QSize(glyphSize, glyphSize));
    return button;
}

}  // namespace

// Order matters here. mnuPop must exist before any region attaches it, and describeControls reads
// the captions and positions of controls made by the calls before it.
void TfrmMain::createUi() {
    initGlyphs();
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Tellarby 32, 1.0"));
    // Sizeable, with a system menu and a minimise box but no maximise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    // kClientSize serves as both the starting size and the minimum size.
    resize(kClientSize);
    // Smaller, the header's buttons and the grid's columns would be cut off.
    setMinimumSize(kClientSize);
    setPalette(windowPalette());
    setAutoFillBackground(true);
    // A 13-pixel System font is the window's default. Only children that set no font of their own
    // inherit it, and the helpers give most controls Arial.
    QFont system(QStringLiteral("System"));
    system.setPixelSize(13);
    setFont(system);

    createPopupMenu();
    tellarby::setPopupMenu(this, mnuPop);
    // Made in Tab order: the input panel, the header bar, then the grid.
    createInputPanel();
    createHeader();
    createGrid();
    describeControls();
}

void TfrmMain::createPopupMenu() {
    mnuPop = new QMenu(this);
    mnuPop->setObjectName(QStringLiteral("mnuPop"));
    mnuPopPrint = mnuPop->addAction(tr("&Print Preview"));
    mnuPopPrint->setObjectName(QStringLiteral("mnuPopPrint"));
    // Print Preview starts disabled, like btnPrint in the header.
    mnuPopPrint->setEnabled(false);
    mnuPopAbout = mnuPop->addAction(tr("&About..."));
    mnuPopAbout->setObjectName(QStringLiteral("mnuPopAbout"));
    // The separator keeps Exit apart from the other commands.
    N1 = mnuPop->addSeparator();
    N1->setObjectName(QStringLiteral("N1"));
    mnuPopExit = mnuPop->addAction(tr("E&xit"));
    mnuPopExit->setObjectName(QStringLiteral("mnuPopExit"));
}

void TfrmMain::createInputPanel() {
    // The input panel spans the full width directly under the header. With tabStop set, it is made
    // as a FocusPanel.
    Panel1 =
        panel(this, "Panel1", QRect(0, kHeaderHeight, kClientSize.width(), kInputHeight), true);
    // A Tab stop of its own, ahead of everything inside it.
    Panel1->setFocusPolicy(Qt::TabFocus);
    Panel1->setAccessibleName(tr("Loan figures"));
    tellarby::setPopupMenu(Panel1, mnuPop);

    // Each group lays its nine items out in 3 columns, which gives a 3×3 block. rgInterest starts
    // on "  .25".
    rgInterest = radioGroup(
        Panel1, "rgInterest", QRect(kRightGroup, kGroupSize), 3,
        {"  .10", "  .125", "  .20", "  .25", "  .333", "  .375", "  .5", "  .75", " 1.0"}, 3);
    rgLoan = radioGroup(
        Panel1, "rgLoan", QRect(kLeftGroup, kGroupSize), 3,
        {" 100", " 250", " 500", " 1000", " 2000", " 2500", " 3000", " 4000", " 5000"}, 3);
    // The starting figures are a loan of 100000 with 2 decimals, a term of 30 with none, and a
    // rate of 8.75 with 3.
    edtLoan = entryField(Panel1, "edtLoan", kFirstRow, 100000, 2);
    edtTerm = entryField(Panel1, "edtTerm", kSecondRow, 30, 0);
    edtInterest = entryField(Panel1, "edtInterest", kThirdRow, 8.75, 3);
    // Hidden until a mode needs it; this place is never seen.
    edtPayment = entryField(Panel1, "edtPayment", QPoint(286, 52), 786.7, 2);
    edtPayment->hide();
    // Like edtPayment, rgPayments starts hidden. Its index 3 selects "75".
    rgPayments = radioGroup(Panel1, "rgPayments", QRect(QPoint(98, 71), kGroupSize), 3,
                            {"10", "25", "50", "75", "100", "125", "150", "175", "200"}, 3);
    rgPayments->hide();
    // rgCalculate's chosen item is the calculation mode, so index 0 starts the window in Payments.
    rgCalculate = radioGroup(Panel1, "rgCalculate", QRect(11, 21, 79, 66), 1,
                             {tr("Payments"), tr("Loans"), tr("Rates")}, 0);
    for (TRadioGroup* group : {rgInterest, rgLoan, rgPayments, rgCalculate}) {
        tellarby::setPopupMenu(group, mnuPop);
    }
    // The fields show the window's menu rather than an edit menu of their own.
    for (TFnpNumericEdit* field : {edtLoan, edtTerm, edtInterest, edtPayment}) {
        tellarby::passPopupToParent(field);
    }

    // The three right-aligned captions sit at tops 13, 41 and 69, 28 pixels apart, matching the
    // rows of the entry fields.
    Label7 = label(Panel1, "Label7", tr("Calculate:"), QPoint(27, 7));
    lblLeft = label(Panel1, "lblLeft", tr("Increment Loan Amounts By:"), kLeftLabel);
    lblRight = label(Panel1, "lblRight", tr("Increment Interest Rates By:"), kRightLabel);
    lbl1 = rightLabel(Panel1, "lbl1", tr("Loan"), 13);
    lbl2 = rightLabel(Panel1, "lbl2", tr("Years"), 41);
    lbl3 = rightLabel(Panel1, "lbl3", tr("Rate"), 69);

    createDisclaimer();
}

void TfrmMain::createDisclaimer() {
    // Laid over the whole input panel while the disclaimer is shown; made
    // last, so it is on top and last in the panel's Tab order.
    pnlDisclaim = new QFrame(Panel1);
    pnlDisclaim->setObjectName(QStringLiteral("pnlDisclaim"));
    pnlDisclaim->setFrameStyle(QFrame::NoFrame);
    // The panel sits inside Panel1's frame line. Filling its background hides the input controls
    // beneath it while it is shown.
    pnlDisclaim->setGeometry(5, 4, 554, 90);
    pnlDisclaim->setAutoFillBackground(true);

    // Auto-sizing is turned off before the geometry is set, so each notice keeps its given bounds
    // and wraps its centred text within them.
    auto notice = [this](const char* name, const QRect& bounds, const QString& text) {
        auto* label = new TLabel(pnlDisclaim);
        label->setObjectName(QLatin1String(name));
        label->setAutoSize(false);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setFont(arial(11));
        // The palette is copied from the label, so only the text colour changes and the rest stays
        // inherited.
        QPalette blue = label->palette();
        blue.setColor(QPalette::WindowText, Qt::blue);
        label->setPalette(blue);
        label->setGeometry(bounds);
        label->setCaption(text);
        return label;
    };
    Label1 =
        notice("Label1", QRect(20, 10, 514, 28),
               tr("While effort was made to ensure the accuracy of these calculations, there is "
                  "NO WARRANTY, expressed or implied, for the accuracy or applicability of this "
                  "information to your particular financial situation."));
    Label12 = notice("Label12", QRect(133, 45, 282, 28),
                     tr("Please check with your own financial advisor before making any financial "
                        "decisions based upon this information"));
    // Liberation Sans sets this text a little wider than the hinted Arial the
    // label was sized for; its second line fits the width only when the
    // letters close up by two percent.
    QFont narrower = Label12->font();
    narrower.setLetterSpacing(QFont::PercentageSpacing, 98);
    Label12->setFont(narrower);

    btnAgree = new TExplorerButton(pnlDisclaim);
    btnAgree->setObjectName(QStringLiteral("btnAgree"));
    btnAgree->setGeometry(450, 55, 92, 33);
    btnAgree->setFont(arial(11));
    btnAgree->setOptions(TExplorerButton::boPopupMark | TExplorerButton::boShowBevel);
    btnAgree->setGlyphLayout(TExplorerButton::GlyphLayout::blBitmapLeft);
    btnAgree->setGlyph(tellarby::svgGlyph(QStringLiteral(":/glyphs/agree.svg")), QSize(18, 18));
    btnAgree->setText(tr("  I Agree"));

    // raise reorders the panel among its siblings even while it is hidden, so showing it later
    // needs no further stacking call.
    pnlDisclaim->hide();
    pnlDisclaim->raise();
}

void TfrmMain::createHeader() {
    // The header takes no Tab stop of its own; only its buttons and link are reached by Tab.
    Panel2 = panel(this, "Panel2", QRect(0, 0, kClientSize.width(), kHeaderHeight));
    tellarby::setPopupMenu(Panel2, mnuPop);

    lblTitle = new TLabel(Panel2);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    // The title keeps a fixed 167×19 box rather than sizing itself to its caption.
    lblTitle->setAutoSize(false);
    lblTitle->setFont(arial(16, true));
    lblTitle->setGeometry(16, 7, 167, 19);
    lblTitle->setCaption(QStringLiteral("Brindlemoor Software"));

    UrlLabel1 = new TUrlLabel(Panel2);
    UrlLabel1->setObjectName(QStringLiteral("UrlLabel1"));
    QFont link = arial(11);
    link.setUnderline(true);
    UrlLabel1->setFont(link);
    // The link shows the same address it opens.
    UrlLabel1->setText(QLatin1String(maker::WebAddress));
    UrlLabel1->setURL(QLatin1String(maker::WebAddress));
    UrlLabel1->setGeometry(218, 9, 148, 14);

    // Print Preview starts disabled here as well as in the right-click menu.
    btnPrint = headerButton(Panel2, "btnPrint", 401, tr("Print Preview"), "print", 20);
    btnPrint->setEnabled(false);
    btnDisclaim = headerButton(Panel2, "btnDisclaim", 445, tr("Disclaimer"), "disclaimer", 20);
    btnHelp = headerButton(Panel2, "btnHelp", 488, tr("About..."), "about", 20);
    btnExit = headerButton(Panel2, "btnExit", 532, tr("Exit"), "exit", 18);
}

void TfrmMain::createGrid() {
    grdPayment = new TStringAlignGrid(this);
    grdPayment->setObjectName(QStringLiteral("grdPayment"));
    // Eight 69-pixel columns make 552 pixels of cells, and twelve 20-pixel rows make 240.
    grdPayment->setColCount(8);
    grdPayment->setRowCount(12);
    grdPayment->setDefaultColWidth(69);
    grdPayment->setDefaultRowHeight(20);
    grdPayment->setBodyColor(Qt::white);
    grdPayment->setFixedColor(kSilver);
    grdPayment->setSelectedColor(Qt::yellow, Qt::black);
    grdPayment->setFont(arial(11));
    // The grid starts directly below the header and the input panel, at kHeaderHeight +
    // kInputHeight.
    grdPayment->setGeometry(0, kHeaderHeight + kInputHeight, kClientSize.width(), kGridHeight);
    tellarby::setPopupMenu(grdPayment, mnuPop);
}

// Only widths follow the window. Positions and heights stay fixed, so any extra height shows the
// window background below the grid. setMinimumSize stops the window from shrinking below
// kClientSize.
void TfrmMain::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The three regions span the client width and keep their heights.
    Panel2->resize(width(), kHeaderHeight);
    Panel1->resize(width(), kInputHeight);
    grdPayment->resize(width(), kGridHeight);
}
