/*
 * Converts dates and durations to and from JSON strings. Reading parses into a local and assigns
 * on success, so a failed read reports one error to the context and leaves the caller's value
 * alone.
 */
#include "kit/json/JsonDotNetConverters.h"

#include "kit/dotnet/DateTime.h"
#include "kit/dotnet/TimeSpan.h"
#include "kit/json/JsonReadContext.h"
#include "kit/json/JsonValue.h"
#include "kit/json/JsonWriter.h"

namespace kit {

void JsonConverter<DateTime>::Write(JsonWriter& writer, const DateTime& value) {
    // The F digits drop trailing zeros, and the point with them: 250 ms is written as .25, a whole
    // second with no fraction.
    writer.String(value.ToString("yyyy'-'MM'-'dd'T'HH':'mm':'ss.FFFFFFFK"));
}

void JsonConverter<DateTime>::Read(const JsonValue& json, DateTime& value, JsonReadContext& ctx) {
    if (json.IsString()) {
        DateTime parsed;
        if (DateTime::TryParse(json.GetString(), parsed, DateTimeStyles::RoundtripKind)) {
            value = parsed;
            return;
        }
    }
    ctx.Error(json.Preview() + " is not a date and time");
}

// Looks at ticks alone, so the kind does not matter.
bool JsonConverter<DateTime>::IsDefault(const DateTime& value) { return value.Ticks() == 0; }

void JsonConverter<TimeSpan>::Write(JsonWriter& writer, const TimeSpan& value) { writer.String(value.ToString()); }

void JsonConverter<TimeSpan>::Read(const JsonValue& json, TimeSpan& value, JsonReadContext& ctx) {
    if (json.IsString()) {
        TimeSpan parsed;
        if (TimeSpan::TryParse(json.GetString(), parsed)) {
            value = parsed;
            return;
        }
    }
    ctx.Error(json.Preview() + " is not a duration");
}

bool JsonConverter<TimeSpan>::IsDefault(const TimeSpan& value) { return value.Ticks() == 0; }

} // namespace kit
