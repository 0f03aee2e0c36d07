#include "controls/UrlLabel.h"

#include <QAction>
#include <QBitmap>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <algorithm>
#include <array>

#include "platform/Application.h"
#include "platform/CursorTable.h"
#include "platform/PopupMenu.h"
#include "platform/ShellOpen.h"

namespace {

// The pointing hand: '#' black, 'o' white, '.' see-through. The tip of the
// index finger, at column 5 of the top row, is the hot spot.
constexpr int HandSize = 32;
constexpr int HandHotX = 5;
constexpr int HandHotY = 0;
constexpr std::array<const char*, 21> HandPicture = {
    ".....##",
    "....#oo#",
    "....#oo#",
    "....#oo#",
    "....#oo#",
    "....#oo###",
    "....#oo#oo###",
    "....#oo#oo#oo###",
    "....#oo#oo#oo#oo#",
    ".##.#oo#oo#oo#oo#",
    "#oo##oo#oo#oo#oo#",
    "#ooo#oooooooooooo#",
    ".#oooooooooooooooo#",
    ".#oooooooooooooooo#",
    "..#ooooooooooooooo#",
    "..#oooooooooooooo#",
    "...#ooooooooooooo#",
    "...#ooooooooooooo#",
    "....#ooooooooooo#",
    "....#ooooooooooo#",
    "....#############",
};

QCursor handCursor() {
    // A two-colour pointer: the bitmap picks black over white, the mask
    // says which pixels are drawn at all.
    QBitmap bitmap(HandSize, HandSize);
    QBitmap mask(HandSize, HandSize);
    bitmap.clear();
    mask.clear();
    QPainter black(&bitmap);
    QPainter opaque(&mask);
    black.setPen(Qt::color1);
    opaque.setPen(Qt::color1);
    for (int y = 0; y < int(HandPicture.size()); ++y) {
        for (int x = 0; HandPicture[y][x] != '\0'; ++x) {
            const char pixel = HandPicture[y][x];
            if (pixel == '.') continue;
            opaque.drawPoint(x, y);
            if (pixel == '#') black.drawPoint(x, y);
        }
    }
    black.end();
    opaque.end();
    return QCursor(bitmap, mask, HandHotX, HandHotY);
}

// True when something is left after blanks and control characters (codes 0
// to 32) are taken off both ends.
bool hasContent(const QString& text) {
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() > 32; });
}

}  // namespace

TUrlLabel::TUrlLabel(QWidget* owner) : QLabel(owner) {
    setTextFormat(Qt::PlainText);

    // Every link label puts the hand back under its id, so the table holds
    // it from the first label on.
    CursorTable::instance().set(CursorTable::HandId, handCursor());
    setCursor(CursorTable::instance().cursor(CursorTable::HandId));

    FActiveColor = QColor(0x80, 0x00, 0x80);

    setFontColor(Qt::blue);
    // Only the underline is set here; family and size still come from the
    // window the label sits on.
    QFont underlined;
    underlined.setUnderline(true);
    setFont(underlined);

    FCopyMenu = new QMenu(this);
    FCopyItem = new QAction(tr("Copy"), FCopyMenu);
    connect(FCopyItem, &QAction::triggered, this, &TUrlLabel::CopyItemClick);
    FCopyMenu->addAction(FCopyItem);
    tellarby::setPopupMenu(this, FCopyMenu);
}

TUrlLabel::~TUrlLabel() {
    delete FCopyMenu;
}

void TUrlLabel::Click() {
    Q_EMIT clicked();
    const QString target = hasContent(FURL) ? FURL : text();
    if (!hasContent(target)) return;
    // Passed on as written, blanks included; the outcome is of no interest.
    ShellOpen::open(target);
}

void TUrlLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        FNormalColor = fontColor();
        setFontColor(FActiveColor);
    }
    QLabel::mousePressEvent(event);
    // The press is the label's own; it does not travel on to what lies
    // beneath it.
    event->accept();
}

void TUrlLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        // The open request runs while the label still shows ActiveColor.
        if (rect().contains(event->position().toPoint())) tellarby::atEdge([this] { Click(); });
        setFontColor(FNormalColor);
    }
    QLabel::mouseReleaseEvent(event);
    event->accept();
}

void TUrlLabel::CopyItemClick() {
    QGuiApplication::clipboard()->setText(text());
}

QColor TUrlLabel::fontColor() const {
    return palette().color(QPalette::Active, QPalette::WindowText);
}

void TUrlLabel::setFontColor(const QColor& color) {
    // The disabled colour stays the style's grey, as for any label.
    QPalette colors = palette();
    colors.setColor(QPalette::Active, QPalette::WindowText, color);
    colors.setColor(QPalette::Inactive, QPalette::WindowText, color);
    setPalette(colors);
}
