#include "platform/ExplorerButton.h"

#include <QEvent>
#include <QStyleOptionToolButton>
#include <QStylePainter>

TExplorerButton::TExplorerButton(QWidget* parent) : QToolButton(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAutoRaise(true);
    applyStyle();
}

void TExplorerButton::setOptions(Options options) {
    options_ = options;
    applyStyle();
    update();
}

void TExplorerButton::setGlyphLayout(GlyphLayout layout) {
    glyphLayout_ = layout;
    applyStyle();
}

void TExplorerButton::setGlyph(const QIcon& glyph, QSize size) {
    setIcon(glyph);
    setIconSize(size);
}

void TExplorerButton::applyStyle() {
    if (options_ & boIconOnly) {
        setToolButtonStyle(Qt::ToolButtonIconOnly);
    } else {
        setToolButtonStyle(glyphLayout_ == GlyphLayout::blBitmapTop ? Qt::ToolButtonTextUnderIcon
                                                                    : Qt::ToolButtonTextBesideIcon);
    }
}

bool TExplorerButton::event(QEvent* event) {
    // Qt's disabled buttons swallow every mouse event; this one is drawn on
    // its parent and lets the parent's menu open, like any disabled control.
    if (event->type() == QEvent::ContextMenu && !isEnabled()) {
        event->ignore();
        return false;
    }
    return QToolButton::event(event);
}

void TExplorerButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    if (!(options_ & boShowBevel)) {
        // A flat button draws its panel only when hovered or down; without
        // the bevel option it never does.
        option.state &= ~(QStyle::State_MouseOver | QStyle::State_Sunken | QStyle::State_On |
                          QStyle::State_Raised);
    }
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
}
