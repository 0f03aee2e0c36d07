#include "platform/SvgGlyph.h"

#include <QApplication>
#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QXmlStreamReader>
#include <memory>
#include <vector>

namespace tellarby {

namespace {

struct Paint {
    QColor fill = Qt::black;
    QColor stroke;  // invalid: none
    double strokeWidth = 1;
    Qt::PenCapStyle cap = Qt::FlatCap;
    Qt::PenJoinStyle join = Qt::MiterJoin;
    double opacity = 1;
};

struct Shape {
    QPainterPath path;
    Paint paint;
};

struct Drawing {
    QRectF viewBox;
    std::vector<Shape> shapes;
};

QColor colour(QStringView text) {
    if (text == u"none") return QColor();
    return QColor::fromString(text);
}

Paint inherit(const Paint& parent, const QXmlStreamAttributes& a) {
    Paint p = parent;
    if (a.hasAttribute("fill")) p.fill = colour(a.value("fill"));
    if (a.hasAttribute("stroke")) p.stroke = colour(a.value("stroke"));
    if (a.hasAttribute("stroke-width")) p.strokeWidth = a.value("stroke-width").toDouble();
    if (a.hasAttribute("opacity")) p.opacity *= a.value("opacity").toDouble();
    const QStringView cap = a.value("stroke-linecap");
    if (cap == u"round") p.cap = Qt::RoundCap;
    if (cap == u"square") p.cap = Qt::SquareCap;
    if (cap == u"butt") p.cap = Qt::FlatCap;
    const QStringView join = a.value("stroke-linejoin");
    if (join == u"round") p.join = Qt::RoundJoin;
    if (join == u"bevel") p.join = Qt::BevelJoin;
    if (join == u"miter") p.join = Qt::MiterJoin;
    return p;
}

// Splits "10,20 30-4.5e1" into numbers.
std::vector<double> numbers(QStringView text) {
    std::vector<double> values;
    QString token;
    auto flush = [&] {
        if (!token.isEmpty()) values.push_back(token.toDouble());
        token.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool exponentSign = (c == u'-' || c == u'+') && !token.isEmpty() &&
                                  (token.back() == u'e' || token.back() == u'E');
        if (c.isDigit() || c == u'e' || c == u'E' || exponentSign) {
            token += c;
        } else if (c == u'.') {
            if (token.contains(u'.')) flush();
            token += c;
        } else if (c == u'-' || c == u'+') {
            flush();
            token += c;
        } else {
            flush();
        }
    }
    flush();
    return values;
}

QPainterPath pathData(QStringView d) {
    QPainterPath path;
    QPointF point, start;
    qsizetype i = 0;
    while (i < d.size()) {
        const QChar command = d[i];
        if (!command.isLetter()) {
            ++i;
            continue;
        }
        qsizetype end = i + 1;
        while (end < d.size() && (!d[end].isLetter() || d[end] == u'e' || d[end] == u'E')) ++end;
        const std::vector<double> v = numbers(d.mid(i + 1, end - i - 1));
        const bool relative = command.isLower();
        const QPointF base = relative ? point : QPointF();
        auto at = [&](size_t k) {
            return QPointF(v[k], v[k + 1]) + (relative ? point : QPointF());
        };
        switch (command.toUpper().unicode()) {
            case 'M':
                for (size_t k = 0; k + 1 < v.size(); k += 2) {
                    point = at(k);
                    if (k == 0) {
                        path.moveTo(point);
                        start = point;
                    } else {
                        path.lineTo(point);
                    }
                }
                break;
            case 'L':
                for (size_t k = 0; k + 1 < v.size(); k += 2) path.lineTo(point = at(k));
                break;
            case 'H':
                for (double x : v) path.lineTo(point = QPointF(x + base.x(), point.y()));
                break;
            case 'V':
                for (double y : v) path.lineTo(point = QPointF(point.x(), y + base.y()));
                break;
            case 'C':
                for (size_t k = 0; k + 5 < v.size(); k += 6) {
                    const QPointF c1 = at(k), c2 = at(k + 2), to = at(k + 4);
                    path.cubicTo(c1, c2, to);
                    point = to;
                }
                break;
            case 'Q':
                for (size_t k = 0; k + 3 < v.size(); k += 4) {
                    const QPointF c = at(k), to = at(k + 2);
                    path.quadTo(c, to);
                    point = to;
                }
                break;
            case 'Z':
                path.closeSubpath();
                point = start;
                break;
            default:
                break;
        }
        i = end;
    }
    return path;
}

QPainterPath points(QStringView text, bool close) {
    const std::vector<double> v = numbers(text);
    QPainterPath path;
    for (size_t k = 0; k + 1 < v.size(); k += 2) {
        if (k == 0) {
            path.moveTo(v[0], v[1]);
        } else {
            path.lineTo(v[k], v[k + 1]);
        }
    }
    if (close) path.closeSubpath();
    return path;
}

double number(const QXmlStreamAttributes& a, const char* name) {
    return a.value(QLatin1String(name)).toDouble();
}

std::shared_ptr<const Drawing> readDrawing(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) return nullptr;
    auto drawing = std::make_shared<Drawing>();
    QXmlStreamReader xml(&file);
    std::vector<Paint> paints{Paint()};
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            if (xml.name() == u"svg" || xml.name() == u"g") paints.pop_back();
            continue;
        }
        if (token != QXmlStreamReader::StartElement) continue;
        const QXmlStreamAttributes a = xml.attributes();
        const QStringView name = xml.name();
        const Paint paint = inherit(paints.back(), a);
        if (name == u"svg") {
            const std::vector<double> box = numbers(a.value("viewBox"));
            if (box.size() == 4) {
                drawing->viewBox = QRectF(box[0], box[1], box[2], box[3]);
            } else {
                drawing->viewBox = QRectF(0, 0, number(a, "width"), number(a, "height"));
            }
            paints.push_back(paint);
            continue;
        }
        if (name == u"g") {
            paints.push_back(paint);
            continue;
        }
        QPainterPath path;
        if (name == u"path") {
            path = pathData(a.value("d"));
        } else if (name == u"rect") {
            const QRectF r(number(a, "x"), number(a, "y"), number(a, "width"), number(a, "height"));
            const double rx = number(a, "rx");
            const double ry = a.hasAttribute("ry") ? number(a, "ry") : rx;
            path.addRoundedRect(r, rx, ry);
        } else if (name == u"circle") {
            const double r = number(a, "r");
            path.addEllipse(QPointF(number(a, "cx"), number(a, "cy")), r, r);
        } else if (name == u"ellipse") {
            path.addEllipse(QPointF(number(a, "cx"), number(a, "cy")), number(a, "rx"),
                            number(a, "ry"));
        } else if (name == u"line") {
            path.moveTo(number(a, "x1"), number(a, "y1"));
            path.lineTo(number(a, "x2"), number(a, "y2"));
        } else if (name == u"polyline" || name == u"polygon") {
            path = points(a.value("points"), name == u"polygon");
        } else {
            continue;
        }
        drawing->shapes.push_back({path, paint});
    }
    if (xml.hasError() || drawing->viewBox.isEmpty()) return nullptr;
    return drawing;
}

class GlyphEngine : public QIconEngine {
public:
    explicit GlyphEngine(std::shared_ptr<const Drawing> drawing) : drawing_(std::move(drawing)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        if (mode == QIcon::Disabled) {
            const qreal ratio = painter->device()->devicePixelRatioF();
            painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, QIcon::Off));
            return;
        }
        draw(*painter, rect);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        {
            QPainter painter(&pixmap);
            draw(painter, QRect(QPoint(), size));
        }
        if (mode == QIcon::Disabled && qApp) {
            QStyleOption option;
            option.palette = QApplication::palette();
            return QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
        }
        return pixmap;
    }

    QIconEngine* clone() const override { return new GlyphEngine(drawing_); }

private:
    void draw(QPainter& painter, const QRect& rect) const {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(rect.topLeft());
        painter.scale(rect.width() / drawing_->viewBox.width(),
                      rect.height() / drawing_->viewBox.height());
        painter.translate(-drawing_->viewBox.topLeft());
        for (const Shape& shape : drawing_->shapes) {
            painter.setOpacity(shape.paint.opacity);
            if (shape.paint.fill.isValid()) painter.fillPath(shape.path, shape.paint.fill);
            if (shape.paint.stroke.isValid() && shape.paint.strokeWidth > 0) {
                painter.strokePath(shape.path,
                                   QPen(shape.paint.stroke, shape.paint.strokeWidth, Qt::SolidLine,
                                        shape.paint.cap, shape.paint.join));
            }
        }
        painter.restore();
    }

    std::shared_ptr<const Drawing> drawing_;
};

}  // namespace

QIcon svgGlyph(const QString& fileName) {
    std::shared_ptr<const Drawing> drawing = readDrawing(fileName);
    if (!drawing) return QIcon();
    return QIcon(new GlyphEngine(std::move(drawing)));
}

}  // namespace tellarby
