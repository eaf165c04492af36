#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "kit/dotnet/TimeSpan.h"

namespace kit {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek { Sunday = 0, Monday = 1, Tuesday = 2, Wednesday = 3, Thursday = 4, Friday = 5, Saturday = 6 };

// How parsing treats the time zone of a text (the runtime's flags of the same
// names). Without a zone in the text: Unspecified, or the assumed kind. With
// one ("Z", "+02:00", "GMT"): converted to local time, or kept in UTC with
// AdjustToUniversal, or left in UTC for a "Z" with RoundtripKind.
enum class DateTimeStyles : uint32_t {
    None = 0,
    AdjustToUniversal = 16,
    AssumeLocal = 32,
    AssumeUniversal = 64,
    RoundtripKind = 128,
};

constexpr DateTimeStyles operator|(DateTimeStyles a, DateTimeStyles b) {
    return static_cast<DateTimeStyles>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}

// A date and time in 100-nanosecond ticks since 0001-01-01 00:00:00 with a
// kind, as the runtime's DateTime; the game's saved timestamps, event
// calendars and cooldowns are built on it.
//
// - Comparison and equality look at the ticks only, not the kind, as in the
//   runtime.
// - Local time is UTC plus one fixed offset (SetLocalUtcOffset; zero by
//   default): runs are repeatable whatever machine they are on, and no
//   daylight-saving jump can move a countdown.
// - UtcNow() comes from the source set by SetNowSource (the live runner
//   passes the wall clock). Without one, the clock starts at
//   2024-01-01 00:00:00 UTC and follows the current main loop's real time, so
//   tests and fast-forward runs see time pass frame by frame.
// - Fields out of range and results outside 0001..9999 throw
//   std::out_of_range, where the runtime throws its argument errors; the
//   game's code that checks for them keeps working.
// - AddSeconds and its kin round to the whole millisecond, as the classic
//   runtime did.
//
// Text is invariant culture: English month and day names, "AM"/"PM",
// ToString() as "MM/dd/yyyy HH:mm:ss". A format the runtime would reject logs
// one error and falls back to ToString().
class DateTime {
public:
    static constexpr int64_t MaxTicks = 3155378975999999999;

    constexpr DateTime() = default;
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind);

    static constexpr DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(MaxTicks); }
    static DateTime UnixEpoch() { return DateTime(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc); }

    static DateTime UtcNow();
    static DateTime Now();
    static DateTime Today();
    // A function returning the current UTC time; an empty one restores the default.
    static void SetNowSource(std::function<DateTime()> source);
    static TimeSpan LocalUtcOffset();
    static void SetLocalUtcOffset(TimeSpan offset);

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    constexpr int64_t Ticks() const { return _ticks; }
    constexpr DateTimeKind Kind() const { return _kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(_ticks / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(_ticks / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(_ticks / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(_ticks / TimeSpan::TicksPerMillisecond % 1000); }
    ::kit::DayOfWeek DayOfWeek() const;
    int DayOfYear() const;
    // Midnight of the same day, same kind.
    DateTime Date() const;
    ::kit::TimeSpan TimeOfDay() const { return ::kit::TimeSpan(_ticks % TimeSpan::TicksPerDay); }

    DateTime Add(::kit::TimeSpan value) const;
    DateTime AddTicks(int64_t value) const;
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    // The day is clamped to the target month (Jan 31 + 1 month = Feb 28/29).
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;
    DateTime Subtract(::kit::TimeSpan value) const { return Add(-value); }
    ::kit::TimeSpan Subtract(DateTime other) const { return ::kit::TimeSpan(_ticks - other._ticks); }

    // Utc stays as it is; Local and Unspecified are taken as local time.
    DateTime ToUniversalTime() const;
    // Local stays as it is; Utc and Unspecified are taken as UTC.
    DateTime ToLocalTime() const;
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value._ticks, kind); }

    // Whole seconds since 1970-01-01 UTC, rounded down (before 1970 too); the
    // value is converted to UTC first (Unspecified counts as local).
    int64_t ToUnixTimeSeconds() const;
    int64_t ToUnixTimeMilliseconds() const;
    static DateTime FromUnixTimeSeconds(int64_t seconds);
    static DateTime FromUnixTimeMilliseconds(int64_t milliseconds);

    DateTime operator+(::kit::TimeSpan value) const { return Add(value); }
    DateTime operator-(::kit::TimeSpan value) const { return Subtract(value); }
    ::kit::TimeSpan operator-(DateTime other) const { return Subtract(other); }
    DateTime& operator+=(::kit::TimeSpan value) { return *this = Add(value); }
    DateTime& operator-=(::kit::TimeSpan value) { return *this = Subtract(value); }
    constexpr bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    constexpr std::strong_ordering operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

    std::string ToString() const;
    // Standard ("o", "s", "u", "R", "d", "D", "t", "T", "g", "G", "f", "F",
    // "M", "Y") or custom formats (d, M, y, h, H, m, s, f, F, t, K, z runs,
    // ":" and "/", quoted literals, "\" escapes, "%" for a lone specifier).
    std::string ToString(std::string_view format) const;

    // The forms this game writes and reads, in the invariant culture:
    // ISO 8601 ("2024-03-01", "2024-03-01T10:20:30", optional fraction of up
    // to 7 digits, "Z" or "+hh:mm" / "+hhmm" / "+hh"; a space may stand for
    // the "T"), the invariant default "M/d/yyyy[ H:mm[:ss[.fffffff]][ AM|PM]]"
    // and RFC 1123 ("Fri, 01 Mar 2024 10:20:30 GMT"), with white space around.
    // Anything else, or a date that does not exist, is refused.
    static bool TryParse(std::string_view text, DateTime& result, DateTimeStyles styles = DateTimeStyles::None);
    // The text must match the format exactly (a standard one-letter format or
    // a custom one). A format without date parts takes today's date.
    static bool TryParseExact(std::string_view text, std::string_view format, DateTime& result,
                              DateTimeStyles styles = DateTimeStyles::None);

private:
    void GetDate(int& year, int& month, int& day) const;

    int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

} // namespace kit
