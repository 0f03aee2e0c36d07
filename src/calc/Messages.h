// The program's own messages. The first keeps its line-feed, carriage-return
// pairs as the program has always held them; whoever shows it turns each
// pair into one line break.
#pragma once

#include "calc/Translatable.h"

namespace tellarby {

inline constexpr const char* kMathErrorMessage =
    TELLARBY_TRANSLATE_NOOP("Messages",
                            "Valid results cannot be calculated using\n\r"
                            "the variables you have entered.\n\r\n\r"
                            "Please try again with reasonable values.");
inline constexpr const char* kGenericErrorMessage =
    TELLARBY_TRANSLATE_NOOP("Messages", "An unidentified error has occurred.");
inline constexpr const char* kTermRangeMessage =
    TELLARBY_TRANSLATE_NOOP("Messages", "The number of years must be between 1 and 999.");

}  // namespace tellarby
