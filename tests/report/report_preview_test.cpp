// The preview control: zoom, fitting, page changes and scroll bars.
#include <gtest/gtest.h>

#include <QPainter>
#include <QScrollBar>
#include <QTest>

#include "report/QRPreview.h"
#include "report/QuickReport.h"

namespace {

class PreviewControl : public ::testing::Test {
protected:
    void SetUp() override {
        TQRPageSetup setup;
        setup.pageSize = QPageSize(QPageSize::A4);  // 794 by 1123 at 96 per inch
        // The pages are recorded at 600 per inch, yet the expectations below show them at 96 per
        // inch at zoom 100, so the preview's size does not depend on this resolution.
        setup.resolution = 600;
        createQRPrinter()->setPages({QPicture(), QPicture(), QPicture()}, setup);
        preview.resize(600, 500);
        preview.show();
        // Fitting and scroll ranges are computed from the viewport's size, which is only final
        // once the window has been exposed.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
    }
    // QRPrinter is shared by every test, so its pages are cleared here and the next test starts
    // empty.
    void TearDown() override { QRPrinter->clearPages(); }

    TQRPreview preview;
};

TEST_F(PreviewControl, ShowsThePageAtItsRealSizeAtZoom100) {
    preview.setZoom(100);
    EXPECT_EQ(preview.pageViewSize(), QSize(794, 1123));
    preview.setZoom(50);
    // Half of 794 is 397; half of 1123 is 561.5, which comes out as 561, so the size is cut down
    // to a whole pixel.
    EXPECT_EQ(preview.pageViewSize(), QSize(397, 561));
}

TEST_F(PreviewControl, FitPageShowsTheWholePageWithoutScrolling) {
    preview.ZoomToFit();
    QCoreApplication::processEvents();  // the scroll bars hide on a queued call
    EXPECT_LT(preview.Zoom(), 100);
    EXPECT_EQ(preview.HorzScrollBar()->maximum(), 0);
    EXPECT_EQ(preview.VertScrollBar()->maximum(), 0);
    const QSize page = preview.pageViewSize();
    // The page plus a gap above and below must fit in the viewport's height, but within 10 pixels
    // of it, so the zoom is as large as will fit.
    EXPECT_LE(page.height() + 2 * TQRPreview::kPageGap, preview.viewport()->height());
    EXPECT_GT(page.height() + 2 * TQRPreview::kPageGap, preview.viewport()->height() - 10)
        << "fits tightly";
}

TEST_F(PreviewControl, FitWidthShowsTheWholeWidthAndScrollsDown) {
    preview.ZoomToFit();
    const int whole = preview.Zoom();
    preview.ZoomToWidth();
    QCoreApplication::processEvents();
    // The viewport's 600 by 500 is wider in proportion than A4, so height limits the fit-page
    // zoom; fitting the width zooms further and lets the page run off the bottom.
    EXPECT_GT(preview.Zoom(), whole);
    EXPECT_EQ(preview.HorzScrollBar()->maximum(), 0);
    EXPECT_GT(preview.VertScrollBar()->maximum(), 0);
    EXPECT_LE(preview.pageViewSize().width() + 2 * TQRPreview::kPageGap,
              preview.viewport()->width());
}

TEST_F(PreviewControl, ScrollBarsKeepTheirPositionWithinRange) {
    preview.setZoom(100);
    QCoreApplication::processEvents();
    QScrollBar* vertical = preview.VertScrollBar();
    ASSERT_GT(vertical->maximum(), 0);
    // The scroll bar clamps out-of-range values, to the maximum here and to 0 below.
    vertical->setValue(vertical->maximum() + 500);
    EXPECT_EQ(vertical->value(), vertical->maximum());
    // At zoom 100 the scrollable height is the page's 1123 pixels plus both gaps, less what the
    // viewport shows.
    EXPECT_EQ(vertical->maximum(), 1123 + 2 * TQRPreview::kPageGap - preview.viewport()->height());
    vertical->setValue(-10);
    EXPECT_EQ(vertical->value(), 0);
    EXPECT_TRUE(vertical->hasTracking()) << "the page follows the thumb while it is dragged";
    EXPECT_TRUE(preview.HorzScrollBar()->hasTracking());
}

TEST_F(PreviewControl, DrawsThePageWithThePainterStateItWasRecordedWith) {
    // Text in the recording painter's own black pen, which the picture does
    // not store as a change: a block of M's an inch square at 600 per inch.
    QPicture page;
    QPainter painter(&page);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(600);
    painter.setFont(font);
    painter.drawText(QRectF(0, 0, 600, 600), Qt::AlignCenter, QStringLiteral("M"));
    painter.end();
    createQRPrinter()->setPages({page}, QRPrinter->pageSetup());
    preview.setZoom(100);
    QCoreApplication::processEvents();
    // At 600 per inch the inch square of M's covers 96 screen pixels at zoom 100, so the loop
    // samples the 96 by 96 block after the top and left gap.
    const QImage shown = preview.viewport()->grab().toImage();
    int darkest = 255;
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 96; ++x)
            darkest = std::min(
                darkest, qGray(shown.pixel(TQRPreview::kPageGap + x, TQRPreview::kPageGap + y)));
    EXPECT_LT(darkest, 64) << "the text must show dark on the white page";
}

// Each case gives the page asked for, the page expected afterwards, and whether both scroll bars
// must go back to 0.
struct PageRequest {
    const char* name;
    int request;
    int expected;
    bool scrolledHome;
};

// Lets GoogleTest print a case by its name.
void PrintTo(const PageRequest& r, std::ostream* os) {
    *os << r.name;
}

class PageNumberRequest : public PreviewControl,
                          public ::testing::WithParamInterface<PageRequest> {};

TEST_P(PageNumberRequest, ChangesOnlyToAnotherExistingPage) {
    const PageRequest& r = GetParam();
    // Starting on the middle of three pages, with offsets 40 and 70, makes both a page change and
    // a kept position visible.
    preview.setPageNumber(2);
    ASSERT_EQ(preview.PageNumber(), 2);
    preview.HorzScrollBar()->setValue(40);
    preview.VertScrollBar()->setValue(70);
    preview.setPageNumber(r.request);
    EXPECT_EQ(preview.PageNumber(), r.expected);
    EXPECT_EQ(preview.HorzScrollBar()->value(), r.scrolledHome ? 0 : 40);
    EXPECT_EQ(preview.VertScrollBar()->value(), r.scrolledHome ? 0 : 70);
}

// Zero and PastTheEnd fall outside pages 1 to 3 and, like Same, keep page 2 and the offsets; the
// lambda names each case.
INSTANTIATE_TEST_SUITE_P(Pages, PageNumberRequest,
                         ::testing::Values(PageRequest{"Next", 3, 3, true},
                                           PageRequest{"Previous", 1, 1, true},
                                           PageRequest{"Same", 2, 2, false},
                                           PageRequest{"Zero", 0, 2, false},
                                           PageRequest{"PastTheEnd", 4, 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
