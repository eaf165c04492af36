/*
 * Checks rounding in both midpoint modes, rounding to a number of decimals, and conversion to
 * integers at and beyond the limits of the type. The expected values are compared exactly, without
 * a tolerance, because the results must match the runtime's to the last bit. The digit test
 * captures the log to count the errors that clamping reports.
 */
#include "kit/dotnet/Math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "kit/core/Log.h"

namespace kit::Math_test {
namespace {

TEST(Math, RoundsHalvesToEvenByDefaultAndAwayWhenAsked) {
    struct Case {
        double value;
        double toEven;
        double awayFromZero;
    };
    const Case cases[] = {
        {0.5, 0.0, 1.0},   {1.5, 2.0, 2.0},     {2.5, 2.0, 3.0},     {3.5, 4.0, 4.0},   {12.5, 12.0, 13.0},
        {-0.5, -0.0, -1.0}, {-2.5, -2.0, -3.0}, {2.4999, 2.0, 2.0},  {2.5001, 3.0, 3.0}, {-2.6, -3.0, -3.0},
        {4503599627370497.0, 4503599627370497.0, 4503599627370497.0}, // already whole, beyond 2^52
    };
    for (const Case& c : cases) {
        // EXPECT_EQ treats 0.0 and -0.0 as equal, so the row for -0.5 does not check the sign of
        // its zero; the signbit test after the loop does that for -0.4.
        EXPECT_EQ(Math::Round(c.value), c.toEven) << c.value;
        EXPECT_EQ(Math::Round(c.value, MidpointRounding::AwayFromZero), c.awayFromZero) << c.value;
    }
    EXPECT_TRUE(std::signbit(Math::Round(-0.4))); // the runtime keeps the sign of a zero
    EXPECT_TRUE(std::isnan(Math::Round(std::numeric_limits<double>::quiet_NaN())));
}

TEST(Math, RoundsToDigitsOnTheScaledDouble) {
    struct Case {
        double value;
        int digits;
        MidpointRounding mode;
        double expected;
    };
    // The half is judged after scaling: 1.25 becomes 12.5 and goes to the even 12, while 1.35
    // becomes 13.5 and goes to the even 14.
    const Case cases[] = {
        {1.25, 1, MidpointRounding::ToEven, 1.2},
        {1.35, 1, MidpointRounding::ToEven, 1.4},
        {1.25, 1, MidpointRounding::AwayFromZero, 1.3},
        {1.005, 2, MidpointRounding::ToEven, 1.0}, // its double lies just below the half
        {1.005, 2, MidpointRounding::AwayFromZero, 1.0},
        {1234.5678, 0, MidpointRounding::ToEven, 1235.0},
        {-1.25, 1, MidpointRounding::ToEven, -1.2},
        {1e17, 3, MidpointRounding::ToEven, 1e17}, // too large to carry decimals
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Math::Round(c.value, c.digits, c.mode), c.expected) << c.value << " / " << c.digits;
    }
}

TEST(Math, DigitsOutsideTheRangeAreClampedWithOneError) {
    LogCapture log;
    EXPECT_EQ(Math::Round(1.26, -1), 1.0);
    // 20 digits are clamped to 15, so both sides agree. The call with 15 logs nothing, which
    // leaves one error from -1 and one from 20.
    EXPECT_EQ(Math::Round(0.1234567890123456789, 20), Math::Round(0.1234567890123456789, 15));
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

TEST(Math, IntegerConversionsNeverInvokeUndefinedBehaviour) {
    struct Case {
        double value;
        int32_t expected;
    };
    // 2147483647 is the last value that converts; one more gives the int minimum, the same answer
    // as for NaN and infinity.
    const Case cases[] = {
        {2.5, 2},
        {-2.5, -2},
        {3.5, 4},
        {2147483647.0, 2147483647},
        {2147483648.0, std::numeric_limits<int32_t>::min()},
        {-1e20, std::numeric_limits<int32_t>::min()},
        {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<int32_t>::min()},
        {std::numeric_limits<double>::infinity(), std::numeric_limits<int32_t>::min()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Math::RoundToInt(c.value), c.expected) << c.value;
    }
    EXPECT_EQ(Math::RoundToInt(2.5, MidpointRounding::AwayFromZero), 3);
    // 1e10 + 0.5 is held exactly in a double, so this is a true half, and its even neighbour lies
    // beyond the 32-bit range.
    EXPECT_EQ(Math::RoundToLong(1e10 + 0.5), 10000000000);
    EXPECT_EQ(Math::ToInt64(1e19), std::numeric_limits<int64_t>::min());
}

} // namespace
} // namespace kit::Math_test
