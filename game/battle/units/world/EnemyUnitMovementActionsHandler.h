#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/scene/Ref.h"
#include "game/battle/flow/types/CoreSignals.h"
#include "game/data/config/sections/difficulty/EnemyUnitMovementScalingConfiguration.h"
#include "kit/core/Disposable.h"
#include "kit/di/IDisposable.h"
#include "kit/signals/SignalsFwd.h"

namespace Game::Weapons {
class UnitDestroyedSignal;
}

namespace Game::Units {

class IUnitsContainer;
class ShipGameUnit;
class UnitMovementTask;

// The torpedo dodge of a level whose enemy movement is scaled: at creation
// every enemy ship sails at its normal speed times NormalSpeedRatio; a ship
// that spots a projectile either sails on at alert speed or stops, whichever
// gets it clear of the projectile's track, and gets that right with the
// snapshot's chance (a wrong choice or no reaction otherwise, evenly). The
// new force ramps in over ReactionTime and is held until about when the
// projectile reaches the ship's track; then the normal force returns. One
// running dodge per ship; a ship destroyed meanwhile is dropped as it is.
//
// Made per level by the one who scales the level's difficulty, and disposed
// with it.
class EnemyUnitMovementActionsHandler final : public kit::IDisposable {
public:
    using Snapshot = Pellan::PellanKeltaIntegration::Load::EnemyMovementScaleSnapshot;
    // Uniform draws in [0, 1]; the engine's shared generator unless given.
    using RandomSource = std::function<float()>;

    static constexpr float FiftyPercent = 0.5f;
    static constexpr float ReactionTime = 1.5f;

    // Where a projectile's track meets a ship's, and what the ship should do
    // about it: the ground-plane facts the choice is made from.
    struct Crossing {
        bool HasCrossing = false;
        engine::Vector2 Point{0.0f};
        // Seconds until the projectile is at the crossing.
        float TimeToCrossing = 0.0f;
        // Sailing on gets the ship through in time (or nothing crosses).
        bool InPath = true;
    };

    EnemyUnitMovementActionsHandler(kit::SignalBus& signalBus, IUnitsContainer& unitsContainer, Snapshot snapshot,
                                    RandomSource random = {});
    ~EnemyUnitMovementActionsHandler() override;
    EnemyUnitMovementActionsHandler(const EnemyUnitMovementActionsHandler&) = delete;
    EnemyUnitMovementActionsHandler& operator=(const EnemyUnitMovementActionsHandler&) = delete;

    void Dispose() override;

    float NormalSpeedRatio() const { return _scaleSnapshot.NormalSpeedRatio; }
    float AlertSpeedRatio() const { return _scaleSnapshot.AlertSpeedRatio; }
    float CorrectDecisionPercentage() const { return _scaleSnapshot.CorrectDodgeDecisionPercentage; }

    // The running dodge of the ship, or null.
    UnitMovementTask* ActiveTask(const ShipGameUnit& ship) const;
    size_t ActiveShipCount() const { return _activeShips.size(); }

    // The point in a frame at referencePoint whose +y axis is `forward`.
    static engine::Vector2 TransformToLocalSpace(engine::Vector2 referencePoint, engine::Vector2 forward,
                                                 engine::Vector2 otherVector);
    // The ground-plane reading of a ship (position p, velocity v, hull
    // length) and a projectile (position q, velocity u). The time to the
    // crossing is taken along x; a projectile with no x speed takes it along
    // z, and one with neither gives 0, so the hold always ends.
    static Crossing FindCrossing(engine::Vector2 p, engine::Vector2 v, float length, engine::Vector2 q,
                                 engine::Vector2 u);

private:
    // Keyed by the ship's identity only; the ship is read through the task.
    struct TaskEntry {
        const ShipGameUnit* Ship = nullptr;
        std::unique_ptr<UnitMovementTask> Task;
    };

    void OnShipAlerted(const CoreSignals::ShipAlertedSignal& signal);
    void OnShipDestroyed(const Weapons::UnitDestroyedSignal& signal);
    void OnTaskFinished(UnitMovementTask& task);
    float Draw();

    kit::SignalBus* _signalBus;
    std::vector<engine::Ref<ShipGameUnit>> _activeShips;
    std::vector<TaskEntry> _activeTasks;
    Snapshot _scaleSnapshot;
    RandomSource _random;
    kit::Disposable _shipAlertStreamHandle;
    kit::Disposable _unitDestroyedStreamHandle;
};

} // namespace Game::Units
