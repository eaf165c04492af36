/*
 * Compares DoubleDigits::ToDigits with a slow reference that prints the whole decimal expansion
 * and rounds it by hand. Each value passes through ExpectAsTheFullExpansion, which tries
 * precisions 1 to 17 and requires equal digits and equal scale. The values come from a fixed list
 * of edge cases and from seeded random draws.
 */
#include "kit/dotnet/DoubleDigits.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace kit::DoubleDigits_test {
namespace {

// The digits taken from the whole expansion every time: a double has at most
// 767 significant digits, so 780 after the point hold all of them, and
// rounding half away from zero on them is the definition.
DoubleDigits::Digits FromFullExpansion(double value, int precision) {
    DoubleDigits::Digits result;
    value = std::fabs(value);
    if (value == 0.0) {
        return result;
    }
    std::vector<char> text(1000);
    std::snprintf(text.data(), text.size(), "%.780e", value);
    std::string all(1, text[0]);
    const char* p = text.data() + 2;
    while (*p >= '0' && *p <= '9') {
        all += *p++;
    }
    // p stands on the 'e', so p + 1 is the signed exponent. The scale is one higher because the
    // point moves before the first digit: 0.25 prints as 2.5...e-01 and gets scale 0.
    result.scale = std::atoi(p + 1) + 1;
    result.digits = all.substr(0, static_cast<size_t>(precision));
    if (all[static_cast<size_t>(precision)] >= '5') {
        // Carries through trailing nines. With 15 digits, 999999999999999.5 is all nines, so it
        // becomes a 1 and fourteen zeros, and the scale goes from 15 to 16.
        int i = precision - 1;
        while (i >= 0 && result.digits[static_cast<size_t>(i)] == '9') {
            result.digits[static_cast<size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++result.digits[static_cast<size_t>(i)];
        } else {
            result.digits.insert(result.digits.begin(), '1');
            result.digits.pop_back();
            ++result.scale;
        }
    }
    return result;
}

void ExpectAsTheFullExpansion(double value) {
    for (int precision = 1; precision <= 17; ++precision) {
        const DoubleDigits::Digits expected = FromFullExpansion(value, precision);
        const DoubleDigits::Digits actual = DoubleDigits::ToDigits(value, precision);
        // A failed ASSERT leaves only this helper, so the caller goes on to its next value.
        ASSERT_EQ(actual.digits, expected.digits) << value << " with " << precision << " digits";
        ASSERT_EQ(actual.scale, expected.scale) << value << " with " << precision << " digits";
    }
}

double FromBits(uint64_t bits) {
    double value = 0.0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

TEST(DoubleDigits, ShortAndLongValuesGiveTheDigitsOfTheirWholeExpansion) {
    // The powers of two straddle the limits of the exact 128-bit path: 2^126, 3 * 2^125 and 2^-31
    // still fit, while 2^127 and 2^-32 go through the printed form.
    const double values[] = {
        1.0, 100.0, 0.25, 0.5, 0.125, 2.5, 0.375, 1e15, 1e16, 1e17, 1e21, 1e22, 123456789012345678.0,
        9007199254740993.0, 0.1, 0.2, 0.3, 1.0 / 3.0, 2.0 / 3.0, 1e-5, 1e-300, 5e-324, DBL_MIN, DBL_MAX,
        std::ldexp(1.0, 100), std::ldexp(1.0, 126), std::ldexp(1.0, 127), std::ldexp(3.0, 125),
        std::ldexp(1.0, -31), std::ldexp(1.0, -32), std::ldexp(0x1FFFFFFFFFFFFFull * 1.0, -31),
        static_cast<double>(0.1f), static_cast<double>(1.0f / 3.0f), static_cast<double>(99.99f),
        0.84551240822557006, 999999999999999.5, 9999999999999999.0, 0.95, 0.995, 12.5, 1234.5678};
    for (const double value : values) {
        ExpectAsTheFullExpansion(value);
        // The sign must make no difference, as both sides work on the absolute value.
        ExpectAsTheFullExpansion(-value);
    }
}

// Seeded draws over three kinds: any bit pattern, a short fraction m / 2^k
// (what prices, multipliers and positions in a save are), and a float widened.
TEST(DoubleDigits, SeededValuesOfEveryKindGiveTheDigitsOfTheirWholeExpansion) {
    std::mt19937_64 random(118);
    for (int i = 0; i < 3000; ++i) {
        uint64_t bits = random() & 0x7FFFFFFFFFFFFFFFull;
        if ((bits >> 52) == 0x7FF) {
            // An exponent field of all ones means infinity or NaN, which ToDigits does not accept;
            // clearing its lowest bit makes the value finite.
            bits &= 0x7FEFFFFFFFFFFFFFull;
        }
        ExpectAsTheFullExpansion(FromBits(bits));
        // Shifts of 0 to 39 fall on both sides of the 31 binary places that the exact path takes.
        const double fraction =
            std::ldexp(static_cast<double>(random() % 100000000), -static_cast<int>(random() % 40));
        ExpectAsTheFullExpansion(fraction);
        float single = 0.0f;
        // The mask clears the sign and the lowest exponent bit, so the float is always finite.
        const auto singleBits = static_cast<uint32_t>(random() & 0x7F7FFFFFu);
        std::memcpy(&single, &singleBits, sizeof single);
        ExpectAsTheFullExpansion(static_cast<double>(single));
    }
}

} // namespace
} // namespace kit::DoubleDigits_test
