#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/scene/Ref.h"
#include "game/battle/units/aircraft/IPlaneTask.h"
#include "game/core/util/scene/TransformData.h"

namespace engine {
class Transform;
}

namespace Game::Weapons {
class IHaveHealthPoints;
}

namespace Game::Units {

class PlaneMovementHandler;

// Attack passes at a target until it is gone or dead: each pass climbs or
// sinks towards the attack height in laps that step round the target, then
// runs in from 875 units out, dives to 250 before the target and pulls up
// 250 beyond it. Only the captain is steered; the followers keep their
// slots of the squad's attack line.
class PlaneAttackTask final : public IPlaneTask {
public:
    using TransformData = Util::Helpers::TransformData;

    static constexpr size_t PointsCapacity = 16;
    static constexpr float AttackThrottle = 1.0f;
    // A pass whose approach is this close to the captain's heading needs no lap.
    static constexpr float DirectPassAngle = 5.0f;
    // The pull-up point lies this much higher than the dive's end.
    static constexpr float PullUpRise = 50.0f;

    // The target is a scene component: its transform is the one given.
    PlaneAttackTask(PlaneMovementHandler* captain, Weapons::IHaveHealthPoints* target,
                    engine::Transform* targetTransform);

    kit::Task<> Run(kit::CancellationToken token) override;
    bool IsRunning() const override { return _isRunning; }

    // One pass: planned at the target's position now, flown to its last
    // waypoint (or until the token is cancelled).
    kit::Task<> Attack(kit::CancellationToken token);
    // Plans a pass at `targetPosition` from where the captain is, and opens
    // its throttle.
    void CalculateAttackPath(engine::Vector3 targetPosition);

    engine::Vector3 TargetPosition() const;
    bool ShouldContinueAttacking() const;
    // The waypoints of the current pass, in flying order.
    std::span<const TransformData> PointsBuffer() const { return _pointsBuffer; }

    // The height above the target's level of lap `lap` (1 for the first) of
    // a pass begun at `startHeight`: each lap makes up to 100 of the way to
    // the attack height, the last one reaching it.
    static float LapHeight(float startHeight, int lap);

private:
    void AddCircleRoute(engine::Vector3 target, engine::Quaternion turn, float lapHeight, engine::Vector3& point);
    void AddAttackRoute(engine::Vector3 target, engine::Quaternion turn, bool isDirect, engine::Vector3 point);

    engine::Ref<PlaneMovementHandler> _captain;
    engine::Ref<Weapons::IHaveHealthPoints> _target;
    engine::Ref<engine::Transform> _targetTransform;
    bool _isRunning = false;
    std::vector<TransformData> _pointsBuffer;
};

} // namespace Game::Units
