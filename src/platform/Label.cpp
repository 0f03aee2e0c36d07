/*
 * A plain-text label that can resize itself to its text, emits clicked on a left press and release
 * inside it, and draws an offset light copy while disabled.
 */
#include "platform/Label.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
}

TLabel::TLabel(const QString& caption, QWidget* parent) : TLabel(parent) {
    setCaption(caption);
}

void TLabel::setAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    fit();
}

void TLabel::setCaption(const QString& caption) {
    setText(caption);
    fit();
}

void TLabel::fit() {
    if (!autoSize_) return;
    const QRect before = geometry();
    const QSize size = sizeHint();
    QRect after(before.topLeft(), size);
    // Right alignment keeps the right edge in place, so the label grows leftward: with the right
    // edge at 100 and a new width of 40, the left edge lands at 61.
    if (alignment() & Qt::AlignRight) after.moveRight(before.right());
    setGeometry(after);
}

void TLabel::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    // Taking the press is what brings the release here.
    if (pressed_) {
        event->accept();
    } else {
        QLabel::mousePressEvent(event);
    }
}

void TLabel::mouseReleaseEvent(QMouseEvent* event) {
    // Only a left press on this label, released inside its rect, counts.
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    if (click) Q_EMIT clicked();
}

void TLabel::paintEvent(QPaintEvent* event) {
    if (!isEnabled()) {
        // The light copy, one pixel down and right, is painted first so the base class's disabled
        // text lies over it.
        QPainter painter(this);
        painter.setFont(font());
        painter.setPen(palette().color(QPalette::Disabled, QPalette::Light));
        const int wrap = wordWrap() ? Qt::TextWordWrap : 0;
        painter.drawText(contentsRect().translated(1, 1),
                         int(QStyle::visualAlignment(layoutDirection(), alignment())) | wrap,
                         text());
    }
    QLabel::paintEvent(event);
}
