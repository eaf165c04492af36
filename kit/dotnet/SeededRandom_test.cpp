/*
 * Checks the seeded generator against fixed reference draws, then against its own contract. Most
 * cases build two generators and compare their draws, which shows that the state depends only on
 * the seed and on how many raw samples were taken. The rest check the bounds, the two-sample path
 * for wide ranges, and refused arguments. Adding or removing a draw in the generator shifts what
 * follows and breaks these comparisons.
 */
#include "kit/dotnet/SeededRandom.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "kit/core/Log.h"

namespace kit::SeededRandom_test {
namespace {

TEST(SeededRandom, ReproducesTheRuntimeSequences) {
    SeededRandom raw(1);
    EXPECT_EQ(raw.Next(), 534011718);

    SeededRandom ranged(1);
    std::vector<int> draws;
    for (int i = 0; i < 4; ++i) {
        // The first raw sample 534011718 divided by 2147483647 is about 0.2487; times the range of
        // 100 it truncates to 24.
        draws.push_back(ranged.Next(0, 100));
    }
    EXPECT_EQ(draws, (std::vector<int>{24, 11, 46, 77}));

    SeededRandom zero(0);
    EXPECT_EQ(zero.Next(), 1559595546);
}

TEST(SeededRandom, SameSeedSameDrawsAcrossEveryKindOfCall) {
    SeededRandom a(20240501);
    SeededRandom b(20240501);
    // Each pass takes four raw samples, so 200 passes go round the 55 used table entries more than
    // fourteen times and cover the index wrap.
    for (int i = 0; i < 200; ++i) {
        ASSERT_EQ(a.Next(), b.Next());
        ASSERT_EQ(a.Next(7), b.Next(7));
        ASSERT_EQ(a.Next(-50, 50), b.Next(-50, 50));
        ASSERT_EQ(a.NextDouble(), b.NextDouble());
    }
    SeededRandom other(20240502);
    SeededRandom again(20240501);
    EXPECT_NE(other.Next(), again.Next());
}

TEST(SeededRandom, NegativeSeedsAndTheMinimumSeedMirrorTheirMagnitude) {
    // The seed only enters through its absolute value; int.MinValue has none
    // and stands for int.MaxValue.
    SeededRandom negative(-17);
    SeededRandom positive(17);
    EXPECT_EQ(negative.Next(), positive.Next());

    SeededRandom minimum(std::numeric_limits<int32_t>::min());
    // Both seeds make the constructor subtract 2147483647, so the two tables are equal.
    SeededRandom maximum(std::numeric_limits<int32_t>::max());
    EXPECT_EQ(minimum.Next(), maximum.Next());
}

TEST(SeededRandom, RangesStayInsideTheirBounds) {
    SeededRandom random(99);
    for (int i = 0; i < 10000; ++i) {
        const int below = random.Next(3);
        ASSERT_GE(below, 0);
        ASSERT_LT(below, 3);
        // The range is 10: the scaled sample truncates to 0 through 9, and adding -5 gives -5
        // through 4.
        const int ranged = random.Next(-5, 5);
        ASSERT_GE(ranged, -5);
        ASSERT_LT(ranged, 5);
        const double unit = random.NextDouble();
        ASSERT_GE(unit, 0.0);
        ASSERT_LT(unit, 1.0);
    }
    EXPECT_EQ(random.Next(0), 0);
    EXPECT_EQ(random.Next(5, 5), 5);
}

TEST(SeededRandom, WideRangesTakeTwoSamples) {
    SeededRandom wide(7);
    // The range here is 4294967295, above 2147483647, which selects the two-sample path.
    const int value = wide.Next(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    (void)value;
    SeededRandom counted(7);
    counted.Next();
    counted.Next();
    // Both generators are now at the third sample.
    EXPECT_EQ(wide.Next(), counted.Next());

    SeededRandom spread(11);
    bool sawNegative = false;
    bool sawPositive = false;
    for (int i = 0; i < 100; ++i) {
        const int v = spread.Next(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
        sawNegative |= v < 0;
        sawPositive |= v > 0;
    }
    EXPECT_TRUE(sawNegative && sawPositive);
}

TEST(SeededRandom, BadBoundsLogOnceAndReturnTheLowerBound) {
    LogCapture log;
    SeededRandom random(1);
    EXPECT_EQ(random.Next(-3), 0);
    EXPECT_EQ(random.Next(10, 2), 10);
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    // Refused calls draw nothing: the sequence is where a fresh one starts.
    EXPECT_EQ(random.Next(), 534011718);
}

} // namespace
} // namespace kit::SeededRandom_test
