#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace kit {

// A duration in 100-nanosecond ticks, as the runtime's TimeSpan.
//
// FromDays/FromHours/FromMinutes/FromSeconds/FromMilliseconds round to the
// nearest whole millisecond (halves away from zero), as the classic runtime
// did; a duration read from a config "0.0005" seconds long is therefore 1 ms.
// Overflow throws std::overflow_error and NaN std::invalid_argument, where
// the runtime throws its own errors, so callers that guard against them keep
// doing so.
//
// Text: ToString() is the constant form "[-][d.]hh:mm:ss[.fffffff]". Custom
// formats take d..dddddddd, h/hh, m/mm, s/ss, f..fffffff, F..FFFFFFF, quoted
// literals and "\" escapes; every other character must be escaped
// ("hh\:mm\:ss"), as with the runtime. Custom formats never print a sign. A
// format the runtime would reject logs one error and falls back to ToString().
class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10000;
    static constexpr int64_t TicksPerSecond = TicksPerMillisecond * 1000;
    static constexpr int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr int64_t TicksPerDay = TicksPerHour * 24;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : _ticks(ticks) {}
    TimeSpan(int hours, int minutes, int seconds);
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    static constexpr TimeSpan Zero() { return TimeSpan(); }
    static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }
    static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }

    static TimeSpan FromDays(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMilliseconds(double value);
    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }

    constexpr int64_t Ticks() const { return _ticks; }
    int Days() const { return static_cast<int>(_ticks / TicksPerDay); }
    int Hours() const { return static_cast<int>((_ticks / TicksPerHour) % 24); }
    int Minutes() const { return static_cast<int>((_ticks / TicksPerMinute) % 60); }
    int Seconds() const { return static_cast<int>((_ticks / TicksPerSecond) % 60); }
    int Milliseconds() const { return static_cast<int>((_ticks / TicksPerMillisecond) % 1000); }

    double TotalDays() const;
    double TotalHours() const;
    double TotalMinutes() const;
    double TotalSeconds() const;
    double TotalMilliseconds() const;

    TimeSpan Add(TimeSpan other) const;
    TimeSpan Subtract(TimeSpan other) const;
    TimeSpan Negate() const;
    TimeSpan Duration() const;

    TimeSpan operator+(TimeSpan other) const { return Add(other); }
    TimeSpan operator-(TimeSpan other) const { return Subtract(other); }
    TimeSpan operator-() const { return Negate(); }
    TimeSpan& operator+=(TimeSpan other) { return *this = Add(other); }
    TimeSpan& operator-=(TimeSpan other) { return *this = Subtract(other); }
    constexpr bool operator==(const TimeSpan&) const = default;
    constexpr auto operator<=>(const TimeSpan&) const = default;

    std::string ToString() const;
    // "c", "t", "T" (constant), "g" (short), "G" (long) or a custom format.
    std::string ToString(std::string_view format) const;

    // "[-]d", "[-][d.]h:m[:s[.f]]" or "[-]d:h:m:s[.f]" with hours below 24,
    // minutes and seconds below 60 and up to 7 fraction digits, surrounded by
    // optional white space; anything else is refused.
    static bool TryParse(std::string_view text, TimeSpan& result);

private:
    int64_t _ticks = 0;
};

} // namespace kit
