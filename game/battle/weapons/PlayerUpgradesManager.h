#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "game/battle/player/types/EAdsPlacementType.h"
#include "game/battle/player/types/PlayerFwd.h"
#include "game/battle/weapons/projectiles/ProjectileStatType.h"
#include "game/battle/weapons/types/BlueprintType.h"
#include "game/battle/weapons/types/OwnerRef.h"
#include "game/battle/weapons/types/WeaponsFwd.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/dotnet/Dictionary.h"
#include "kit/signals/SignalsFwd.h"

namespace Pellan::PellanKeltaIntegration::RemoteConfig {
class ConfigManager;
}

namespace Game::Data {
class DataManager;
}

namespace Game::Weapons {

class Arsenal;
class OwnershipHandler;
class StatHandler;

// Turns the player's upgrade levels into stat effects of the owner "Player",
// once a mission's vehicle is chosen: the vehicle's health, the cooldowns of
// the arsenal's ammunition, the torpedo, artillery and flak projectiles and
// the recoil and rate of the player's rapid-fire guns. Most upgrade values
// are targets: the effect is the target less the blueprint's base value,
// never taking the stat below 0.
//
// During the mission each player shot's ammunition damage multiplier is laid
// on its projectiles one by one, and taken off again when they despawn.
//
// A mission-container service: its stat system and signals are the
// mission's.
class PlayerUpgradesManager final : public kit::IDisposable {
public:
    using EAdsPlacementType = Pellan::PellanKeltaIntegration::EAdsPlacementType;
    static constexpr ProjectileStatType DamageStatType = ProjectileStatType::Damage;

    PlayerUpgradesManager() = default;
    ~PlayerUpgradesManager() override;
    PlayerUpgradesManager(const PlayerUpgradesManager&) = delete;
    PlayerUpgradesManager& operator=(const PlayerUpgradesManager&) = delete;

    void Inject(kit::DiContainer& container);
    // What Inject takes, for a manager built by hand; the configuration and
    // the player data may be null (no flak velocity rule, the damage offset
    // reads the gatling's upgrade).
    void Use(kit::SignalBus* signalBus, Arsenal* arsenal, Player::IUpgradeController* upgradeController,
             StatHandler* statHandler, OwnershipHandler* ownershipHandler,
             Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager* config = nullptr,
             Data::DataManager* dataManager = nullptr);
    void Dispose() override;

    // Lays the upgrade effects for `vehicle`, reading that vehicle's levels
    // when upgrades are separated. Registering again replaces them.
    void RegisterUpgrades(const Player::PlayerVehicleBlueprint& vehicle);

    // A blueprint a rule names by its identifier, and its kind.
    struct NamedBlueprint {
        std::string_view Identifier;
        BlueprintType Type;
    };
    // Every blueprint the rules name (the torpedo rules go by kind instead):
    // what the shipped arsenal must hold for each rule to reach its weapon.
    static std::span<const NamedBlueprint> NamedBlueprints();

    // The developer option: kept for the running engine, laid on the running
    // mission's pellets at once, else at the next registration.
    static int32_t DamageOffset();
    static void SetDamageOffset(int32_t value);

private:
    void ApplyDamageOffset();
    // clamp(target - base, -base, largest float) on the blueprint's stat.
    bool ApplyTargetEffect(const IContainStats& container, const std::string& statId, const std::string& effectId,
                           float target);
    void RegisterHealth(const Player::PlayerVehicleBlueprint& vehicle);
    void RegisterAmmunition(const std::string& vehicleId);
    void RegisterProjectiles(const std::string& vehicleId);
    void RegisterGuns(const std::string& vehicleId);
    float UpgradeValue(EAdsPlacementType type, const std::string& vehicleId);
    void OnAmmoFired(const IAmmoFiredSignal& signal);
    void OnDeSpawned(const IBlueprintObjectDeSpawnedSignal& signal);

    kit::SignalBus* _signalBus = nullptr;
    Arsenal* _arsenal = nullptr;
    Player::IUpgradeController* _upgradeController = nullptr;
    StatHandler* _statHandler = nullptr;
    OwnershipHandler* _ownershipHandler = nullptr;
    Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager* _config = nullptr;
    Data::DataManager* _dataManager = nullptr;
    kit::CompositeDisposable _eventHandles;
    kit::Dictionary<const IHaveStats*, std::string, AddressHash> _damageMultiplierKeys{64};
    bool _missingServicesReported = false;
};

} // namespace Game::Weapons
