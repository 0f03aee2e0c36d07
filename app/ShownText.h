// Text typed by the user, made safe to echo in a one-line message: control
// characters escaped, a long value cut with an ellipsis.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tellarby {

// Enough of an argument to recognise it, short enough for one line.
inline constexpr std::size_t kShownCharacters = 40;
// File names are longer by nature, and the whole name is what the user needs.
inline constexpr std::size_t kShownPathCharacters = 160;

// An argument as an error message echoes it: quoted, control characters
// escaped and a long value cut with an ellipsis after `limit` characters, so
// that the message stays one readable line whatever was typed.
std::string shown(std::string_view argument, std::size_t limit = kShownCharacters);
// The same without the quotes, for a text that brings its own.
std::string escaped(std::string_view text, std::size_t limit = kShownCharacters);

}  // namespace tellarby
