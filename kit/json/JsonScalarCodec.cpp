/*
 * Converts strings, enum values and map keys between JSON and C++, reporting refusals to the
 * JsonReadContext. Enum values travel as uint64_t bits, and EnumInfo decides their names, signs
 * and ranges. ReadEnum falls back to 0 on a bad value, while ReadString leaves its target alone.
 * The key parsers return false without touching their output, so that the caller can drop the
 * entry.
 */
#include "kit/json/JsonScalarCodec.h"

#include <charconv>

#include "kit/json/JsonReadContext.h"
#include "kit/json/JsonValue.h"
#include "kit/json/JsonWriter.h"
#include "kit/reflect/EnumInfo.h"

namespace kit {

void JsonScalarCodec::ReadString(const JsonValue& value, std::string& out, JsonReadContext& ctx) {
    switch (value.Kind()) {
    case JsonKind::String:
        out = value.GetString();
        return;
    case JsonKind::Null:
    case JsonKind::Missing:
        return;
    case JsonKind::Bool:
        out = value.GetBool() ? "true" : "false";
        return;
    case JsonKind::Integer:
    case JsonKind::Unsigned:
    case JsonKind::Float:
        // The node's own JSON text becomes the string, so the number 12 reads as "12".
        out = value.Dump();
        return;
    case JsonKind::Array:
    case JsonKind::Object:
        ctx.Error(value.Preview() + " is not a string");
        return;
    }
}

void JsonScalarCodec::WriteEnum(JsonWriter& writer, const EnumInfo& info, uint64_t bits, bool asNumber) {
    if (!asNumber) {
        // NameText gives nothing for bits without a name; control then falls through to the
        // numeric form.
        if (auto text = info.NameText(bits)) {
            writer.String(*text);
            return;
        }
    }
    // The signedness decides how the same 64 bits print: all bits set is -1 for a signed enum and
    // 18446744073709551615 for an unsigned one.
    if (info.IsSigned()) {
        writer.Int(static_cast<int64_t>(bits));
    } else {
        writer.UInt(bits);
    }
}

uint64_t JsonScalarCodec::ReadEnum(const JsonValue& value, const EnumInfo& info, JsonReadContext& ctx) {
    switch (value.Kind()) {
    case JsonKind::String:
        if (auto bits = info.Parse(value.GetString())) {
            return *bits;
        }
        break;
    // The parser stores negative numbers as Integer and the others as Unsigned, so both kinds need
    // a range check.
    case JsonKind::Integer:
        if (info.InRange(value.GetInt())) {
            return static_cast<uint64_t>(value.GetInt());
        }
        break;
    case JsonKind::Unsigned:
        if (info.InRange(value.GetUInt())) {
            return value.GetUInt();
        }
        break;
    default:
        break;
    }
    ctx.Error(value.Preview() + " is not a value of " + info.FullName() + "; read as 0");
    return 0;
}

std::string JsonScalarCodec::EnumKey(const EnumInfo& info, uint64_t bits) { return info.ToText(bits); }

bool JsonScalarCodec::ParseEnumKey(std::string_view text, const EnumInfo& info, uint64_t& bits, JsonReadContext& ctx) {
    if (auto parsed = info.Parse(text)) {
        bits = *parsed;
        return true;
    }
    ctx.Error("key \"" + std::string(text) + "\" is not a value of " + info.FullName() + "; the entry is skipped");
    return false;
}

bool JsonScalarCodec::ParseSignedKey(std::string_view text, int64_t min, int64_t max, int64_t& out,
                                     JsonReadContext& ctx) {
    int64_t value = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that doesn't fit, so the end pointer must be checked
    // too: "12x" parses as 12 but leaves "x" behind. The caller's min and max then narrow the
    // 64-bit result to the key's real type.
    if (r.ec == std::errc() && r.ptr == text.data() + text.size() && !text.empty() && value >= min && value <= max) {
        out = value;
        return true;
    }
    ctx.Error("key \"" + std::string(text) + "\" is not a whole number in range; the entry is skipped");
    return false;
}

bool JsonScalarCodec::ParseUnsignedKey(std::string_view text, uint64_t max, uint64_t& out, JsonReadContext& ctx) {
    uint64_t value = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    // A minus sign is not accepted for an unsigned target, so "-1" fails here instead of wrapping
    // round.
    if (r.ec == std::errc() && r.ptr == text.data() + text.size() && !text.empty() && value <= max) {
        out = value;
        return true;
    }
    ctx.Error("key \"" + std::string(text) + "\" is not a whole number in range; the entry is skipped");
    return false;
}

} // namespace kit
