/*
 * Checks the integer helpers and the point spacing against fixed tables, with weight on negative,
 * wrapping and empty input.
 */
#include "game/core/util/math/MathUtils.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/core/util/math/CoreUtils.h"
#include "game/core/util/math/MathUtilities.h"

namespace Game::Core::MathUtils_test {
namespace {

TEST(MathUtils, ModIsNeverNegativeForAPositiveModulus) {
    struct Case {
        int x, m, expected;
    };
    // -7 % 3 is -1 in C++; adding 3 and taking the remainder again gives 2.
    const Case cases[] = {{-1, 5, 4}, {7, 5, 2}, {5, -1, 0}, {-10, 5, 0}, {0, 3, 0}, {-7, 3, 2}, {INT32_MIN, -1, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(MathUtils::Mod(c.x, c.m), c.expected) << c.x << " mod " << c.m;
    }
}

TEST(MathUtils, BitFieldFromIndicesWrapsIndicesAt32) {
    struct Case {
        std::vector<int32_t> indices;
        int32_t expected;
    };
    // Index 31 sets the sign bit, hence INT32_MIN; 32 and 33 keep their low five bits, 0 and 1,
    // giving 3; a repeated index sets the same bit again.
    const Case cases[] = {{{}, 0}, {{0}, 1}, {{12, 13}, 0x3000}, {{31}, INT32_MIN}, {{32, 33}, 3}, {{1, 1}, 2}};
    for (const Case& c : cases) {
        EXPECT_EQ(MathUtils::BitFieldFromIndices(c.indices), c.expected);
    }
}

TEST(CoreUtils, RoundUpToTheNextTen) {
    struct Case {
        int v, expected;
    };
    const Case cases[] = {{0, 0}, {1, 10}, {10, 10}, {11, 20}, {99, 100}, {-15, 0}, {-25, -10}};
    for (const Case& c : cases) {
        EXPECT_EQ(CoreUtils::RoundUp(c.v), c.expected) << c.v;
    }
}

TEST(MathUtilities, ParseSpacesPointsStrictlyBetweenTheEnds) {
    const engine::Vector3 a(0.0f, 0.0f, 0.0f);
    const engine::Vector3 b(4.0f, 8.0f, -4.0f);
    // Three points cut the way into four parts, at 1/4, 2/4 and 3/4; these fractions are exact in
    // binary, so plain equality holds.
    EXPECT_EQ(MathUtilities::Parse(a, b, 3),
              (std::vector<engine::Vector3>{{1.0f, 2.0f, -1.0f}, {2.0f, 4.0f, -2.0f}, {3.0f, 6.0f, -3.0f}}));
    EXPECT_EQ(MathUtilities::Parse(a, b, 0), (std::vector<engine::Vector3>{{2.0f, 4.0f, -2.0f}}));
}

} // namespace
} // namespace Game::Core::MathUtils_test
