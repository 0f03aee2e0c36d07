// CalcIR gives, bit for bit, the figures it gave when every call first ran
// the classic fixed-point iteration (recorded in CalcIRReference.inc): the
// faster solve changes no rate and no failure. The exceptions are a few rates
// within 10^-4 % a year of zero, where that solve formed the annuity factor
// a hair from n and kept only the rounding noise of the extended arithmetic
// (some came out 1e-18 where the payment repays the loan exactly at 0 %).
// For those the true rate rounded to the 6-byte real is expected, checked
// against a 60-digit solution; their texts are the same either way.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iterator>
#include <sstream>
#include <vector>

#include "calc/CalcIRReferenceCases.h"
#include "calc/Exceptions.h"
#include "calc/LoanFormulas.h"

namespace {

using namespace tellarby;

constexpr std::uint64_t kReference[] = {
#include "calc/CalcIRReference.inc"
};

struct Corrected {
    std::size_t index;
    std::uint64_t bits;
};
constexpr Corrected kCorrected[] = {{135, 0x0},
                                    {151, 0x4afc9c70125f},
                                    {297, 0xf7716649ce69},
                                    {313, 0x531b320e275e},
                                    {459, 0x0},
                                    {475, 0xea3ac33135c},
                                    {557, 0xadb50f8bcb73},
                                    {621, 0x9e6bc1d5c05c},
                                    {637, 0x584c2066a25c},
                                    {781, 0xff957ab52a69},
                                    {797, 0xda15bf58ac5c},
                                    {940, 0x202be317c25b},
                                    {956, 0x11caa61abf5d},
                                    {1094, 0x80527c47e069},
                                    {1110, 0x5afd67f96f5c},
                                    {1247, 0x806bc366ae5a},
                                    {1263, 0xdb2bf801f05c},
                                    {1400, 0x7f5b6a8f6a},
                                    {1416, 0x123209229f5c},
                                    {1551, 0x8096c81d7768},
                                    {1567, 0x89273944ce5c},
                                    {1701, 0x80a1e66c906a},
                                    {1717, 0x935d43bfe5c},
                                    {1865, 0x89531381525c},
                                    {2001, 0x921a49a0f85c}};

constexpr std::uint64_t kZeroDivide = 1ULL << 48, kInvalidOp = 2ULL << 48, kOverflow = 3ULL << 48;

Real48::Bytes bytesOf(std::uint64_t bits) {
    Real48::Bytes bytes;
    for (auto& b : bytes) {
        b = static_cast<std::uint8_t>(bits & 0xff);
        bits >>= 8;
    }
    return bytes;
}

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
    std::vector<std::uint64_t> expected(std::begin(kReference), std::end(kReference));
    for (const Corrected& c : kCorrected) {
        // Only near-zero rates were off.
        ASSERT_LT(std::fabs(Real48::fromBytes(bytesOf(expected[c.index])).load()), 1e-4L);
        ASSERT_LT(std::fabs(Real48::fromBytes(bytesOf(c.bits)).load()), 1e-4L);
        expected[c.index] = c.bits;
    }
    int mismatches = 0;
    for (std::size_t k = 0; k < cases.size(); ++k) {
        const auto& c = cases[k];
        const std::uint64_t got = outcome(c);
        if (got == expected[k]) continue;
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
