/*
 * Shows one prepared page of the global QRPrinter inside a scroll area. The page's size comes from
 * its page setup at 96 pixels per inch, times the zoom, with kPageGap of grey around it. setZoom,
 * resizing and showing recompute the scroll bar ranges. paintEvent reads the bar values to offset
 * the page and renders it at the zoomed screen resolution. With no printer or no pages, a default
 * setup gives a blank page its size.
 */
#include "report/QRPreview.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "report/QuickReport.h"

namespace {
// Pixels per inch that the unzoomed page size assumes.
constexpr qreal kScreenResolution = 96;
}

TQRPreview::TQRPreview(QWidget* parent) : QAbstractScrollArea(parent) {
    // The widget takes no focus, and keyPressEvent passes keys on.
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Tracking makes every drag step reach scrollContentsBy, so the page repaints while the bar
    // moves.
    horizontalScrollBar()->setTracking(true);
    verticalScrollBar()->setTracking(true);
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
}

QSizeF TQRPreview::pageDesignSize() const {
    TQRPageSetup setup =
        QRPrinter && QRPrinter->PageCount() > 0 ? QRPrinter->pageSetup() : TQRPageSetup{};
    // Millimetres become inches, then pixels: 210 mm of A4 is 210 / 25.4 * 96 ≈ 793.7 px.
    const QSizeF size = setup.pageSize.size(QPageSize::Millimeter) / 25.4 * kScreenResolution;
    // QPageSize gives portrait dimensions, so landscape swaps them.
    return setup.orientation == QPageLayout::Portrait ? size : size.transposed();
}

QSize TQRPreview::pageViewSize() const {
    const QSizeF size = pageDesignSize() * (zoom_ / 100.0);
    return {qRound(size.width()), qRound(size.height())};
}

void TQRPreview::setZoom(int percent) {
    // The zoom is at least 1%, so a fit computed in a tiny view never gives a page of zero or
    // negative size.
    zoom_ = std::max(1, percent);
    updateScrollBars();
    viewport()->update();
}

void TQRPreview::ZoomToFit() {
    const QSize area = maximumViewportSize();
    const QSizeF page = pageDesignSize();
    // Example: a view 820 px wide and a page 793.7 px wide give (820 − 20) / 793.7 ≈ 1.008, which
    // floors to 100%; flooring keeps the page within the view.
    const qreal byWidth = (area.width() - 2 * kPageGap) / page.width();
    const qreal byHeight = (area.height() - 2 * kPageGap) / page.height();
    setZoom(static_cast<int>(std::floor(std::min(byWidth, byHeight) * 100)));
}

void TQRPreview::ZoomToWidth() {
    // Fitting the width makes the page taller than the view, so leave room
    // for the vertical scroll bar.
    const int width =
        maximumViewportSize().width() - verticalScrollBar()->sizeHint().width() - 2 * kPageGap;
    // Example: a view 820 px wide with a 17 px bar gives 783 / 793.7 * 100 ≈ 98.65, which floors
    // to 98%.
    setZoom(static_cast<int>(std::floor(width / pageDesignSize().width() * 100)));
}

void TQRPreview::setPageNumber(int pageNumber) {
    const int count = QRPrinter ? QRPrinter->PageCount() : 0;
    // With no printer the count is 0, so every page number is ignored.
    if (pageNumber < 1 || pageNumber > count || pageNumber == pageNumber_) return;
    pageNumber_ = pageNumber;
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    viewport()->update();
}

void TQRPreview::updateScrollBars() {
    const QSize page = pageViewSize() + QSize(2 * kPageGap, 2 * kPageGap);
    // Decide the bars from the whole area first: a bar that shows narrows
    // the view in the other direction.
    const QSize area = maximumViewportSize();
    bool horizontal = page.width() > area.width();
    bool vertical = page.height() > area.height();
    const int barWidth = verticalScrollBar()->sizeHint().width();
    const int barHeight = horizontalScrollBar()->sizeHint().height();
    // A shown vertical bar narrows the view by barWidth, so the horizontal bar is checked again
    // against that narrower width, and the same applies the other way.
    if (vertical && !horizontal) horizontal = page.width() > area.width() - barWidth;
    if (horizontal && !vertical) vertical = page.height() > area.height() - barHeight;
    const QSize view(area.width() - (vertical ? barWidth : 0),
                     area.height() - (horizontal ? barHeight : 0));

    // The range is how far the page and its gaps overhang the visible view; it is 0 when the page
    // fits.
    horizontalScrollBar()->setRange(0, std::max(0, page.width() - view.width()));
    horizontalScrollBar()->setPageStep(view.width());
    horizontalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setRange(0, std::max(0, page.height() - view.height()));
    verticalScrollBar()->setPageStep(view.height());
    verticalScrollBar()->setSingleStep(20);
}

void TQRPreview::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    const QSize page = pageViewSize();
    // A page narrower than the view sits in its middle.
    const int spare = viewport()->width() - page.width() - 2 * kPageGap;
    // Example: a viewport 1000 px wide and a page 794 px wide leave 186 spare, so left = 10 + 93 =
    // 103; without spare room the horizontal bar scrolls the page.
    const int left = spare > 0 ? kPageGap + spare / 2 : kPageGap - horizontalScrollBar()->value();
    const int top = kPageGap - verticalScrollBar()->value();
    const QRect pageRect(QPoint(left, top), page);

    // The black rectangle is offset by 3 px and the white page is drawn over it, so only a right
    // and bottom shadow shows.
    painter.fillRect(pageRect.translated(3, 3), Qt::black);
    painter.fillRect(pageRect, Qt::white);
    // A blank white page is left when there are no pages or the current number is past the count,
    // for example after the pages are cleared.
    if (!QRPrinter || pageNumber_ > QRPrinter->PageCount()) return;
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    painter.setClipRect(pageRect);
    painter.translate(pageRect.topLeft());
    // The target resolution is 96 * zoom / 100, so at 200% the page renders as if on a
    // 192-per-inch device.
    QRPrinter->renderPage(painter, pageNumber_, kScreenResolution * zoom_ / 100.0);
}

void TQRPreview::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void TQRPreview::showEvent(QShowEvent* event) {
    QAbstractScrollArea::showEvent(event);
    updateScrollBars();
}

// dx and dy are not needed, because paintEvent reads the bar values itself.
void TQRPreview::scrollContentsBy(int, int) {
    viewport()->update();
}

void TQRPreview::keyPressEvent(QKeyEvent* event) {
    // An ignored key event goes on to the parent widget.
    event->ignore();
}
