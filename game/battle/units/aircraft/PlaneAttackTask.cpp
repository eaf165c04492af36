/*
 * Flies a squad's captain through repeated attack passes for as long as the target lives and the
 * token is not cancelled. Each pass plans its waypoints afresh from the present positions of
 * captain and target, hands them to the movement handler and waits for the arrival. A plan is a
 * number of laps around the target to correct the height, possibly none, followed by a three-point
 * attack route.
 */
#include "game/battle/units/aircraft/PlaneAttackTask.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/math/Mathf.h"
#include "engine/math/Rotations.h"
#include "engine/scene/Transform.h"
#include "game/battle/units/aircraft/PlaneMovementHandler.h"
#include "game/battle/units/aircraft/PlaneNavigationConstants.h"
#include "game/battle/units/aircraft/PlaneTaskSteps.h"
#include "game/battle/weapons/types/IHaveHealthPoints.h"

namespace Game::Units {
namespace {

using engine::Vector3;
using Constants = PlaneNavigationConstants;

// Degrees; 0 for a direction of no length.
float AngleBetween(Vector3 a, Vector3 b) {
    const float lengths = glm::length(a) * glm::length(b);
    if (lengths < 1e-15f) {
        return 0.0f;
    }
    // Rounding can push the cosine slightly past 1, for which acos returns no number, hence the
    // clamp.
    return std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)) * engine::Mathf::Rad2Deg;
}

Vector3 Normalized(Vector3 v) {
    const float length = glm::length(v);
    // Too short a vector becomes zero, which CalculateAttackPath uses to recognise a missing
    // direction.
    return length > 0.00001f ? v / length : Vector3(0.0f);
}

} // namespace

PlaneAttackTask::PlaneAttackTask(PlaneMovementHandler* captain, Weapons::IHaveHealthPoints* target,
                                 engine::Transform* targetTransform)
    : _captain(captain), _target(target), _targetTransform(targetTransform) {
    // Reserved once, as the buffer is cleared and refilled on every pass and clearing keeps its
    // storage.
    _pointsBuffer.reserve(PointsCapacity);
}

Vector3 PlaneAttackTask::TargetPosition() const {
    return _targetTransform ? _targetTransform->position() : Vector3(0.0f);
}

bool PlaneAttackTask::ShouldContinueAttacking() const {
    return _target && _targetTransform && _target->IsAlive();
}

kit::Task<> PlaneAttackTask::Run(kit::CancellationToken token) {
    if (_isRunning) {
        co_return;
    }
    // Set before the captain is checked, so a task without a captain counts as run too.
    _isRunning = true;
    if (!_captain) {
        co_return;
    }
    // Drops destinations left over from an earlier task before the first pass is planned.
    _captain->Clear();
    // A captain whose movement is gone could never finish a pass: that ends
    // the task too, rather than planning passes without end.
    while (!token.IsCancellationRequested() && ShouldContinueAttacking() && _captain) {
        kit::Task<> pass = Attack(token);
        co_await pass;
    }
}

kit::Task<> PlaneAttackTask::Attack(kit::CancellationToken token) {
    if (!_captain) {
        co_return;
    }
    CalculateAttackPath(TargetPosition());
    _captain->SetDestination(std::span<const TransformData>(_pointsBuffer));
    kit::Task<bool> arrival = PlaneTaskSteps::WaitForAllDestinationsReached(_captain, token);
    co_await arrival;
}

float PlaneAttackTask::LapHeight(float startHeight, int lap) {
    // MoveTowards stops at the desired height. If the gap is 2.5 times the largest change, laps 1
    // and 2 move by one and two changes, and lap 3 lands exactly on it.
    return engine::Mathf::MoveTowards(startHeight, Constants::DesiredFlightHeight,
                                      Constants::MaximumHeightChangeAtOnce * static_cast<float>(lap));
}

void PlaneAttackTask::CalculateAttackPath(Vector3 target) {
    _pointsBuffer.clear();
    if (!_captain) {
        return;
    }
    PlaneMovementHandler& captain = *_captain;
    Vector3 point = captain.transform()->position();
    const float height = point.y;
    // One signed turn serves the whole plan, so all its laps go the same way round.
    const engine::Quaternion turn =
        PlaneTaskSteps::Yaw(PlaneTaskSteps::SideOf(captain, target) * Constants::AttackTurnAngle);
    captain.SetThrottle(AttackThrottle);

    // Rounded up, so a remainder gets a lap of its own; the result is 0 only at exactly the
    // desired height.
    const int laps = static_cast<int>(
        std::ceil(std::abs(Constants::DesiredFlightHeight - height) / Constants::MaximumHeightChangeAtOnce));
    const Vector3 toTarget(target.x - point.x, 0.0f, target.z - point.z);

    // Far enough out and at most one lap off in height, the captain may attack without circling.
    // If it already faces the target, even that one lap is skipped, since the route's first point
    // is at the desired height offset anyway.
    if (laps <= 1 && glm::length(toTarget) > Constants::DesiredStartAttackDistance) {
        const Vector3 forward = captain.transform()->forward();
        const Vector3 flatForward(forward.x, 0.0f, forward.z);
        const bool noDirection = glm::length(Normalized(toTarget)) == 0.0f || glm::length(Normalized(flatForward)) == 0.0f;
        const bool isDirect = noDirection || AngleBetween(toTarget, flatForward) < DirectPassAngle;
        if (laps < 1 || isDirect) {
            AddAttackRoute(target, turn, isDirect, point);
            return;
        }
        AddCircleRoute(target, turn, LapHeight(height, 1), point);
        AddAttackRoute(target, turn, false, point);
        return;
    }
    // Too close or too far off in height. Close in at the right height, the loop adds nothing and
    // only the turned attack route follows.
    for (int lap = 1; lap <= laps; ++lap) {
        AddCircleRoute(target, turn, LapHeight(height, lap), point);
    }
    AddAttackRoute(target, turn, false, point);
}

void PlaneAttackTask::AddCircleRoute(Vector3 target, engine::Quaternion turn, float lapHeight, Vector3& point) {
    const Vector3 waypoint = target + turn * PlaneTaskSteps::FlatDirection(target, point) *
                                          Constants::DesiredStartAttackDistance +
                             Vector3(0.0f, lapHeight, 0.0f);
    const Vector3 heading = turn * Normalized(waypoint - target);
    _pointsBuffer.emplace_back(waypoint, engine::Rotations::LookRotation(heading));
    // Passed back through the reference, so the next lap or the attack route turns on from this
    // waypoint and not from the captain's position.
    point = waypoint;
}

void PlaneAttackTask::AddAttackRoute(Vector3 target, engine::Quaternion turn, bool isDirect, Vector3 point) {
    Vector3 out = PlaneTaskSteps::FlatDirection(target, point);
    // A direct pass keeps the present bearing, while any other starts one turn further round the
    // target.
    if (!isDirect) {
        out = turn * out;
    }
    const Vector3 start =
        target + out * Constants::DesiredStartAttackDistance + Vector3(0.0f, Constants::DesiredFlightHeight, 0.0f);
    const Vector3 d = Normalized(start - target);
    // Flattened, so that the plane leaves the pass level although it came in along the slope of d.
    const Vector3 f = Normalized(Vector3(d.x, 0.0f, d.z));
    const engine::Quaternion inward = engine::Rotations::LookRotation(-d);
    const float end = Constants::DesiredAttackEndDistance;
    _pointsBuffer.emplace_back(start, inward);
    _pointsBuffer.emplace_back(target + end * d, inward);
    // Mirrors the second point across the target and adds PullUpRise. With d = (0.8, 0.6, 0) and
    // an end distance of 100, the second point is at (80, 60, 0) from the target and this one at
    // (-80, 60 + PullUpRise, 0).
    _pointsBuffer.emplace_back(target + Vector3(-end * d.x, end * d.y + PullUpRise, -end * d.z),
                               engine::Rotations::LookRotation(-f));
}

} // namespace Game::Units
