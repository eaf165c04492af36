/*
 * Answers plane-geometry queries: rectangle tests, where a segment meets a rectangle's edges, and
 * the nearest point of a list or a closed outline. The list and outline searches compare squared
 * distances, which needs no square root and keeps the same order. The outline object prepares its
 * edges on the first query that needs them, and each query overwrites the stored squared distance,
 * so that value belongs to the latest query.
 */
#include "game/core/util/math/PolygonUtils.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include <glm/geometric.hpp>

#include "engine/math/Rotations.h"
#include "kit/core/Log.h"

namespace Game::Core {
namespace {

constexpr float MaxFloat = std::numeric_limits<float>::max();
constexpr float Inf = std::numeric_limits<float>::infinity();

// The strict comparison keeps the earliest of equal distances. The empty check must come first,
// since front() and subspan(1) need at least one element.
template <class V> V Nearest(std::span<const V> points, V position) {
    if (points.empty()) {
        throw std::logic_error("Sequence contains no elements");
    }
    V best = points.front();
    float bestDistance = glm::dot(best - position, best - position);
    for (const V& p : points.subspan(1)) {
        const float d = glm::dot(p - position, p - position);
        if (d < bestDistance) {
            best = p;
            bestDistance = d;
        }
    }
    return best;
}

} // namespace

engine::Vector3 PolygonUtils::RotatePointAroundPivot(engine::Vector3 point, engine::Vector3 pivot,
                                                     engine::Vector3 angles) {
    return pivot + engine::Rotations::Euler(angles) * (point - pivot);
}

bool PolygonUtils::Intersects(const engine::Rect& r1, const engine::Rect& r2) {
    return r1.Overlaps(r2) || r2.Overlaps(r1);
}

bool PolygonUtils::Contains(const engine::Rect& r1, const engine::Rect& r2) {
    return r1.Contains(engine::Vector2(r2.xMin(), r2.yMin())) && r1.Contains(engine::Vector2(r2.xMin(), r2.yMax())) &&
           r1.Contains(engine::Vector2(r2.xMax(), r2.yMin())) && r1.Contains(engine::Vector2(r2.xMax(), r2.yMax()));
}

bool PolygonUtils::LineRectIntersection(engine::Vector2 lineStartPoint, engine::Vector2 lineEndPoint,
                                        const engine::Rect& rectangle, engine::Vector2& result) {
    const engine::Vector2 start = lineStartPoint;
    const engine::Vector2 end = lineEndPoint;
    // The ends ordered by x (the start on a tie) and by y (ymin the start's
    // when both are equal).
    const bool startIsLow = start.x <= end.x;
    const engine::Vector2 low = startIsLow ? start : end;
    const engine::Vector2 high = startIsLow ? end : start;
    const bool startIsBottom = start.y <= end.y;
    const engine::Vector2 bottom = startIsBottom ? start : end;
    const engine::Vector2 top = startIsBottom ? end : start;

    // A vertical segment divides by zero here. onXEdge can then pass its range test only at x ==
    // low.x, where 0 times infinity is NaN and the y comparisons fail, so the y edges decide; a
    // horizontal one mirrors this through inverse.
    const float slope = (high.y - low.y) / (high.x - low.x);
    const float inverse = (top.x - bottom.x) / (top.y - bottom.y);

    // Writes result only on a hit, so a miss on every edge leaves the caller's value as it was.
    auto onXEdge = [&](float x) {
        if (!(low.x <= x && x <= high.x)) {
            return false;
        }
        const float y = (x - low.x) * slope + low.y;
        if (rectangle.yMin() <= y && y <= rectangle.yMax() && bottom.y <= y && y <= top.y) {
            result = engine::Vector2(x, y);
            return true;
        }
        return false;
    };
    auto onYEdge = [&](float y) {
        if (!(bottom.y <= y && y <= top.y)) {
            return false;
        }
        const float x = (y - bottom.y) * inverse + bottom.x;
        if (rectangle.xMin() <= x && x <= rectangle.xMax() && low.x <= x && x <= high.x) {
            result = engine::Vector2(x, y);
            return true;
        }
        return false;
    };
    return onXEdge(rectangle.xMax()) || onXEdge(rectangle.xMin()) || onYEdge(rectangle.yMax()) ||
           onYEdge(rectangle.yMin());
}

engine::Vector3 PolygonUtils::FindNearestPoint(std::span<const engine::Vector3> points, engine::Vector3 position) {
    return Nearest(points, position);
}

engine::Vector2 PolygonUtils::FindNearestPoint(std::span<const engine::Vector2> points, engine::Vector2 position) {
    return Nearest(points, position);
}

PolygonUtils::ClosePointPolygon::ClosePointPolygon(std::vector<engine::Vector2> points)
    : _points(std::move(points)), _nearestNormSqr(MaxFloat) {}

// Entry i is the edge from point i - 1 to point i, entry 0 the closing edge from the last point,
// each divided by its squared length. A dot product with it then gives the fraction along the edge
// without a division per query.
void PolygonUtils::ClosePointPolygon::Precalculate() {
    _iEdges.clear();
    _iEdges.reserve(_points.size());
    if (_points.size() == 1) {
        _iEdges.emplace_back(0.0f, 0.0f);
    } else {
        for (size_t i = 0; i < _points.size(); ++i) {
            const engine::Vector2 prev = _points[i == 0 ? _points.size() - 1 : i - 1];
            const engine::Vector2 e = _points[i] - prev;
            const float norm = NormSqr(e);
            // Repeated points make an edge of no length; the zero vector yields t = 0 later, where
            // dividing would yield NaN.
            _iEdges.push_back(norm > 0.0f ? e / norm : engine::Vector2(0.0f));
        }
    }
    _precalculated = true;
}

engine::Vector2 PolygonUtils::ClosePointPolygon::NearestPointFrom(engine::Vector2 p) {
    if (_points.empty()) {
        kit::Log::Error("NearestPointFrom points is empty");
        _nearestNormSqr = MaxFloat;
        return {Inf, Inf};
    }
    if (_points.size() == 1) {
        _nearestNormSqr = NormSqr(_points[0] - p);
        return _points[0];
    }
    // Without this reset a smaller distance from an earlier query could reject every candidate and
    // leave the answer infinite.
    _nearestNormSqr = MaxFloat;
    engine::Vector2 answer(Inf, Inf);
    if (!_precalculated) {
        Precalculate();
    }
    // Starting at the last point keeps prev in step with the edge order of _iEdges.
    engine::Vector2 prev = _points.back();
    for (size_t i = 0; i < _points.size(); ++i) {
        const engine::Vector2 point = _points[i];
        // For the edge (0, 0) to (10, 0) and p = (5, -2) the entry is (0.1, 0), so t = 0.5 and the
        // candidate is (5, 0), at squared distance 4.
        const float t = glm::dot(p - prev, _iEdges[i]);
        engine::Vector2 candidate;
        if (t <= 0.0f) {
            candidate = prev;
        } else if (t >= 1.0f) {
            candidate = point;
        } else {
            candidate = prev + t * (point - prev);
        }
        const float distance = NormSqr(candidate - p);
        if (distance < _nearestNormSqr) {
            _nearestNormSqr = distance;
            answer = candidate;
        }
        prev = point;
    }
    return answer;
}

} // namespace Game::Core
