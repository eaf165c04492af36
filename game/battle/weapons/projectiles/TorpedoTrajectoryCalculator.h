#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/battle/weapons/projectiles/ITorpedoTrajectoryCalculator.h"
#include "game/battle/weapons/types/WeaponsFwd.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/di/IInitializable.h"
#include "kit/signals/SignalsFwd.h"
#include "kit/tween/Sequence.h"

namespace Game::Core {
struct LevelEndedSignal;
}

namespace Game::Weapons {

// The enemy ships of the level still afloat, the first of them on a
// torpedo's course, and a watch over the last torpedo fired: once it leaves
// play, or no ship is left in front of it, or it has run for AbortTime
// seconds, the miss is reported a second later while ships remain.
//
// A destroyed ship that was charmed to the player's side stays in the set:
// the watch still counts it as a target.
class TorpedoTrajectoryCalculator final : public ITorpedoTrajectoryCalculator,
                                          public kit::IInitializable,
                                          public kit::IDisposable {
public:
    static constexpr int AbortTime = 20;
    // The fan's bearings, degrees about the world's vertical: 0, -1, +1, ...,
    // -9, +9, -10. The nearer a bearing is to the course, the earlier it is
    // tried; at equal distance the left one first.
    static constexpr int RayCount = 20;
    static float RayAngle(int index);

    explicit TorpedoTrajectoryCalculator(kit::DiContainer& container);
    explicit TorpedoTrajectoryCalculator(kit::SignalBus& signalBus);
    ~TorpedoTrajectoryCalculator() override;
    TorpedoTrajectoryCalculator(const TorpedoTrajectoryCalculator&) = delete;
    TorpedoTrajectoryCalculator& operator=(const TorpedoTrajectoryCalculator&) = delete;

    void Initialize() override;
    void Dispose() override;

    void Calculate(Torpedo& torpedo, std::function<void()> onTargetMissed) override;
    bool TryGetShipOnTorpedoTrajectory(const Torpedo& torpedo, Units::Ship*& ship) override;
    void Setup(std::span<Units::CoreGameUnit* const> enemyUnits) override;

    // The ships still counted, in the order they came; gone ones skipped.
    std::vector<Units::CoreGameUnit*> ActiveShips() const;
    bool IsWatching() const { return _checkActiveShipsInFront.IsActive(); }

private:
    void OnUnitDestroyed(const UnitDestroyedSignal& signal);
    void OnLevelEnded(const Core::LevelEndedSignal& signal);
    void CheckActiveShipsInFront();
    void OnTargetMissed();
    void CheckTargetMissed();
    void StopCheckingActiveShips();
    void DetachMissHandler();
    bool HasActiveShips() const;

    // A set in arrival order: the watch's log names the first ship in front.
    std::vector<engine::Ref<Units::CoreGameUnit>> _activeShips;
    std::function<void()> _onTargetMissed;
    kit::Sequence _checkActiveShipsInFront;
    kit::SignalBus* _signalBus = nullptr;
    engine::Ref<Torpedo> _lastTorpedo;
    kit::Disposable _missHandler;
    kit::CompositeDisposable _subscriptions;
    double _startTime = 0.0;
};

} // namespace Game::Weapons
