#pragma once

#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/MathTypes.h"
#include "engine/scene/Object.h"

namespace engine {

// A mesh asset: a name, the box around it in its own space and, when the
// game gives them, its vertices. Nothing is drawn; what the game reads of a
// mesh is its bounds (unit boxes, precision zones, mesh colliders).
class Mesh : public Object {
public:
    Mesh() = default;
    Mesh(std::string name, Bounds bounds);

    static Mesh* Create(std::string name, Bounds bounds);
    // The engine's built-in shapes, one each per engine: a unit cube and a
    // ball of diameter 1, both centred on their origin.
    static Mesh* Cube();
    static Mesh* Sphere();

    const Bounds& bounds() const { return _bounds; }
    void SetBounds(const Bounds& bounds) { _bounds = bounds; }
    const std::vector<Vector3>& vertices() const { return _vertices; }
    // Sets the vertices and the bounds around them.
    void SetVertices(std::vector<Vector3> vertices);
    void RecalculateBounds();

protected:
    std::unique_ptr<Object> CloneAsset() const override { return std::make_unique<Mesh>(*this); }

private:
    Bounds _bounds;
    std::vector<Vector3> _vertices;
};

} // namespace engine
