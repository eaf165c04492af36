/*
 * Checks number shortening, word splitting, the decoding of escaped characters and the analytics
 * text of rewards, chiefly through tables of input and expected output. A failed row prints its
 * input, so it can be found in its table.
 */
#include "game/core/util/text/StringExtensions.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/core/util/collections/EnumerableAnalytics.h"
#include "game/core/util/text/TextUtils.h"

namespace Game::Core::StringExtensions_test {
namespace {

TEST(StringExtensions, ReturnWithUnitAbbreviatesByPowersOfAThousand) {
    struct Case {
        double value;
        int digits;
        const char* expected;
    };
    // Halves go to the even digit: 1.25 becomes 1.2, but 1.35 becomes 1.4, and 2.5 without
    // decimals becomes 2. Und is the last suffix, so 1e39 stays there as 1000Und.
    const Case cases[] = {
        {999, 1, "999"},       {1000, 1, "1K"},
        {1500, 1, "1.5K"},     {1250, 1, "1.2K"}, // half to even
        {1350, 1, "1.4K"},     {1234567, 1, "1.2M"},
        {999999, 1, "1000K"},                       // divided first, rounded after
        {999.96, 1, "1000"},   {-5000, 1, "-5000"}, // negatives are never abbreviated
        {0, 1, "0"},           {2500000000.0, 0, "2B"},
        {1e12, 1, "1T"},       {999999999999.0, 1, "1T"}, // 1000^4 as a float is 999999995904
        {2e36, 1, "2Und"},     {1e39, 1, "1000Und"},
        {12345, 3, "12.345K"}, {0.125, 2, "0.12"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StringExtensions::ReturnWithUnit(c.value, c.digits), c.expected) << c.value;
    }
    // The typed literals select the overload for each integer type; 3000000000 and 4000000000
    // would not fit an int32_t.
    EXPECT_EQ(StringExtensions::ReturnWithUnit(int32_t{1500}, 1), "1.5K");
    EXPECT_EQ(StringExtensions::ReturnWithUnit(int64_t{3000000000}, 1), "3B");
    EXPECT_EQ(StringExtensions::ReturnWithUnit(uint32_t{4000000000u}, 1), "4B");
    EXPECT_EQ(StringExtensions::ReturnWithUnit(2.5f, 0), "2");
    // 16 and -1 lie one step outside the accepted range, one at each end.
    EXPECT_THROW(StringExtensions::ReturnWithUnit(1.0, 16), std::out_of_range);
    EXPECT_THROW(StringExtensions::ReturnWithUnit(1.0, -1), std::out_of_range);
}

TEST(StringExtensions, AddSpacesBeforeCapitals) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // Each capital counts for itself, so ABC comes apart letter by letter, while a capital already
    // preceded by a space gets no second one.
    const Case cases[] = {
        {"PlaneHunt", "Plane Hunt"},
        {"ABC", "A B C"},
        {"Plane Hunt", "Plane Hunt"},
        {"A", "A"},
        {"", ""},
        {"cargoHuntLevel", "cargo Hunt Level"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StringExtensions::AddSpaces(c.text), c.expected) << c.text;
    }
}

TEST(TextUtils, DecodesBothEscapeForms) {
    struct Case {
        std::string text;
        std::string expected;
    };
    // The doubled backslashes leave the escapes for the decoder to read, not the C++ compiler.
    // Expected bytes are UTF-8: F0 9F 94 A5 is U+1F525, and EF BF BD is the replacement character
    // U+FFFD.
    const Case cases[] = {
        {"Hi\\u0021", "Hi!"},
        {"\\U1F525 hot", "\xF0\x9F\x94\xA5 hot"},
        {"\\uD83D\\uDD25", "\xF0\x9F\x94\xA5"}, // a surrogate pair in the short form
        {"\\uD83D!", "\xEF\xBF\xBD!"},          // a lone surrogate
        {"\\U00e9 t\\u00e9", "\xC3\xA9 t\xC3\xA9"},
        {"\\u12", "\\u12"}, // too short: left alone
        {"plain", "plain"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextUtils::DecodeUnicodeCharacters(c.text), c.expected) << c.text;
    }
    EXPECT_THROW(TextUtils::DecodeUnicodeCharacters("ok \\uZZZZ"), std::invalid_argument);
    // Unicode ends at 10FFFF, which makes 110000 the first value out of range.
    EXPECT_THROW(TextUtils::DecodeUnicodeCharacters("\\U110000"), std::out_of_range);
    // The six characters taken are 1F525a, a number above 10FFFF.
    EXPECT_THROW(TextUtils::DecodeUnicodeCharacters("\\U1F525abc"), std::out_of_range);  // the run takes 6
    EXPECT_THROW(TextUtils::DecodeUnicodeCharacters("\\U00e9t"), std::invalid_argument); // and "t" is no digit
}

TEST(EnumerableExtensions, ToAnalyticsArrayListsKeysAndAmounts) {
    const std::vector<AnalyticsRewardEntry> rewards{{"UpgradePoints", 100}, {"GoldHammers", 5}};
    EXPECT_EQ(EnumerableExtensions::ToAnalyticsArray(rewards), "[UpgradePoints:100,GoldHammers:5]");
    // Commas stand only between entries, so an empty list gives bare brackets.
    EXPECT_EQ(EnumerableExtensions::ToAnalyticsArray({}), "[]");
}

} // namespace
} // namespace Game::Core::StringExtensions_test
