/*
 * Listens for booster signals and lays the matching effect on the player's weapons or health until
 * the level's unload request. Reload and speed are stat effects on blueprints, each recorded in
 * _appliedBoosts so that the unload can remove it by target, stat and id. Double torpedoes and
 * armour change no stat: each is a live subscription, and its handle is the boost's on state. The
 * constructor's own subscriptions outlast the unload, so the handler serves the next level as
 * well.
 */
#include "game/battle/player/boosters/PlayerBoostHandler.h"

#include <algorithm>
#include <limits>

#include "engine/scene/Transform.h"
#include "game/battle/flow/types/CoreSignals.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/player/types/IUpgradeController.h"
#include "game/battle/player/types/PlayerConstants.h"
#include "game/battle/weapons/ammo/Ammo.h"
#include "game/battle/weapons/ammo/AmmoBlueprint.h"
#include "game/battle/weapons/ammo/AmmoStatType.h"
#include "game/battle/weapons/blueprints/AmmoHandler.h"
#include "game/battle/weapons/blueprints/Arsenal.h"
#include "game/battle/weapons/blueprints/OwnershipHandler.h"
#include "game/battle/weapons/blueprints/ProjectileHandler.h"
#include "game/battle/weapons/projectiles/ProjectileStatType.h"
#include "game/battle/weapons/stats/StatHandler.h"
#include "game/battle/weapons/types/AmmoFiredSignal.h"
#include "game/battle/weapons/types/IHaveHealthPoints.h"
#include "game/battle/weapons/types/IProjectile.h"
#include "game/battle/weapons/types/PlayerSystemSignals.h"
#include "game/battle/weapons/types/TorpedoTypeConverter.h"
#include "game/battle/weapons/types/damage/HealthOperationPriorities.h"
#include "game/battle/weapons/types/damage/IHealthOperationData.h"
#include "game/battle/weapons/types/damage/IHealthOperationInfo.h"
#include "game/battle/weapons/types/damage/IPreHealthOperationStreamProvider.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/upgrades/UpgradesConfigurationV2.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/dotnet/Math.h"
#include "kit/signals/SignalBus.h"

namespace Game::Player {

using namespace Game::Weapons;
using Pellan::PellanKeltaIntegration::EAdsPlacementType;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;

namespace {

// Effects are laid, read and removed under this one owner; a removal under another key would not
// match what was laid.
const OwnerRef& PlayerOwner() { return PlayerConstants::PlayerOwnershipKey; }

// Half of `amount`, half to even, as the armour lays it: damages of -7 and -5
// become -4 and -2.
int HalvedAmount(int amount) { return kit::Math::RoundToInt(static_cast<double>(amount) * 0.5); }

} // namespace

// The dependencies fetched with TryResolve are the ones the methods test for null; the rest are
// dereferenced unchecked and must be bound.
PlayerBoostHandler::PlayerBoostHandler(kit::DiContainer& container)
    : PlayerBoostHandler(container.Resolve<kit::SignalBus>(), container.Resolve<Arsenal>(),
                         container.Resolve<StatHandler>(), container.TryResolve<IUpgradeController>(),
                         container.Resolve<OwnershipHandler>(), container.TryResolve<IPreHealthOperationStreamProvider>(),
                         container.TryResolve<ConfigManager>()) {}

PlayerBoostHandler::PlayerBoostHandler(kit::SignalBus& signalBus, Arsenal& arsenal, StatHandler& statHandler,
                                       IUpgradeController* upgradeController, OwnershipHandler& ownershipHandler,
                                       IPreHealthOperationStreamProvider* preHealthOperations, ConfigManager* config)
    : _signalBus(&signalBus),
      _arsenal(&arsenal),
      _statHandler(&statHandler),
      _upgradeController(upgradeController),
      _ownershipHandler(&ownershipHandler),
      _preHealthOperations(preHealthOperations),
      _config(config) {
    _appliedBoosts.reserve(32);
    // The callbacks capture this, so these subscriptions must end before the handler does; Dispose
    // clears them.
    _subscriptions.Add(_signalBus->Subscribe<CoreSignals::ApplyBoosterSignal>(
        [this](const CoreSignals::ApplyBoosterSignal& signal) { OnApplyBooster(signal.BoosterType()); }));
    // The level's runtime configuration is not needed: a boost lasts until the
    // unload whatever level it was taken for.
    _subscriptions.Add(_signalBus->Subscribe<LevelUnloadRequestSignal>([this] { OnLevelUnload(); }));
}

PlayerBoostHandler::~PlayerBoostHandler() { Dispose(); }

// Runs from the destructor too, so it can run twice. It ends the subscriptions but leaves recorded
// stat effects in place; OnLevelUnload is what removes those.
void PlayerBoostHandler::Dispose() {
    _subscriptions.Clear();
    _torpedoFiredStreamHandle.Dispose();
    _armorBoostHandle.Dispose();
}

void PlayerBoostHandler::OnApplyBooster(BoosterType type) {
    switch (type) {
    case BoosterType::InstantReload:
        ApplyInstantReload();
        break;
    case BoosterType::MaxTorpedoSpeed:
        ApplyMaxTorpedoSpeed();
        break;
    case BoosterType::DoubleTorpedoes:
        ApplyDoubleTorpedoes();
        break;
    case BoosterType::Armor:
        ApplyArmor();
        break;
    default:
        break; // the HUD, the scene and the load-out handler apply the others
    }
}

void PlayerBoostHandler::ApplyInstantReload() {
    const std::string& cooldown = StatNames::Of(AmmoStatType::Cooldown);
    for (const auto& ammo : _arsenal->AmmoHandler().Blueprints()) {
        // Without its own earlier effect: the same booster taken twice in a
        // level would otherwise read 0, lay 0 in place of the first, and undo it.
        _statHandler->RemoveEffect(PlayerOwner(), *ammo, cooldown, InstantReloadBoostId);
        // Read after the removal, so the value holds the other effects but not this booster. A
        // cooldown of 4 gets an effect of -4 and ends at 0.
        const float value = _statHandler->GetValueFor(PlayerOwner(), *ammo, cooldown);
        _statHandler->ApplyContainerBasedEffect(PlayerOwner(), *ammo, cooldown, InstantReloadBoostId, -value);
        // A second take adds a second record for the same effect, so the unload asks for its
        // removal twice. RemoveEffect already has to accept a missing effect, since the first take
        // removes before anything is laid.
        _appliedBoosts.push_back({ammo.get(), cooldown, InstantReloadBoostId});
    }
}

void PlayerBoostHandler::ApplyMaxTorpedoSpeed() {
    ProjectileHandler* projectiles = _arsenal->ProjectileHandler();
    if (projectiles == nullptr) {
        return;
    }
    if (_upgradeController == nullptr) {
        // The flag is not reset at the unload, so the error is logged once in the handler's
        // lifetime and not once per level.
        if (!_noUpgradesReported) {
            _noUpgradesReported = true;
            kit::Log::Error("PlayerBoostHandler: no upgrade controller; the torpedo speed booster does nothing");
        }
        return;
    }
    const float target = _upgradeController->GetUpgradeValue(EAdsPlacementType::TorpedoSpeed, UpgradeMaxLevel());
    const std::string& velocity = StatNames::Of(ProjectileStatType::MuzzleVelocity);
    for (const auto& projectile : projectiles->Blueprints()) {
        if (!TorpedoTypeConverter::IsTorpedo(*projectile)) {
            continue;
        }
        // Needed for a repeated take: with base 40 and target 65, a second read would give 65, and
        // a change of 0 would replace the first +25.
        _statHandler->RemoveEffect(PlayerOwner(), *projectile, velocity, TorpedoMaxSpeedBoostId);
        const float value = _statHandler->GetValueFor(PlayerOwner(), *projectile, velocity);
        // The change may be negative, so a target below the current speed slows the torpedo. The
        // lower bound stops the result at 0: from 40, target 65 gives +25, target 35 gives -5, and
        // target -10 would give -50 but is held at -40.
        const float change = std::clamp(target - value, -value, std::numeric_limits<float>::max());
        _statHandler->ApplyContainerBasedEffect(PlayerOwner(), *projectile, velocity, TorpedoMaxSpeedBoostId, change);
        _appliedBoosts.push_back({projectile.get(), velocity, TorpedoMaxSpeedBoostId});
    }
}

void PlayerBoostHandler::ApplyDoubleTorpedoes() {
    _torpedoFiredStreamHandle = _signalBus->Subscribe<PlayerFiredSignal>(
        [this](const PlayerFiredSignal& signal) { OnPlayerFired(signal); });
}

void PlayerBoostHandler::OnPlayerFired(const PlayerFiredSignal& signal) {
    Ammo* fired = signal.AmmoFiredSignal != nullptr ? signal.AmmoFiredSignal->Ammo() : nullptr;
    TorpedoType torpedo = TorpedoType::BasicTorpedo;
    // The converter reports through its out parameter, so the type is compared only after it has
    // returned true; the initial value alone proves nothing.
    if (fired == nullptr || !TorpedoTypeConverter::ReturnTorpedoType(*fired, torpedo) ||
        torpedo != TorpedoType::BasicTorpedo) {
        return; // homing and guided torpedoes, and every gun, fire once
    }
    AmmoBlueprint* blueprint = nullptr;
    if (!_arsenal->AmmoHandler().TryGetBlueprint(fired->Identifier(), blueprint) || blueprint == nullptr) {
        return;
    }
    engine::Transform* firedTransform = fired->transform();
    const engine::Vector3 right = firedTransform->right();
    // The first salvo's projectiles already exist when this signal arrives, so they are moved
    // directly. The cast goes sideways from the projectile interface to the engine component that
    // carries the transform; a projectile that is no component stays where it is.
    for (IProjectile* projectile : signal.AmmoFiredSignal->Projectiles()) {
        if (auto* component = dynamic_cast<engine::Component*>(projectile)) {
            engine::Transform* transform = component->transform();
            transform->SetPosition(transform->position() + right * DoubleTorpedoOffset);
        }
    }
    // Owned by the player itself, not by a gun: the second salvo is no player
    // shot, so it starts no cooldown, no shake and no further double shot.
    Ammo* second = blueprint->GetInstance(PlayerOwner());
    if (second == nullptr) {
        return;
    }
    // The fired ammo's own transform was not moved above, so it still marks the middle:
    // projectiles at +0.5 and the second salvo at -0.5 lie 1.0 apart. Position and rotation must
    // be set before Fire, which launches from them.
    second->transform()->SetPosition(firedTransform->position() - right * DoubleTorpedoOffset);
    second->transform()->SetRotation(firedTransform->rotation());
    second->Fire();
}

void PlayerBoostHandler::ApplyArmor() {
    if (_preHealthOperations == nullptr) {
        kit::Log::Error("PlayerBoostHandler: no damage system hooks; the armour booster does nothing");
        return;
    }
    // The priority fixes the armour's place among the hooks; a hook subscribed at the next higher
    // number reads the halved amount.
    _armorBoostHandle = _preHealthOperations->Subscribe(
        [this](const IHealthOperationInfo& info) { OnPreHealthOperation(info); },
        HealthOperationPriorities::ArmorBoostMitigation);
}

void PlayerBoostHandler::OnPreHealthOperation(const IHealthOperationInfo& info) {
    IHealthOperationData* data = info.OperationData();
    IHaveHealthPoints* receiver = info.Receiver();
    if (data == nullptr || receiver == nullptr) {
        return;
    }
    // Ownership is tested on the receiver, not on whoever caused the operation, so damage the
    // player deals to others keeps its full amount.
    if (!_ownershipHandler->IsOwnedBy(OwnerRef::KeyOf(receiver), PlayerOwner())) {
        return;
    }
    // Heals are halved too: the armour is a plain factor on every operation.
    data->SetAmount(HalvedAmount(data->Amount()));
}

void PlayerBoostHandler::OnLevelUnload() {
    // The records hold raw pointers to blueprints, so they must be used while the arsenal still
    // has them and cleared right after.
    for (const BoostEffectData& boost : _appliedBoosts) {
        _statHandler->RemoveEffect(PlayerOwner(), *boost.Target, boost.TargetStatType, boost.BoostId);
    }
    _appliedBoosts.clear();
    _torpedoFiredStreamHandle.Dispose();
    _armorBoostHandle.Dispose();
}

// The configuration is read only once it has finished initialising. Until then, or without a
// manager, a default-constructed section supplies the level, so the speed booster still has a
// level to ask for.
int32_t PlayerBoostHandler::UpgradeMaxLevel() const {
    using Pellan::PellanKeltaIntegration::Load::UpgradesConfigurationV2;
    if (_config != nullptr && _config->InitFinished()) {
        return _config->Get<UpgradesConfigurationV2>().UpgradeMaxLevel;
    }
    return UpgradesConfigurationV2{}.UpgradeMaxLevel;
}

} // namespace Game::Player
