// Why there is no payment schedule. The messages are for the user as they
// stand; the window translates them in the context "Schedule".
#pragma once

#include <string>

#include "calc/Exceptions.h"
#include "calc/Translatable.h"

namespace tellarby {

inline constexpr const char* kNotCoveredMessage =
    TELLARBY_TRANSLATE_NOOP("Schedule", "The payment does not cover the first month's interest.");
inline constexpr const char* kScheduleTooLargeMessage =
    TELLARBY_TRANSLATE_NOOP("Schedule", "The figures are too large for an exact payment schedule.");

// Why there is no schedule. The message is for the user as it stands.
class ScheduleError : public Exception {
public:
    enum class Kind { NotCovered, OutOfRange, TooLarge };
    ScheduleError(Kind kind, std::string message) : Exception(std::move(message)), kind_(kind) {}
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

}  // namespace tellarby
