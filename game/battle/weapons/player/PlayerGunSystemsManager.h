#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/constraints/ConstraintsFwd.h"
#include "engine/math/MathTypes.h"
#include "engine/scene/Ref.h"
#include "game/battle/flow/types/BattleFlowFwd.h"
#include "game/battle/flow/types/LevelEnvironmentType.h"
#include "game/battle/player/types/PlayerFwd.h"
#include "game/battle/weapons/types/WeaponsFwd.h"
#include "game/core/startup/IInitializableAfter.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/signals/SignalsFwd.h"
#include "kit/tasks/Task.h"

namespace Game::Player {
class GunSlot;
} // namespace Game::Player

namespace Game::Units {
class UnitsContainer;
}

namespace Pellan::PellanKeltaIntegration::Load {
class AmmoConfigDeserialized;
class VehicleConfigurationDeserialized;
class WeaponConfigurationDeserialized;
} // namespace Pellan::PellanKeltaIntegration::Load

namespace Game::Data {
class GunProgressData;
class PlayerAmmoInventoryData;
} // namespace Game::Data

namespace Game::Weapons {

class Arsenal;
class GunSystemsController;
class IGun;
class IGunController;
class OwnershipHandler;
class PlayerCameraController;
class PlayerVehicleInitializationHandler;

// Equips the player's vehicle at every level load: one gun controller per
// gun the vehicle may use in the level, each fitted into a free slot of its
// category, kept in a cyclic queue whose current entry the player aims and
// fires. Switches guns on request, shows and hides them with the vehicle's
// body, blocks the guns that cannot work in the vehicle's environment, hands
// the fire button to the current gun and turns each shot of a player gun
// into PlayerFiredSignal.
class PlayerGunSystemsManager final : public Core::IInitializableAfterConfig, public kit::IDisposable {
public:
    // What equipping reads of the configuration and the player's data; the
    // configuration's and DataManager's at start-up, or a test's own.
    struct Sources {
        const Pellan::PellanKeltaIntegration::Load::WeaponConfigurationDeserialized* Weapons = nullptr;
        const Pellan::PellanKeltaIntegration::Load::VehicleConfigurationDeserialized* Vehicles = nullptr;
        const Pellan::PellanKeltaIntegration::Load::AmmoConfigDeserialized* Ammunition = nullptr;
        const Data::GunProgressData* GunProgress = nullptr;
        const Data::PlayerAmmoInventoryData* AmmoInventory = nullptr;
    };

    PlayerGunSystemsManager();
    ~PlayerGunSystemsManager() override;
    PlayerGunSystemsManager(const PlayerGunSystemsManager&) = delete;
    PlayerGunSystemsManager& operator=(const PlayerGunSystemsManager&) = delete;

    void Inject(kit::DiContainer& container);
    void OnInitFinishedFor(Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager& configManager) override;
    void Dispose() override;
    // Replaces what the start-up read (tests).
    void UseSources(const Sources& sources) { _sources = sources; }

    // The vehicle exists and its body shows.
    bool ShouldWeaponsBeVisible() const;
    // Null before the queue exists.
    IGunController* Current() const;
    // The queue's controllers in order; empty before it exists.
    const std::vector<IGunController*>& GunControllers() const;
    int ActiveGunCount() const;
    bool IsInitialized() const;
    bool IsSwitchPossible() const { return ActiveGunCount() > 1; }
    // Identifiers of the arsenal's ammunition that are torpedoes.
    const std::vector<std::string>& TorpedoTypes() const { return _torpedoTypes; }
    GunSystemsController* GunSystems() const { return _gunSystemsController.get(); }

    // A controller of that gun is queued and the gun works in the level's
    // configured environment.
    bool IsGunActive(const std::string& gunId) const;
    bool TryGetGunSlot(const IGunController* gunController, Player::GunSlot*& gunSlot) const;
    static bool IsEnvironmentViable(const IGunController& gunController, Game::LevelEnvironmentType environmentType);
    bool IsLevelTypeViable(const IGunController& gunController) const;
    bool IsMachineGun(const std::string& gunId) const;
    bool IsOwnedByPlayer(const OwnerRef& item) const;

    // Queue positions of the guns that cannot work in the vehicle's current
    // environment.
    const std::unordered_set<int>& DisabledIndices() const { return _disabledIndices; }
    // Where a gun stands, in the vehicle's frame, while the body is hidden.
    bool TryGetHiddenBodyPosition(const IGunController* gunController, engine::Vector3& localPosition) const;

private:
    void OnLevelLoadRequest(const LevelLoadRequestSignal& signal);
    void OnLevelStarted(const LevelStartedSignal& signal);
    void OnPlayerVehicleInitialized();
    void FinishEquipping(std::vector<IGunController*> controllers);
    void OnLevelUnload();
    void OnGunSwitchRequest(const GunSwitchRequestSignal& signal);
    void OnAmmoFired(const IAmmoFiredSignal& signal);
    void OnEnvironmentChanged(Game::LevelEnvironmentType environmentType);
    void OnCameraModeChanged();

    std::vector<IGunController*> InitializeGuns(Player::IPlayerVehicle& vehicle);
    kit::Task<> EquipAsync(std::vector<IGunController*> controllers);
    kit::Task<> UpdateInGameDataAsync();
    void DisposeController(IGunController* controller);
    bool PassesFilters(IGunController& controller) const;
    void PopulateTorpedoTypes();
    void Switch(bool isNext);
    void SwitchTo(const std::string& gunId);
    void SwitchTillAvailable(IGunController* startGun, bool isNext);
    void NotifyWeaponChange(IGunController* previous);
    void HandleWeaponVisibility(IGunController* previous);
    void HandleGunPositions(bool isBodyVisible);
    void HandleGunPosition(IGunController& controller, bool isBodyVisible);
    bool IsCursorDisabled() const;
    void UpdateInGameData();

    kit::SignalBus* _signalBus = nullptr;
    Arsenal* _arsenal = nullptr;
    OwnershipHandler* _ownershipHandler = nullptr;
    Units::UnitsContainer* _unitsContainer = nullptr;
    PlayerVehicleInitializationHandler* _playerVehicleInitializationHandler = nullptr;
    PlayerCameraController* _playerCameraController = nullptr;
    kit::DiContainer* _container = nullptr;

    Sources _sources;
    kit::CompositeDisposable _compositeDisposable;
    // Made when the camera controller is known, ended with the manager.
    kit::Disposable _cameraModeSubscription;
    // The visibility of this level's vehicle; ended at the level's unload.
    kit::Disposable _vehicleVisibility;
    std::shared_ptr<LevelRuntimeConfig> _levelRuntimeConfig;
    std::shared_ptr<LevelInGameData> _levelInGameData;
    std::unique_ptr<GunSystemsController> _gunSystemsController;
    std::vector<std::string> _torpedoTypes;
    std::unordered_map<IGun*, IGunController*> _gunToControllerDict;
    std::unordered_map<const IGunController*, Player::GunSlot*> _controllerToSlotDict;
    std::unordered_map<const IGunController*, engine::Vector3> _controllerToUnvisibleLocalPosition;
    std::unordered_map<const IGunController*, engine::Ref<engine::PositionConstraint>> _controllerToConstraint;
    // The controllers are owned here; the queue and the maps only name them.
    std::vector<std::unique_ptr<IGunController>> _ownedControllers;
    std::unordered_set<int> _disabledIndices;
    std::vector<std::string> _forcedGunsForTheLevel;
    kit::Task<> _equipping;
    kit::Task<> _inGameDataUpdate;
    std::vector<IGunController*> _emptyControllers;
};

} // namespace Game::Weapons
