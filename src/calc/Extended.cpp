/*
 * Turns a non-finite result of the checked operations into its exception.
 */
#include "calc/Extended.h"

namespace tellarby::ext::detail {

void raiseFor(long double result) {
    if (std::isnan(result)) throw EInvalidOp();
    throw EOverflow();
}

}  // namespace tellarby::ext::detail
