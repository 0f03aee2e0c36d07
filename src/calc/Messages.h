// The program's own messages. The first keeps its line-feed, carriage-return
// pairs as the program has always held them; whoever shows it turns each
// pair into one line break.
#pragma once

namespace tellarby {

inline constexpr const char* kMathErrorMessage =
    "Valid results cannot be calculated using\n\r"
    "the variables you have entered.\n\r\n\r"
    "Please try again with reasonable values.";
inline constexpr const char* kGenericErrorMessage = "An unidentified error has occurred.";
inline constexpr const char* kTermRangeMessage = "The number of years must be between 1 and 999.";

}  // namespace tellarby
