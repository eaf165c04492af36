/*
 * Pins the exact texts of the time and number helpers with tables of inputs and expected strings.
 */
#include "game/meta/shop/liveops/GameUtils.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace Game::Meta::Shop::GameUtils_test {
namespace {

// 86399 is the last second before a day part appears, and 172830 skips the zero hours and minutes
// between its days and seconds. Zero and negative totals must both give an empty text.
TEST(LiveOpsGameUtils, FormatTimeShowsOnlyTheNonZeroParts) {
    struct Case {
        int64_t seconds;
        const char* text;
    };
    const Case cases[] = {
        {0, ""},           {-5, ""},          {1, "1s"},           {59, "59s"},      {60, "1m"},
        {3600, "1h"},      {3700, "1h 1m 40s"}, {86400, "1d"},     {90061, "1d 1h 1m 1s"},
        {86399, "23h 59m 59s"}, {172800 + 30, "2d 30s"}, {2147483647, "24855d 3h 14m 7s"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameUtils::FormatTime(c.seconds), c.text) << c.seconds;
    }
}

// 999 and 1000 sit on either side of the first comma, and -999 checks that the minus sign is not
// counted as a digit. The lowest 64-bit value has no positive counterpart in the signed type, so
// it covers the unsigned path.
TEST(LiveOpsGameUtils, FormatNumberWithCommasGroupsThousands) {
    struct Case {
        int64_t number;
        const char* text;
    };
    const Case cases[] = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1,000"},
        {1234567, "1,234,567"},
        {100000, "100,000"},
        {-1234, "-1,234"},
        {-999, "-999"},
        {std::numeric_limits<int64_t>::min(), "-9,223,372,036,854,775,808"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameUtils::FormatNumberWithCommas(c.number), c.text) << c.number;
    }
}

} // namespace
} // namespace Game::Meta::Shop::GameUtils_test
