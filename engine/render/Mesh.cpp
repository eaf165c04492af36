/*
 * Builds meshes and fits their bounds to their vertices. The built-in shapes are made on first
 * request and then held in the current GraphicsState, so repeated calls share one mesh.
 */
#include "engine/render/Mesh.h"

#include <glm/common.hpp>

#include "engine/render/GraphicsState.h"
#include "kit/core/Log.h"

namespace engine {

Mesh::Mesh(std::string name, Bounds bounds) : _bounds(bounds) { SetName(std::move(name)); }

Mesh* Mesh::Create(std::string name, Bounds bounds) { return Object::Create<Mesh>(std::move(name), bounds); }

namespace {
// The slot is a pointer to a GraphicsState member, which lets one function serve both shapes.
Mesh* Builtin(Ref<Mesh> GraphicsState::*slot, const char* name) {
    GraphicsState* state = GraphicsState::Current();
    if (!state) {
        kit::Log::Error(std::string("The built-in mesh '") + name + "' needs a running engine");
        return nullptr;
    }
    Ref<Mesh>& mesh = state->*slot;
    if (!mesh) {
        // The sphere gets the same unit box as the cube, since its diameter is 1.
        mesh = Mesh::Create(name, Bounds(Vector3(0.0f), Vector3(1.0f)));
    }
    return mesh.Get();
}
} // namespace

Mesh* Mesh::Cube() { return Builtin(&GraphicsState::cubeMesh, "Cube"); }

Mesh* Mesh::Sphere() { return Builtin(&GraphicsState::sphereMesh, "Sphere"); }

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    _vertices = std::move(vertices);
    RecalculateBounds();
}

void Mesh::RecalculateBounds() {
    if (_vertices.empty()) {
        _bounds = Bounds();
        return;
    }
    // Starting from a real vertex keeps the origin out of the box unless the mesh reaches it: x
    // values of 2 and 5 give 2 to 5, not 0 to 5.
    Vector3 lo = _vertices.front();
    Vector3 hi = lo;
    for (const Vector3& v : _vertices) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    _bounds.SetMinMax(lo, hi);
}

} // namespace engine
