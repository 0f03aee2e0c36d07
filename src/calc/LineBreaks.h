// Old texts pair line feed and carriage return either way round; shown as
// they are, the carriage return would be a stray character.
#pragma once

#include <string>
#include <string_view>

namespace tellarby {

// The text with each line-feed, carriage-return pair, in either order, and
// each lone one as one line feed. Works byte by byte, so UTF-8 passes intact.
std::string plainLines(std::string_view text);

}  // namespace tellarby
