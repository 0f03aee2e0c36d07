/*
 * Wraps an SVG renderer in a QIconEngine so that an icon is drawn from the vector file at each
 * requested size. The renderer is shared between an engine and its clones, so copying the icon
 * does not parse the file again. Normal painting draws straight through the target painter. Pixmap
 * requests, and disabled painting, render into a transparent pixmap first; a disabled one then
 * goes through the style's greying.
 */
#include "platform/SvgGlyph.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>
#include <memory>

namespace tellarby {

namespace {

// Renders the drawing for each request at the device's own pixels, so no
// pixmap is ever scaled up; a disabled glyph is the style's greyed form.
class GlyphEngine : public QIconEngine {
public:
    explicit GlyphEngine(std::shared_ptr<QSvgRenderer> renderer) : renderer_(std::move(renderer)) {}

    // The style greys only pixmaps, so a disabled glyph is rendered at device pixels first: a
    // 16×16 rect at ratio 1.5 gives a 24×24 pixmap, drawn back into the 16×16 rect.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        if (mode == QIcon::Disabled) {
            const qreal ratio = painter->device()->devicePixelRatioF();
            painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, QIcon::Off));
            return;
        }
        renderer_->render(painter, rect);
    }

    // The painter is closed by its scope before the pixmap is greyed or returned. The style step
    // needs a QApplication, so without one the plain pixmap is returned.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        {
            QPainter painter(&pixmap);
            renderer_->render(&painter, QRect(QPoint(), size));
        }
        if (mode == QIcon::Disabled && qApp) {
            QStyleOption option;
            option.palette = QApplication::palette();
            return QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
        }
        return pixmap;
    }

    QIconEngine* clone() const override { return new GlyphEngine(renderer_); }

private:
    std::shared_ptr<QSvgRenderer> renderer_;
};

}  // namespace

// An unreadable or invalid file yields a null icon rather than an engine that draws nothing.
QIcon svgGlyph(const QString& fileName) {
    auto renderer = std::make_shared<QSvgRenderer>(fileName);
    if (!renderer->isValid()) return QIcon();
    return QIcon(new GlyphEngine(std::move(renderer)));
}

}  // namespace tellarby
