#pragma once

#include "engine/math/MathFwd.h"
#include "engine/math/MathTypes.h"

namespace engine {

// An axis-aligned box given by its centre and half-size. Faces are inside.
struct Bounds {
    Vector3 center{0.0f};
    Vector3 extents{0.0f};

    Bounds() = default;
    Bounds(Vector3 center_, Vector3 size) : center(center_), extents(size * 0.5f) {}

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    void SetSize(Vector3 size) { extents = size * 0.5f; }
    void SetMinMax(Vector3 min, Vector3 max);

    bool Contains(Vector3 point) const;
    bool Intersects(const Bounds& other) const;
    // Grows the box just enough to hold the point or the other box.
    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    // Adds `amount` to the size along every axis.
    void Expand(float amount);
    void Expand(Vector3 amount);
    // The point of the box nearest to `point` (the point itself when inside).
    Vector3 ClosestPoint(Vector3 point) const;
    float SqrDistance(Vector3 point) const;
    // Whether the ray enters the box; `distance` is where it does (0 from inside).
    bool IntersectRay(const Ray& ray, float& distance) const;
    bool IntersectRay(const Ray& ray) const;
    // The axis-aligned box around this box carried through `matrix` (turned,
    // scaled, moved): what a mesh's local box becomes in the world.
    Bounds Transformed(const Matrix4x4& matrix) const;

    bool operator==(const Bounds& other) const = default;
};

} // namespace engine
