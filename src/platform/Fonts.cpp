/*
 * Builds an Arial font sized in pixels, optionally bold.
 */
#include "platform/Fonts.h"

namespace tellarby {

QFont arial(int pixels, bool bold) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

}  // namespace tellarby
