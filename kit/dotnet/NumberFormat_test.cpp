/*
 * Checks number formatting by running tables of value, format and expected text through the one
 * static entry point, then comparing whole strings. The C++ type of the value passed in selects
 * the overload, and with it the digit rules, so doubles, floats and integers have separate tables.
 * Failure messages in the table loops name the value, since those checks share one source line per
 * loop. Rejected formats are watched through a log capture, and the last test feeds already
 * rounded doubles back in.
 */
#include "kit/dotnet/NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "kit/core/Log.h"
#include "kit/dotnet/Math.h"

namespace kit::NumberFormat_test {
namespace {

struct DoubleCase {
    double value;
    const char* format;
    const char* expected;
};

TEST(NumberFormat, StandardFormatsOfDoubles) {
    // The table mixes values that tell the rules apart. 0.1 + 0.2 under R needs 17 digits and ends
    // in 4, while 15 digits would give 0.3. 1.005 is stored slightly below its decimal text, so
    // only the 15-digit reduction before rounding lifts F2 to 1.01.
    const DoubleCase cases[] = {
        // fixed point, halves away from zero on the 15-digit value
        {3.14159, "F", "3.14"},
        {2.5, "F0", "3"},
        {-2.5, "F0", "-3"},
        {1.25, "F1", "1.3"},
        {1.005, "F2", "1.01"},
        {0.0, "F2", "0.00"},
        {-0.001, "F2", "0.00"}, // rounds to zero and loses the sign
        {1234567.891, "F3", "1234567.891"},
        // group separators
        {1234567.891, "N0", "1,234,568"},
        {1234567.891, "N2", "1,234,567.89"},
        {-1234.5, "N0", "-1,235"},
        {999.5, "N0", "1,000"},
        {0.5, "N0", "1"},
        // percent, invariant pattern "n %"
        {0.5, "P0", "50 %"},
        {0.1234, "P1", "12.3 %"},
        {-0.25, "P0", "-25 %"},
        // general: 15 significant digits, exponent past that
        {1.5, "G", "1.5"},
        {-1.5, "", "-1.5"},
        {1.0 / 3.0, "G", "0.333333333333333"},
        {0.0001, "G", "0.0001"},
        {0.00001, "G", "1E-05"},
        {1e15, "G", "1E+15"},
        {123456789012345.0, "G", "123456789012345"},
        {1234.5678, "G5", "1234.6"},
        {-0.0, "G", "0"},
        // round trip and scientific
        {0.1 + 0.2, "R", "0.30000000000000004"},
        {12345.678, "E2", "1.23E+004"},
        {12345.678, "e", "1.234568e+004"},
    };
    for (const DoubleCase& c : cases) {
        EXPECT_EQ(NumberFormat::Format(c.value, c.format), c.expected) << c.value << " with \"" << c.format << "\"";
    }
}

TEST(NumberFormat, CustomFormatsOfDoubles) {
    // A "#" writes nothing for a missing digit, so 0.5 loses its leading zero and 0.0 becomes
    // empty text. With a negative section the sign is left to that section: -1234.5 prints its
    // digits inside the brackets without a minus.
    const DoubleCase cases[] = {
        {1.25, "0.#", "1.3"},
        {1.0, "0.#", "1"},
        {1.04, "0.#", "1"},
        {0.05, "0.##", "0.05"},
        {2.999, "0.##", "3"},
        {3.14159, "0.0", "3.1"},
        {7.0, "0.0", "7.0"},
        {-0.04, "0.0", "0.0"},
        {5.0, "00", "05"},
        {123.0, "00", "123"},
        {0.5, "#.##", ".5"},
        {0.0, "#", ""},
        {1234567.0, "#,0", "1,234,567"},
        {1234567.0, "#,##0,,", "1"},  // each comma before the point divides by 1000
        {0.25, "0%", "25%"},
        {1234.5, "\\#0.0", "#1234.5"},
        {100.0, "0' pts'", "100 pts"},
        {1234.5, "0.00;(0.00);zero", "1234.50"},
        {-1234.5, "0.00;(0.00);zero", "(1234.50)"},
        {0.001, "0.0;neg;zero", "zero"}, // rounds to zero: the zero section
        {-5.0, "0;;zero", "-5"},          // an empty negative section falls back to the first
    };
    for (const DoubleCase& c : cases) {
        EXPECT_EQ(NumberFormat::Format(c.value, c.format), c.expected) << c.value << " with \"" << c.format << "\"";
    }
}

TEST(NumberFormat, FloatsUseSevenSignificantDigits) {
    struct Case {
        // Must stay a float: a double field would pick the double overload and its 15 digits, and
        // 0.1f would then show the tail of its binary value instead of 0.1.
        float value;
        const char* format;
        const char* expected;
    };
    const Case cases[] = {
        {0.125f, "F2", "0.13"},
        {1.1f, "G", "1.1"},
        {0.1f, "R", "0.1"},
        {12.34567f, "F2", "12.35"},
        {3.4028235e38f, "G", "3.402823E+38"},
        {100000.0f, "0.0", "100000.0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberFormat::Format(c.value, c.format), c.expected) << c.value << " with \"" << c.format << "\"";
    }
}

TEST(NumberFormat, IntegersKeepEveryDigit) {
    struct Case {
        // Every row goes through the signed 64-bit path, so the other widths and the unsigned path
        // need the separate checks below the loop. 9007199254740993 is 2^53 + 1, which a detour
        // through double would turn into ...992.
        int64_t value;
        const char* format;
        const char* expected;
    };
    const Case cases[] = {
        {1234567, "N0", "1,234,567"},
        {-1234567, "N0", "-1,234,567"},
        {7, "F2", "7.00"},
        {5, "D2", "05"},
        {-5, "D3", "-005"},
        {123, "D2", "123"},
        {0, "D2", "00"},
        {12345, "G2", "1.2E+04"},
        {9007199254740993, "G", "9007199254740993"}, // beyond a double's exact range
        {std::numeric_limits<int64_t>::min(), "", "-9223372036854775808"},
        {42, "0.0", "42.0"},
        {1500, "#,0", "1,500"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberFormat::Format(c.value, c.format), c.expected) << c.value << " with \"" << c.format << "\"";
    }
    // This value lies above the int64_t maximum, so it comes out right only if it stays unsigned
    // all the way.
    EXPECT_EQ(NumberFormat::Format(std::numeric_limits<uint64_t>::max(), "N0"), "18,446,744,073,709,551,615");
    EXPECT_EQ(NumberFormat::Format(uint32_t{4000000000u}), "4000000000");
    EXPECT_EQ(NumberFormat::Format(-12LL, "D3"), "-012");
    // 200 does not fit a signed byte, where the same bits would read as -56.
    EXPECT_EQ(NumberFormat::Format(static_cast<uint8_t>(200), "N0"), "200");
}

TEST(NumberFormat, SpecialValuesUseTheInvariantSymbols) {
    EXPECT_EQ(NumberFormat::Format(std::numeric_limits<double>::quiet_NaN(), "F2"), "NaN");
    EXPECT_EQ(NumberFormat::Format(std::numeric_limits<double>::infinity(), "N0"), "Infinity");
    EXPECT_EQ(NumberFormat::Format(-std::numeric_limits<float>::infinity()), "-Infinity");
}

TEST(NumberFormat, InvalidFormatsLogOnceAndFallBackToGeneral) {
    LogCapture log;
    EXPECT_EQ(NumberFormat::Format(1.5, "D2"), "1.5"); // D is for integers only
    EXPECT_EQ(NumberFormat::Format(2.5, "Q"), "2.5");
    // One error for each of the two calls above; the fallback text alone would not show that the
    // format was rejected.
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

// Abbreviated counters round with Math.Round first and print the result in G:
// the division happens before the rounding, so 999999 shows as 1000K.
TEST(NumberFormat, RoundedValuesPrintWithoutTrailingZeros) {
    struct Case {
        double value;
        const char* expected;
    };
    const Case cases[] = {
        {1500.0 / 1000.0, "1.5"}, {1250.0 / 1000.0, "1.2"}, {1350.0 / 1000.0, "1.4"},
        {999999.0 / 1000.0, "1000"}, {999.96, "1000"},       {1234567.0 / 1e6, "1.2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberFormat::Format(Math::Round(c.value, 1)), c.expected) << c.value;
    }
}

} // namespace
} // namespace kit::NumberFormat_test
