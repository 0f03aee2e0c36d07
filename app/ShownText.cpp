/*
 * Turns text typed by the user into one printable line for error messages. escaped walks the text
 * one UTF-8 character at a time, using sequenceLength to accept only well-formed sequences.
 * Newline, tab and carriage return become backslash escapes, and backslash and quote get a
 * backslash. Bytes of a malformed sequence and control characters become \xNN. After `limit`
 * characters the rest is replaced by an ellipsis, and shown wraps the result in single quotes.
 */
#include "ShownText.h"

#include <algorithm>

namespace tellarby {

namespace {

// The length of the UTF-8 sequence starting `text`, 0 when it is none.
std::size_t sequenceLength(std::string_view text) {
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const auto continues = [&](std::size_t n, unsigned char low, unsigned char high) {
        // The second byte's allowed range depends on the lead byte, which rejects overlong forms,
        // surrogates and code points above U+10FFFF; later bytes need only be 10xxxxxx. A sequence
        // cut off by the end of the text yields 0.
        if (text.size() < n || byte(1) < low || byte(1) > high) return false;
        for (std::size_t i = 2; i < n; ++i)
            if ((byte(i) & 0xC0) != 0x80) return false;
        return true;
    };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return continues(2, 0x80, 0xBF) ? 2 : 0;
    if (lead == 0xE0) return continues(3, 0xA0, 0xBF) ? 3 : 0;  // no overlong forms
    if (lead == 0xED) return continues(3, 0x80, 0x9F) ? 3 : 0;  // no surrogates
    if (lead >= 0xE1 && lead <= 0xEF) return continues(3, 0x80, 0xBF) ? 3 : 0;
    if (lead == 0xF0) return continues(4, 0x90, 0xBF) ? 4 : 0;
    if (lead >= 0xF1 && lead <= 0xF3) return continues(4, 0x80, 0xBF) ? 4 : 0;
    if (lead == 0xF4) return continues(4, 0x80, 0x8F) ? 4 : 0;
    return 0;
}

// Whether a terminal would act on the character rather than show it: the C0
// and C1 controls, DEL, and the line and paragraph separators.
bool controlCharacter(std::string_view character) {
    const auto byte = [&character](std::size_t i) {
        return static_cast<unsigned char>(character[i]);
    };
    if (character.size() == 1) return byte(0) < 0x20 || byte(0) == 0x7F;
    // U+0080 to U+009F, the C1 controls, are encoded as C2 80 through C2 9F.
    if (character.size() == 2) return byte(0) == 0xC2 && byte(1) < 0xA0;
    return character == "\u2028" || character == "\u2029";
}

std::string hexBytes(std::string_view bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        out += {'\\', 'x', kHex[b >> 4], kHex[b & 15]};
    }
    return out;
}

}  // namespace

std::string shown(std::string_view argument, std::size_t limit) {
    return "'" + escaped(argument, limit) + "'";
}

std::string escaped(std::string_view argument, std::size_t limit) {
    std::string out;
    for (std::size_t count = 0; !argument.empty(); ++count) {
        // With limit 3, "abcd" gives "abc…", but "abc" gives "abc" with no ellipsis, because the
        // loop ends on empty input before the count is checked.
        if (count == limit) return out + "\u2026";
        const std::size_t length = sequenceLength(argument);
        // A malformed lead byte still consumes one byte, so the loop always advances and that byte
        // alone is shown as hex.
        const std::string_view character = argument.substr(0, std::max<std::size_t>(length, 1));
        argument.remove_prefix(character.size());
        if (character == "\n")
            out += "\\n";
        else if (character == "\t")
            out += "\\t";
        else if (character == "\r")
            out += "\\r";
        else if (character == "\\" || character == "'")
            out += "\\" + std::string(character);
        else if (length == 0 || controlCharacter(character))
            out += hexBytes(character);
        else
            out += character;
    }
    return out;
}

}  // namespace tellarby
