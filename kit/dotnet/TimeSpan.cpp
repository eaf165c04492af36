/*
 * Builds, combines, prints and parses durations held as a signed 64-bit tick count. The
 * double-based factories share Interval, which rounds to whole milliseconds, and arithmetic throws
 * rather than wrapping. Printing first goes through Split, which separates the days from the time
 * of day as magnitudes, so the constant and general forms add the sign themselves. TryParse goes
 * the other way: it reads numbers and separators, picks a layout from the separators, sums an
 * unsigned magnitude and applies the sign last.
 */
#include "kit/dotnet/TimeSpan.h"

#include <cmath>
#include <stdexcept>

#include "kit/core/Log.h"
#include "kit/dotnet/InvariantText.h"

namespace kit {

namespace {

using Text = InvariantText;

// Division truncates toward zero, so a millisecond count within these bounds can be multiplied
// back into ticks without overflowing.
constexpr int64_t kMaxMilliseconds = INT64_MAX / TimeSpan::TicksPerMillisecond;
constexpr int64_t kMinMilliseconds = INT64_MIN / TimeSpan::TicksPerMillisecond;

// The scale is the number of milliseconds in one unit. Adding a half with the value's own sign and
// then truncating rounds halves away from zero: 0.0005 s gives 0.5 + 0.5 = 1 ms, while 0.0004 s
// gives 0.9 and becomes 0.
TimeSpan Interval(double value, double scale) {
    // NaN has to be caught first: it compares false with both bounds below and would reach the
    // integer cast, which is undefined for it.
    if (std::isnan(value)) {
        throw std::invalid_argument("TimeSpan does not accept NaN");
    }
    const double millis = value * scale + (value >= 0.0 ? 0.5 : -0.5);
    // The check must come before the cast, because converting an out-of-range double to int64_t is
    // undefined. Infinities end here too. Both bounds are below 2^53, so they are exact as
    // doubles.
    if (millis > static_cast<double>(kMaxMilliseconds) || millis < static_cast<double>(kMinMilliseconds)) {
        throw std::overflow_error("TimeSpan overflowed because the duration is too long");
    }
    return TimeSpan(static_cast<int64_t>(millis) * TimeSpan::TicksPerMillisecond);
}

// Days and the time of day as magnitudes, the way every format prints them.
void Split(int64_t ticks, int64_t& days, int64_t& time) {
    // Quotient and remainder both take the sign of the ticks, so they are negated after the
    // division. Negating the ticks first would overflow for INT64_MIN. Minus a day and a half
    // becomes 1 day and 12 hours.
    days = ticks / TimeSpan::TicksPerDay;
    time = ticks % TimeSpan::TicksPerDay;
    if (ticks < 0) {
        days = -days;
        time = -time;
    }
}

// Appends to out as it goes and stops at the first specifier it can't accept, so out may hold
// partial text when this returns false and the caller has to discard it.
bool FormatCustom(int64_t ticks, std::string_view format, std::string& out) {
    int64_t days = 0;
    int64_t time = 0;
    Split(ticks, days, time);
    const int64_t hours = time / TimeSpan::TicksPerHour % 24;
    const int64_t minutes = time / TimeSpan::TicksPerMinute % 60;
    const int64_t seconds = time / TimeSpan::TicksPerSecond % 60;
    const int64_t fraction = time % TimeSpan::TicksPerSecond;

    for (size_t i = 0; i < format.size();) {
        const char c = format[i];
        // How many format characters this step consumes; the index moves on by it at the bottom of
        // the loop.
        int length = 1;
        switch (c) {
        case 'h':
        case 'm':
        case 's':
            length = Text::RepeatCount(format, i);
            if (length > 2) {
                return false;
            }
            Text::AppendPadded(out, c == 'h' ? hours : c == 'm' ? minutes : seconds, length);
            break;
        case 'd':
            length = Text::RepeatCount(format, i);
            if (length > 8) {
                return false;
            }
            Text::AppendPadded(out, days, length);
            break;
        case 'f':
        case 'F': {
            length = Text::RepeatCount(format, i);
            if (length > 7) {
                return false;
            }
            // The last argument selects F, which drops trailing zeros: for 230 ms, fff prints 230
            // and FFF prints 23.
            Text::AppendFraction(out, fraction, length, c == 'F');
            break;
        }
        case '\'':
        case '"':
        case '\\':
            if (!Text::AppendLiteral(format, i, out, length)) {
                return false;
            }
            break;
        case '%': {
            // "%h" is the one-letter custom form of a specifier.
            if (i + 1 >= format.size() || format[i + 1] == '%') {
                return false;
            }
            std::string part;
            // Just the one character after the percent sign is formatted here. In "%hh" the second
            // h is therefore a separate field, and 7 hours print as "77", not "07".
            if (!FormatCustom(ticks, format.substr(i + 1, 1), part)) {
                return false;
            }
            out += part;
            length = 2;
            break;
        }
        default:
            return false;
        }
        i += static_cast<size_t>(length);
    }
    return true;
}

// Reads the run of digits at pos and leaves pos on the first character after it. The digit count
// includes leading zeros, which TryParse needs to scale a fraction. An empty run is a failure.
bool ReadNumber(std::string_view text, size_t& pos, int64_t& value, int& digits) {
    value = 0;
    digits = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        // Tested before multiplying: up to this bound, value * 10 + 9 still fits in int64_t.
        if (value > (INT64_MAX - 9) / 10) {
            return false;
        }
        value = value * 10 + (text[pos] - '0');
        ++pos;
        ++digits;
    }
    return digits > 0;
}

} // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) {
    // The operands are widened before multiplying, since an int product would overflow from
    // 596,524 hours on. Fields have no range of their own, so 90 minutes simply count as 5,400
    // seconds.
    const int64_t total = static_cast<int64_t>(hours) * 3600 + static_cast<int64_t>(minutes) * 60 + seconds;
    if (total > INT64_MAX / TicksPerSecond || total < INT64_MIN / TicksPerSecond) {
        throw std::overflow_error("TimeSpan overflowed because the duration is too long");
    }
    _ticks = total * TicksPerSecond;
}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
    // Even extreme int arguments keep this sum near 2 * 10^17, well inside int64_t, so the step
    // that can overflow is the conversion to ticks, which the check below guards.
    const int64_t totalMilliseconds =
        ((static_cast<int64_t>(days) * 3600 * 24 + static_cast<int64_t>(hours) * 3600 +
          static_cast<int64_t>(minutes) * 60 + seconds) *
         1000) +
        milliseconds;
    if (totalMilliseconds > kMaxMilliseconds || totalMilliseconds < kMinMilliseconds) {
        throw std::overflow_error("TimeSpan overflowed because the duration is too long");
    }
    _ticks = totalMilliseconds * TicksPerMillisecond;
}

TimeSpan TimeSpan::FromDays(double value) {
    return Interval(value, 86400000.0);
}

TimeSpan TimeSpan::FromHours(double value) {
    return Interval(value, 3600000.0);
}

TimeSpan TimeSpan::FromMinutes(double value) {
    return Interval(value, 60000.0);
}

TimeSpan TimeSpan::FromSeconds(double value) {
    return Interval(value, 1000.0);
}

TimeSpan TimeSpan::FromMilliseconds(double value) {
    return Interval(value, 1.0);
}

double TimeSpan::TotalDays() const {
    // Multiplying by the reciprocal can differ from a plain division in the last bit, so compare
    // totals with a tolerance.
    return static_cast<double>(_ticks) * (1.0 / static_cast<double>(TicksPerDay));
}

double TimeSpan::TotalHours() const {
    return static_cast<double>(_ticks) * (1.0 / static_cast<double>(TicksPerHour));
}

double TimeSpan::TotalMinutes() const {
    return static_cast<double>(_ticks) * (1.0 / static_cast<double>(TicksPerMinute));
}

double TimeSpan::TotalSeconds() const {
    return static_cast<double>(_ticks) * (1.0 / static_cast<double>(TicksPerSecond));
}

double TimeSpan::TotalMilliseconds() const {
    const double value = static_cast<double>(_ticks) * (1.0 / static_cast<double>(TicksPerMillisecond));
    // MaxValue is 922337203685477.5807 ms, so near the ends the result is clamped to the last
    // whole millisecond that converts back to ticks.
    if (value > static_cast<double>(kMaxMilliseconds)) {
        return static_cast<double>(kMaxMilliseconds);
    }
    if (value < static_cast<double>(kMinMilliseconds)) {
        return static_cast<double>(kMinMilliseconds);
    }
    return value;
}

TimeSpan TimeSpan::Add(TimeSpan other) const {
    int64_t result = 0;
    // Signed overflow is undefined in C++, so the builtin reports it instead of the sum being
    // inspected afterwards. The + and += operators come through here as well.
    if (__builtin_add_overflow(_ticks, other._ticks, &result)) {
        throw std::overflow_error("TimeSpan overflowed because the duration is too long");
    }
    return TimeSpan(result);
}

TimeSpan TimeSpan::Subtract(TimeSpan other) const {
    int64_t result = 0;
    if (__builtin_sub_overflow(_ticks, other._ticks, &result)) {
        throw std::overflow_error("TimeSpan overflowed because the duration is too long");
    }
    return TimeSpan(result);
}

TimeSpan TimeSpan::Negate() const {
    // INT64_MIN has no positive counterpart in 64 bits. Duration() relies on this method, so it
    // throws for MinValue too.
    if (_ticks == INT64_MIN) {
        throw std::overflow_error("The negation of the minimum TimeSpan is invalid");
    }
    return TimeSpan(-_ticks);
}

TimeSpan TimeSpan::Duration() const {
    return _ticks < 0 ? Negate() : *this;
}

std::string TimeSpan::ToString() const {
    int64_t days = 0;
    int64_t time = 0;
    Split(_ticks, days, time);
    // Split has removed the sign, so it is written once up front; this also works for MinValue.
    std::string out = _ticks < 0 ? "-" : "";
    if (days != 0) {
        out += std::to_string(days);
        out += '.';
    }
    Text::AppendPadded(out, time / TicksPerHour % 24, 2);
    out += ':';
    Text::AppendPadded(out, time / TicksPerMinute % 60, 2);
    out += ':';
    Text::AppendPadded(out, time / TicksPerSecond % 60, 2);
    const int64_t fraction = time % TicksPerSecond;
    // The fraction is either absent or exactly seven digits: 1.5 seconds end in "01.5000000".
    if (fraction != 0) {
        out += '.';
        Text::AppendPadded(out, fraction, 7);
    }
    return out;
}

std::string TimeSpan::ToString(std::string_view format) const {
    if (format.empty() || format == "c" || format == "t" || format == "T") {
        return ToString();
    }
    if (format == "g" || format == "G") {
        int64_t days = 0;
        int64_t time = 0;
        Split(_ticks, days, time);
        std::string out = _ticks < 0 ? "-" : "";
        // The long form prints days even when zero, two hour digits and all seven fraction digits.
        // The short form leaves out zero days, a zero fraction and trailing zeros, and doesn't pad
        // hours.
        const bool full = format == "G";
        if (full || days != 0) {
            out += std::to_string(days);
            out += ':';
        }
        Text::AppendPadded(out, time / TicksPerHour % 24, full ? 2 : 1);
        out += ':';
        Text::AppendPadded(out, time / TicksPerMinute % 60, 2);
        out += ':';
        Text::AppendPadded(out, time / TicksPerSecond % 60, 2);
        const int64_t fraction = time % TicksPerSecond;
        if (full || fraction != 0) {
            out += '.';
            Text::AppendFraction(out, fraction, 7, !full);
        }
        return out;
    }
    std::string out;
    // A single letter not handled above is refused before FormatCustom sees it, although
    // FormatCustom would accept "h"; "%h" is the way to ask for that. Partial text in out is
    // dropped on failure.
    if (format.size() == 1 || !FormatCustom(_ticks, format, out)) {
        Log::Error("TimeSpan: format \"" + std::string(format) + "\" is not valid; using the constant format");
        return ToString();
    }
    return out;
}

// The result is written on success alone, so a caller's default survives a refused text.
bool TimeSpan::TryParse(std::string_view text, TimeSpan& result) {
    text = Text::TrimWhite(text);
    bool negative = false;
    if (!text.empty() && text.front() == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    // Numbers and the separators between them.
    int64_t numbers[5] = {};
    int digitCounts[5] = {};
    char separators[4] = {};
    int count = 0;
    size_t pos = 0;
    for (;;) {
        // A number is required at the start and after each separator, so an empty text, "5:" and
        // "--1" all fail here.
        if (count == 5 || !ReadNumber(text, pos, numbers[count], digitCounts[count])) {
            return false;
        }
        ++count;
        if (pos == text.size()) {
            break;
        }
        if (count == 5 || (text[pos] != '.' && text[pos] != ':')) {
            return false;
        }
        separators[count - 1] = text[pos++];
    }
    int64_t days = 0;
    int64_t hours = 0;
    int64_t minutes = 0;
    int64_t seconds = 0;
    int64_t fraction = 0;
    int fractionDigits = 0;
    // The separators alone choose the layout: "1.02:03:04.5" yields ".::.", days first and
    // fraction last. A lone "." matches no layout, which is why "1.5" is refused.
    const std::string pattern(separators, static_cast<size_t>(count - 1));
    if (pattern.empty()) {
        days = numbers[0];
    } else if (pattern == ":" || pattern == "::" || pattern == "::.") {
        hours = numbers[0];
        minutes = numbers[1];
        seconds = count > 2 ? numbers[2] : 0;
        if (count > 3) {
            fraction = numbers[3];
            fractionDigits = digitCounts[3];
        }
    } else if (pattern == ".:" || pattern == ".::" || pattern == ".::." || pattern == ":::" || pattern == ":::.") {
        days = numbers[0];
        hours = numbers[1];
        minutes = numbers[2];
        seconds = count > 3 ? numbers[3] : 0;
        if (count > 4) {
            fraction = numbers[4];
            fractionDigits = digitCounts[4];
        }
    } else {
        return false;
    }
    // Three numbers are hours, minutes and seconds; when the hours are past
    // 23 the runtime reads them as days, hours and minutes instead, so
    // "24:00:00" is 24 days, not a day. Durations written by the runtime never
    // look like that, but typed ones in configuration do, and they must mean
    // what they always meant.
    if (pattern == "::" && hours > 23 && numbers[1] <= 23 && numbers[2] <= 59) {
        days = numbers[0];
        hours = numbers[1];
        minutes = numbers[2];
        seconds = 0;
    }
    // Hours past 23 that weren't reread as days fail here: in "24:30:00" the 30 can't be an hour,
    // so the text is refused.
    if (hours > 23 || minutes > 59 || seconds > 59 || fractionDigits > 7) {
        return false;
    }
    // Scales the fraction to ticks by its written length: "5" becomes 5,000,000 and "05" becomes
    // 500,000.
    for (int k = fractionDigits; k < 7; ++k) {
        fraction *= 10;
    }
    // The magnitude may reach 2^63 when negative: "-10675199.02:48:05.4775808" is MinValue.
    uint64_t magnitude = 0;
    if (days < 0 || __builtin_mul_overflow(static_cast<uint64_t>(days), static_cast<uint64_t>(TicksPerDay), &magnitude) ||
        __builtin_add_overflow(magnitude,
                               static_cast<uint64_t>(hours * TicksPerHour + minutes * TicksPerMinute +
                                                     seconds * TicksPerSecond + fraction),
                               &magnitude)) {
        return false;
    }
    // The negative side reaches one tick further. 10675200 days still fit in the unsigned
    // magnitude but exceed this limit.
    const uint64_t limit = static_cast<uint64_t>(INT64_MAX) + (negative ? 1u : 0u);
    if (magnitude > limit) {
        return false;
    }
    // Subtracting from zero in unsigned arithmetic is well defined even for 2^63, which comes out
    // as INT64_MIN; negating a signed value there would overflow.
    result = TimeSpan(negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude));
    return true;
}

} // namespace kit
