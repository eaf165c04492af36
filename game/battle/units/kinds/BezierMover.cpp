/*
 * Flies a transform along a closed Catmull-Rom curve through the plane's move points. `time` is
 * the curve parameter, whose whole part picks the segment and whose fraction is the place on it.
 * While level signals keep the mover active, each Update turns speed into a distance, and Advance
 * searches for the parameter that far ahead, then sets position, heading and bank.
 */
#include "game/battle/units/kinds/BezierMover.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/math/Curves.h"
#include "engine/math/Rotations.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/units/kinds/PlaneGameUnit.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/flow/ProjectSignals.h"
#include "kit/core/Log.h"
#include "kit/core/MainLoop.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"

namespace Game::Units {
namespace {

using engine::Vector3;

// Points returns a reference, so the empty case needs a vector that outlives the call.
const std::vector<Vector3>& NoPoints() {
    static const std::vector<Vector3> none;
    return none;
}

Vector3 Direction(Vector3 v) {
    const float length = glm::length(v);
    return length > 0.00001f ? v / length : Vector3(0.0f);
}

} // namespace

// A copy flies the copy of its plane (the engine moves the reference).
BezierMover::BezierMover(const BezierMover& other) = default;
BezierMover::~BezierMover() = default;

void BezierMover::Inject(kit::DiContainer& container) {
    _signalBus = container.TryResolve<kit::SignalBus>();
}

void BezierMover::SetPlane(PlaneGameUnit* plane) {
    _planeGameUnit = plane;
}

const std::vector<Vector3>& BezierMover::Points() const {
    return _planeGameUnit ? _planeGameUnit->MovePoints : NoPoints();
}

Weapons::IHaveHealthPoints* BezierMover::Plane() const {
    return _planeGameUnit.Get();
}

Vector3 BezierMover::Position(float t) const {
    const std::vector<Vector3>& points = Points();
    if (points.empty()) {
        return transform()->position();
    }
    // A parameter that is not finite counts as 0; otherwise the conversion to an index below would
    // be undefined.
    const double parameter = std::isfinite(t) ? static_cast<double>(t) : 0.0;
    const double segment = std::floor(parameter);
    const auto n = static_cast<double>(points.size());
    // The segment index wraps both ways, so the curve closes on itself.
    const auto k = static_cast<size_t>(segment - n * std::floor(segment / n));
    // The count is added before 1 is taken off because the index is unsigned: with 4 points and k
    // = 0 the previous point is (4 + 0 - 1) % 4 = 3. Likewise segment -1 has already been wrapped
    // to k = 3.
    const size_t count = points.size();
    const Vector3& p0 = points[(count + k - 1) % count];
    const Vector3& p1 = points[k % count];
    const Vector3& p2 = points[(k + 1) % count];
    const Vector3& p3 = points[(k + 2) % count];
    return engine::Curves::CatmullRom(p0, p1, p2, p3, static_cast<float>(parameter - segment));
}

void BezierMover::Awake() {
    if (!_planeGameUnit) {
        _planeGameUnit = gameObject()->GetComponentInParent<PlaneGameUnit>(true);
    }
    if (!_planeGameUnit) {
        kit::Log::Error("BezierMover on " + gameObject()->name() + " has no plane to fly; it stays where it is");
    }
    if (Core::PKSceneContext::HasContext(Core::SceneContextType::Mission)) {
        Core::PKSceneContext::Inject(*this, Core::SceneContextType::Mission);
    }
    // Without a bus nothing here changes `_isActive`, so the mover keeps the value it was created
    // with.
    if (_signalBus) {
        _subscriptions->Add(_signalBus->Subscribe<LevelStartedSignal>([this] { _isActive = true; }));
        _subscriptions->Add(_signalBus->Subscribe<Core::LevelEndedSignal>([this] { _isActive = false; }));
        _subscriptions->Add(_signalBus->Subscribe<LevelResumeSignal>([this] { _isActive = true; }));
        _subscriptions->Add(_signalBus->Subscribe<LevelPauseStateChangedSignal>(
            [this](const LevelPauseStateChangedSignal& signal) { _isActive = !signal.IsPaused; }));
    }
}

void BezierMover::Start() {
    transform()->SetPosition(Position(time));
    WrapTime();
}

void BezierMover::Update() {
    if (!_isActive) {
        return;
    }
    // A dead plane goes on along its curve until it is below WreckDepth. Then only the mover is
    // removed, not the plane's object.
    if (_planeGameUnit && !_planeGameUnit->IsAlive() && transform()->position().y < WreckDepth) {
        engine::Object::Destroy(this);
        return;
    }
    if (Points().empty()) {
        return;
    }
    const float multiplier = _planeGameUnit ? _planeGameUnit->SpeedMultiplier : 1.0f;
    Advance(_speed * multiplier * kit::MainLoop::Require().GetTime().deltaTime);
}

// Points may lie at uneven distances, so a fixed step of the parameter would change the speed. The
// search halves a window of one segment until the straight distance from the current position
// matches the step: with points 100 apart on a straight, even stretch, a step of 2 ends near time
// + 0.02. A step longer than the window ends near time + 1.
void BezierMover::Advance(float step) {
    const Vector3 current = transform()->position();
    const float stepSquared = step * step;
    float low = time;
    float high = time + 1.0f;
    for (int i = 0; i < MaxBisections && high - low > BisectionTolerance; ++i) {
        const float mid = (low + high) * 0.5f;
        const Vector3 offset = Position(mid) - current;
        if (glm::dot(offset, offset) > stepSquared) {
            high = mid;
        } else {
            low = mid;
        }
    }
    time = (low + high) * 0.5f;
    WrapTime();

    const Vector3 p = Position(time);
    const Vector3 pNext = Position(time + TangentStep);
    const Vector3 q = Position(time + LookAhead);
    const Vector3 qNext = Position(time + LookAhead + TangentStep);
    const Vector3 d = Direction(pNext - p);
    const Vector3 dAhead = Direction(qNext - q);
    const float r = glm::length(q - p);
    // The bank leans the plane's up towards where the curve turns ahead; with
    // no distance to look over (all points in one place) it stays level.
    Vector3 up(0.0f, 1.0f / (_tiltAmount + 0.00001f), 0.0f);
    if (r > 0.00001f) {
        // The change of direction per distance is added to a vertical part that shrinks as
        // `_tiltAmount` grows. For a sideways change of 0.25, a tilt of 1 leans the plane about 14
        // degrees and a tilt of 4 about 45.
        up += (dAhead - d) / r;
    }
    const Vector3 forward = pNext - p;
    // Two equal points give no heading to look along, so the plane then keeps its last rotation
    // and only moves.
    if (glm::length(forward) > 0.00001f) {
        transform()->SetPositionAndRotation(p, engine::Rotations::LookRotation(forward, up));
    } else {
        transform()->SetPosition(p);
    }
}

// Position() repeats every lap, so the parameter can be taken round without
// a jump; a float that only grew would lose the digits the search needs.
void BezierMover::WrapTime() {
    const auto laps = static_cast<float>(Points().size());
    if (laps > 0.0f && std::isfinite(time)) {
        time = std::fmod(time, laps);
        // fmod keeps the sign of its input, so a negative time needs one more lap: with 4 points,
        // 4.5 becomes 0.5 and -0.5 becomes 3.5.
        if (time < 0.0f) {
            time += laps;
        }
    } else if (!std::isfinite(time)) {
        time = 0.0f;
    }
}

void BezierMover::OnDestroy() {
    // The signal handlers capture this mover, so they must not outlive it.
    _subscriptions->Clear();
}

} // namespace Game::Units
