/*
 * Checks the small date and time types with fixed values: carries, hashing, Unix timestamps,
 * conversion to and from a date-time, and the sum of a duration's parts.
 */
#include "game/core/util/time/TimeUtils.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "game/core/util/time/Date.h"
#include "game/core/util/time/DateTimeExtensions.h"
#include "game/core/util/time/SerializableTimeSpan.h"
#include "game/core/util/time/TimeOfDay.h"

namespace Game::Core::TimeUtils_test {
namespace {

TEST(TimeOfDay, AddCarriesUpwardAndCountsDays) {
    struct Case {
        TimeOfDay a, b, sum;
        int days;
    };
    const Case cases[] = {
        {{23, 59, 59, 999}, {0, 0, 0, 1}, {0, 0, 0, 0}, 1},
        {{10, 30, 0, 0}, {2, 45, 30, 500}, {13, 15, 30, 500}, 0},
        {{20, 0, 0, 0}, {30, 0, 0, 0}, {2, 0, 0, 0}, 2},
        {{0, 0, 0, 0}, {0, 0, 0, -1}, {0, 0, 0, 999}, 0}, // no borrowing
    };
    for (const Case& c : cases) {
        // Starts at a value no case expects, so an Add that leaves it unset fails.
        int days = -1;
        EXPECT_EQ(TimeOfDay::Add(c.a, c.b, days), c.sum);
        EXPECT_EQ(days, c.days);
        EXPECT_EQ(c.a + c.b, c.sum);
    }
}

TEST(Date, EqualityAndHash) {
    EXPECT_EQ(Date(2024, 3, 1), Date(2024, 3, 1));
    EXPECT_NE(Date(2024, 3, 1), Date(2024, 3, 2));
    // Multiplication binds tighter than ^: 397 ^ 2 = 399, 399 * 397 = 158403, and 158403 ^ 3 =
    // 158400.
    EXPECT_EQ(Date(1, 2, 3).GetHashCode(), ((1 * 397) ^ 2) * 397 ^ 3);
    EXPECT_EQ(Date(2024, 3, 1).GetHashCode(), Date(2024, 3, 1).GetHashCode());
}

TEST(DateTimeExtensions, UnixTimestamps) {
    EXPECT_EQ(DateTimeExtensions::ToTimestamp(kit::DateTime(1970, 1, 1, 0, 0, 1, kit::DateTimeKind::Utc)), 1);
    EXPECT_EQ(DateTimeExtensions::TimestampToDateTime(1.5),
              kit::DateTime(1970, 1, 1, 0, 0, 1, 500, kit::DateTimeKind::Utc));
}

TEST(TimeUtils, DateAndTimeOfDayRebuildADateTimeWithoutItsFraction) {
    // A leap day with 678 ms: the date must survive, while GetTimeOfDay sets the milliseconds to
    // 0.
    const kit::DateTime t(2024, 2, 29, 13, 14, 15, 678);
    const kit::DateTime rebuilt = TimeUtils::CreateDateTime(TimeUtils::GetDate(t), TimeUtils::GetTimeOfDay(t));
    EXPECT_EQ(rebuilt, kit::DateTime(2024, 2, 29, 13, 14, 15));
    // 2023 is no leap year, so 29 February is out of range.
    EXPECT_THROW(TimeUtils::CreateDateTime(Date(2023, 2, 29), TimeOfDay()), std::out_of_range);
}

TEST(SerializableTimeSpan, AddsItsParts) {
    SerializableTimeSpan span;
    span.days = 1;
    span.hours = 2;
    span.minutes = 3;
    span.seconds = 4;
    // The parts add up to 93784 seconds.
    EXPECT_DOUBLE_EQ(span.TimeSpan().TotalSeconds(), 86400 + 7200 + 180 + 4);
}

} // namespace
} // namespace Game::Core::TimeUtils_test
