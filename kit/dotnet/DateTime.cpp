/*
 * Represents a point in the Gregorian calendar as a tick count from the start of year 1 plus a
 * kind, and computes, formats and parses on that count. Dates become ticks in DateToTicks and come
 * back in GetDate, both using the same month tables. Formatting walks a pattern in FormatCustom;
 * parsing fills a Parts record, by a fixed grammar or a pattern, and Build checks it and applies
 * zone and styles. The source of the current time and the single local offset are state shared by
 * the whole process.
 */
#include "kit/dotnet/DateTime.h"

#include <cmath>
#include <stdexcept>

#include "kit/core/Ascii.h"
#include "kit/core/Log.h"
#include "kit/core/MainLoop.h"
#include "kit/dotnet/InvariantText.h"

namespace kit {

namespace {

using Text = InvariantText;

// Lengths of the Gregorian cycles, each built from the shorter one: 4 years hold 1461 days, a
// century drops one leap day (36524), and 400 years win it back (146097). GetDate divides by them
// from the longest down.
constexpr int kDaysPerYear = 365;
constexpr int kDaysPer4Years = kDaysPerYear * 4 + 1;
constexpr int kDaysPer100Years = kDaysPer4Years * 25 - 1;
constexpr int kDaysPer400Years = kDaysPer100Years * 4 + 1;
// Whole days from the start of year 1 to the start of 1970. DateToTicks reaches the same count:
// 1969 * 365 + 492 - 19 + 4 = 719162.
constexpr int64_t kDaysTo1970 = 719162;
constexpr int64_t kDaysTo10000 = 3652059;
// The whole calendar in milliseconds. AddScaled refuses a shift this large, since it would leave
// the range from any start.
constexpr int64_t kMaxMillis = kDaysTo10000 * 86400000;
constexpr int64_t kUnixEpochTicks = kDaysTo1970 * TimeSpan::TicksPerDay;

// Entry m is the number of days before month m + 1, so days[m] - days[m - 1] is the length of
// month m. The leading 0 and the closing total let January and December use the same formula.
constexpr int kDaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int kDaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

// Indexed by the value of DayOfWeek, so Sunday must stay first; Build also compares a parsed index
// with the weekday of the date.
constexpr const char* kDayNames[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr const char* kDayAbbreviations[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
// Indexed from 0 while months count from 1: subtract one when writing, add one after reading.
constexpr const char* kMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                         "July",    "August",   "September", "October", "November", "December"};
constexpr const char* kMonthAbbreviations[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// A function-local static, so it exists at its first use even from another static's initializer.
// While the function is empty, UtcNow uses its own fallback.
std::function<DateTime()>& NowSource() {
    static std::function<DateTime()> source;
    return source;
}

// One offset for all dates, whatever the season: no conversion here looks at the date to choose
// it.
TimeSpan& LocalOffset() {
    static TimeSpan offset;
    return offset;
}

[[noreturn]] void ThrowUnrepresentable() {
    throw std::out_of_range("The added or subtracted value results in an un-representable DateTime.");
}

// Adds the days of the completed years (365 each plus their leap days), the days before this
// month, and day - 1. For 1 March 2024: 738395 + 505 - 20 + 5 + 60 + 0 = 738945 days. Throws on a
// date that does not exist, which is why Build validates first.
int64_t DateToTicks(int year, int month, int day) {
    if (year >= 1 && year <= 9999 && month >= 1 && month <= 12) {
        const int* days = DateTime::IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
        if (day >= 1 && day <= days[month] - days[month - 1]) {
            const int64_t y = year - 1;
            const int64_t n = y * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
            return n * TimeSpan::TicksPerDay;
        }
    }
    throw std::out_of_range("Year, Month, and Day parameters describe an un-representable DateTime.");
}

// The result stays below one day, so adding it to DateToTicks cannot change the date. Second 60 is
// refused, so a leap second has no representation.
int64_t TimeToTicks(int hour, int minute, int second) {
    if (hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60) {
        return (static_cast<int64_t>(hour) * 3600 + minute * 60 + second) * TimeSpan::TicksPerSecond;
    }
    throw std::out_of_range("Hour, Minute, and Second parameters describe an un-representable DateTime.");
}

// The month test must come before DaysInMonth, which throws outside 1..12.
bool IsValidDate(int year, int month, int day) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DateTime::DaysInMonth(year, month);
}

// ---- formatting ---------------------------------------------------------------

void AppendOffset(std::string& out, TimeSpan offset, int length) {
    // Sign and digits both come from whole minutes: -330 is written as "-5", "-05" or "-05:30" for
    // a length of 1, 2, or 3 and more.
    int64_t minutes = offset.Ticks() / TimeSpan::TicksPerMinute;
    out += minutes < 0 ? '-' : '+';
    if (minutes < 0) {
        minutes = -minutes;
    }
    if (length <= 1) {
        out += std::to_string(minutes / 60);
    } else {
        Text::AppendPadded(out, minutes / 60, 2);
        if (length >= 3) {
            out += ':';
            Text::AppendPadded(out, minutes % 60, 2);
        }
    }
}

// Walks the pattern one run at a time: the run length picks the width or the form, and a case that
// uses a different number of pattern characters overwrites length. On a malformed pattern it
// returns false, perhaps after appending some text, so the caller must discard out.
bool FormatCustom(const DateTime& value, std::string_view format, std::string& out) {
    int year = value.Year();
    int month = value.Month();
    int day = value.Day();
    for (size_t i = 0; i < format.size();) {
        const char c = format[i];
        int length = Text::RepeatCount(format, i);
        switch (c) {
        case 'g':
            out += "A.D.";
            break;
        case 'h': {
            // Hours 0 and 12 both leave remainder 0 and print as 12; hour 13 prints as 1.
            const int hour = value.Hour() % 12;
            Text::AppendPadded(out, hour == 0 ? 12 : hour, length < 2 ? 1 : 2);
            break;
        }
        case 'H':
            Text::AppendPadded(out, value.Hour(), length < 2 ? 1 : 2);
            break;
        case 'm':
            Text::AppendPadded(out, value.Minute(), length < 2 ? 1 : 2);
            break;
        case 's':
            Text::AppendPadded(out, value.Second(), length < 2 ? 1 : 2);
            break;
        case 'f':
        case 'F': {
            // A second has seven fraction digits in ticks, so there is nothing to write for an
            // eighth.
            if (length > 7) {
                return false;
            }
            const int64_t fraction = value.Ticks() % TimeSpan::TicksPerSecond;
            if (Text::AppendFraction(out, fraction, length, c == 'F') == 0) {
                // An empty fraction takes its point with it ("ss.FFF" -> "30").
                if (!out.empty() && out.back() == '.') {
                    out.pop_back();
                }
            }
            break;
        }
        case 't': {
            const bool pm = value.Hour() >= 12;
            out += length == 1 ? (pm ? "P" : "A") : (pm ? "PM" : "AM");
            break;
        }
        case 'd':
            if (length <= 2) {
                Text::AppendPadded(out, day, length);
            } else {
                const int dow = static_cast<int>(value.DayOfWeek());
                out += length == 3 ? kDayAbbreviations[dow] : kDayNames[dow];
            }
            break;
        case 'M':
            if (length <= 2) {
                Text::AppendPadded(out, month, length);
            } else {
                out += length == 3 ? kMonthAbbreviations[month - 1] : kMonthNames[month - 1];
            }
            break;
        case 'y':
            if (length <= 2) {
                // The year 2005 gives "5" for y and "05" for yy; longer runs write the full year,
                // padded to the run's length.
                Text::AppendPadded(out, year % 100, length);
            } else {
                Text::AppendPadded(out, year, length);
            }
            break;
        case 'z':
            // A UTC value is written with a zero offset; the others with the
            // local one.
            AppendOffset(out, value.Kind() == DateTimeKind::Utc ? TimeSpan::Zero() : DateTime::LocalUtcOffset(), length);
            break;
        case 'K':
            // Each K is a specifier of its own, so a run is not taken as one. An unspecified kind
            // writes nothing.
            length = 1;
            if (value.Kind() == DateTimeKind::Utc) {
                out += 'Z';
            } else if (value.Kind() == DateTimeKind::Local) {
                AppendOffset(out, DateTime::LocalUtcOffset(), 3);
            }
            break;
        case ':':
        case '/':
            length = 1;
            out += c;
            break;
        case '\'':
        case '"':
        case '\\':
            if (!Text::AppendLiteral(format, i, out, length)) {
                return false;
            }
            break;
        case '%':
            // The percent sign lets one letter stand as a custom pattern, since a format of one
            // letter is taken as a standard one. The recursive call sees just the next character,
            // so "%dd" on day 7 writes d twice, "77", not "07".
            if (i + 1 >= format.size() || format[i + 1] == '%') {
                return false;
            }
            if (!FormatCustom(value, format.substr(i + 1, 1), out)) {
                return false;
            }
            length = 2;
            break;
        default:
            length = 1;
            out += c;
            break;
        }
        i += static_cast<size_t>(length);
    }
    return true;
}

// The custom pattern behind a one-letter standard format, or null.
const char* StandardPattern(char c) {
    // Some letters share a pattern in both cases (o and O), while others differ (d and D, t and
    // T). The result points to a string literal, so callers may keep a view of it.
    switch (c) {
    case 'd':
        return "MM/dd/yyyy";
    case 'D':
        return "dddd, dd MMMM yyyy";
    case 'f':
        return "dddd, dd MMMM yyyy HH:mm";
    case 'F':
    // The same text as F; the difference lies in ToString, which converts the value to UTC before
    // it uses this pattern.
    case 'U':
        return "dddd, dd MMMM yyyy HH:mm:ss";
    case 'g':
        return "MM/dd/yyyy HH:mm";
    case 'G':
        return "MM/dd/yyyy HH:mm:ss";
    case 'm':
    case 'M':
        return "MMMM dd";
    case 'o':
    case 'O':
        return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
    case 'r':
    case 'R':
        // GMT is quoted because a bare M would be read as a month. ParseExactInto also recognises
        // UTC by this literal.
        return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
    case 's':
        return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
    case 't':
        return "HH:mm";
    case 'T':
        return "HH:mm:ss";
    case 'u':
        return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
    case 'y':
    case 'Y':
        return "yyyy MMMM";
    default:
        return nullptr;
    }
}

// ---- parsing --------------------------------------------------------------------

enum class Zone { None, Utc, Offset };

// What a parser has read, not yet checked as a date. A -1 marks a part that the text did not give,
// which Build fills in or ignores; a missing time is midnight. offsetTicks counts only with
// Zone::Offset.
struct Parts {
    int year = -1;
    int month = -1;
    int day = -1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int64_t fraction = 0; // ticks
    int dayOfWeek = -1;
    int designator = -1; // 0 AM, 1 PM
    Zone zone = Zone::None;
    int64_t offsetTicks = 0;
};

// Needs pos <= text.size(), or the unsigned subtraction wraps. pos moves only on a match, so
// callers can try one word after another from the same place.
bool MatchWordIgnoreCase(std::string_view text, size_t& pos, std::string_view word) {
    if (text.size() - pos < word.size() || !Ascii::EqualsIgnoringCase(text.substr(pos, word.size()), word)) {
        return false;
    }
    pos += word.size();
    return true;
}

// Exactly `minDigits`..`maxDigits` decimal digits.
bool ReadDigits(std::string_view text, size_t& pos, int minDigits, int maxDigits, int64_t& value) {
    // pos stays behind the digits even when there were too few; the callers give up at that point,
    // so nothing rewinds it.
    value = 0;
    int count = 0;
    while (count < maxDigits && pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        value = value * 10 + (text[pos] - '0');
        ++pos;
        ++count;
    }
    return count >= minDigits;
}

bool ReadInt(std::string_view text, size_t& pos, int minDigits, int maxDigits, int& value) {
    int64_t v = 0;
    if (!ReadDigits(text, pos, minDigits, maxDigits, v)) {
        return false;
    }
    value = static_cast<int>(v);
    return true;
}

// Fraction digits as ticks; digits past the seventh are read and dropped.
bool ReadFraction(std::string_view text, size_t& pos, int minDigits, int maxDigits, int64_t& ticks) {
    ticks = 0;
    int count = 0;
    while (count < maxDigits && pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        // The digits are scaled to seven places: "5" becomes 5 and then, padded with six zeros,
        // 5000000 ticks, half a second. Dropping the rest instead of rounding keeps the fraction
        // below one second.
        if (count < 7) {
            ticks = ticks * 10 + (text[pos] - '0');
        }
        ++pos;
        ++count;
    }
    for (int k = count; k < 7; ++k) {
        ticks *= 10;
    }
    return count >= minDigits;
}

// "+hh", "+hhmm", "+hh:mm" (or "-"); `requireMinutes` for the "zzz" form.
bool ReadOffset(std::string_view text, size_t& pos, bool requireMinutes, int64_t& ticks) {
    if (pos >= text.size() || (text[pos] != '+' && text[pos] != '-')) {
        return false;
    }
    const bool negative = text[pos++] == '-';
    int hours = 0;
    int minutes = 0;
    if (!ReadInt(text, pos, 1, 2, hours)) {
        return false;
    }
    if (pos < text.size() && text[pos] == ':') {
        ++pos;
        if (!ReadInt(text, pos, 2, 2, minutes)) {
            return false;
        }
    } else if (pos + 1 < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        // Reached only with at least two characters left, so a lone digit after the hours is not
        // taken as minutes.
        if (!ReadInt(text, pos, 2, 2, minutes)) {
            return false;
        }
    } else if (requireMinutes) {
        return false;
    }
    if (hours > 14 || minutes > 59) {
        return false;
    }
    // The sign covers hours and minutes together: "-05:30" is -(5 * 60 + 30) minutes.
    ticks = (static_cast<int64_t>(hours) * 60 + minutes) * TimeSpan::TicksPerMinute;
    if (negative) {
        ticks = -ticks;
    }
    return true;
}

// Takes the first name that matches and does not look for the end of the word. That is enough
// because, within each table passed in, no name is the beginning of another.
bool ReadName(std::string_view text, size_t& pos, const char* const* names, int count, int& index) {
    for (int i = 0; i < count; ++i) {
        if (MatchWordIgnoreCase(text, pos, names[i])) {
            index = i;
            return true;
        }
    }
    return false;
}

// The reading counterpart of FormatCustom: i advances over the pattern and pos over the text, and
// the text must be used up when the pattern ends. Day and month are only read here; Build checks
// their range.
bool ParseExactInto(std::string_view text, std::string_view format, Parts& parts) {
    size_t pos = 0;
    bool forceSingle = false;
    for (size_t i = 0; i < format.size();) {
        const char c = format[i];
        // After a percent sign the run is cut to one even if the letter repeats, so "%dd" means d
        // followed by d.
        int length = forceSingle ? 1 : Text::RepeatCount(format, i);
        forceSingle = false;
        switch (c) {
        case 'd':
            if (length <= 2) {
                // One letter accepts one or two digits, two letters demand both: "d" reads "7" and
                // "17", "dd" reads "07" but not "7".
                if (!ReadInt(text, pos, length == 1 ? 1 : 2, 2, parts.day)) {
                    return false;
                }
            } else if (!ReadName(text, pos, length == 3 ? kDayAbbreviations : kDayNames, 7, parts.dayOfWeek)) {
                return false;
            }
            break;
        case 'M':
            if (length <= 2) {
                if (!ReadInt(text, pos, length == 1 ? 1 : 2, 2, parts.month)) {
                    return false;
                }
            } else {
                int index = 0;
                if (!ReadName(text, pos, length == 3 ? kMonthAbbreviations : kMonthNames, 12, index)) {
                    return false;
                }
                parts.month = index + 1;
            }
            break;
        case 'y':
            if (length <= 2) {
                int year = 0;
                if (!ReadInt(text, pos, length == 1 ? 1 : 2, 2, year)) {
                    return false;
                }
                // Two-digit years fall in 1930..2029, the runtime's window.
                parts.year = year <= 29 ? 2000 + year : 1900 + year;
            } else if (!ReadInt(text, pos, length, length, parts.year)) {
                return false;
            }
            break;
        case 'h':
        case 'H':
        case 'm':
        case 's': {
            int value = 0;
            if (!ReadInt(text, pos, length == 1 ? 1 : 2, 2, value)) {
                return false;
            }
            if (c == 'h' || c == 'H') {
                // The 12-hour form does not insist on a designator; without one, Build uses the
                // hour as read.
                if (value > (c == 'h' ? 12 : 23)) {
                    return false;
                }
                parts.hour = value;
            } else if (value > 59) {
                return false;
            } else if (c == 'm') {
                parts.minute = value;
            } else {
                parts.second = value;
            }
            break;
        }
        case 'f':
        case 'F':
            // f wants exactly as many digits as it has letters, F any number up to that. "fff"
            // reads "250" but not "25", while "FFF" reads both as a quarter of a second.
            if (length > 7 || !ReadFraction(text, pos, c == 'f' ? length : 0, length, parts.fraction)) {
                return false;
            }
            break;
        case 't':
            if (length == 1) {
                if (pos >= text.size() || (Ascii::ToLower(text[pos]) != 'a' && Ascii::ToLower(text[pos]) != 'p')) {
                    return false;
                }
                parts.designator = Ascii::ToLower(text[pos++]) == 'p' ? 1 : 0;
            } else if (MatchWordIgnoreCase(text, pos, "AM")) {
                parts.designator = 0;
            } else if (MatchWordIgnoreCase(text, pos, "PM")) {
                parts.designator = 1;
            } else {
                return false;
            }
            break;
        case 'K':
            // A missing zone is accepted and leaves parts.zone at None, the counterpart of writing
            // nothing for an unspecified kind.
            length = 1;
            if (pos < text.size() && text[pos] == 'Z') {
                ++pos;
                parts.zone = Zone::Utc;
            } else if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
                if (!ReadOffset(text, pos, false, parts.offsetTicks)) {
                    return false;
                }
                parts.zone = Zone::Offset;
            }
            break;
        case 'z':
            // z and zz may go without minutes; from zzz on they are required.
            if (!ReadOffset(text, pos, length >= 3, parts.offsetTicks)) {
                return false;
            }
            parts.zone = Zone::Offset;
            break;
        case '\'':
        case '"': {
            // The literal runs to the next quote of the same sort and must match the text exactly,
            // case included.
            const size_t close = format.find(c, i + 1);
            if (close == std::string_view::npos) {
                return false;
            }
            const std::string_view literal = format.substr(i + 1, close - i - 1);
            if (text.substr(pos, literal.size()) != literal) {
                return false;
            }
            pos += literal.size();
            length = static_cast<int>(close - i + 1);
            // RFC 1123 names its zone in letters.
            if (literal == "GMT" || literal == " GMT") {
                parts.zone = Zone::Utc;
            }
            break;
        }
        case '%':
            // "%d" is the one-letter custom form of a specifier: the next
            // character is read as a run of one.
            if (i + 1 >= format.size() || format[i + 1] == '%') {
                return false;
            }
            // The continue skips the advance at the end of the loop, so i is left on the specifier
            // itself.
            ++i;
            forceSingle = true;
            continue;
        case '\\':
            if (i + 1 >= format.size() || pos >= text.size() || text[pos] != format[i + 1]) {
                return false;
            }
            ++pos;
            length = 2;
            break;
        default:
            length = 1;
            if (pos >= text.size() || text[pos] != c) {
                return false;
            }
            ++pos;
            break;
        }
        i += static_cast<size_t>(length);
    }
    return pos == text.size();
}

// ISO 8601: date, then optionally a time and a zone.
bool ParseIso(std::string_view text, Parts& parts) {
    size_t pos = 0;
    // Each separator test checks for the end before it reads text[pos++], and the chain stops at
    // the first failure. The widths are fixed, so "2024-3-5" is not accepted in this form.
    if (!ReadInt(text, pos, 4, 4, parts.year) || pos >= text.size() || text[pos++] != '-' ||
        !ReadInt(text, pos, 2, 2, parts.month) || pos >= text.size() || text[pos++] != '-' ||
        !ReadInt(text, pos, 2, 2, parts.day)) {
        return false;
    }
    // A date alone is complete: the time stays midnight and the zone None.
    if (pos == text.size()) {
        return true;
    }
    if (text[pos] != 'T' && text[pos] != ' ') {
        return false;
    }
    ++pos;
    if (!ReadInt(text, pos, 2, 2, parts.hour) || pos >= text.size() || text[pos++] != ':' ||
        !ReadInt(text, pos, 2, 2, parts.minute)) {
        return false;
    }
    if (pos < text.size() && text[pos] == ':') {
        ++pos;
        if (!ReadInt(text, pos, 2, 2, parts.second)) {
            return false;
        }
        // A fraction can only follow seconds. The limit of 64 admits texts with more digits than a
        // tick can hold.
        if (pos < text.size() && (text[pos] == '.' || text[pos] == ',')) {
            ++pos;
            if (!ReadFraction(text, pos, 1, 64, parts.fraction)) {
                return false;
            }
        }
    }
    if (pos < text.size() && text[pos] == 'Z') {
        ++pos;
        parts.zone = Zone::Utc;
    } else if (pos < text.size()) {
        // Whatever is left here has to be an offset, so a stray character fails the parse.
        if (!ReadOffset(text, pos, false, parts.offsetTicks)) {
            return false;
        }
        parts.zone = Zone::Offset;
    }
    return pos == text.size() && parts.hour < 24 && parts.minute < 60 && parts.second < 60;
}

// The invariant default: M/d/yyyy[ H:mm[:ss[.fffffff]][ AM|PM]].
bool ParseInvariant(std::string_view text, Parts& parts) {
    size_t pos = 0;
    // The month comes first: "3/5/2024" is 5 March. The year needs all four digits.
    if (!ReadInt(text, pos, 1, 2, parts.month) || pos >= text.size() || text[pos++] != '/' ||
        !ReadInt(text, pos, 1, 2, parts.day) || pos >= text.size() || text[pos++] != '/' ||
        !ReadInt(text, pos, 4, 4, parts.year)) {
        return false;
    }
    if (pos == text.size()) {
        return true;
    }
    // The first read needs no end test, because pos was just found to differ from text.size() and
    // never passes it.
    if (text[pos++] != ' ' || !ReadInt(text, pos, 1, 2, parts.hour) || pos >= text.size() || text[pos++] != ':' ||
        !ReadInt(text, pos, 2, 2, parts.minute)) {
        return false;
    }
    if (pos < text.size() && text[pos] == ':') {
        ++pos;
        if (!ReadInt(text, pos, 2, 2, parts.second)) {
            return false;
        }
        if (pos < text.size() && text[pos] == '.') {
            ++pos;
            if (!ReadFraction(text, pos, 1, 7, parts.fraction)) {
                return false;
            }
        }
    }
    if (pos < text.size()) {
        // Only a designator may follow the time, so this form never carries a zone.
        if (text[pos++] != ' ') {
            return false;
        }
        if (MatchWordIgnoreCase(text, pos, "AM")) {
            parts.designator = 0;
        } else if (MatchWordIgnoreCase(text, pos, "PM")) {
            parts.designator = 1;
        } else {
            return false;
        }
        if (parts.hour > 12) {
            return false;
        }
    }
    return pos == text.size() && parts.hour < 24 && parts.minute < 60 && parts.second < 60;
}

bool Has(DateTimeStyles styles, DateTimeStyles flag) {
    return (static_cast<uint32_t>(styles) & static_cast<uint32_t>(flag)) != 0;
}

// Here the parsers meet: raw parts become a value, or the call returns false with result
// untouched. The checks must precede DateToTicks and TimeToTicks, which throw where parsing should
// just fail. parts is a copy, so filling its gaps does not reach the caller.
bool Build(Parts parts, DateTimeStyles styles, DateTime& result) {
    if (parts.year < 0 && parts.month < 0 && parts.day < 0) {
        // A text with only a time gets today's date. A universal style takes today from the UTC
        // clock, since around midnight the local date can be a day off.
        const bool universal = Has(styles, DateTimeStyles::AssumeUniversal) || Has(styles, DateTimeStyles::AdjustToUniversal);
        const DateTime today = universal ? DateTime::UtcNow() : DateTime::Now();
        parts.year = today.Year();
        parts.month = today.Month();
        parts.day = today.Day();
    } else {
        // Once any date part is given, the gaps get fixed defaults instead of today's values:
        // "yyyy MMMM" yields the first of the month, and "MMMM dd" falls in the current year.
        if (parts.year < 0) {
            parts.year = DateTime::Now().Year();
        }
        if (parts.month < 0) {
            parts.month = 1;
        }
        if (parts.day < 0) {
            parts.day = 1;
        }
    }
    if (!IsValidDate(parts.year, parts.month, parts.day)) {
        return false;
    }
    if (parts.designator >= 0) {
        if (parts.hour > 12) {
            return false;
        }
        // The remainder maps 12 to 0 before the afternoon's 12 is added: 12 AM becomes 0, 12 PM
        // stays 12 and 1 PM becomes 13.
        parts.hour = parts.hour % 12 + (parts.designator == 1 ? 12 : 0);
    }
    if (parts.hour > 23 || parts.minute > 59 || parts.second > 59) {
        return false;
    }
    int64_t ticks = DateToTicks(parts.year, parts.month, parts.day) + TimeToTicks(parts.hour, parts.minute, parts.second) +
                    parts.fraction;
    // A weekday in the text never selects a date; it only fails the parse when it contradicts the
    // one given.
    if (parts.dayOfWeek >= 0 && static_cast<int>(DateTime(ticks).DayOfWeek()) != parts.dayOfWeek) {
        return false;
    }

    // The local zone may be set by a style below, while parts.zone keeps what the text said. The
    // RoundtripKind test further down relies on that difference.
    Zone zone = parts.zone;
    int64_t offset = parts.offsetTicks;
    if (zone == Zone::None) {
        if (Has(styles, DateTimeStyles::AssumeUniversal)) {
            zone = Zone::Utc;
        } else {
            // With neither a zone nor AssumeUniversal the clock reading is kept. AdjustToUniversal
            // shifts it only together with AssumeLocal; alone, it leaves the time unspecified and
            // unchanged.
            if (Has(styles, DateTimeStyles::AssumeLocal)) {
                if (Has(styles, DateTimeStyles::AdjustToUniversal)) {
                    ticks -= DateTime::LocalUtcOffset().Ticks();
                    if (ticks < 0 || ticks > DateTime::MaxTicks) {
                        return false;
                    }
                    result = DateTime(ticks, DateTimeKind::Utc);
                } else {
                    result = DateTime(ticks, DateTimeKind::Local);
                }
            } else {
                result = DateTime(ticks, DateTimeKind::Unspecified);
            }
            return true;
        }
    }
    if (zone == Zone::Utc) {
        // A pattern can hold both an offset and a UTC mark; when UTC was read last, the earlier
        // offset must not count.
        offset = 0;
    }
    // For 10:00 at +02:00 this is 08:00 UTC; with a local offset of three hours the value returned
    // at the end is 11:00 local.
    const int64_t utcTicks = ticks - offset;
    if (utcTicks < 0 || utcTicks > DateTime::MaxTicks) {
        return false;
    }
    // RoundtripKind keeps UTC only when the text itself named it. A time that is UTC merely
    // through AssumeUniversal, or that has a numeric offset, comes out as local.
    if (Has(styles, DateTimeStyles::AdjustToUniversal) ||
        (Has(styles, DateTimeStyles::RoundtripKind) && parts.zone == Zone::Utc)) {
        result = DateTime(utcTicks, DateTimeKind::Utc);
        return true;
    }
    const int64_t localTicks = utcTicks + DateTime::LocalUtcOffset().Ticks();
    if (localTicks < 0 || localTicks > DateTime::MaxTicks) {
        return false;
    }
    result = DateTime(localTicks, DateTimeKind::Local);
    return true;
}

} // namespace

// Throwing here keeps _ticks within 0..MaxTicks, which the headroom test in AddTicks and the table
// lookups in GetDate depend on.
DateTime::DateTime(int64_t ticks, DateTimeKind kind) : _ticks(ticks), _kind(kind) {
    if (ticks < 0 || ticks > MaxTicks) {
        throw std::out_of_range("Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
    }
}

// Nothing rolls over: minute 60 or 30 February throws instead of moving on to the next hour or
// month.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : _kind(kind) {
    if (millisecond < 0 || millisecond >= 1000) {
        throw std::out_of_range("Millisecond must be between 0 and 999.");
    }
    _ticks = DateToTicks(year, month, day) + TimeToTicks(hour, minute, second) +
             static_cast<int64_t>(millisecond) * TimeSpan::TicksPerMillisecond;
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

DateTime DateTime::UtcNow() {
    // The source should deliver UTC: its result is passed on with the kind Utc, and Now adds the
    // local offset to it.
    if (const auto& source = NowSource()) {
        return SpecifyKind(source(), DateTimeKind::Utc);
    }
    // Without a source the clock is a fixed origin plus the main loop's realtimeSinceStartup, or
    // the origin itself when there is no current loop. Code that needs the real date has to set a
    // source first.
    static const DateTime origin(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    const MainLoop* loop = MainLoop::Current();
    const double seconds = loop != nullptr ? loop->GetTime().realtimeSinceStartup : 0.0;
    return origin.AddTicks(std::llround(seconds * static_cast<double>(TimeSpan::TicksPerSecond)));
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

DateTime DateTime::Today() {
    return Now().Date();
}

void DateTime::SetNowSource(std::function<DateTime()> source) {
    // Affects Now and Today as well, since both go through UtcNow. An empty function brings the
    // fallback back.
    NowSource() = std::move(source);
}

TimeSpan DateTime::LocalUtcOffset() {
    return LocalOffset();
}

void DateTime::SetLocalUtcOffset(TimeSpan offset) {
    // Applies to conversions from now on; values already converted keep their ticks.
    LocalOffset() = offset;
}

bool DateTime::IsLeapYear(int year) {
    // 2024 and 2000 are leap years, 1900 is not.
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) {
        throw std::out_of_range("Month must be between one and twelve.");
    }
    const int* days = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    // February of a leap year: 60 - 31 = 29. The year is not range-checked here.
    return days[month] - days[month - 1];
}

// Takes off cycles of 400, 100, 4 and 1 years in turn, which leaves n as the day of the year
// counted from 0. Year, Month and Day each repeat this work, so code that needs all three should
// call it once.
void DateTime::GetDate(int& year, int& month, int& day) const {
    int n = static_cast<int>(_ticks / TimeSpan::TicksPerDay);
    const int y400 = n / kDaysPer400Years;
    n -= y400 * kDaysPer400Years;
    int y100 = n / kDaysPer100Years;
    // On the last day of a 400-year cycle, 146096 / 36524 gives 4, a fifth century that does not
    // exist; taking 3 keeps the day in the cycle's last year. The y1 test does the same for 31
    // December of a leap year, where 1460 / 365 is 4.
    if (y100 == 4) {
        y100 = 3;
    }
    n -= y100 * kDaysPer100Years;
    const int y4 = n / kDaysPer4Years;
    n -= y4 * kDaysPer4Years;
    int y1 = n / kDaysPerYear;
    if (y1 == 4) {
        y1 = 3;
    }
    year = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
    n -= y1 * kDaysPerYear;
    // y1 == 3 is the fourth year of its group, a leap year unless it closes a century (y4 == 24);
    // the close of the fourth century (y100 == 3) is one again.
    const bool leap = y1 == 3 && (y4 != 24 || y100 == 3);
    const int* days = leap ? kDaysToMonth366 : kDaysToMonth365;
    // No month has more than 31 days, so n / 32 never overshoots and the loop only steps forward.
    // For n = 59 in a common year m starts at 2; 59 >= days[2] moves it to 3, and the result is 1
    // March.
    int m = (n >> 5) + 1;
    while (n >= days[m]) {
        ++m;
    }
    month = m;
    day = n - days[m - 1] + 1;
}

int DateTime::Year() const {
    int y = 0, m = 0, d = 0;
    GetDate(y, m, d);
    return y;
}

int DateTime::Month() const {
    int y = 0, m = 0, d = 0;
    GetDate(y, m, d);
    return m;
}

int DateTime::Day() const {
    int y = 0, m = 0, d = 0;
    GetDate(y, m, d);
    return d;
}

::kit::DayOfWeek DateTime::DayOfWeek() const {
    // Day 0 was a Monday, and the + 1 makes Sunday 0. The first day of 1970 gives (719162 + 1) % 7
    // = 4, a Thursday.
    return static_cast<::kit::DayOfWeek>((_ticks / TimeSpan::TicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const {
    int y = 0, m = 0, d = 0;
    GetDate(y, m, d);
    const int* days = IsLeapYear(y) ? kDaysToMonth366 : kDaysToMonth365;
    // Counts from 1: 1 March is day 61 in a leap year and day 60 otherwise.
    return days[m - 1] + d;
}

DateTime DateTime::Date() const {
    return DateTime(_ticks - _ticks % TimeSpan::TicksPerDay, _kind);
}

DateTime DateTime::AddTicks(int64_t value) const {
    // Compares with the room left on either side instead of adding first, so an extreme value
    // cannot overflow the sum.
    if (value > MaxTicks - _ticks || value < -_ticks) {
        ThrowUnrepresentable();
    }
    return DateTime(_ticks + value, _kind);
}

DateTime DateTime::Add(::kit::TimeSpan value) const {
    return AddTicks(value.Ticks());
}

namespace {
// Rounds the shift to whole milliseconds, halves away from zero: 0.6 becomes 1.1 and is cut to 1,
// and -0.6 becomes -1. Finer steps need Add or AddTicks.
DateTime AddScaled(const DateTime& value, double amount, int64_t millisPerUnit) {
    // NaN needs its own test: comparisons with it are false, so it would slip through the range
    // check and reach the cast.
    if (std::isnan(amount)) {
        ThrowUnrepresentable();
    }
    const double millis = amount * static_cast<double>(millisPerUnit) + (amount >= 0.0 ? 0.5 : -0.5);
    // Must come before the cast, because converting a double that does not fit is undefined. It
    // also stops infinities and keeps the product with TicksPerMillisecond within 64 bits.
    if (millis <= static_cast<double>(-kMaxMillis) || millis >= static_cast<double>(kMaxMillis)) {
        ThrowUnrepresentable();
    }
    return value.AddTicks(static_cast<int64_t>(millis) * TimeSpan::TicksPerMillisecond);
}
} // namespace

DateTime DateTime::AddMilliseconds(double value) const {
    return AddScaled(*this, value, 1);
}

DateTime DateTime::AddSeconds(double value) const {
    return AddScaled(*this, value, 1000);
}

DateTime DateTime::AddMinutes(double value) const {
    return AddScaled(*this, value, 60000);
}

DateTime DateTime::AddHours(double value) const {
    return AddScaled(*this, value, 3600000);
}

DateTime DateTime::AddDays(double value) const {
    return AddScaled(*this, value, 86400000);
}

DateTime DateTime::AddMonths(int months) const {
    // 120000 months are 10000 years, more than the calendar spans, so the limit costs nothing and
    // keeps the int sum below from overflowing.
    if (months < -120000 || months > 120000) {
        throw std::out_of_range("Months value must be between +/-120000.");
    }
    int y = 0, m = 0, d = 0;
    GetDate(y, m, d);
    // Counts months from January of this year as 0. December plus 2 gives i = 13: month 2, one
    // year later.
    const int i = m - 1 + months;
    if (i >= 0) {
        m = i % 12 + 1;
        y += i / 12;
    } else {
        // Division truncates toward zero, so negative counts are shifted first. January minus 1
        // gives i = -1, m = 12 + 0 and (-1 - 11) / 12 = -1 year, which is December of the year
        // before.
        m = 12 + (i + 1) % 12;
        y += (i - 11) / 12;
    }
    if (y < 1 || y > 9999) {
        ThrowUnrepresentable();
    }
    const int days = DaysInMonth(y, m);
    // 31 January plus one month becomes the last day of February. Two single steps can therefore
    // end on an earlier day than one step of two months.
    if (d > days) {
        d = days;
    }
    return DateTime(DateToTicks(y, m, d) + _ticks % TimeSpan::TicksPerDay, _kind);
}

DateTime DateTime::AddYears(int years) const {
    if (years < -10000 || years > 10000) {
        throw std::out_of_range("Years value must be between +/-10000.");
    }
    // 29 February lands on 28 February in a common year, through the day limit in AddMonths.
    return AddMonths(years * 12);
}

DateTime DateTime::ToUniversalTime() const {
    if (_kind == DateTimeKind::Utc) {
        return *this;
    }
    // An unspecified kind is taken as local time here but as UTC in ToLocalTime, so the two shift
    // the same value in opposite directions.
    int64_t ticks = _ticks - LocalOffset().Ticks();
    // Clamped instead of throwing, so close to either end of the range converting back may not
    // restore the original.
    ticks = ticks < 0 ? 0 : ticks > MaxTicks ? MaxTicks : ticks;
    return DateTime(ticks, DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (_kind == DateTimeKind::Local) {
        return *this;
    }
    int64_t ticks = _ticks + LocalOffset().Ticks();
    ticks = ticks < 0 ? 0 : ticks > MaxTicks ? MaxTicks : ticks;
    return DateTime(ticks, DateTimeKind::Local);
}

// Whole seconds of the ticks first, then the epoch: before 1970 that rounds
// down (half a second before the epoch is -1), as the runtime does.
int64_t DateTime::ToUnixTimeSeconds() const {
    // A local or unspecified value has the local offset taken off first.
    return ToUniversalTime()._ticks / TimeSpan::TicksPerSecond - kUnixEpochTicks / TimeSpan::TicksPerSecond;
}

int64_t DateTime::ToUnixTimeMilliseconds() const {
    // Each side is divided by itself, so any fraction of a millisecond before the epoch rounds
    // down to -1.
    return ToUniversalTime()._ticks / TimeSpan::TicksPerMillisecond - kUnixEpochTicks / TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::FromUnixTimeSeconds(int64_t seconds) {
    // Dividing the tick limits lets seconds be tested before it is multiplied, so the product
    // cannot overflow. The lowest accepted value lands on tick 0.
    constexpr int64_t kMinSeconds = -kUnixEpochTicks / TimeSpan::TicksPerSecond;
    constexpr int64_t kMaxSeconds = (MaxTicks - kUnixEpochTicks) / TimeSpan::TicksPerSecond;
    if (seconds < kMinSeconds || seconds > kMaxSeconds) {
        ThrowUnrepresentable();
    }
    return DateTime(kUnixEpochTicks + seconds * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

DateTime DateTime::FromUnixTimeMilliseconds(int64_t milliseconds) {
    constexpr int64_t kMinMillis = -kUnixEpochTicks / TimeSpan::TicksPerMillisecond;
    // The division rounds down, so the largest accepted value still lies within MaxTicks.
    constexpr int64_t kMaxMillisFromEpoch = (MaxTicks - kUnixEpochTicks) / TimeSpan::TicksPerMillisecond;
    if (milliseconds < kMinMillis || milliseconds > kMaxMillisFromEpoch) {
        ThrowUnrepresentable();
    }
    return DateTime(kUnixEpochTicks + milliseconds * TimeSpan::TicksPerMillisecond, DateTimeKind::Utc);
}

std::string DateTime::ToString() const {
    return ToString("G");
}

std::string DateTime::ToString(std::string_view format) const {
    if (format.empty()) {
        format = "G";
    }
    DateTime value = *this;
    std::string_view pattern = format;
    bool valid = true;
    // A single letter is looked up as a standard format: "d" is the short date, and the bare day
    // number needs "%d".
    if (format.size() == 1) {
        const char* standard = StandardPattern(format[0]);
        if (standard == nullptr) {
            valid = false;
        } else {
            pattern = standard;
            // "R" and "u" name UTC in their text but write the clock as it
            // is, whatever the kind: a local time comes out with its local
            // hours and a "GMT" or "Z" after them. Convert first to get UTC.
            if (format[0] == 'U') {
                value = ToUniversalTime();
            }
        }
    }
    std::string out;
    if (valid && FormatCustom(value, pattern, out)) {
        return out;
    }
    // A bad format is logged and the value still printed, so callers get no exception. out is
    // cleared because FormatCustom may have written part of the text before it failed.
    Log::Error("DateTime: format \"" + std::string(format) + "\" is not valid; using the general format");
    out.clear();
    FormatCustom(*this, "MM/dd/yyyy HH:mm:ss", out);
    return out;
}

bool DateTime::TryParse(std::string_view text, DateTime& result, DateTimeStyles styles) {
    text = Text::TrimWhite(text);
    Parts parts;
    // The first form whose shape fits decides. "2023-02-30" fits ISO, so when Build refuses it the
    // other forms are not tried.
    if (ParseIso(text, parts)) {
        return Build(parts, styles, result);
    }
    // A failed parser leaves behind the fields it had read, so each attempt starts from fresh
    // Parts.
    parts = Parts();
    if (ParseInvariant(text, parts)) {
        return Build(parts, styles, result);
    }
    parts = Parts();
    // The GMT literal marks this form as UTC, so without AdjustToUniversal or RoundtripKind the
    // result is converted to local time.
    if (ParseExactInto(text, StandardPattern('R'), parts)) {
        return Build(parts, styles, result);
    }
    return false;
}

bool DateTime::TryParseExact(std::string_view text, std::string_view format, DateTime& result, DateTimeStyles styles) {
    std::string_view pattern = format;
    // The text is not trimmed here, unlike in TryParse. One letter means a standard format as in
    // ToString, but an unknown one just returns false and logs nothing.
    if (format.size() == 1) {
        const char* standard = StandardPattern(format[0]);
        if (standard == nullptr) {
            return false;
        }
        pattern = standard;
    }
    // ToString reads an empty format as "G"; for exact parsing it is a failure.
    if (pattern.empty()) {
        return false;
    }
    Parts parts;
    if (!ParseExactInto(text, pattern, parts)) {
        return false;
    }
    // The "Z" of "u" and the "GMT" of "R" are quoted literals in their
    // patterns, so an exact read takes them as text and the result has no
    // zone (an unspecified kind, nothing converted); only a free-form parse
    // reads "GMT" as UTC.
    if (format == "u" || format == "R" || format == "r") {
        parts.zone = Zone::None;
    }
    return Build(parts, styles, result);
}

} // namespace kit
