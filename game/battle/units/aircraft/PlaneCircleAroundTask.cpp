/*
 * Flies a captain to a target's far side and then round it, as a chain of coroutines. Run clears
 * the old destinations, awaits the positioning legs and goes on to the circling loop only if they
 * succeed. Both stages compute a point from the current positions, hand it to GoTo and wait for
 * the arrival. The side chosen during positioning is shared state that fixes which way round the
 * circle goes.
 */
#include "game/battle/units/aircraft/PlaneCircleAroundTask.h"

#include <algorithm>

#include "engine/math/Rotations.h"
#include "engine/scene/Transform.h"
#include "game/battle/units/aircraft/PlaneMovementHandler.h"
#include "game/battle/units/aircraft/PlaneNavigationConstants.h"
#include "game/battle/units/aircraft/PlaneTaskSteps.h"

namespace Game::Units {
namespace {

using engine::Vector3;
using Constants = PlaneNavigationConstants;

} // namespace

// The flag stays true when the reference later goes empty, which tells a vanished target from a
// fixed position.
PlaneCircleAroundTask::PlaneCircleAroundTask(PlaneMovementHandler* captain, engine::Transform* target)
    : _captain(captain), _target(target), _hasTransformTarget(true) {}

PlaneCircleAroundTask::PlaneCircleAroundTask(PlaneMovementHandler* captain, Vector3 targetPosition)
    : _captain(captain), _targetPosition(targetPosition) {}

Vector3 PlaneCircleAroundTask::TargetPosition() const {
    if (!_hasTransformTarget) {
        return _targetPosition;
    }
    // The origin is only a filler for a vanished target; the flying loops check HasTarget before
    // they ask for a position.
    return _target ? _target->position() : Vector3(0.0f);
}

bool PlaneCircleAroundTask::HasTarget() const {
    return !_hasTransformTarget || static_cast<bool>(_target);
}

bool PlaneCircleAroundTask::ShouldFlyAnotherLeg(float captainHeight) {
    return Constants::DesiredFlightHeight - captainHeight > Constants::MaximumHeightChangeAtOnce;
}

kit::Task<> PlaneCircleAroundTask::Run(kit::CancellationToken token) {
    // The flag is never reset, so each object runs once, and a run without a captain uses it up
    // too.
    if (_isRunning) {
        co_return;
    }
    _isRunning = true;
    if (!_captain) {
        co_return;
    }
    _captain->Clear();
    kit::Task<bool> positioning = GetInPosition(token);
    const bool inPosition = co_await positioning;
    if (inPosition) {
        kit::Task<> circling = CircleUpdate(token);
        co_await circling;
    }
}

PlaneCircleAroundTask::TransformData PlaneCircleAroundTask::PositioningPoint() const {
    const Vector3 target = TargetPosition();
    const float height = _captain ? _captain->transform()->position().y : 0.0f;
    const Vector3 captain = _captain ? _captain->transform()->position() : target;
    // FlatDirection here points from the target to the captain, so half a turn gives the far side.
    // Either polarity reaches the same point; the sign matters for the heading, 120 degrees one
    // way or the other.
    const Vector3 farSide =
        PlaneTaskSteps::Yaw(FarSideTurn * _sidePolarity) * PlaneTaskSteps::FlatDirection(target, captain);
    // With the target at height 0, a captain at 50 gets a climb of 75, one at 0 gets the full 100,
    // and one at 300 gets none.
    const float climb = std::clamp(Constants::DesiredFlightHeight - height, 0.0f, Constants::MaximumHeightChangeAtOnce);
    const Vector3 point = target + farSide * Constants::DesiredCircleRadius + Vector3(0.0f, height + climb, 0.0f);
    const Vector3 heading = PlaneTaskSteps::Yaw(PositioningHeadingTurn * _sidePolarity) * farSide;
    return TransformData(point, engine::Rotations::LookRotation(heading));
}

kit::Task<bool> PlaneCircleAroundTask::GetInPosition(kit::CancellationToken token) {
    bool flownLeg = false;
    while (true) {
        // Checked again on each round, since the captain or target may have gone during the
        // awaited leg.
        if (token.IsCancellationRequested() || !_captain || !HasTarget()) {
            co_return false;
        }
        // Read before the exit below, so the last reading is the one CircleUpdate uses. Circling
        // never reads it again and so keeps one sense.
        _sidePolarity = PlaneTaskSteps::SideOf(*_captain, TargetPosition());
        const float height = _captain->transform()->position().y;
        _captain->SetThrottle(PositioningThrottle);
        // At least one leg is flown, even by a captain already high enough, because height alone
        // does not put it on the far side.
        if (flownLeg && !ShouldFlyAnotherLeg(height)) {
            co_return true;
        }
        kit::Task<bool> leg = GoTo(PositioningPoint(), token, 0);
        const bool arrived = co_await leg;
        if (!arrived) {
            co_return false;
        }
        flownLeg = true;
    }
}

kit::Task<bool> PlaneCircleAroundTask::GoTo(TransformData point, kit::CancellationToken token, int sampleOverride) {
    if (!_captain) {
        co_return false;
    }
    _captain->SetDestination(point, sampleOverride);
    kit::Task<bool> arrival = PlaneTaskSteps::WaitForAllDestinationsReached(_captain, token);
    const bool reached = co_await arrival;
    co_return reached;
}

PlaneCircleAroundTask::TransformData PlaneCircleAroundTask::CirclePoint() const {
    const Vector3 target = TargetPosition();
    const Vector3 captain = _captain ? _captain->transform()->position() : target;
    // With polarity +1 a captain at bearing 180 chases the point at bearing 195. The point moves
    // on only after it has been reached.
    const Vector3 along =
        PlaneTaskSteps::Yaw(CirclingLead * _sidePolarity) * PlaneTaskSteps::FlatDirection(target, captain);
    const Vector3 point =
        target + along * Constants::DesiredCircleRadius + Vector3(0.0f, Constants::DesiredFlightHeight, 0.0f);
    return TransformData(point, engine::Rotations::LookRotation(PlaneTaskSteps::FlatDirection(target, point)));
}

kit::Task<> PlaneCircleAroundTask::CircleUpdate(kit::CancellationToken token) {
    if (_captain) {
        _captain->SetThrottle(CirclingThrottle);
    }
    while (!token.IsCancellationRequested() && _captain && HasTarget()) {
        // Straight at the point: the circle is made of the chase, not of curves.
        kit::Task<bool> step = GoTo(CirclePoint(), token, 1);
        const bool arrived = co_await step;
        if (!arrived) {
            co_return;
        }
    }
}

} // namespace Game::Units
