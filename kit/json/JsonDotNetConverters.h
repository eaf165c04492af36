#pragma once

#include "kit/json/JsonFwd.h"

namespace kit {

class DateTime;
class TimeSpan;

// Dates and durations as the saved state and the configuration write them:
// a DateTime as ISO 8601 text keeping its kind ("2024-03-01T10:20:30Z" for
// UTC, an offset for local time, nothing for an unspecified kind; the
// fraction only as long as it needs), a TimeSpan in its constant form
// ("1.02:03:04.5000000"). Declared here, ahead of any use, so every file
// that maps one sees the same converter.
template <>
struct JsonConverter<DateTime> {
    static void Write(JsonWriter& writer, const DateTime& value);
    // Text that is not a date is one logged error; the value stays.
    static void Read(const JsonValue& json, DateTime& value, JsonReadContext& ctx);
    // The minimum date, as a new DateTime holds.
    static bool IsDefault(const DateTime& value);
};

template <>
struct JsonConverter<TimeSpan> {
    static void Write(JsonWriter& writer, const TimeSpan& value);
    static void Read(const JsonValue& json, TimeSpan& value, JsonReadContext& ctx);
    static bool IsDefault(const TimeSpan& value);
};

} // namespace kit
