// Reads a prepared page back: plays the page through the engine's render
// path onto a paint device that records the texts, rectangles and lines
// painted, in the page's device pixels.
#pragma once

#include <QLineF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPicture>
#include <QRectF>
#include <QString>
#include <QTextItem>
#include <QTransform>
#include <vector>

#include "report/QRPrinter.h"

struct RecordedText {
    QString text;
    // Filled by Engine::drawTextItem. Tests compare box.top and box.left against design positions.
    QRectF box;  // left at the pen position, top at the ascent, width the advance
};

struct RecordedPage {
    std::vector<RecordedText> texts;
    // Paths played back from pictures also land here, as their bounding rectangles.
    std::vector<QRectF> rects;  // outlines, through the middle of the pen
    std::vector<QLineF> lines;

    // Returns the first text equal to the argument, or nullptr if none matches. Tests check the
    // result before reading box.
    const RecordedText* find(const QString& text) const {
        for (const RecordedText& t : texts)
            if (t.text == text) return &t;
        return nullptr;
    }
};

// A paint device whose engine records primitives instead of drawing pixels. Its metric() reports
// the page's pixel size and resolution, so QPainter maps coordinates as it would on the printer
// page.
class PageRecorder : public QPaintDevice {
public:
    explicit PageRecorder(QSize size, int resolution)
        : size_(size), resolution_(resolution), engine_(this) {}

    // Page pageNumber of printer, in that page's device pixels.
    static RecordedPage record(const TQRPrinter& printer, int pageNumber) {
        const TQRPageSetup& setup = printer.pageSetup();
        PageRecorder device(setup.pixelSize(), setup.resolution);
        QPainter painter(&device);
        printer.renderPage(painter, pageNumber, setup.resolution);
        painter.end();
        return device.page_;
    }

    // paintEngine is const, but the engine writes into the owner's page_, hence the const_cast.
    QPaintEngine* paintEngine() const override { return const_cast<Engine*>(&engine_); }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
            case PdmWidth:
                return size_.width();
            case PdmHeight:
                return size_.height();
            case PdmWidthMM:
                // Derived from pixels and resolution. For example, 300 pixels at 96 per inch gives
                // 300 × 25.4 / 96 = 79.375, which rounds to 79.
                return qRound(size_.width() * 25.4 / resolution_);
            case PdmHeightMM:
                return qRound(size_.height() * 25.4 / resolution_);
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return resolution_;
            case PdmDepth:
                return 32;
            case PdmNumColors:
                return INT_MAX;
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                return int(devicePixelRatioFScale());
            default:
                return 0;
        }
    }

private:
    class Engine : public QPaintEngine {
    public:
        // Claims every feature, so QPainter passes calls straight to the engine instead of
        // emulating them through other primitives.
        explicit Engine(PageRecorder* owner) : QPaintEngine(AllFeatures), owner_(owner) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        // Only the transform is tracked. Pen, brush and font changes are ignored.
        void updateState(const QPaintEngineState& state) override {
            if (state.state() & DirtyTransform) transform_ = state.transform();
        }
        void drawTextItem(const QPointF& p, const QTextItem& item) override {
            const QPointF at = transform_.map(p);
            // Width and height are both scaled by the vertical factor m22. For example, ascent 9
            // at scale 4 puts the top 36 above the mapped pen position.
            const qreal scale = transform_.m22();
            const QRectF box(at.x(), at.y() - item.ascent() * scale, item.width() * scale,
                             (item.ascent() + item.descent()) * scale);
            owner_->page_.texts.push_back({item.text(), box});
        }
        void drawRects(const QRectF* rects, int count) override {
            for (int i = 0; i < count; ++i)
                owner_->page_.rects.push_back(transform_.mapRect(rects[i]));
        }
        void drawRects(const QRect* rects, int count) override {
            for (int i = 0; i < count; ++i)
                owner_->page_.rects.push_back(transform_.mapRect(QRectF(rects[i])));
        }
        void drawLines(const QLineF* lines, int count) override {
            for (int i = 0; i < count; ++i) owner_->page_.lines.push_back(transform_.map(lines[i]));
        }
        void drawLines(const QLine* lines, int count) override {
            for (int i = 0; i < count; ++i)
                owner_->page_.lines.push_back(transform_.map(QLineF(lines[i])));
        }
        // A picture plays rectangle outlines back as paths, lines as polylines.
        void drawPath(const QPainterPath& path) override {
            // Only the bounding rectangle of the mapped path is kept.
            owner_->page_.rects.push_back(transform_.map(path).boundingRect());
        }
        void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
            // Only two-point polylines are kept, as single lines. Any other polygon is dropped.
            if (mode == PolylineMode && count == 2)
                owner_->page_.lines.push_back(transform_.map(QLineF(points[0], points[1])));
        }
        // Pixmaps are ignored on purpose; nothing records them.
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        Type type() const override { return User; }

    private:
        PageRecorder* owner_;
        QTransform transform_;
    };

    QSize size_;
    int resolution_;
    Engine engine_;
    RecordedPage page_;
};
