/*
 * Collapses line-break bytes into single line feeds in one pass.
 */
#include "calc/LineBreaks.h"

namespace tellarby {

std::string plainLines(std::string_view text) {
    std::string lines;
    lines.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\n' && c != '\r') {
            lines += c;
            continue;
        }
        const char partner = c == '\n' ? '\r' : '\n';
        // Only the opposite byte joins a pair, so "\n\n" stays two breaks and "\n\r\n\r" gives
        // two.
        if (i + 1 < text.size() && text[i + 1] == partner) ++i;
        lines += '\n';
    }
    return lines;
}

}  // namespace tellarby
