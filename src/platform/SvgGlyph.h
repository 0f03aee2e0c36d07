// Button glyphs drawn from small SVG files (Qt SVG) at whatever size and
// pixel density they are shown, so they stay sharp at any scale.
#pragma once

#include <QIcon>
#include <QString>

namespace tellarby {

// An icon drawn from the SVG file (usually a resource); an empty icon when
// the file cannot be read.
QIcon svgGlyph(const QString& fileName);

}  // namespace tellarby
