/*
 * Runs tables of accepted and refused texts through the TryParse overloads, one test for each kind
 * of target. The tables hold the limits of the types next to the first value beyond them, and the
 * shapes that other parsers accept but this one must not. The integer and real tables start from a
 * marker value, so they also show that a refused text leaves the result untouched.
 */
#include "kit/dotnet/InvariantParse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace kit::InvariantParse_test {
namespace {

TEST(InvariantParse, IntegersAcceptOnlyWholeDecimalNumbers) {
    struct Case {
        const char* text;
        bool ok;
        int32_t value;
    };
    const Case cases[] = {
        {"42", true, 42},
        {"  -17\t", true, -17},
        {"+5", true, 5},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, std::numeric_limits<int32_t>::min()},
        {"2147483648", false, 0},
        {"", false, 0},
        {"   ", false, 0},
        {"-", false, 0},
        {"12abc", false, 0},
        {"1.0", false, 0},
        {"1,000", false, 0},
        {"0x10", false, 0},
        {"1 2", false, 0},
        {"--1", false, 0},
    };
    for (const Case& c : cases) {
        // The marker differs from the expected values in the table, so both a missing assignment
        // on success and a stray one on failure show up.
        int32_t value = -999;
        EXPECT_EQ(InvariantParse::TryParse(c.text, value), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(value, c.ok ? c.value : -999) << '"' << c.text << '"';
    }
}

TEST(InvariantParse, WiderAndUnsignedIntegersCheckTheirOwnLimits) {
    int64_t wide = 0;
    EXPECT_TRUE(InvariantParse::TryParse("-9223372036854775808", wide));
    EXPECT_EQ(wide, std::numeric_limits<int64_t>::min());
    // One above the int64_t maximum has the same magnitude as the accepted minimum, so the sign
    // alone decides between them.
    EXPECT_FALSE(InvariantParse::TryParse("9223372036854775808", wide));

    uint32_t small = 0;
    EXPECT_TRUE(InvariantParse::TryParse("4294967295", small));
    EXPECT_FALSE(InvariantParse::TryParse("4294967296", small));
    // An unsigned target refuses a minus sign unless the magnitude is zero, which is why "-0"
    // passes on the next line.
    EXPECT_FALSE(InvariantParse::TryParse("-1", small));
    EXPECT_TRUE(InvariantParse::TryParse("-0", small));
    EXPECT_EQ(small, 0u);

    uint64_t big = 0;
    EXPECT_TRUE(InvariantParse::TryParse("18446744073709551615", big));
    EXPECT_FALSE(InvariantParse::TryParse("18446744073709551616", big));
}

TEST(InvariantParse, RealsAcceptTheInvariantShapesAndNothingElse) {
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    // The two ends of the range are treated differently: "1e-400" is too small and reads as zero,
    // while "1e400" is too large and is refused.
    const Case cases[] = {
        {"0.5", true, 0.5},
        {" -1.25 ", true, -1.25},
        {".5", true, 0.5},
        {"5.", true, 5.0},
        {"1e3", true, 1000.0},
        {"2.5E-2", true, 0.025},
        {"+7", true, 7.0},
        {"1e-400", true, 0.0},
        {"1e400", false, 0},
        {"1,5", false, 0},   // a device-locale decimal, not fifteen
        {"1,000.5", false, 0},
        {"1.2.3", false, 0},
        {".", false, 0},
        {"e5", false, 0},
        {"1e", false, 0},
        {"inf", false, 0},
        {"nan", false, 0},
        {"0x1p3", false, 0},
        {"", false, 0},
        {"3.7f", false, 0},
    };
    for (const Case& c : cases) {
        // The marker is exact as a double and appears in no row, so the comparison below needs no
        // tolerance.
        double value = -999.0;
        EXPECT_EQ(InvariantParse::TryParse(c.text, value), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(value, c.ok ? c.value : -999.0) << '"' << c.text << '"';
    }
    double special = 0.0;
    EXPECT_TRUE(InvariantParse::TryParse("Infinity", special));
    EXPECT_TRUE(std::isinf(special) && special > 0);
    EXPECT_TRUE(InvariantParse::TryParse("-Infinity", special));
    EXPECT_TRUE(std::isinf(special) && special < 0);
    EXPECT_TRUE(InvariantParse::TryParse("NaN", special));
    EXPECT_TRUE(std::isnan(special));
}

TEST(InvariantParse, FloatsRefuseValuesBeyondTheirRange) {
    float value = 0.0f;
    // The text is a rounded form of the largest float; as a double it is not exactly that float,
    // and narrowing takes it to the nearest one.
    EXPECT_TRUE(InvariantParse::TryParse("3.4028235e38", value));
    EXPECT_EQ(value, std::numeric_limits<float>::max());
    EXPECT_FALSE(InvariantParse::TryParse("1e39", value));
    EXPECT_TRUE(InvariantParse::TryParse("0.1", value));
    EXPECT_EQ(value, 0.1f);
}

TEST(InvariantParse, BoolsIgnoreLetterCase) {
    struct Case {
        const char* text;
        bool ok;
        bool value;
    };
    const Case cases[] = {{"True", true, true}, {"false", true, false}, {" TRUE ", true, true},
                          {"1", false, false},  {"yes", false, false},  {"", false, false}};
    for (const Case& c : cases) {
        bool value = false;
        EXPECT_EQ(InvariantParse::TryParse(c.text, value), c.ok) << '"' << c.text << '"';
        // A bool has no spare value to serve as a marker, so for refused texts the return value
        // alone is checked.
        if (c.ok) {
            EXPECT_EQ(value, c.value);
        }
    }
}

} // namespace
} // namespace kit::InvariantParse_test
