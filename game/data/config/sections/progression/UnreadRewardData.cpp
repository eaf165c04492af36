/*
 * Carries reward records through configuration without interpreting them: reading stores the JSON
 * value as text, and writing parses that text and replays it into the writer piece by piece.
 */
#include "game/data/config/sections/progression/UnreadRewardData.h"

#include "kit/json/JsonDocument.h"
#include "kit/json/JsonValue.h"
#include "kit/json/JsonWriter.h"

namespace kit {
namespace {

// Walks the value recursively, as deep as the record is nested. Object members are written in the
// order they are stored.
void Copy(const JsonValue& value, JsonWriter& writer) {
    switch (value.Kind()) {
    case JsonKind::Bool:
        writer.Bool(value.GetBool());
        break;
    case JsonKind::Integer:
        writer.Int(value.GetInt());
        break;
    // Kept apart from signed integers, so that a number too large for a signed type is not forced
    // through one.
    case JsonKind::Unsigned:
        writer.UInt(value.GetUInt());
        break;
    case JsonKind::Float:
        writer.Double(value.GetFloat());
        break;
    case JsonKind::String:
        writer.String(value.GetString());
        break;
    case JsonKind::Array:
        writer.BeginArray();
        for (size_t i = 0; i < value.Size(); ++i) {
            Copy(value.At(i), writer);
        }
        writer.EndArray();
        break;
    case JsonKind::Object:
        writer.BeginObject();
        for (size_t i = 0; i < value.Size(); ++i) {
            writer.Key(value.KeyAt(i));
            Copy(value.ValueAt(i), writer);
        }
        writer.EndObject();
        break;
    // A writer needs some value after a key, so a missing one is written as null.
    case JsonKind::Missing:
    case JsonKind::Null:
        writer.Null();
        break;
    }
}

} // namespace

void JsonConverter<Pellan::PellanKeltaIntegration::Load::UnreadRewardData>::Write(
    JsonWriter& writer, const Pellan::PellanKeltaIntegration::Load::UnreadRewardData& value) {
    const JsonDocument document = JsonDocument::Parse(value.Json);
    // Text that does not parse is replaced by an empty JsonValue, which Copy writes as null, so
    // the surrounding document stays well formed.
    Copy(document.Ok() ? document.Root() : JsonValue(), writer);
}

void JsonConverter<Pellan::PellanKeltaIntegration::Load::UnreadRewardData>::Read(
    const JsonValue& json, Pellan::PellanKeltaIntegration::Load::UnreadRewardData& value, JsonReadContext&) {
    value.Json = json.Dump();
}

} // namespace kit
