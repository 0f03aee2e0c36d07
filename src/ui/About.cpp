#include "ui/About.h"

#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QMargins>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <memory>

#include "calc/Maker.h"
#include "controls/UrlLabel.h"
#include "platform/Application.h"
#include "platform/ExplorerButton.h"
#include "platform/Fonts.h"
#include "platform/SvgGlyph.h"

TAboutBox* AboutBox = nullptr;

namespace {

const QColor Silver(192, 192, 192);
const QColor Gray(128, 128, 128);

using tellarby::arial;

// A white panel edged by a one-pixel lowered bevel outside and a one-pixel
// raised bevel inside.
class BevelPanel : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        drawBevel(painter, rect(), Gray, Qt::white);
        drawBevel(painter, rect().adjusted(1, 1, -1, -1), Qt::white, Gray);
    }

private:
    static void drawBevel(QPainter& painter, const QRect& r, const QColor& topLeft,
                          const QColor& bottomRight) {
        painter.setPen(topLeft);
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(bottomRight);
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
    }
};

// Labels fit their text, as they were laid out to: a text that needs more
// room than its bounds (fonts differ by a few pixels between systems) widens
// the label instead of being cut off; a right-aligned label keeps its right
// edge.
template <typename Label>
Label* placeLabel(QWidget* panel, const char* name, const QString& text, const QRect& bounds,
                  Qt::Alignment horizontal = Qt::AlignLeft) {
    auto* label = new Label(panel);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(horizontal | Qt::AlignTop);
    label->setText(text);
    QRect fitted = bounds;
    const int needed = label->sizeHint().width();
    if (needed > bounds.width()) {
        if (horizontal & Qt::AlignRight)
            fitted.setLeft(bounds.right() + 1 - needed);
        else
            fitted.setWidth(needed);
    }
    label->setGeometry(fitted);
    return label;
}

TUrlLabel* placeLink(QWidget* panel, const char* name, const char* caption, const char* url,
                     const QRect& bounds) {
    auto* link = placeLabel<TUrlLabel>(panel, name, QString::fromUtf8(caption), bounds);
    link->setURL(QString::fromUtf8(url));
    return link;
}

}  // namespace

TAboutBox::TAboutBox(QWidget* owner) : QDialog(owner) {
    Q_INIT_RESOURCE(about);

    setObjectName(QStringLiteral("AboutBox"));
    // A plain dialog frame: title bar, but no system menu and no buttons on it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(tr("Compliments of Brindlemoor Software"));
    setFixedSize(428, 273);
    QPalette colors = palette();
    colors.setColor(QPalette::Window, Silver);
    colors.setColor(QPalette::WindowText, Qt::black);
    setPalette(colors);
    setAutoFillBackground(true);
    setFont(arial(13));

    Panel1 = new BevelPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(4, 6, 421, 226);
    Panel1->setFont(arial(11));

    // The banner's motto is lettering in the picture, so each language has
    // a picture of its own.
    //: The maker's banner whose motto is in this language
    const QPixmap banner(tr(":/about/banner.png"));
    Image1 = new QLabel(Panel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(banner);
    Image1->setGeometry(QRect(QPoint(10, 9), banner.size()));

    Label9 = placeLabel<QLabel>(Panel1, "Label9", QString::fromUtf8(maker::PostalAddress),
                                {25, 50, 190, 14});
    UrlLabel2 =
        placeLink(Panel1, "UrlLabel2", maker::SalesEmail, maker::SalesEmailUrl, {239, 50, 157, 14});
    Label4 = placeLabel<QLabel>(
        Panel1, "Label4",
        tr(" Brindlemoor Software creates highly customized financial calculators which"),
        {23, 76, 375, 14});
    Label5 = placeLabel<QLabel>(
        Panel1, "Label5",
        tr("enhance the visibility of our clients in the banking, real estate, mortgage and"),
        {25, 90, 364, 14});
    Label6 = placeLabel<QLabel>(Panel1, "Label6", tr("financial services industries."),
                                {25, 105, 138, 14});
    Label3 = placeLabel<QLabel>(Panel1, "Label3", tr(" We invite you to visit our website at,"),
                                {23, 129, 178, 14});
    UrlLabel1 =
        placeLink(Panel1, "UrlLabel1", maker::WebAddress, maker::WebUrl, {208, 129, 118, 14});
    Label1 =
        placeLabel<QLabel>(Panel1, "Label1", tr("to download"), {334, 129, 60, 14}, Qt::AlignRight);
    // The line was laid out for a shorter web address: when the link runs
    // longer, "to download" moves along to keep its gap after it.
    const int gapAfterLink = 334 - (208 + 118);
    const int overrun = UrlLabel1->geometry().right() + 1 + gapAfterLink - Label1->x();
    if (overrun > 0) Label1->move(Label1->x() + overrun, Label1->y());
    Label7 = placeLabel<QLabel>(Panel1, "Label7",
                                tr("other free financial calculators like this one.  "
                                   "Visit our \"Gallery of Clients\" and"),
                                {25, 144, 369, 14});
    Label10 = placeLabel<QLabel>(
        Panel1, "Label10",
        tr("learn how others are using Brindlemoor Software's financial calculators to"),
        {25, 159, 364, 14});
    Label12 = placeLabel<QLabel>(
        Panel1, "Label12", tr("promote their own companies with graphically \"branded\" software."),
        {25, 174, 324, 14});
    Label2 = placeLabel<QLabel>(Panel1, "Label2", tr(maker::RightsNotice), {53, 198, 315, 14});
    QPalette grey = Label2->palette();
    grey.setColor(QPalette::WindowText, Gray);
    Label2->setPalette(grey);

    BtnClose = new TExplorerButton(this);
    BtnClose->setObjectName(QStringLiteral("BtnClose"));
    BtnClose->setGeometry(106, 239, 216, 29);
    BtnClose->setFont(arial(12));
    BtnClose->setGlyphLayout(TExplorerButton::GlyphLayout::blBitmapLeft);
    BtnClose->setOptions(TExplorerButton::boPopupMark | TExplorerButton::boShowBevel);
    BtnClose->setGlyph(tellarby::svgGlyph(QStringLiteral(":/about/cross.svg")), QSize(18, 18));
    // The button has no caption and takes no focus: a screen reader needs
    // its name, and a keyboard its Escape.
    BtnClose->setAccessibleName(tr("Close"));
    connect(BtnClose, &TExplorerButton::clicked, this, tellarby::edge([this] { BtnCloseClick(); }));
}

void TAboutBox::BtnCloseClick() {
    close();
}

void TAboutBox::keyPressEvent(QKeyEvent* event) {
    // Escape is the keyboard's Close button; nothing else ends the box.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        tellarby::atEdge([this] { BtnCloseClick(); });
        return;
    }
    QDialog::keyPressEvent(event);
}

QPoint aboutBoxPosition(const QRect& mainFrame, const QSize& boxFrame) {
    // C++ division truncates toward zero, which is the rounding wanted when
    // the box is larger than the window and the difference is negative.
    const int top = mainFrame.top() + (mainFrame.height() - boxFrame.height()) / 2;
    const int left = mainFrame.left() + (mainFrame.width() - boxFrame.width()) / 2;
    return {left, top};
}

void showAboutBoxFor(QWidget* mainWindow) {
    const QRect mainFrame = mainWindow->frameGeometry();
    // The box gets its frame from the window system only when first shown;
    // it will be the same kind of frame the main window has.
    const QRect mainClient = mainWindow->geometry();
    const QMargins decoration(
        mainClient.left() - mainFrame.left(), mainClient.top() - mainFrame.top(),
        mainFrame.right() - mainClient.right(), mainFrame.bottom() - mainClient.bottom());

    mainWindow->repaint();
    // Parented only so that the window system keeps it above the main
    // window; it is ours to destroy, on every way out of here.
    const auto box = std::make_unique<TAboutBox>(mainWindow);
    // Placed by its client area: a window manager puts that exactly where it
    // is asked to and frames it around, whereas a frame position asked for
    // before the frame exists may land a title bar lower.
    const QPoint frameCorner = aboutBoxPosition(mainFrame, box->size().grownBy(decoration));
    box->setGeometry(QRect(frameCorner + QPoint(decoration.left(), decoration.top()), box->size()));
    box->exec();
}
