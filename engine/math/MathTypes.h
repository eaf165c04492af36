#pragma once

// Storage types of the engine's maths. GLM does the arithmetic; the engine's
// conventions (left-handed, Y up, +Z forward, degrees in data) live in the
// helpers beside this file, never in GLM's own Euler or look-at functions.
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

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
