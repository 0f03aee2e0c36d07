// Button glyphs drawn from small SVG files at whatever size and pixel
// density they are shown, without an SVG library. Only the plain subset our
// glyphs use is read: <svg viewBox>, <g>, <path> (M L H V C Q Z, absolute
// and relative), <rect> (with rx), <circle>, <ellipse>, <line>, <polyline>
// and <polygon>, with fill, stroke, stroke-width, stroke-linecap,
// stroke-linejoin and opacity as attributes, inherited through <g>.
#pragma once

#include <QIcon>
#include <QString>

namespace tellarby {

// An icon drawn from the SVG file (usually a resource); an empty icon when
// the file cannot be read.
QIcon svgGlyph(const QString& fileName);

}  // namespace tellarby
