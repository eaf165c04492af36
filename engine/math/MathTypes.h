#pragma once

// Storage types of the engine's maths. GLM does the arithmetic; the engine's
// conventions (left-handed, Y up, +Z forward, degrees in data) live in the
// helpers beside this file, never in GLM's own Euler or look-at functions.
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "kit/json/JsonFwd.h"

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;
// GLM's constructor takes w first: Quaternion(w, x, y, z).
using Quaternion = glm::quat;
using Matrix4x4 = glm::mat4;

} // namespace engine

// The JSON forms of the engine's maths, one home for every record that holds
// one (engine/math/MathJson.cpp): a vector is {"x", "y"} or {"x", "y", "z"},
// a quaternion {"x", "y", "z", "w"} (Rect.h and Color.h declare theirs).
// Every member is written; reading takes the members given, each through the
// checked number reader, and leaves the others as the value had them; a
// value that is not an object is one error and changes nothing.
template <> struct kit::JsonConverter<engine::Vector2> {
    static void Write(JsonWriter& writer, const engine::Vector2& value);
    static void Read(const JsonValue& json, engine::Vector2& value, JsonReadContext& ctx);
};
template <> struct kit::JsonConverter<engine::Vector3> {
    static void Write(JsonWriter& writer, const engine::Vector3& value);
    static void Read(const JsonValue& json, engine::Vector3& value, JsonReadContext& ctx);
};
template <> struct kit::JsonConverter<engine::Quaternion> {
    static void Write(JsonWriter& writer, const engine::Quaternion& value);
    static void Read(const JsonValue& json, engine::Quaternion& value, JsonReadContext& ctx);
};
