/*
 * Implements the box queries and edits on top of the stored centre and half-size. Most of them
 * first turn these into the two corners with min() and max(), work axis by axis, and go back
 * through SetMinMax when the box changes. The tests count touching faces as contact.
 */
#include "engine/math/Bounds.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/math/Ray.h"

namespace engine {

void Bounds::SetMinMax(Vector3 minimum, Vector3 maximum) {
    // The half-size comes first because the centre is built from it: 2 to 6 gives extents 2, then
    // centre 4.
    extents = (maximum - minimum) * 0.5f;
    center = minimum + extents;
}

bool Bounds::Contains(Vector3 point) const {
    const Vector3 lo = min();
    const Vector3 hi = max();
    return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
           point.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& other) const {
    const Vector3 aMin = min();
    const Vector3 aMax = max();
    const Vector3 bMin = other.min();
    const Vector3 bMax = other.max();
    return aMin.x <= bMax.x && aMax.x >= bMin.x && aMin.y <= bMax.y && aMax.y >= bMin.y && aMin.z <= bMax.z &&
           aMax.z >= bMin.z;
}

void Bounds::Encapsulate(Vector3 point) { SetMinMax(glm::min(min(), point), glm::max(max(), point)); }

// The two opposite corners are enough, since each call widens all three axes.
void Bounds::Encapsulate(const Bounds& other) {
    Encapsulate(other.center - other.extents);
    Encapsulate(other.center + other.extents);
}

// Halved because extents is a half-size: an amount of 2 moves every face out by 1.
void Bounds::Expand(float amount) { extents += Vector3(amount * 0.5f); }

void Bounds::Expand(Vector3 amount) { extents += amount * 0.5f; }

Vector3 Bounds::ClosestPoint(Vector3 point) const { return glm::clamp(point, min(), max()); }

float Bounds::SqrDistance(Vector3 point) const {
    const Vector3 d = point - ClosestPoint(point);
    return glm::dot(d, d);
}

// Distances count in lengths of ray.direction, so they are world units only for a unit direction.
// `distance` is written only on a hit.
bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    // Slab test; an axis the ray runs parallel to must already hold the origin.
    float tMin = 0.0f;
    float tMax = std::numeric_limits<float>::infinity();
    const Vector3 lo = min();
    const Vector3 hi = max();
    for (int axis = 0; axis < 3; ++axis) {
        const float o = ray.origin[axis];
        const float d = ray.direction[axis];
        if (std::fabs(d) < 1e-12f) {
            if (o < lo[axis] || o > hi[axis]) {
                return false;
            }
            continue;
        }
        float t1 = (lo[axis] - o) / d;
        float t2 = (hi[axis] - o) / d;
        // A negative direction meets the high face first: from 5 towards -1, the slab [-1, 1]
        // gives 6 and 4, swapped to 4 and 6.
        if (t1 > t2) {
            std::swap(t1, t2);
        }
        tMin = std::max(tMin, t1);
        tMax = std::min(tMax, t2);
        // tMin starts at 0, so a box wholly behind the origin has a negative tMax and fails here.
        if (tMin > tMax) {
            return false;
        }
    }
    distance = tMin;
    return true;
}

bool Bounds::IntersectRay(const Ray& ray) const {
    float ignored = 0.0f;
    return IntersectRay(ray, ignored);
}

Bounds Bounds::Transformed(const Matrix4x4& matrix) const {
    Bounds out;
    out.center = Vector3(matrix * Vector4(center, 1.0f));
    // Each world half-size is the sum of the local half-sizes projected on
    // that world axis.
    for (int row = 0; row < 3; ++row) {
        // GLM indexes the column first, so matrix[c][row] is what local axis c adds to this world
        // axis. The absolute values keep turned axes from cancelling: a quarter turn about z takes
        // extents (1, 2, 3) to (2, 1, 3).
        out.extents[row] = std::abs(matrix[0][row]) * extents.x + std::abs(matrix[1][row]) * extents.y +
                           std::abs(matrix[2][row]) * extents.z;
    }
    return out;
}

} // namespace engine
