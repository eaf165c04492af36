/*
 * Lays the player's upgrades on the stat system in two ways. RegisterUpgrades goes through the
 * arsenal's blueprints and writes effects for the player as owner, under effect ids that repeat
 * from one registration to the next. During play, a fired-ammunition signal adds a flat damage
 * effect to the projectiles of a player's shot, and the despawn signal takes it off through the
 * key remembered for that projectile. Use has to supply the services before either can work. The
 * developer's damage offset is stored on the main loop, not in the manager, so it can be set while
 * no manager exists.
 */
#include "game/battle/weapons/PlayerUpgradesManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/battle/player/types/IUpgradeController.h"
#include "game/battle/player/types/PlayerConstants.h"
#include "game/battle/player/types/PlayerVehicleBlueprint.h"
#include "game/battle/player/types/VehicleStatType.h"
#include "game/battle/weapons/ammo/Ammo.h"
#include "game/battle/weapons/ammo/AmmoStatType.h"
#include "game/battle/weapons/blueprints/AmmoHandler.h"
#include "game/battle/weapons/blueprints/Arsenal.h"
#include "game/battle/weapons/blueprints/GunHandler.h"
#include "game/battle/weapons/blueprints/OwnershipHandler.h"
#include "game/battle/weapons/blueprints/ProjectileHandler.h"
#include "game/battle/weapons/guns/GunStatType.h"
#include "game/battle/weapons/stats/StatHandler.h"
#include "game/battle/weapons/types/AmmoFiredSignal.h"
#include "game/battle/weapons/types/BlueprintObjectSignals.h"
#include "game/battle/weapons/types/IProjectile.h"
#include "game/battle/weapons/types/TorpedoTypeConverter.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/gameplay/CoreGameConfiguration.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/VehicleData.h"
#include "kit/core/Log.h"
#include "kit/core/MainLoop.h"
#include "kit/di/DiContainer.h"
#include "kit/reflect/EnumInfo.h"
#include "kit/reflect/TypeOf.h"
#include "kit/signals/SignalBus.h"

namespace Game::Weapons {
namespace {

using Pellan::PellanKeltaIntegration::EAdsPlacementType;
using Pellan::PellanKeltaIntegration::Load::CoreGameConfiguration;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;

constexpr float LargestFloat = std::numeric_limits<float>::max();

// The identifiers the upgrade rules name.
constexpr const char* FlakAmmunition = "ExplosiveAAShell";
constexpr const char* FlakProjectile = "ExplosiveAABullet";
constexpr const char* ArtilleryAmmunition = "20.3cmSKC-34Shell";
constexpr const char* ArtilleryProjectile = "20.3cmSKC-34Pellet";
constexpr const char* MachineGunProjectile = "7.62x51mmPellet";
constexpr const char* GatlingGun = "GatlingGun";
constexpr const char* MachineGun = "BraunM2";
constexpr const char* FlakGun = "FlakGun";

constexpr PlayerUpgradesManager::NamedBlueprint Named[] = {
    {FlakAmmunition, BlueprintType::Ammo},     {FlakProjectile, BlueprintType::Projectile},
    {ArtilleryAmmunition, BlueprintType::Ammo}, {ArtilleryProjectile, BlueprintType::Projectile},
    {MachineGunProjectile, BlueprintType::Projectile}, {GatlingGun, BlueprintType::Gun},
    {MachineGun, BlueprintType::Gun},           {FlakGun, BlueprintType::Gun},
};
// The damage offset reads the machine gun's damage upgrade on this vehicle.
constexpr const char* MachineGunVehicle = "VIISubmarine";
constexpr float FlakMuzzleVelocity = 700.0f;

// The enum's text becomes part of an effect id in ApplyDamageOffset, so renaming the enum member
// changes that id.
std::string NameOf(EAdsPlacementType type) {
    return kit::EnumOf<EAdsPlacementType>().ToText(static_cast<uint64_t>(type));
}

// The developer's damage offset outlives the mission that applies it: it is
// set from the menus, before any mission.
struct DamageOffsetSetting final : kit::LoopService {
    explicit DamageOffsetSetting(kit::MainLoop&) {}
    int32_t value = 0;
    // Tells an offset of 0 that was chosen from one never touched: RegisterUpgrades leaves the
    // machine-gun pellet alone until this is true.
    bool set = false;
};

// Null when no main loop is current, so callers check the result before they read or write the
// setting.
DamageOffsetSetting* Setting() {
    kit::MainLoop* loop = kit::MainLoop::Current();
    return loop ? &loop->Service<DamageOffsetSetting>() : nullptr;
}

// Rate upgrade of the player's rapid-fire guns; the accuracy upgrade is the next member.
bool RateUpgradeOf(const std::string& gunId, EAdsPlacementType& rate) {
    if (gunId == GatlingGun) {
        rate = EAdsPlacementType::GatlingGunRoundsPerMinute;
    } else if (gunId == MachineGun) {
        rate = EAdsPlacementType::MachineGunRoundsPerMinute;
    } else if (gunId == FlakGun) {
        // The flak gun has no rate upgrade of its own name; it takes the gun reload upgrade's
        // value as its target rounds per minute.
        rate = EAdsPlacementType::GunReload;
    } else {
        return false;
    }
    return true;
}

} // namespace

std::span<const PlayerUpgradesManager::NamedBlueprint> PlayerUpgradesManager::NamedBlueprints() { return Named; }

PlayerUpgradesManager::~PlayerUpgradesManager() {
    Dispose();
}

void PlayerUpgradesManager::Inject(kit::DiContainer& container) {
    Use(container.TryResolve<kit::SignalBus>(), container.TryResolve<Arsenal>(),
        container.TryResolve<Player::IUpgradeController>(), container.TryResolve<StatHandler>(),
        container.TryResolve<OwnershipHandler>(), container.TryResolve<ConfigManager>(),
        container.TryResolve<Data::DataManager>());
}

void PlayerUpgradesManager::Use(kit::SignalBus* signalBus, Arsenal* arsenal,
                                Player::IUpgradeController* upgradeController, StatHandler* statHandler,
                                OwnershipHandler* ownershipHandler, ConfigManager* config,
                                Data::DataManager* dataManager) {
    // Subscriptions from an earlier Use go first; otherwise a second call would leave two
    // handlers, and each shot would be multiplied twice.
    _eventHandles.Clear();
    _signalBus = signalBus;
    _arsenal = arsenal;
    _upgradeController = upgradeController;
    _statHandler = statHandler;
    _ownershipHandler = ownershipHandler;
    _config = config;
    _dataManager = dataManager;
    if (_signalBus) {
        _eventHandles.Add(_signalBus->Subscribe<IAmmoFiredSignal>(
            [this](const IAmmoFiredSignal& signal) { OnAmmoFired(signal); }));
        _eventHandles.Add(_signalBus->Subscribe<IBlueprintObjectDeSpawnedSignal>(
            [this](const IBlueprintObjectDeSpawnedSignal& signal) { OnDeSpawned(signal); }));
    }
}

// Also runs from the destructor, so it has to work when called a second time. It forgets which
// projectiles carry a multiplier but does not take their effects off the stat system.
void PlayerUpgradesManager::Dispose() {
    _eventHandles.Clear();
    _damageMultiplierKeys.Clear();
}

// Uses the controller without a null check. RegisterUpgrades and SetDamageOffset test for it
// before they start any path that ends here.
float PlayerUpgradesManager::UpgradeValue(EAdsPlacementType type, const std::string& vehicleId) {
    return _upgradeController->GetUpgradeValue(type, -1, vehicleId);
}

// Turns a wanted final value into the change that reaches it. With a base of 100, a target of 140
// gives +40, while a target of -50 gives max(-150, -100) = -100 and the stat ends at 0.
bool PlayerUpgradesManager::ApplyTargetEffect(const IContainStats& container, const std::string& statId,
                                              const std::string& effectId, float target) {
    // The blueprint's own value, not the one with effects on it. A second registration therefore
    // works out its change from the same start, whatever the first one laid.
    const float base = container.StatData().GetBaseValue(statId);
    const float change = std::min(std::max(target - base, -base), LargestFloat);
    return _statHandler->ApplyContainerBasedEffect(Player::PlayerConstants::PlayerOwnershipKey, container, statId,
                                                   effectId, change);
}

void PlayerUpgradesManager::RegisterUpgrades(const Player::PlayerVehicleBlueprint& vehicle) {
    if (!_statHandler || !_arsenal || !_upgradeController) {
        // The flag keeps a missing service to one error for this manager, however often
        // registration is tried.
        if (!_missingServicesReported) {
            _missingServicesReported = true;
            kit::Log::Error("PlayerUpgradesManager: no stat system, arsenal or upgrade controller; the upgrades of " +
                            vehicle.Identifier() + " are not laid on its stats");
        }
        return;
    }
    // With separated upgrades the levels are the mission vehicle's own, which
    // need not be the selected vehicle the cached mission values were read for.
    const std::string vehicleId = vehicle.Identifier();
    RegisterHealth(vehicle);
    RegisterAmmunition(vehicleId);
    RegisterProjectiles(vehicleId);
    RegisterGuns(vehicleId);
    // Runs after the other rules because it can give up with an error when the pellet is missing;
    // by then everything else has been laid.
    const DamageOffsetSetting* offset = Setting();
    if (offset && offset->set) {
        ApplyDamageOffset();
    }
}

void PlayerUpgradesManager::RegisterHealth(const Player::PlayerVehicleBlueprint& vehicle) {
    // This upgrade is a factor, not a target. With 1.2 and a base of 500 the change is 0.2 * 500 =
    // 100. A factor of 0 is taken as no upgrade; without that case it would give -500 and wipe out
    // the health.
    const float multiplier = UpgradeValue(EAdsPlacementType::VehicleHp, vehicle.Identifier());
    // The fraction is dropped before the factor is applied, so a base of 500.7 also gains 100 at a
    // factor of 1.2.
    const float baseHealth = std::trunc(vehicle.StatData().GetBaseValue(Player::VehicleStatType::HealthPoints));
    const float change = multiplier == 0.0f ? 0.0f : (multiplier - 1.0f) * baseHealth;
    // Bound to the stat rather than to one blueprint: the amount comes from this vehicle, but the
    // player's reading of health on another vehicle rises by the same number.
    _statHandler->ApplyStatBasedEffect(Player::PlayerConstants::PlayerOwnershipKey,
                                       Player::VehicleStatType::HealthPoints, "playerHpUpgrade", change);
}

void PlayerUpgradesManager::RegisterAmmunition(const std::string& vehicleId) {
    // Separated upgrades are asked for by vehicle id; otherwise the controller's ready values for
    // the mission are used. The artillery reload below has no such ready value and is asked for by
    // id in both cases.
    const bool separated = _upgradeController->SeparatedUpgrades();
    const float torpedoReload = separated ? UpgradeValue(EAdsPlacementType::TorpedoReload, vehicleId)
                                          : _upgradeController->GetSpeedReload();
    const float gunReload =
        separated ? UpgradeValue(EAdsPlacementType::GunReload, vehicleId) : _upgradeController->GetGunReloadTime();
    const std::string& cooldown = StatNames::Of(AmmoStatType::Cooldown);
    for (const auto& ammo : _arsenal->AmmoHandler().Blueprints()) {
        // Scales the reload target for this ammunition. A multiplier of 1.5 and a reload of 2.4
        // make a target of 3.6, which is a change of +1.6 on a base cooldown of 2.
        const float multiplier = ammo->ObjectData().CooldownMultiplier;
        const std::string& id = ammo->Identifier();
        // Torpedoes are recognised by kind, so a new torpedo is covered without a new identifier.
        // The test comes first, so a torpedo never reaches the identifier rules.
        if (TorpedoTypeConverter::IsTorpedo(*ammo)) {
            ApplyTargetEffect(*ammo, cooldown, "CooldownBuff", multiplier * torpedoReload);
        } else if (id == FlakAmmunition) {
            ApplyTargetEffect(*ammo, cooldown, "CooldownBuff", multiplier * gunReload);
        } else if (id == ArtilleryAmmunition) {
            ApplyTargetEffect(*ammo, cooldown, "CooldownBuff",
                              multiplier * UpgradeValue(EAdsPlacementType::ArtilleryGunReloadTime, vehicleId));
        }
    }
}

void PlayerUpgradesManager::RegisterProjectiles(const std::string& vehicleId) {
    Weapons::ProjectileHandler* projectiles = _arsenal->ProjectileHandler();
    if (!projectiles) {
        return; // the project's arsenal, before any mission: no projectiles to upgrade
    }
    // Only the torpedo's speed has a ready mission value; its damage is asked for by vehicle id
    // whether or not upgrades are separated.
    const float torpedoSpeed = _upgradeController->SeparatedUpgrades()
                                   ? UpgradeValue(EAdsPlacementType::TorpedoSpeed, vehicleId)
                                   : _upgradeController->GetSpeedTorpedo();
    const std::string& velocity = StatNames::Of(ProjectileStatType::MuzzleVelocity);
    const std::string& damage = StatNames::Of(ProjectileStatType::Damage);
    for (const auto& projectile : projectiles->Blueprints()) {
        const std::string& id = projectile->Identifier();
        if (TorpedoTypeConverter::IsTorpedo(*projectile)) {
            // Speed and damage are separate stats with their own effect ids, and both are targets:
            // a value of 25 on a base of 18 adds 7.
            ApplyTargetEffect(*projectile, velocity, "TorpedoSpeedUpgrade", torpedoSpeed);
            ApplyTargetEffect(*projectile, damage, "TorpedoDamageUpgrade",
                              UpgradeValue(EAdsPlacementType::TorpedoDamage, vehicleId));
        } else if (id == ArtilleryProjectile) {
            ApplyTargetEffect(*projectile, damage, "ArtilleryDamageUpgrade",
                              UpgradeValue(EAdsPlacementType::ArtilleryGunDamage, vehicleId));
            ApplyTargetEffect(*projectile, velocity, "ArtilleryShellSpeedUpgrade",
                              UpgradeValue(EAdsPlacementType::ArtilleryShellSpeed, vehicleId));
        } else if (id == FlakProjectile) {
            ApplyTargetEffect(*projectile, damage, "FlakGunDamageUpgrade",
                              UpgradeValue(EAdsPlacementType::GunDamage, vehicleId));
            // The order of the checks matters: the configuration may be null, and its section is
            // read only once its initialisation has finished.
            if (_config && _config->InitFinished() && _config->Get<CoreGameConfiguration>().UseNewPlaneMovementSystem) {
                // Only ever raises the velocity to 700.
                const float base = projectile->StatData().GetBaseValue(velocity);
                // Does not go through ApplyTargetEffect, which would also lower a faster
                // projectile. Here a base of 500 gains 200, while a base of 900 gives max(-200, 0)
                // = 0 and stays at 900.
                _statHandler->ApplyContainerBasedEffect(Player::PlayerConstants::PlayerOwnershipKey, *projectile,
                                                        velocity, "FlakGunMuzzleVelocityBuff",
                                                        std::min(std::max(FlakMuzzleVelocity - base, 0.0f),
                                                                 LargestFloat));
            }
        }
        // The machine-gun pellet's damage comes only with the damage offset.
    }
}

void PlayerUpgradesManager::RegisterGuns(const std::string& vehicleId) {
    const OwnerRef& owner = Player::PlayerConstants::PlayerOwnershipKey;
    for (const auto& gun : _arsenal->GunHandler().Blueprints()) {
        const std::string& id = gun->Identifier();
        EAdsPlacementType rate = EAdsPlacementType::None;
        // A gun without a rate upgrade is skipped whole, so its recoil is left alone too.
        if (!RateUpgradeOf(id, rate)) {
            continue;
        }
        // Relies on the enum's order: each accuracy member has to follow its rate member directly.
        // A member inserted between them would make this read the wrong upgrade.
        const auto accuracyType = static_cast<EAdsPlacementType>(static_cast<int32_t>(rate) + 1);
        // Keeps the share between nothing and everything: 1.5 counts as 1 and -0.5 as 0, so a
        // negative value cannot add recoil.
        const float accuracy = std::clamp(UpgradeValue(accuracyType, vehicleId), 0.0f, 1.0f);
        // The accuracy value is the share of the recoil taken away.
        for (const auto& [stat, suffix] : {std::pair{GunStatType::MaxRecoilAngle, "RecoilRangeUpgrade"},
                                           std::pair{GunStatType::RecoilGainRatio, "RecoilGainUpgrade"},
                                           std::pair{GunStatType::RecoilRecoveryDuration, "RecoilRecoveryUpgrade"}}) {
            const float base = gun->StatData().GetBaseValue(stat);
            // A base angle of 4 with accuracy 0.25 gives -1 and leaves 3; accuracy 1 gives -base
            // and leaves 0.
            const float change = std::min(std::max(-base * accuracy, -base), LargestFloat);
            // The gun's identifier and the suffix together form the effect id, so the three recoil
            // effects and the rate effect of one gun stay apart.
            _statHandler->ApplyContainerBasedEffect(owner, *gun, StatNames::Of(stat), id + suffix, change);
        }
        ApplyTargetEffect(*gun, StatNames::Of(GunStatType::RoundsPerMinute), id + "RPMUpgrade",
                          UpgradeValue(rate, vehicleId));
    }
}

int32_t PlayerUpgradesManager::DamageOffset() {
    const DamageOffsetSetting* setting = Setting();
    return setting ? setting->value : 0;
}

void PlayerUpgradesManager::SetDamageOffset(int32_t value) {
    DamageOffsetSetting* setting = Setting();
    if (!setting) {
        return;
    }
    // Stored before the mission is looked up, because ApplyDamageOffset reads the value back
    // through DamageOffset().
    setting->value = value;
    setting->set = true;
    // Set from the developer page, which is open in the menus too: the
    // mission's services exist only while a mission runs.
    PlayerUpgradesManager* running = nullptr;
    // ApplyDamageOffset uses these services without checking them, so a manager that was resolved
    // but not yet supplied with them is treated like no mission at all.
    if (Core::PKSceneContext::TryResolveUsingDi(Core::SceneContextType::Mission, running) && running->_statHandler &&
        running->_arsenal && running->_upgradeController) {
        running->ApplyDamageOffset();
        return;
    }
    kit::Log::Info("PlayerUpgradesManager: no mission is running; the damage offset " + std::to_string(value) +
                   " is kept for the next mission's vehicle");
}

void PlayerUpgradesManager::ApplyDamageOffset() {
    Weapons::ProjectileHandler* projectiles = _arsenal->ProjectileHandler();
    ProjectileBlueprint* pellet = projectiles ? projectiles->GetBlueprint(MachineGunProjectile) : nullptr;
    if (!pellet) {
        kit::Log::Error(std::string("PlayerUpgradesManager: the arsenal has no ") + MachineGunProjectile +
                        "; the damage offset is not applied");
        return;
    }
    // Stays empty without a data manager, without vehicle data or without a selection; an empty id
    // then falls to the gatling's upgrade below.
    std::string selected;
    if (_dataManager) {
        try {
            selected = _dataManager->Get<Data::VehicleData>().SelectedVehicleId.value_or("");
        } catch (const std::exception&) {
            // No vehicle data: the gatling's upgrade is read.
        }
    }
    const EAdsPlacementType type =
        selected == MachineGunVehicle ? EAdsPlacementType::MachineGunDamage : EAdsPlacementType::GatlingGunDamage;
    // The offset is added to the upgrade's target, not to the pellet's base. An upgrade value of
    // 20 and an offset of 5 make 25, which is a change of +13 on a base of 12.
    const float target = UpgradeValue(type, {}) + static_cast<float>(DamageOffset());
    ApplyTargetEffect(*pellet, StatNames::Of(DamageStatType), NameOf(type) + "DamageUpgrade", target);
}

void PlayerUpgradesManager::OnAmmoFired(const IAmmoFiredSignal& signal) {
    Ammo* ammo = signal.Ammo();
    // The cheap checks run before the walk up the owner chain. The ammunition has to lead to the
    // player, through its gun for example, so other owners' shots stop here.
    if (!ammo || !_ownershipHandler || !_statHandler || signal.Projectiles().empty() ||
        !_ownershipHandler->IsOwnedBy(OwnerRef::KeyOf(ammo), Player::PlayerConstants::PlayerOwnershipKey)) {
        return;
    }
    const AmmoBlueprintData* data = ammo->ObjectData();
    if (!data) {
        return;
    }
    // A multiplier of 1 means no change. One as close as 1.0005 is dropped by the next check, so
    // no effect has to be laid and removed for it.
    const float change = data->DamageMultiplier - 1.0f;
    if (std::abs(change) <= 0.001f) {
        return;
    }
    // The effect is named after the ammunition object, so projectiles of one shot share the id; it
    // is kept apart by being laid on each projectile itself.
    const std::string effectId = std::to_string(ammo->GetInstanceID());
    for (IProjectile* projectile : signal.Projectiles()) {
        if (!projectile) {
            continue;
        }
        // The extra is worked out from the projectile's damage at this moment and laid as a flat
        // amount: 100 with a multiplier of 1.5 gets +50. Later changes to the damage do not
        // rescale it.
        const float damage = _statHandler->GetValueFor(*projectile, DamageStatType);
        _statHandler->ApplyItemBasedEffect(*projectile, DamageStatType,
                                           EffectData(effectId, EffectData::EffectType::Flat, change * damage));
        // The key is the address of the projectile's IHaveStats part. OnDeSpawned holds an
        // IBlueprintObject instead, but it converts to the same part, so the lookup matches.
        _damageMultiplierKeys.Set(projectile, effectId);
    }
}

void PlayerUpgradesManager::OnDeSpawned(const IBlueprintObjectDeSpawnedSignal& signal) {
    const IBlueprintObject* object = signal.BlueprintObject();
    std::string effectId;
    // Despawns of guns, ammunition and projectiles without a multiplier arrive here as well;
    // having no key, they are left alone.
    if (!object || !_damageMultiplierKeys.TryGetValue(object, effectId)) {
        return;
    }
    // Forgotten before the effect is removed, so a second despawn signal for the same address
    // finds nothing. A reused projectile also starts without an old key.
    _damageMultiplierKeys.Remove(object);
    if (_statHandler) {
        _statHandler->RemoveItemBasedEffect(*object, DamageStatType, effectId);
    }
}

} // namespace Game::Weapons
