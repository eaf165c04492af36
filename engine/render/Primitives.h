#pragma once

#include <string>

#include "engine/scene/SceneFwd.h"

namespace engine {

enum class PrimitiveType { Sphere = 0, Cube = 3 };

// Scene objects of a built-in shape, as the editor makes them: a mesh filter
// with the built-in mesh (Mesh::Cube, Mesh::Sphere), a mesh renderer and the
// matching collider (a unit box, a ball of radius 0.5), named "Cube" or
// "Sphere" unless told otherwise, in the active scene.
class Primitives {
public:
    static GameObject* Create(PrimitiveType type);
    static GameObject* Create(PrimitiveType type, std::string name);
};

} // namespace engine
