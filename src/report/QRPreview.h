// The preview control: one prepared page of QRPrinter in a scroll area, at
// a zoom in per cent of its real size on a 96-per-inch screen.
#pragma once

#include <QAbstractScrollArea>

class QScrollBar;

class TQRPreview : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit TQRPreview(QWidget* parent = nullptr);

    int Zoom() const { return zoom_; }
    void setZoom(int percent);
    // The largest zoom that shows the whole page, or its whole width.
    void ZoomToFit();
    void ZoomToWidth();

    // Ignores a page outside 1…PageCount() or equal to the current one;
    // otherwise shows that page scrolled to its top left corner.
    int PageNumber() const { return pageNumber_; }
    void setPageNumber(int pageNumber);

    QScrollBar* HorzScrollBar() const { return horizontalScrollBar(); }
    QScrollBar* VertScrollBar() const { return verticalScrollBar(); }

    // The page's size on screen at the current zoom, in pixels.
    QSize pageViewSize() const;

    static constexpr int kPageGap = 10;  // grey space around the page

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    // Keys belong to the window around the control.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QSizeF pageDesignSize() const;  // at 96 per inch
    void updateScrollBars();

    int zoom_ = 100;
    int pageNumber_ = 1;
};
