#include "calc/Real48.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "calc/Exceptions.h"

using tellarby::EInvalidOp;
using tellarby::EOverflow;
using tellarby::Real48;
using tellarby::round48;

namespace {

// 1 + k·2^−39: the value whose last stored fraction bit is k's lowest bit.
long double onePlusUlps(long double k) {
    return 1.0L + std::ldexp(k, -39);
}

TEST(Real48, ByteLayoutOfKnownValues) {
    EXPECT_EQ((Real48::Bytes{129, 0, 0, 0, 0, 0}), Real48::store(1.0L).bytes());
    // −2.5 = −1.25 × 2^1: exponent 130, fraction bit 37, sign bit.
    EXPECT_EQ((Real48::Bytes{130, 0, 0, 0, 0, 0xA0}), Real48::store(-2.5L).bytes());
    EXPECT_EQ((Real48::Bytes{0, 0, 0, 0, 0, 0}), Real48::store(0.0L).bytes());
}

TEST(Real48, ZeroExponentLoadsAsZeroWhateverTheOtherBytes) {
    EXPECT_EQ(0.0L, Real48::fromBytes({0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}).load());
    EXPECT_FALSE(std::signbit(Real48::fromBytes({0, 0, 0, 0, 0, 0x80}).load()));
}

TEST(Real48, LoadIsExactForEveryFractionBit) {
    for (int bit = 0; bit < 39; ++bit) {
        Real48::Bytes b{129, 0, 0, 0, 0, 0};
        b[1 + bit / 8] = static_cast<std::uint8_t>(1u << (bit % 8));
        SCOPED_TRACE(bit);
        EXPECT_EQ(1.0L + std::ldexp(1.0L, bit - 39), Real48::fromBytes(b).load());
    }
}

struct RoundCase {
    const char* name;
    long double in;
    long double expected;
};

class Real48Rounding : public ::testing::TestWithParam<RoundCase> {};

// The store and round48 (every store point of the formulas) share one rule.
TEST_P(Real48Rounding, StoresAsTheRuleSays) {
    EXPECT_EQ(GetParam().expected, Real48::store(GetParam().in).load());
}

TEST_P(Real48Rounding, Round48AgreesWithTheStore) {
    EXPECT_EQ(GetParam().expected, round48(GetParam().in));
}

const long double kHalfUlp = std::ldexp(1.0L, -40);
const long double kTiny = std::ldexp(1.0L, -63);  // the last bit of the extended significand

INSTANTIATE_TEST_SUITE_P(
    Cases, Real48Rounding,
    ::testing::Values(
        RoundCase{"ExactValueUnchanged", onePlusUlps(3), onePlusUlps(3)},
        RoundCase{"TieRoundsAwayFromZeroFromEven", onePlusUlps(2) + kHalfUlp, onePlusUlps(3)},
        RoundCase{"TieRoundsAwayFromZeroFromOdd", onePlusUlps(3) + kHalfUlp, onePlusUlps(4)},
        RoundCase{"NegativeTieRoundsAwayFromZero", -(onePlusUlps(2) + kHalfUlp), -onePlusUlps(3)},
        RoundCase{"JustBelowTieRoundsDown", onePlusUlps(2) + kHalfUlp - kTiny, onePlusUlps(2)},
        RoundCase{"CarryRaisesExponent", 2.0L - kHalfUlp, 2.0L},
        RoundCase{"SmallestNormalKept", std::ldexp(1.0L, -128), std::ldexp(1.0L, -128)},
        RoundCase{"BelowRangeStoresZero", std::ldexp(1.0L, -129), 0.0L},
        RoundCase{"LargestKept", std::ldexp(2.0L - 2 * kHalfUlp, 126),
                  std::ldexp(2.0L - 2 * kHalfUlp, 126)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Real48, StoredDefaultPaymentCarriesTheFormatsRounding) {
    // 786.7 is not a binary fraction; 40 bits hold 786.70000000019.
    const long double stored = Real48::store(786.7L).load();
    EXPECT_NEAR(786.70000000019L, stored, 5e-12L);
    EXPECT_NE(786.7L, stored);
    // 786.7 = 1.5365234375 × 2^9: exponent 9 + 129; the dropped bits
    // 1100… round the fraction's last kept byte up from 0xCC to 0xCD.
    EXPECT_EQ((Real48::Bytes{0x8A, 0xCD, 0xCC, 0xCC, 0xAC, 0x44}), Real48::store(786.7L).bytes());
    EXPECT_EQ(Real48::store(786.7L).bytes(), Real48::store(786.7).bytes());  // from a double too
}

TEST(Real48, OverflowAndInvalidRaise) {
    for (auto store : {+[](long double v) { return Real48::store(v).load(); }, +round48}) {
        EXPECT_THROW(store(std::ldexp(1.0L, 127)), EOverflow);
        // Rounding up into the next binade past the top is an overflow too.
        EXPECT_THROW(store(std::ldexp(2.0L - kHalfUlp, 126)), EOverflow);
        EXPECT_THROW(store(std::numeric_limits<long double>::infinity()), EOverflow);
        EXPECT_THROW(store(std::numeric_limits<long double>::quiet_NaN()), EInvalidOp);
    }
}

}  // namespace
