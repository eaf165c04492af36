#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "kit/json/JsonFwd.h"
#include "kit/json/JsonValue.h"

namespace kit {

// The checked way to take numbers out of JSON. The JSON library would turn
// 3.7 into 3 for an int and 300 into 44 for a byte without a word; here such
// a value is refused with a reason and the target keeps its old value.
// Accepted, because nothing is lost: integral floats for integers (3.0),
// numeric strings written by older tools ("12", "0.5"), any integer for a
// float, and "NaN"/"Infinity"/"-Infinity" for floats (the writer's form).
class JsonNumber {
public:
    static bool ToSigned(const JsonValue& value, int64_t min, int64_t max, std::string_view typeName, int64_t& out,
                         std::string* error);
    static bool ToUnsigned(const JsonValue& value, uint64_t max, std::string_view typeName, uint64_t& out,
                           std::string* error);
    static bool ToFloating(const JsonValue& value, bool single, double& out, std::string* error);
    // true/false, any integer (non-zero is true), or the strings "true"/"false" in any case.
    static bool ToBool(const JsonValue& value, bool& out, std::string* error);

    template <class T>
    static bool Read(const JsonValue& value, T& out, std::string* error = nullptr);
    // Reports a refused value through the context (one logged error).
    template <class T>
    static bool Read(const JsonValue& value, T& out, JsonReadContext& ctx);
    template <class T>
    static std::optional<T> Get(const JsonValue& value) {
        T out{};
        if (Read(value, out)) {
            return out;
        }
        return std::nullopt;
    }

    template <class T>
    static constexpr std::string_view TypeName();

private:
    static void Report(JsonReadContext& ctx, const std::string& error);
};

template <class T>
constexpr std::string_view JsonNumber::TypeName() {
    if constexpr (std::is_same_v<T, bool>) {
        return "bool";
    } else if constexpr (std::is_floating_point_v<T>) {
        return sizeof(T) == 4 ? "float" : "double";
    } else if constexpr (std::is_signed_v<T>) {
        return sizeof(T) == 1 ? "int8" : sizeof(T) == 2 ? "int16" : sizeof(T) == 4 ? "int32" : "int64";
    } else {
        return sizeof(T) == 1 ? "uint8" : sizeof(T) == 2 ? "uint16" : sizeof(T) == 4 ? "uint32" : "uint64";
    }
}

template <class T>
bool JsonNumber::Read(const JsonValue& value, T& out, std::string* error) {
    static_assert(std::is_arithmetic_v<T>, "JsonNumber reads numbers and booleans");
    if constexpr (std::is_same_v<T, bool>) {
        return ToBool(value, out, error);
    } else if constexpr (std::is_floating_point_v<T>) {
        double result = 0;
        if (!ToFloating(value, sizeof(T) == 4, result, error)) {
            return false;
        }
        out = static_cast<T>(result);
        return true;
    } else if constexpr (std::is_signed_v<T>) {
        int64_t result = 0;
        if (!ToSigned(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), TypeName<T>(), result,
                      error)) {
            return false;
        }
        out = static_cast<T>(result);
        return true;
    } else {
        uint64_t result = 0;
        if (!ToUnsigned(value, std::numeric_limits<T>::max(), TypeName<T>(), result, error)) {
            return false;
        }
        out = static_cast<T>(result);
        return true;
    }
}

template <class T>
bool JsonNumber::Read(const JsonValue& value, T& out, JsonReadContext& ctx) {
    std::string error;
    if (Read(value, out, &error)) {
        return true;
    }
    Report(ctx, error);
    return false;
}

} // namespace kit
