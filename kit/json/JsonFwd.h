#pragma once

// Forward declarations of kit/json, for headers that only name these types
// (a converter's `Read(const JsonValue&, T&, JsonReadContext&)`).
namespace kit {

class JsonValue;
class JsonWriter;
class JsonReadContext;
class JsonDocument;
struct JsonReadOptions;
struct JsonWriteOptions;
struct JsonValueOptions;
template <class T>
struct JsonConverter;

} // namespace kit
