/*
 * Checks that svgGlyph turns an SVG file into a QIcon that draws each shape with the fill or
 * stroke it inherits at 20, 40 and 60 pixels, greys its disabled pixmap, and gives a null icon for
 * a truncated or missing file.
 */
#include "platform/SvgGlyph.h"

#include <gtest/gtest.h>

#include <QTemporaryFile>

namespace {

// EXPECT rather than ASSERT, since GoogleTest's ASSERT cannot be used in a function returning a
// value; closing first lets the text be read back through the name.
QString writeSvg(QTemporaryFile& file, const char* text) {
    EXPECT_TRUE(file.open());
    file.write(text);
    file.close();
    return file.fileName();
}

// Left half red (a path), right half a blue-stroked rectangle in a group
// that also sets a half-transparent green circle.
const char* kSample = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 20 20">
  <path d="M0 0 H10 v20 L0,20 z" fill="#ff0000"/>
  <g fill="none" stroke="#0000ff" stroke-width="2">
    <rect x="11" y="1" width="8" height="18"/>
    <circle cx="15" cy="10" r="2" fill="#00ff00" stroke="none"/>
  </g>
</svg>)";

TEST(SvgGlyph, DrawsEachShapeWithItsInheritedPaintAtAnySize) {
    QTemporaryFile file;
    const QIcon icon = tellarby::svgGlyph(writeSvg(file, kSample));
    ASSERT_FALSE(icon.isNull());
    for (int size : {20, 40, 60}) {
        SCOPED_TRACE(size);
        const QImage image = icon.pixmap(QSize(size, size)).toImage();
        ASSERT_EQ(image.size(), QSize(size, size));
        const double k = size / 20.0;
        // Maps a design coordinate to the image: at 40 pixels k is 2, so (5,10) reads pixel
        // (10,20).
        auto at = [&](double x, double y) { return QColor(image.pixel(int(x * k), int(y * k))); };
        EXPECT_EQ(at(5, 10), QColor(Qt::red));
        // x = 11 is the rectangle's left edge, inside the 2-wide stroke that spans 10 to 12.
        EXPECT_EQ(at(11, 10), QColor(Qt::blue));                          // the stroke
        EXPECT_EQ(at(15, 10), QColor(Qt::green));                         // the circle's own fill
        // (13,5) lies inside the rectangle, whose group sets fill none, so nothing is painted
        // there.
        EXPECT_EQ(image.pixelColor(int(13 * k), int(5 * k)).alpha(), 0);  // no fill inherited
    }
}

TEST(SvgGlyph, DisabledGlyphIsGreyed) {
    QTemporaryFile file;
    const QIcon icon = tellarby::svgGlyph(writeSvg(file, kSample));
    const QImage disabled = icon.pixmap(QSize(20, 20), QIcon::Disabled).toImage();
    const QColor c(disabled.pixel(5, 10));
    EXPECT_NE(c, QColor(Qt::red));
    // Grey means channels close together: the red–green and green–blue differences may add up to
    // at most 30.
    EXPECT_LE(std::abs(c.red() - c.green()) + std::abs(c.green() - c.blue()), 30);
}

// A truncated document and a path that does not exist both give a null icon.
TEST(SvgGlyph, UnreadableFilesGiveNoIcon) {
    QTemporaryFile broken;
    EXPECT_TRUE(tellarby::svgGlyph(writeSvg(broken, "<svg viewBox='0 0 20 20'><path")).isNull());
    EXPECT_TRUE(tellarby::svgGlyph("/nonexistent/glyph.svg").isNull());
}

}  // namespace
