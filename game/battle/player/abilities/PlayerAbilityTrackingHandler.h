#pragma once

#include <memory>

#include "game/core/startup/IInitializableAfter.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/signals/SignalsFwd.h"

namespace Game {
class LevelInGameData;
struct LevelStartedSignal;
} // namespace Game
namespace Pellan::PellanKeltaIntegration::RemoteConfig {
class ConfigManager;
}

namespace Game::Player {

class PlayerAbilityCooldownHandler;

// The level's ability figures for the mission-finished analytics event: how
// often each ability was used ("powerups_used") and, at the level's end, how
// full each ability's cooldown was in percent ("powerups_fill_rate"), both
// written into the level's in-game data with an entry for every ability type.
// A cooldown that never ran is full, so abilities outside the level report 100.
// Uses are counted from a level's start to its end; a continued level counts
// none until the next start.
class PlayerAbilityTrackingHandler final : public Core::IInitializableAfterConfig, public kit::IDisposable {
public:
    PlayerAbilityTrackingHandler();
    ~PlayerAbilityTrackingHandler() override;
    PlayerAbilityTrackingHandler(const PlayerAbilityTrackingHandler&) = delete;
    PlayerAbilityTrackingHandler& operator=(const PlayerAbilityTrackingHandler&) = delete;

    void Inject(kit::DiContainer& container);
    void OnInitFinishedFor(Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager& configManager) override;
    // The start with the section's switch: nothing happens when abilities are off.
    void Start(bool isEnabled);

    void Dispose() override;

private:
    void OnLevelStarted(const LevelStartedSignal& signal);
    void OnLevelEnded();

    kit::SignalBus* _signalBus = nullptr;
    PlayerAbilityCooldownHandler* _abilityCooldownHandler = nullptr;
    std::shared_ptr<LevelInGameData> _levelInGameData;
    kit::CompositeDisposable _mainEventHandle;
    kit::Disposable _levelEventHandle;
};

} // namespace Game::Player
