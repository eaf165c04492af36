/*
 * Checks StringFormat::Format from both sides: well-formed patterns must give the exact text,
 * while malformed ones must hand back the pattern itself and log a single error.
 */
#include "kit/dotnet/StringFormat.h"

#include <gtest/gtest.h>

#include <string>

#include "kit/core/Log.h"

namespace kit::StringFormat_test {
namespace {

TEST(StringFormat, FormatsItemsWithTheirFormatsAndAlignment) {
    EXPECT_EQ(StringFormat::Format("{0} / {1:N0}", 3, 1500), "3 / 1,500");
    // The double nearest 1.005 lies slightly below it, so rounding the binary value would print
    // 1.00; 1.01 pins rounding on the decimal digits.
    EXPECT_EQ(StringFormat::Format("{0:F2}", 1.005), "1.01");
    EXPECT_EQ(StringFormat::Format("<color=#{0}>[{1}]: {2}</color>", "ff0000", "AutoBattle", std::string("over")),
              "<color=#ff0000>[AutoBattle]: over</color>");
    EXPECT_EQ(StringFormat::Format("{1}{0}{1}", 'x', true), "TruexTrue");
    EXPECT_EQ(StringFormat::Format("{0:N0} {1} {2}", 1234567LL, size_t{3}, static_cast<int16_t>(-4)), "1,234,567 3 -4");
    EXPECT_EQ(StringFormat::Format("[{0,5}|{1,-4}|{2, 3:0.0}]", 42, "ab", 1.25f), "[   42|ab  |1.3]");
    EXPECT_EQ(StringFormat::Format("{{0}} stays {{literal}}"), "{0} stays {literal}");
    EXPECT_EQ(StringFormat::Format("X-{0:F3}-Y-{1:F3}", 12.0f, -3.5f), "X-12.000-Y--3.500");
}

TEST(StringFormat, BrokenPatternsComeBackUnformattedWithOneError) {
    // The defects differ: an unclosed item, an index past the single argument, a stray closing
    // brace, a non-numeric index, a non-numeric alignment and a nested brace.
    const char* patterns[] = {"{0", "value {1}", "a } b", "{x}", "{0,abc}", "{0{1}}"};
    for (const char* pattern : patterns) {
        LogCapture log;
        EXPECT_EQ(StringFormat::Format(pattern, 7), pattern);
        EXPECT_EQ(log.Count(LogLevel::Error), 1u) << pattern;
    }
}

} // namespace
} // namespace kit::StringFormat_test
