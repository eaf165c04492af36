#pragma once

#include <cstdint>
#include <memory>

#include "game/battle/flow/types/BattleFlowFwd.h"
#include "game/core/startup/IInitializableAfterAll.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/signals/SignalsFwd.h"

namespace Game::Data {
class PlayerAmmoInventoryData;
}

namespace Game::Weapons {
class AmmoBlueprint;
class AmmoHandler;
class PlayerVehicleInitializationHandler;
} // namespace Game::Weapons

namespace Pellan::PellanKeltaIntegration::RemoteConfig {
class ConfigManager;
}

namespace Game::Player {

class PlayerAmmunitionManager;

// Ammunition the player earns inside a level: the torpedoes of a continue
// (the vehicle's primary ammunition, anti-air shells in a bonus level), made
// the current ammunition at once, and the primary rounds of each precision
// strike.
class PlayerInGameAmmunitionRewardsHandler final : public Core::IInitializableAfterAll, public kit::IDisposable {
public:
    static constexpr const char* BonusRewardAmmunitionId = "ExplosiveAAShell";

    PlayerInGameAmmunitionRewardsHandler();
    ~PlayerInGameAmmunitionRewardsHandler() override;
    PlayerInGameAmmunitionRewardsHandler(const PlayerInGameAmmunitionRewardsHandler&) = delete;
    PlayerInGameAmmunitionRewardsHandler& operator=(const PlayerInGameAmmunitionRewardsHandler&) = delete;

    void Inject(kit::DiContainer& container);
    void OnAllInitFinished() override;
    void Dispose() override;

private:
    void OnLevelResume(const LevelResumeSignal& signal);
    void OnPrecisionStrike();
    void MakeCurrent(const Weapons::AmmoBlueprint& ammunition);

    kit::SignalBus* _signalBus = nullptr;
    kit::DiContainer* _container = nullptr;
    Weapons::AmmoHandler* _ammoHandler = nullptr;
    Weapons::PlayerVehicleInitializationHandler* _playerVehicleInitializationHandler = nullptr;
    PlayerAmmunitionManager* _playerAmmunitionManager = nullptr;
    Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager* _configManager = nullptr;
    Data::PlayerAmmoInventoryData* _playerAmmoInventoryData = nullptr;
    std::shared_ptr<LevelInGameData> _levelInGameData;
    kit::CompositeDisposable _subscriptions;
};

} // namespace Game::Player
