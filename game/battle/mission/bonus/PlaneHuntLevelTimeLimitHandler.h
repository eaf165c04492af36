#pragma once

#include "game/battle/mission/bonus/IPlaneHuntLevelComponent.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/signals/SignalsFwd.h"

namespace Game::Core {
class UIManager;
}
namespace Game::Core::UI {
class IPlaneHuntevelInfoScreen;
}
namespace Game::Weapons {
class IHealthOperationInfo;
class IPreHealthOperationStreamProvider;
class OwnershipHandler;
} // namespace Game::Weapons

namespace Game {

// The plane hunt's clock: LevelDuration seconds that run down every frame
// and show on the clock panel. The player's vehicle cannot be hurt: every
// hit on the player's objects is cancelled, last of all the damage hooks,
// and costs TimeReductionPerDamage seconds a point instead. When the clock
// runs out, it asks once for the level's end (PlaneHuntLevelFinishRequest).
class PlaneHuntLevelTimeLimitHandler final : public IPlaneHuntLevelComponent {
public:
    PlaneHuntLevelTimeLimitHandler();
    ~PlaneHuntLevelTimeLimitHandler() override;
    PlaneHuntLevelTimeLimitHandler(const PlaneHuntLevelTimeLimitHandler&) = delete;
    PlaneHuntLevelTimeLimitHandler& operator=(const PlaneHuntLevelTimeLimitHandler&) = delete;

    void Inject(kit::DiContainer& container);
    void Initialize(Pellan::PellanKeltaIntegration::Load::PlaneHuntScaledData levelScaledData) override;
    void Tick(float deltaTime) override { UpdateTime(deltaTime); }
    // Lets go of the damage hook and closes the clock panel it opened.
    void Dispose() override;

    // Seconds left; 0 or below once the clock has run out.
    float RemainingTime() const { return _remainingTime; }

private:
    void UpdateTime(float deltaTime);
    void OnHealthOperation(const Weapons::IHealthOperationInfo& info);

    kit::SignalBus* _signalBus = nullptr;
    Weapons::OwnershipHandler* _ownershipHandler = nullptr;
    Weapons::IPreHealthOperationStreamProvider* _streamProvider = nullptr;
    Core::UIManager* _uiManager = nullptr;
    kit::CompositeDisposable _eventHandles;
    Pellan::PellanKeltaIntegration::Load::PlaneHuntScaledData _levelScaledData;
    float _remainingTime = 0.0f;
    Core::UI::IPlaneHuntevelInfoScreen* _infoScreen = nullptr;
    bool _hasInfoScreen = false;
    // The level's end is asked for once, however often the clock is checked.
    bool _finished = false;
};

} // namespace Game
