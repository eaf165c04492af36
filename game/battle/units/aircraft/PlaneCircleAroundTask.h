#pragma once

#include "engine/math/MathTypes.h"
#include "engine/scene/Ref.h"
#include "game/battle/units/aircraft/IPlaneTask.h"
#include "game/core/util/scene/TransformData.h"

namespace engine {
class Transform;
}

namespace Game::Units {

class PlaneMovementHandler;

// Takes the captain to the far side of a target, climbing towards the
// circling height, then circles it at 450 units, 125 above the target's
// level, for as long as the task runs: the captain keeps chasing a point
// 15 degrees ahead of it on the circle, read anew from the target's
// position each time, so the circle follows a moving target.
class PlaneCircleAroundTask final : public IPlaneTask {
public:
    using TransformData = Util::Helpers::TransformData;

    static constexpr float PositioningThrottle = 0.65f;
    static constexpr float CirclingThrottle = 0.5f;
    // Degrees of yaw: the far side, the heading of a positioning point off
    // the line through the target, and the lead of the chased circle point.
    static constexpr float FarSideTurn = 180.0f;
    static constexpr float PositioningHeadingTurn = 120.0f;
    static constexpr float CirclingLead = 15.0f;

    PlaneCircleAroundTask(PlaneMovementHandler* captain, engine::Transform* target);
    PlaneCircleAroundTask(PlaneMovementHandler* captain, engine::Vector3 targetPosition);

    kit::Task<> Run(kit::CancellationToken token) override;
    bool IsRunning() const override { return _isRunning; }

    // Flies positioning legs to the far side of the target; true once in
    // position, false when cancelled (or the captain or target is gone).
    // A leg climbs at most 100 towards the circling height and never sinks;
    // it is flown again while the captain is still more than 100 below that
    // height, since only another leg can climb further.
    kit::Task<bool> GetInPosition(kit::CancellationToken token);
    // Sets the point as the captain's one destination; true when the captain
    // tells it has reached it, false when the token is cancelled first.
    kit::Task<bool> GoTo(TransformData point, kit::CancellationToken token, int sampleOverride);
    kit::Task<> CircleUpdate(kit::CancellationToken token);

    engine::Vector3 TargetPosition() const;
    // +1 when the target lay to the captain's right at the last check, else -1.
    float SidePolarity() const { return _sidePolarity; }
    // The positioning leg's point for where the captain and target are now.
    TransformData PositioningPoint() const;
    // The circle point the captain chases from where it is now.
    TransformData CirclePoint() const;
    // Another positioning leg is flown only for a captain still this far
    // below the circling height.
    static bool ShouldFlyAnotherLeg(float captainHeight);

private:
    bool HasTarget() const;

    engine::Ref<PlaneMovementHandler> _captain;
    engine::Ref<engine::Transform> _target;
    engine::Vector3 _targetPosition{0.0f};
    bool _hasTransformTarget = false;
    bool _isRunning = false;
    float _sidePolarity = 1.0f;
};

} // namespace Game::Units
