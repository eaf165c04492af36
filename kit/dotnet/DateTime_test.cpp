/*
 * Exercises DateTime through its public interface with GoogleTest: calendar parts, range errors,
 * arithmetic, Unix time, the clock, formatting and parsing. Most tests walk a table of cases and
 * put the input text or format in the failure message, so a failing row can be told from its
 * neighbours. The local UTC offset and the now source are static state of DateTime, shared by the
 * whole process, so the fixture resets them around every test and a test sets its own offset
 * before it converts. Because equality ignores the kind, tests that care about the kind check it
 * separately.
 */
#include "kit/dotnet/DateTime.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "kit/core/Log.h"
#include "kit/core/MainLoop.h"

namespace kit::DateTime_test {
namespace {

// Every test starts and ends with UTC as local time and the default clock.
class DateTimeTest : public ::testing::Test {
protected:
    // Resetting on both sides matters: an ASSERT can leave a test early, but TearDown still runs,
    // so a changed offset or clock does not reach tests outside this fixture either.
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        DateTime::SetLocalUtcOffset(TimeSpan::Zero());
        // nullptr becomes an empty std::function, which is what brings the default clock back.
        DateTime::SetNowSource(nullptr);
    }
};

TEST_F(DateTimeTest, CalendarPartsComeFromTheTicks) {
    struct Case {
        int year, month, day;
        DayOfWeek dayOfWeek;
        int dayOfYear;
    };
    // The rows sit on the leap-year rules. 2000 divides by 400 and is a leap year, so February 29
    // is day 31 + 29 = 60. 2100 divides by 100 but not by 400, so March 1 is also day 60 (31 + 28
    // + 1). The first and last rows are the ends of the supported range.
    const Case cases[] = {
        {1, 1, 1, DayOfWeek::Monday, 1},
        {1970, 1, 1, DayOfWeek::Thursday, 1},
        {2000, 2, 29, DayOfWeek::Tuesday, 60},
        {2024, 1, 1, DayOfWeek::Monday, 1},
        {2024, 12, 31, DayOfWeek::Tuesday, 366},
        {2100, 3, 1, DayOfWeek::Monday, 60},
        {9999, 12, 31, DayOfWeek::Friday, 365},
    };
    for (const Case& c : cases) {
        const DateTime date(c.year, c.month, c.day, 13, 14, 15, 16);
        EXPECT_EQ(date.Year(), c.year);
        EXPECT_EQ(date.Month(), c.month);
        EXPECT_EQ(date.Day(), c.day);
        EXPECT_EQ(date.DayOfWeek(), c.dayOfWeek) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(date.DayOfYear(), c.dayOfYear);
        EXPECT_EQ(date.Hour(), 13);
        EXPECT_EQ(date.Minute(), 14);
        EXPECT_EQ(date.Second(), 15);
        EXPECT_EQ(date.Millisecond(), 16);
        EXPECT_EQ(date.Date(), DateTime(c.year, c.month, c.day));
        EXPECT_EQ(date.TimeOfDay(), TimeSpan(0, 13, 14, 15, 16));
    }
    // 719162 days lie between 0001-01-01 and 1970-01-01, and 719162 * 864000000000 ticks per day
    // gives this number. It anchors the epoch independently of the round trips above.
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621355968000000000);
    // The constructor stops at whole milliseconds, and one millisecond is 10000 ticks, so the last
    // representable tick lies 9999 after 23:59:59.999.
    EXPECT_EQ(DateTime::MaxValue().Ticks(), DateTime(9999, 12, 31, 23, 59, 59, 999).Ticks() + 9999);
}

TEST_F(DateTimeTest, FieldsOutOfRangeThrowLikeTheRuntime) {
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 13, 1), std::out_of_range);
    EXPECT_THROW(DateTime(0, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1, 24, 0, 0), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1, 0, 0, 0, 1000), std::out_of_range);
    // A single integer selects the tick constructor, so this checks the lower tick bound and not a
    // calendar field.
    EXPECT_THROW(DateTime(-1), std::out_of_range);
    // The two limits are approached from inside: one tick past the maximum, and one day before the
    // minimum, must throw instead of wrapping.
    EXPECT_THROW(DateTime::MaxValue().AddTicks(1), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue().AddDays(-1), std::out_of_range);
    // Counterpart of the first check: the same day and month are valid in a leap year.
    EXPECT_NO_THROW(DateTime(2024, 2, 29));
}

TEST_F(DateTimeTest, ArithmeticRoundsFractionsToTheMillisecondAndClampsMonths) {
    const DateTime start(2024, 1, 31, 10, 0, 0, DateTimeKind::Utc);
    // January 31 has no counterpart in February, so the day is clamped to 29 in 2024. The expected
    // value is Unspecified while the result is Utc; they still match because only ticks are
    // compared.
    EXPECT_EQ(start.AddMonths(1), DateTime(2024, 2, 29, 10, 0, 0));
    // Going back two months crosses the year boundary, and the day is clamped to November's 30.
    EXPECT_EQ(start.AddMonths(-2), DateTime(2023, 11, 30, 10, 0, 0));
    EXPECT_EQ(start.AddYears(1).AddMonths(1), DateTime(2025, 2, 28, 10, 0, 0));
    // The comparisons above cannot notice a lost kind, so it is checked by itself.
    EXPECT_EQ(start.AddMonths(1).Kind(), DateTimeKind::Utc);
    // 1.0004 s is 1000.4 ms and rounds down to 1000 ms.
    EXPECT_EQ(start.AddSeconds(1.0004), start.AddMilliseconds(1000));
    // 0.0005 s is exactly half a millisecond and rounds up to 1 ms, where truncation would add
    // nothing.
    EXPECT_EQ(start.AddSeconds(0.0005), start.AddTicks(TimeSpan::TicksPerMillisecond));
    EXPECT_EQ(start.AddDays(-0.5), DateTime(2024, 1, 30, 22, 0, 0));
    EXPECT_EQ(start.AddHours(1) - start, TimeSpan(1, 0, 0));
    EXPECT_EQ(start + TimeSpan(0, 30, 0) - TimeSpan(0, 30, 0), start);
}

TEST_F(DateTimeTest, UnixSecondsAndKindConversions) {
    EXPECT_EQ(DateTime(1970, 1, 1, 0, 0, 1, DateTimeKind::Utc).ToUnixTimeSeconds(), 1);
    EXPECT_EQ(DateTime::UnixEpoch().AddSeconds(1.5), DateTime(1970, 1, 1, 0, 0, 1, 500, DateTimeKind::Utc));
    // The value is half a second before the epoch. Division that truncates toward zero would give
    // 0 here, the same as for the first second after the epoch.
    EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 500, DateTimeKind::Utc).ToUnixTimeSeconds(), -1); // rounded down
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(1700000000).ToUnixTimeSeconds(), 1700000000);
    EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(1500).Millisecond(), 500);

    DateTime::SetLocalUtcOffset(TimeSpan(2, 0, 0));
    const DateTime local(2024, 6, 1, 12, 0, 0, DateTimeKind::Local);
    const DateTime utc = local.ToUniversalTime();
    EXPECT_EQ(utc, DateTime(2024, 6, 1, 10, 0, 0));
    EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
    // This compares ticks alone: 10:00 UTC plus two hours is 12:00 again.
    EXPECT_EQ(utc.ToLocalTime(), local);
    EXPECT_EQ(utc.ToUniversalTime(), utc);
    // Unspecified counts as local going to UTC, and as UTC going to local.
    const DateTime unspecified(2024, 6, 1, 12, 0, 0);
    EXPECT_EQ(unspecified.ToUniversalTime(), DateTime(2024, 6, 1, 10, 0, 0));
    EXPECT_EQ(unspecified.ToLocalTime(), DateTime(2024, 6, 1, 14, 0, 0));
    // 12:00 taken as local is 10:00 UTC, the same instant as utc, so both give the same Unix
    // second.
    EXPECT_EQ(unspecified.ToUnixTimeSeconds(), utc.ToUnixTimeSeconds());
    // Equality ignores the kind, as in the runtime.
    EXPECT_EQ(DateTime(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc), DateTime(2024, 1, 1, 0, 0, 0, DateTimeKind::Local));
}

TEST_F(DateTimeTest, NowFollowsTheInjectedSourceOrTheMainLoop) {
    const DateTime origin(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(DateTime::UtcNow(), origin);
    {
        // The loop is confined to this block so that it is gone before the injected source is
        // tested. 50 frames of 0.02 s make the one second expected below.
        MainLoop loop;
        loop.Run(50, 0.02f);
        EXPECT_EQ(DateTime::UtcNow().Ticks(), origin.AddSeconds(1).Ticks());
    }
    DateTime::SetLocalUtcOffset(TimeSpan(-5, 0, 0));
    // The source returns an Unspecified value on purpose: UtcNow must still report Utc, and Now
    // must apply the offset to it.
    DateTime::SetNowSource([] { return DateTime(2030, 5, 6, 3, 0, 0); });
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2030, 5, 6, 3, 0, 0));
    EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::Now(), DateTime(2030, 5, 5, 22, 0, 0));
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
    // 03:00 UTC on May 6 minus five hours is 22:00 on May 5, so Today has to follow the local date
    // and not the UTC one.
    EXPECT_EQ(DateTime::Today(), DateTime(2030, 5, 5));
}

TEST_F(DateTimeTest, FormatsTheGameUses) {
    // A non-zero offset makes the zone rows meaningful: with zero, a UTC value and an Unspecified
    // one would both print +00:00.
    DateTime::SetLocalUtcOffset(TimeSpan(2, 0, 0));
    const DateTime t(2024, 3, 5, 14, 7, 9, 45, DateTimeKind::Utc);
    struct Case {
        DateTime value;
        const char* format;
        const char* expected;
    };
    // A lone letter is a standard format, so "d" gives the whole short date, while "%d" is the
    // custom day number. F digits drop trailing zeros: 45 ms prints as .045 under seven F, and
    // with no fraction the dot before them vanishes too, leaving "09".
    const Case cases[] = {
        {t, "dd.MM.yyyy", "05.03.2024"},
        {t, "dd.MM", "05.03"},
        {t, "yyyy-M-d", "2024-3-5"},
        {t, "hh mm ss", "02 07 09"},
        {t, "d/M/yyyy H:mm:ss", "5/3/2024 14:07:09"},
        {t, "d/M/yyyy H:mm", "5/3/2024 14:07"},
        {t, "MM/dd hh:mm tt", "03/05 02:07 PM"},
        {t, "dddd, MMMM d yy", "Tuesday, March 5 24"},
        {t, "ddd MMM", "Tue Mar"},
        {t, "HH:mm:ss.fff", "14:07:09.045"},
        {t, "ss.FFFFFFF", "09.045"},
        {DateTime(2024, 3, 5, 14, 7, 9), "ss.FFF", "09"},
        {t, "'Day' d \\o\\f M", "Day 5 of 3"},
        {t, "%d", "5"},
        {t, "", "03/05/2024 14:07:09"},
        {t, "o", "2024-03-05T14:07:09.0450000Z"},
        {DateTime(2024, 3, 5, 14, 7, 9, 45, DateTimeKind::Local), "o", "2024-03-05T14:07:09.0450000+02:00"},
        {DateTime(2024, 3, 5, 14, 7, 9, 45), "o", "2024-03-05T14:07:09.0450000"},
        {t, "s", "2024-03-05T14:07:09"},
        {t, "u", "2024-03-05 14:07:09Z"},
        {DateTime(2024, 3, 5, 16, 7, 9, DateTimeKind::Local), "R", "Tue, 05 Mar 2024 16:07:09 GMT"}, // not converted
        {t, "d", "03/05/2024"},
        {t, "D", "Tuesday, 05 March 2024"},
        {t, "t", "14:07"},
        {t, "zzz", "+00:00"}, // a UTC value has no offset
        {DateTime(2024, 3, 5, 14, 7, 9, DateTimeKind::Unspecified), "zzz", "+02:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.ToString(c.format), c.expected) << '"' << c.format << '"';
    }
    EXPECT_EQ(t.ToString(), "03/05/2024 14:07:09");
}

TEST_F(DateTimeTest, InvalidFormatsLogAndUseTheGeneralForm) {
    // In order: more fraction digits than the seven a tick can fill, an unknown standard letter, a
    // quote that never closes, and an escape with nothing after it.
    const char* invalid[] = {"ffffffff", "Q", "'unclosed", "\\"};
    for (const char* format : invalid) {
        // A fresh capture per format ties the count of exactly one error to that format.
        LogCapture log;
        EXPECT_EQ(DateTime(2024, 3, 5).ToString(format), "03/05/2024 00:00:00") << format;
        EXPECT_EQ(log.Count(LogLevel::Error), 1u) << format;
    }
}

TEST_F(DateTimeTest, RoundTripFormatKeepsTicksAndKind) {
    // Both parts are negative because they add up: -3 h and -30 min make -03:30, while +30 would
    // make -02:30. The half hour also checks that offset minutes survive the text.
    DateTime::SetLocalUtcOffset(TimeSpan(-3, -30, 0));
    // 1234567 ticks fill all seven fraction digits, and 7 ticks need the leading zeros of
    // .0000007. The three values cover the three kinds, the last one writing no zone at all.
    const DateTime values[] = {
        DateTime(2024, 3, 5, 14, 7, 9, DateTimeKind::Utc).AddTicks(1234567),
        DateTime(2024, 3, 5, 14, 7, 9, DateTimeKind::Local).AddTicks(7),
        DateTime(1999, 12, 31, 23, 59, 59),
    };
    for (const DateTime& value : values) {
        DateTime back;
        // RoundtripKind is needed for the Utc value: without it the "Z" text would come back
        // converted to local time. ASSERT stops here on failure, since back would hold nothing
        // worth comparing.
        ASSERT_TRUE(DateTime::TryParse(value.ToString("o"), back, DateTimeStyles::RoundtripKind)) << value.ToString("o");
        EXPECT_EQ(back.Ticks(), value.Ticks()) << value.ToString("o");
        EXPECT_EQ(back.Kind(), value.Kind()) << value.ToString("o");
        ASSERT_TRUE(DateTime::TryParseExact(value.ToString("o"), "o", back, DateTimeStyles::RoundtripKind));
        EXPECT_EQ(back.Ticks(), value.Ticks());
    }
}

TEST_F(DateTimeTest, ParsingAppliesTheZoneStyles) {
    DateTime::SetLocalUtcOffset(TimeSpan(1, 0, 0));
    struct Case {
        const char* text;
        DateTimeStyles styles;
        DateTime expected;
        DateTimeKind kind;
    };
    // With local time at UTC+1, 10:00 assumed universal becomes 11:00 local, and 10:00 assumed
    // local becomes 09:00 once adjusted to UTC. An explicit offset is subtracted: 10:00+03:00 is
    // 07:00 UTC, and 10:00-0130 is 11:30. In the last row the digits past the seventh are cut, not
    // rounded, giving 1234567 ticks.
    const Case cases[] = {
        {"2024-03-05 10:00", DateTimeStyles::None, DateTime(2024, 3, 5, 10, 0, 0), DateTimeKind::Unspecified},
        {"2024-03-05 10:00", DateTimeStyles::AssumeLocal, DateTime(2024, 3, 5, 10, 0, 0), DateTimeKind::Local},
        {"2024-03-05 10:00", DateTimeStyles::AssumeUniversal, DateTime(2024, 3, 5, 11, 0, 0), DateTimeKind::Local},
        {"2024-03-05 10:00", DateTimeStyles::AssumeUniversal | DateTimeStyles::AdjustToUniversal,
         DateTime(2024, 3, 5, 10, 0, 0), DateTimeKind::Utc},
        {"2024-03-05 10:00", DateTimeStyles::AssumeLocal | DateTimeStyles::AdjustToUniversal,
         DateTime(2024, 3, 5, 9, 0, 0), DateTimeKind::Utc},
        {"2024-03-05T10:00:00Z", DateTimeStyles::None, DateTime(2024, 3, 5, 11, 0, 0), DateTimeKind::Local},
        {"2024-03-05T10:00:00Z", DateTimeStyles::RoundtripKind, DateTime(2024, 3, 5, 10, 0, 0), DateTimeKind::Utc},
        {"2024-03-05T10:00:00+03:00", DateTimeStyles::AdjustToUniversal, DateTime(2024, 3, 5, 7, 0, 0),
         DateTimeKind::Utc},
        {"2024-03-05T10:00:00-0130", DateTimeStyles::AdjustToUniversal, DateTime(2024, 3, 5, 11, 30, 0),
         DateTimeKind::Utc},
        {"03/05/2024 14:07:09", DateTimeStyles::None, DateTime(2024, 3, 5, 14, 7, 9), DateTimeKind::Unspecified},
        {"3/5/2024 2:07 PM", DateTimeStyles::None, DateTime(2024, 3, 5, 14, 7, 0), DateTimeKind::Unspecified},
        {"3/5/2024", DateTimeStyles::None, DateTime(2024, 3, 5), DateTimeKind::Unspecified},
        {"Tue, 05 Mar 2024 14:07:09 GMT", DateTimeStyles::AdjustToUniversal, DateTime(2024, 3, 5, 14, 7, 9),
         DateTimeKind::Utc},
        {"  2024-03-05T10:00:00.123456789Z ", DateTimeStyles::RoundtripKind,
         DateTime(2024, 3, 5, 10, 0, 0).AddTicks(1234567), DateTimeKind::Utc},
    };
    for (const Case& c : cases) {
        DateTime value;
        ASSERT_TRUE(DateTime::TryParse(c.text, value, c.styles)) << c.text;
        EXPECT_EQ(value.Ticks(), c.expected.Ticks()) << c.text;
        EXPECT_EQ(value.Kind(), c.kind) << c.text;
    }
}

TEST_F(DateTimeTest, ParsingRefusesGarbageAndImpossibleDates) {
    // Slashed dates are month first, so 13/01/2024 has no valid month, and they need a four-digit
    // year. Dashed dates need two-digit months and days, which rules out 2024-3-5.
    const char* garbage[] = {
        "", "   ", "yesterday", "2024-02-30", "2023-02-29", "2024-13-01", "2024-03-05T25:00", "2024-03-05T10:60",
        "2024-3-5", "2024-03-05T10:00:00+15:00", "2024-03-05 10:00 trailing", "13/01/2024", "1/1/24",
        "Mon, 05 Mar 2024 14:07:09 GMT", // 5 March 2024 was a Tuesday
    };
    for (const char* text : garbage) {
        // The 5 ticks are a marker: a refused text must leave the caller's value untouched, not
        // reset it to zero.
        DateTime value(5);
        EXPECT_FALSE(DateTime::TryParse(text, value)) << '"' << text << '"';
        EXPECT_EQ(value.Ticks(), 5) << '"' << text << '"';
    }
}

TEST_F(DateTimeTest, ExactParsingMatchesTheFormatAndNothingElse) {
    struct Case {
        const char* text;
        const char* format;
        bool ok;
        DateTime expected;
    };
    // Doubled specifiers demand two digits, while single ones accept one or two, so "d" takes both
    // 5 and 15. Two-digit years split by century: 24 reads as 2024 and 75 as 1975. Month names
    // match in any case tried here ("mar"), and 12:30 AM is half past midnight, hour 0.
    const Case cases[] = {
        {"05.03.2024", "dd.MM.yyyy", true, DateTime(2024, 3, 5)},
        {"31.12.1999", "dd.MM.yyyy", true, DateTime(1999, 12, 31)},
        {"5.03.2024", "dd.MM.yyyy", false, {}},
        {"05.3.2024", "dd.MM.yyyy", false, {}},
        {"31.02.2024", "dd.MM.yyyy", false, {}},
        {"05.03.24", "dd.MM.yyyy", false, {}},
        {"05.03.2024 ", "dd.MM.yyyy", false, {}},
        {"05-03-2024", "dd.MM.yyyy", false, {}},
        {"", "dd.MM.yyyy", false, {}},
        {"5/3/2024 9:05", "d/M/yyyy H:mm", true, DateTime(2024, 3, 5, 9, 5, 0)},
        {"15/11/2024 19:05:59", "d/M/yyyy H:mm:ss", true, DateTime(2024, 11, 15, 19, 5, 59)},
        {"5/3/2024 24:05", "d/M/yyyy H:mm", false, {}},
        {"05 March 24", "dd MMMM yy", true, DateTime(2024, 3, 5)},
        {"05 mar 75", "dd MMM yy", true, DateTime(1975, 3, 5)},
        {"12:30 AM 01.01.2024", "hh:mm tt dd.MM.yyyy", true, DateTime(2024, 1, 1, 0, 30, 0)},
        {"01.01.2024 7", "dd.MM.yyyy %H", true, DateTime(2024, 1, 1, 7, 0, 0)},
    };
    for (const Case& c : cases) {
        DateTime value;
        EXPECT_EQ(DateTime::TryParseExact(c.text, c.format, value), c.ok) << '"' << c.text << "\" / " << c.format;
        // Refused rows carry an empty expected value that means nothing, so it is compared just
        // for accepted ones.
        if (c.ok) {
            EXPECT_EQ(value, c.expected) << c.text;
        }
    }
    // A format without a date takes today's.
    DateTime::SetNowSource([] { return DateTime(2031, 7, 8, 1, 2, 3); });
    DateTime time;
    ASSERT_TRUE(DateTime::TryParseExact("10:20", "HH:mm", time));
    // The date comes from the clock, but its 01:02:03 does not leak in: the seconds missing from
    // the format are zero, not 3.
    EXPECT_EQ(time, DateTime(2031, 7, 8, 10, 20, 0));
}

} // namespace
} // namespace kit::DateTime_test
