/*
 * Draws long runs from seeded generators and checks what must hold for the sample: equal seeds
 * give equal sequences, float draws reach both ends of their range, and integer draws stay below
 * the maximum. Each test seeds its own generators with fixed numbers, so a failure repeats
 * exactly. The first test also reseeds the shared instance, whose state then carries on to later
 * users in the same process.
 */
#include "kit/dotnet/EngineRandom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace kit::EngineRandom_test {
namespace {

TEST(EngineRandom, InitStateMakesRunsRepeatable) {
    EngineRandom a(5);
    EngineRandom b(123);
    b.InitState(5);
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(a.NextUInt(), b.NextUInt());
    }
    EngineRandom c(6);
    EngineRandom d(5);
    EXPECT_NE(c.NextUInt(), d.NextUInt());

    EngineRandom::Shared().InitState(42);
    const float first = EngineRandom::Shared().Value();
    EngineRandom::Shared().InitState(42);
    EXPECT_EQ(EngineRandom::Shared().Value(), first);
}

TEST(EngineRandom, ZeroSeedStillProducesDistinctValues) {
    EngineRandom random(0);
    std::set<uint32_t> seen;
    for (int i = 0; i < 64; ++i) {
        seen.insert(random.NextUInt());
    }
    // The set drops duplicates, so a size of 64 means no two draws were equal; a generator stuck
    // on one value would leave a size of 1.
    EXPECT_EQ(seen.size(), 64u);
}

TEST(EngineRandom, FloatDrawsCoverTheClosedRange) {
    EngineRandom random(77);
    float low = 1.0f;
    float high = 0.0f;
    for (int i = 0; i < 200000; ++i) {
        const float v = random.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        low = std::min(low, v);
        high = std::max(high, v);
        const float r = random.Range(-2.0f, 3.0f);
        ASSERT_GE(r, -2.0f);
        ASSERT_LE(r, 3.0f);
    }
    // Out of 200000 even draws about 20 fall within 1e-4 of either end, so both bounds are met
    // with room to spare.
    EXPECT_LT(low, 1e-4f);
    EXPECT_GT(high, 1.0f - 1e-4f);
    EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
}

TEST(EngineRandom, IntegerDrawsExcludeTheMaximum) {
    struct Case {
        int min;
        int max;
        std::set<int> expected;
    };
    const Case cases[] = {
        {0, 3, {0, 1, 2}},
        {-2, 1, {-2, -1, 0}},
        {5, 5, {5}},
        {5, 2, {3, 4, 5}}, // reversed bounds draw from (max, min]
    };
    for (const Case& c : cases) {
        EngineRandom random(3);
        std::set<int> seen;
        for (int i = 0; i < 1000; ++i) {
            seen.insert(random.Range(c.min, c.max));
        }
        EXPECT_EQ(seen, c.expected) << c.min << ".." << c.max;
    }
    EngineRandom wide(9);
    for (int i = 0; i < 1000; ++i) {
        // The excluded maximum is the largest int, so a bound worked out as max + 1 would overflow
        // here.
        const int v = wide.Range(0, 2147483647);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 2147483647);
    }
}

TEST(EngineRandom, InsideUnitSphereStaysInTheBall) {
    EngineRandom random(12);
    double sum = 0.0;
    for (int i = 0; i < 20000; ++i) {
        const EngineRandom::Vector3 p = random.InsideUnitSphere();
        const float length = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
        ASSERT_LE(length, 1.0001f);
        sum += p.x + p.y + p.z;
    }
    // For points spread evenly in the ball the mean of x + y + z has a standard deviation of about
    // 0.0055 over 20000 draws, so 0.02 leaves more than three of them.
    EXPECT_NEAR(sum / 20000.0, 0.0, 0.02); // centred, no bias toward an axis
}

} // namespace
} // namespace kit::EngineRandom_test
