#pragma once

#include <memory>

#include "game/battle/flow/types/BattleFlowFwd.h"
#include "game/battle/flow/types/LevelEnvironmentType.h"
#include "game/battle/player/types/PlayerFwd.h"
#include "game/battle/units/types/IPlayerVehicleProvider.h"
#include "game/core/startup/IInitializableAfter.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/reactive/ReactiveProperty.h"
#include "kit/signals/SignalsFwd.h"

namespace Game::Core {
struct VehicleHealRequestSignal;
}

namespace Game::Weapons {

class PlayerGunSystemsManager;

// Puts the player's vehicle into every level: spawns it from the mission's
// vehicle blueprint for the owner "Player", places it, gives it the
// mission's health and announces it. During the level it follows the
// vehicle's environment frame by frame, turns heal requests into heal
// operations and writes every health change back into the mission's vehicle
// record, so the health carries over between the chunks of a mission.
class PlayerVehicleInitializationHandler final : public Core::IInitializableAfterConfig,
                                                 public kit::IDisposable,
                                                 public Units::IPlayerVehicleProvider {
public:
    // The vehicle's height in an underwater level.
    static constexpr float UnderwaterSpawnHeight = -40.0f;

    PlayerVehicleInitializationHandler();
    ~PlayerVehicleInitializationHandler() override;
    PlayerVehicleInitializationHandler(const PlayerVehicleInitializationHandler&) = delete;
    PlayerVehicleInitializationHandler& operator=(const PlayerVehicleInitializationHandler&) = delete;

    void Inject(kit::DiContainer& container);
    void OnInitFinishedFor(Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager& configManager) override;
    void Dispose() override;

    // The vehicle of the level; null before the first load and again after
    // its unload.
    Player::IPlayerVehicle* PlayerVehicle = nullptr;
    // The mission's vehicle blueprint; set at every level load.
    Player::PlayerVehicleBlueprint* PlayerVehicleBp = nullptr;
    // True once anything revealed the player in this level.
    bool IsPlayerRevealed = false;

    const kit::IReadOnlyReactiveProperty<Game::LevelEnvironmentType>& VehicleEnvironmentTypeProperty() const {
        return _vehicleEnvironmentTypeProperty;
    }
    Game::LevelEnvironmentType VehicleEnvironmentType() const { return _vehicleEnvironmentTypeProperty.Value(); }
    // The vehicle's root while it is in the level.
    engine::Transform* PlayerVehicleTransform() const override;

    // The whole part of percent × base / 100; the heal a request asks for.
    static int HealAmount(int healPercent, int baseHealthPoints);

private:
    void OnLevelLoadRequest(const LevelLoadRequestSignal& signal);
    void OnLevelStarted();
    void OnLevelUnload();
    void OnHealRequest(const Core::VehicleHealRequestSignal& signal);
    void OnPlayerHealthChanged();
    void UpdateEnvironment();

    kit::SignalBus* _signalBus = nullptr;
    PlayerGunSystemsManager* _playerGunSystemsManager = nullptr;
    // The mission owns its chunks and outlives the level; cleared at unload.
    MissionConfig* _currentMissionConfig = nullptr;
    kit::CompositeDisposable _compositeDisposable;
    kit::CompositeDisposable _levelEventHandles;
    kit::Disposable _healthChanged;
    kit::ReactiveProperty<Game::LevelEnvironmentType> _vehicleEnvironmentTypeProperty{
        Game::LevelEnvironmentType::Regular};
};

} // namespace Game::Weapons
