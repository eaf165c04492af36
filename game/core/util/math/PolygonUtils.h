#pragma once

#include <span>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"

namespace Game::Core {

// Ground-plane geometry of navigation. Quadtree space is the (x, z) plane of
// the world as 2D points.
class PolygonUtils {
public:
    static float NormSqr(engine::Vector2 v) { return v.x * v.x + v.y * v.y; }
    static engine::Vector2 ToQuadTreeSpace(engine::Vector3 v) { return {v.x, v.z}; }
    static engine::Vector3 FromQuadTreeSpace(engine::Vector2 p, float y) { return {p.x, y, p.y}; }
    static engine::Vector3 ToVector3YZ(engine::Vector2 p) { return {p.x, 0.0f, p.y}; }
    static engine::Vector3 SwitchYZ(engine::Vector3 v) { return {v.x, v.z, v.y}; }

    // Turns `point` about `pivot` by Euler angles in degrees (the engine's
    // order: z, then x, then y).
    static engine::Vector3 RotatePointAroundPivot(engine::Vector3 point, engine::Vector3 pivot, engine::Vector3 angles);

    // Overlap either way round; rectangles that only share an edge do not.
    static bool Intersects(const engine::Rect& r1, const engine::Rect& r2);
    // Every corner of r2 inside r1 by the half-open test, so r2's maximum
    // edges must lie strictly inside: Contains(r, r) is false.
    static bool Contains(const engine::Rect& r1, const engine::Rect& r2);
    // Where the segment crosses the rectangle's outline, testing the x max,
    // x min, y max and y min edges in that order; the first hit wins.
    static bool LineRectIntersection(engine::Vector2 lineStartPoint, engine::Vector2 lineEndPoint,
                                     const engine::Rect& rectangle, engine::Vector2& result);

    // The nearest point of the list; the earliest of equally near points.
    // An empty list throws std::logic_error.
    static engine::Vector3 FindNearestPoint(std::span<const engine::Vector3> points, engine::Vector3 position);
    static engine::Vector2 FindNearestPoint(std::span<const engine::Vector2> points, engine::Vector2 position);

    // A closed outline for nearest-point queries; its inverse edges are
    // computed on first use and kept.
    class ClosePointPolygon {
    public:
        explicit ClosePointPolygon(std::vector<engine::Vector2> points);

        // The point of the outline nearest to p. With no points the error
        // "NearestPointFrom points is empty" is logged and the answer is
        // (+inf, +inf).
        engine::Vector2 NearestPointFrom(engine::Vector2 p);
        // The squared distance of the last answer.
        float NearestNormSqr() const { return _nearestNormSqr; }
        const std::vector<engine::Vector2>& Points() const { return _points; }

    private:
        void Precalculate();

        std::vector<engine::Vector2> _points;
        std::vector<engine::Vector2> _iEdges;
        bool _precalculated = false;
        float _nearestNormSqr;
    };
};

} // namespace Game::Core
