/*
 * Pins the TimeSpan contract through tables of cases: rounding and overflow in construction,
 * signed parts, the text forms, and parsing. Formatting failures are observed through LogCapture,
 * parse failures through the return value and an untouched output, and a last round trip ties
 * ToString to TryParse.
 */
#include "kit/dotnet/TimeSpan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "kit/core/Log.h"

namespace kit::TimeSpan_test {
namespace {

TEST(TimeSpan, FactoriesRoundToTheMillisecond) {
    struct Case {
        TimeSpan span;
        int64_t ticks;
    };
    // The tick counts can be checked by hand: 1:02:03 is 3,723 seconds, or 37,230,000,000 ticks,
    // and the five-part span is 93,784.005 seconds, or 937,840,050,000 ticks.
    const Case cases[] = {
        {TimeSpan::FromSeconds(1.5), 15000000},
        {TimeSpan::FromSeconds(0.0005), 10000},   // half a millisecond rounds up to one
        {TimeSpan::FromSeconds(0.0004), 0},
        {TimeSpan::FromSeconds(-0.0005), -10000},
        {TimeSpan::FromMinutes(2), 1200000000},
        {TimeSpan::FromHours(0.5), 18000000000},
        {TimeSpan::FromDays(1), TimeSpan::TicksPerDay},
        {TimeSpan::FromMilliseconds(2.5), 30000},
        {TimeSpan(1, 2, 3), 37230000000},
        {TimeSpan(1, 2, 3, 4, 5), 937840050000},
        {TimeSpan(0, 90, 0), 54000000000}, // minutes past 59 carry into hours
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.span.Ticks(), c.ticks);
    }
    EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), std::invalid_argument);
    EXPECT_THROW(TimeSpan::FromDays(1e20), std::overflow_error);
    // One tick past the maximum must throw instead of wrapping to a negative span.
    EXPECT_THROW(TimeSpan::MaxValue() + TimeSpan(1), std::overflow_error);
    EXPECT_THROW(-TimeSpan::MinValue(), std::overflow_error);
}

TEST(TimeSpan, PartsAndTotalsFollowTheSignOfTheSpan) {
    const TimeSpan span(1, 2, 3, 4, 5);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 2);
    EXPECT_EQ(span.Minutes(), 3);
    EXPECT_EQ(span.Seconds(), 4);
    EXPECT_EQ(span.Milliseconds(), 5);
    EXPECT_DOUBLE_EQ(span.TotalSeconds(), 93784.005);
    EXPECT_DOUBLE_EQ(span.TotalHours(), 93784.005 / 3600.0);

    // Integer division truncates toward zero, so each part carries the sign: -1 day and -2 hours,
    // not -2 days plus a positive remainder.
    const TimeSpan negative = -span;
    EXPECT_EQ(negative.Days(), -1);
    EXPECT_EQ(negative.Hours(), -2);
    EXPECT_EQ(negative.Milliseconds(), -5);
    EXPECT_EQ(negative.Duration(), span);
    EXPECT_LT(negative, TimeSpan::Zero());
    EXPECT_EQ(span - span, TimeSpan::Zero());
}

TEST(TimeSpan, FormatsConstantGeneralAndCustomForms) {
    struct Case {
        TimeSpan span;
        const char* format;
        const char* expected;
    };
    // In these literals "\\:" is a backslash and a colon, the escape a custom format needs. Fields
    // left out of a format are lost: 65 minutes under minutes and seconds show as 05, without the
    // hour.
    const Case cases[] = {
        {TimeSpan(0, 1, 2), "", "00:01:02"},
        {TimeSpan(1, 2, 3, 4, 500), "c", "1.02:03:04.5000000"},
        {-TimeSpan(0, 0, 1), "c", "-00:00:01"},
        {TimeSpan(0, 1, 2), "g", "0:01:02"},
        {TimeSpan(1, 2, 3, 4, 500), "g", "1:2:03:04.5"},
        {TimeSpan(1, 2, 3, 4, 500), "G", "1:02:03:04.5000000"},
        {TimeSpan(5, 6, 7), "hh\\:mm\\:ss", "05:06:07"},
        {TimeSpan(1, 5, 6, 7), "hh\\:mm\\:ss", "05:06:07"}, // hours of the day only
        {TimeSpan(0, 65, 9), "mm\\:ss", "05:09"},
        {TimeSpan(2, 3, 4, 5), "d\\:hh\\:mm\\:ss", "2:03:04:05"},
        {TimeSpan(2, 3, 4, 5), "dd'd 'h'h'", "02d 3h"},
        {TimeSpan(0, 0, 0, 1, 230), "s\\.fff", "1.230"},
        {TimeSpan(0, 0, 0, 1, 230), "s\\.FFF", "1.23"},
        {-TimeSpan(0, 1, 2), "mm\\:ss", "01:02"}, // custom formats print no sign
        {TimeSpan(0, 0, 7), "%s", "7"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.span.ToString(c.format), c.expected) << c.format;
    }
}

TEST(TimeSpan, FormatsTheRuntimeRejectsLogAndUseTheConstantForm) {
    // In order: an unescaped colon, a lone letter that needs a percent sign, a run of three where
    // two is the limit, eight fraction digits where seven is, an unclosed quote and a backslash
    // with nothing after it.
    const char* invalid[] = {"hh:mm", "h", "hhh", "ffffffff", "'open", "\\"};
    for (const char* format : invalid) {
        // A fresh capture per format keeps the count of one from including earlier errors.
        LogCapture log;
        EXPECT_EQ(TimeSpan(0, 1, 2).ToString(format), "00:01:02") << format;
        EXPECT_EQ(log.Count(LogLevel::Error), 1u) << format;
    }
}

TEST(TimeSpan, ParsesTheConstantAndShortFormsOnly) {
    struct Case {
        const char* text;
        bool ok;
        int64_t ticks;
    };
    // "1.5" fails because a lone dot fits no layout, and "1:2:3:4:5" because the last separator of
    // five numbers must be a dot.
    const Case cases[] = {
        {"00:01:02", true, 620000000},
        {"1.02:03:04.5", true, 937845000000},
        {"1.02:03:04.5000000", true, 937845000000},
        {"-00:00:01", true, -10000000},
        {" 3 ", true, 3 * TimeSpan::TicksPerDay},
        {"5:30", true, 5 * TimeSpan::TicksPerHour + 30 * TimeSpan::TicksPerMinute},
        {"1:02:03:04", true, 937840000000},
        {"24:00:00", true, 24 * TimeSpan::TicksPerDay}, // hours past 23 read as days:hours:minutes
        {"00:60:00", false, 0},
        {"00:00:00.12345678", false, 0},
        {"1:2:3:4:5", false, 0},
        {"", false, 0},
        {"abc", false, 0},
        {"1.5", false, 0},
        {"10675200", false, 0}, // past the longest span
    };
    for (const Case& c : cases) {
        // Starting at -1 tick shows that a refused text leaves the output alone; zero would look
        // the same as a parsed empty duration.
        TimeSpan value(-1);
        EXPECT_EQ(TimeSpan::TryParse(c.text, value), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(value.Ticks(), c.ok ? c.ticks : -1) << '"' << c.text << '"';
    }
    TimeSpan back;
    const TimeSpan original(3, 4, 5, 6, 789);
    // The text in between is "3.04:05:06.7890000", so days and fraction both have to survive the
    // trip.
    ASSERT_TRUE(TimeSpan::TryParse(original.ToString(), back));
    EXPECT_EQ(back, original);
}

} // namespace
} // namespace kit::TimeSpan_test
