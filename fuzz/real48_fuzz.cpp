// Store, load, store gives the same bytes; storing is monotonic; the loaded
// value is within half a unit in the last of its 40 bits of the input.
#include <cmath>
#include <cstdlib>

#include "FuzzInput.h"
#include "calc/Exceptions.h"
#include "calc/Real48.h"

using namespace tellarby;

namespace {

bool stored(long double x, Real48& out) {
    try {
        out = Real48::store(x);
        return true;
    } catch (const EOverflow&) {
        if (std::fabs(x) < std::ldexp(2.0L - std::ldexp(1.0L, -40), 126)) std::abort();
        return false;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    const long double a = in.takeFiniteExtended(), b = in.takeFiniteExtended();
    Real48 ra, rb;
    const bool okA = stored(a, ra), okB = stored(b, rb);
    if (okA) {
        const long double y = ra.load();
        if (Real48::store(y).bytes() != ra.bytes()) std::abort();
        if (round48(a) != y) std::abort();
        if (y != 0.0L) {
            int e = 0;
            std::frexp(y, &e);
            const long double halfUlp = std::ldexp(1.0L, e - 41);
            if (std::fabs(y - a) > halfUlp) std::abort();
        } else if (std::fabs(a) >= std::ldexp(1.0L, -128)) {
            std::abort();
        }
    }
    if (okA && okB && a <= b && ra.load() > rb.load()) std::abort();
    return 0;
}
