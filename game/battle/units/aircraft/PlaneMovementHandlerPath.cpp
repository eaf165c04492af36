#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/math/Mathf.h"
#include "engine/math/Rotations.h"
#include "engine/math/Vectors.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "game/battle/units/aircraft/PlaneMovementHandler.h"
#include "game/core/util/math/VectorExtensions.h"
#include "game/core/util/splines/Spline.h"
#include "game/core/util/splines/SplineSample.h"
#include "kit/core/MainLoop.h"

namespace Game::Units {
namespace {

using engine::Mathf;
using engine::Vector3;

// Half the distance over sin 22.5 degrees bounds the handles of a curve
// without a crossing.
constexpr float Sin22_5 = 0.38268343f;
constexpr float MinimumHandle = 5.0f;

// The spline every plane path of this engine is built on, and the arrays it
// samples into: paths are generated one at a time, on the main thread.
class PlanePathSpline : public kit::LoopService {
public:
    explicit PlanePathSpline(kit::MainLoop&) { spline.points.resize(2); }

    Core::Spline spline;
    std::vector<Core::SplineSample> samples;
    std::vector<double> percents;
};

Vector3 PathNormalized(Vector3 v) {
    const float length = glm::length(v);
    return length > 0.00001f ? v / length : Vector3(0.0f);
}

float PathAngleBetween(Vector3 a, Vector3 b) {
    const float lengths = glm::length(a) * glm::length(b);
    if (lengths < 1e-15f) {
        return 0.0f;
    }
    return std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

Vector3 Horizontal(Vector3 v) {
    return PathNormalized(Vector3(v.x, 0.0f, v.z));
}

} // namespace

PlaneMovementHandler::Path::Path() {
    _points.reserve(PointCapacity);
}

std::span<const Vector3> PlaneMovementHandler::Path::PointQueue() const {
    return std::span<const Vector3>(_points).subspan(_head);
}

void PlaneMovementHandler::Path::Pop() {
    if (++_head >= _points.size()) {
        Clear();
    }
}

void PlaneMovementHandler::Path::Clear() {
    _points.clear();
    _head = 0;
}

Vector3 PlaneMovementHandler::Path::FlattenedDirection(Vector3 direction) {
    float pitch = engine::Rotations::EulerAngles(engine::Rotations::LookRotation(direction)).x;
    if (pitch > 180.0f) {
        pitch = std::abs(pitch - 360.0f);
    }
    if (pitch < 1.0f) {
        return direction;
    }
    return PathNormalized(Vector3(direction.x, direction.y / pitch, direction.z));
}

void PlaneMovementHandler::Path::GeneratePath(const PlaneMovementHandler& movementHandler, const TransformData& end,
                                              int sampleOverride) {
    Clear();
    _shape = Shape{};
    if (sampleOverride == 1) {
        Push(end.position);
        _shape.PointCount = 1;
        return;
    }
    const engine::Rigidbody* body = movementHandler.Rigidbody();
    const Vector3 start = body ? body->position() : movementHandler.transform()->position();
    const Vector3 velocity = body ? PathNormalized(body->velocity()) : Vector3(0.0f);
    const Vector3 destination = end.position;

    // Climbs and dives are flattened at both ends, so the curve turns mostly
    // in the horizontal.
    const Vector3 a = FlattenedDirection(velocity);
    const Vector3 b = FlattenedDirection(end.rotation * engine::Vectors::forward);
    const float distance = glm::length(destination - start);
    const float gamma = PathAngleBetween(a, PathNormalized(destination - start));
    _shape.StartDirection = a;
    _shape.EndDirection = b;
    _shape.Angle = gamma;

    // Where the flight line meets the line that runs into the destination
    // along its heading: only ahead of the destination, for a gentle turn
    // over a distance that is long against the climb.
    Vector3 crossing(0.0f);
    bool hasCrossing = false;
    const float horizontalDistance = glm::length(Vector3(destination.x - start.x, 0.0f, destination.z - start.z));
    if (gamma <= 60.0f && horizontalDistance > 2.0f * std::abs(destination.y - start.y)) {
        hasCrossing = Core::VectorExtensions::FindIntersectionPoint(
            start, Horizontal(a), Vector3(destination.x, start.y, destination.z), Horizontal(-b), false, crossing);
    }
    _shape.HasCrossing = hasCrossing;
    _shape.Crossing = crossing;

    const float curviness = gamma < 7.5f ? 0.0f : std::clamp(gamma / 35.0f, 0.0f, 1.0f);
    const float longest = 2.5f * curviness * distance;
    float startHandle;
    float endHandle;
    if (hasCrossing) {
        startHandle = std::min(longest, 0.5f * glm::length(crossing - start));
        endHandle = std::min(longest, 0.35f * glm::length(crossing - destination));
    } else {
        startHandle = endHandle = std::min(longest, 0.5f * distance / Sin22_5);
    }
    if (longest < MinimumHandle || sampleOverride != 0) {
        startHandle = endHandle = MinimumHandle;
    }
    _shape.Curviness = curviness;
    _shape.StartHandle = startHandle;
    _shape.EndHandle = endHandle;

    PlanePathSpline& shared = kit::MainLoop::Require().Service<PlanePathSpline>();
    Core::Spline& spline = shared.spline;
    const Vector3 up(0.0f, 1.0f, 0.0f);
    spline.closed = false;
    spline.points.resize(2);
    spline.points[0] = Core::SplinePoint(start, start - a * startHandle, start + a * startHandle, up, 1.0f);
    spline.points[1] =
        Core::SplinePoint(destination, destination - b * endHandle, destination + b * endHandle, up, 1.0f);

    int sampleRate;
    if (sampleOverride == 0) {
        const float handles = startHandle + endHandle;
        sampleRate = Mathf::RoundToInt(curviness * (std::ceil(handles / 400.0f) + 5.0f));
        if (sampleRate < 2) {
            sampleRate = 1;
        }
    } else {
        sampleRate = std::max(1, sampleOverride);
    }
    _shape.SampleRate = sampleRate;

    float length;
    if (sampleRate == 1) {
        length = distance; // one chord from the start to the destination
    } else {
        spline.sampleRate = sampleRate;
        length = spline.CalculateLength(0.0, 1.0, 1.0);
    }
    _shape.Length = length;

    // A length that is not a number (a destination far past any level)
    // samples nothing; the destination alone is the path.
    const float spacings = length / PointSpacing;
    const int count = std::isfinite(spacings) ? Mathf::RoundToInt(spacings) : 0;
    if (count >= 2) {
        spline.sampleRate = count;
        spline.EvaluateUniform(shared.samples, shared.percents, 0.0, 1.0);
        for (size_t i = 1; i < shared.samples.size(); ++i) {
            Push(shared.samples[i].position);
        }
    }
    if (!HasPoints()) {
        Push(destination);
    }
    _shape.PointCount = static_cast<int>(_points.size());
}

} // namespace Game::Units
