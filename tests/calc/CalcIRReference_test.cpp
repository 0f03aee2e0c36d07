// CalcIR gives, bit for bit, the figures it gave when every call first ran
// the classic fixed-point iteration (recorded in CalcIRReference.inc): the
// faster solve changes no rate and no failure.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>

#include "calc/CalcIRReferenceCases.h"
#include "calc/Exceptions.h"
#include "calc/LoanFormulas.h"

namespace {

using namespace tellarby;

constexpr std::uint64_t kReference[] = {
#include "calc/CalcIRReference.inc"
};

constexpr std::uint64_t kZeroDivide = 1ULL << 48, kInvalidOp = 2ULL << 48, kOverflow = 3ULL << 48;

std::uint64_t outcome(const rate_reference::Case& c) {
    try {
        const Real48 rate =
            CalcIR(Real48::store(c.loan), Real48(), Real48::store(c.payment), c.months);
        std::uint64_t bits = 0;
        for (int i = 5; i >= 0; --i) bits = bits << 8 | rate.bytes()[i];
        return bits;
    } catch (const EZeroDivide&) {
        return kZeroDivide;
    } catch (const EInvalidOp&) {
        return kInvalidOp;
    } catch (const EOverflow&) {
        return kOverflow;
    }
}

TEST(CalcIR, SameFiguresAndFailuresAsTheIterationGave) {
    const auto cases = rate_reference::cases();
    ASSERT_EQ(std::size(kReference), cases.size());
    int mismatches = 0;
    for (std::size_t k = 0; k < cases.size(); ++k) {
        const auto& c = cases[k];
        const std::uint64_t got = outcome(c);
        if (got == kReference[k]) continue;
        if (++mismatches > 20) continue;  // the first few tell the story
        std::ostringstream figures;
        figures << "case " << k << ": loan " << c.loan << ", payment " << c.payment << ", "
                << c.months << " months: 0x" << std::hex << got << " instead of 0x"
                << kReference[k];
        ADD_FAILURE() << figures.str();
    }
    EXPECT_EQ(0, mismatches);
}

}  // namespace
