#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace kit {

enum class JsonKind : uint8_t { Missing, Null, Bool, Integer, Unsigned, Float, String, Array, Object };

// A read-only view of one node of a parsed document (JsonDocument owns the
// nodes). A view of nothing (a key that is not there) is "missing", which is
// not the same as a JSON null. Objects keep the document's member order.
class JsonValue {
public:
    JsonValue() = default;
    explicit JsonValue(const nlohmann::ordered_json* node) : _node(node) {}

    JsonKind Kind() const;
    bool Exists() const { return _node != nullptr; }
    explicit operator bool() const { return Exists(); }
    bool IsNull() const { return Kind() == JsonKind::Null; }
    bool IsBool() const { return Kind() == JsonKind::Bool; }
    bool IsNumber() const;
    bool IsString() const { return Kind() == JsonKind::String; }
    bool IsArray() const { return Kind() == JsonKind::Array; }
    bool IsObject() const { return Kind() == JsonKind::Object; }

    // Raw accessors: each expects the matching kind and answers a neutral
    // value for any other. Numbers read by mapped code go through JsonNumber.
    bool GetBool() const;
    int64_t GetInt() const;
    uint64_t GetUInt() const;
    double GetFloat() const;
    const std::string& GetString() const;

    // Elements of an array, or members of an object; 0 for anything else.
    size_t Size() const;
    JsonValue At(size_t index) const;
    std::string_view KeyAt(size_t index) const;
    JsonValue ValueAt(size_t index) const;

    // A member by name: the exact name first, then the same name in any
    // letter case (shipped files spell some keys with capitals).
    JsonValue Find(std::string_view key) const;
    JsonValue FindExact(std::string_view key) const;

    // Compact JSON text of this node ("" for a missing one).
    std::string Dump() const;
    // A short form for messages: numbers and short strings as written,
    // containers by kind.
    std::string Preview() const;

    const nlohmann::ordered_json* Raw() const { return _node; }

private:
    const nlohmann::ordered_json* _node = nullptr;
};

std::string_view JsonKindName(JsonKind kind);

} // namespace kit
