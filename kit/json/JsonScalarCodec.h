#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kit/json/JsonFwd.h"
#include "kit/reflect/ReflectFwd.h"

namespace kit {

// The non-template halves of the string, enum and map-key rules, so that the
// codec templates stay small.
class JsonScalarCodec {
public:
    // Strings take numbers and booleans as their text; null leaves the string
    // as it was; arrays and objects are an error.
    static void ReadString(const JsonValue& value, std::string& out, JsonReadContext& ctx);

    // By name unless asked for numbers or the value has no name.
    static void WriteEnum(JsonWriter& writer, const EnumInfo& info, uint64_t bits, bool asNumber);
    // A name, a number, or a flag list; anything else (an unknown name, null,
    // another kind of value) is one logged error and reads as the value 0.
    static uint64_t ReadEnum(const JsonValue& value, const EnumInfo& info, JsonReadContext& ctx);

    // Map keys: enums by name (number when unnamed), numbers as decimals.
    static std::string EnumKey(const EnumInfo& info, uint64_t bits);
    static bool ParseEnumKey(std::string_view text, const EnumInfo& info, uint64_t& bits, JsonReadContext& ctx);
    static bool ParseSignedKey(std::string_view text, int64_t min, int64_t max, int64_t& out, JsonReadContext& ctx);
    static bool ParseUnsignedKey(std::string_view text, uint64_t max, uint64_t& out, JsonReadContext& ctx);
};

} // namespace kit
