/*
 * Grants the player ammunition while a level is running, once when a lost level is resumed and
 * once for each precision strike. The start of a level supplies the in-game data that both paths
 * need and update; until then they do nothing. Each path picks the ammunition, raises the level's
 * torpedo totals where they apply and adds the amount to the inventory. A resume also makes the
 * rewarded ammunition current by firing the same switch signals that the player's controls use.
 * Inject must come before OnAllInitFinished, which makes the subscriptions.
 */
#include "game/battle/player/ammo/PlayerInGameAmmunitionRewardsHandler.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/battle/flow/types/LevelInGameData.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/player/ammo/PlayerAmmunitionManager.h"
#include "game/battle/player/types/PlayerVehicleBlueprint.h"
#include "game/battle/weapons/PlayerVehicleInitializationHandler.h"
#include "game/battle/weapons/ammo/AmmoBlueprint.h"
#include "game/battle/weapons/blueprints/AmmoHandler.h"
#include "game/battle/weapons/blueprints/Arsenal.h"
#include "game/battle/weapons/player/PlayerGunSystemsManager.h"
#include "game/battle/weapons/types/HealthSignals.h"
#include "game/battle/weapons/types/TorpedoTypeConverter.h"
#include "game/battle/weapons/types/WeaponSwitchSignals.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/gameplay/CoreGameConfiguration.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/PlayerAmmoInventoryData.h"
#include "game/online/analytics/types/AnalyticsPlacement.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"

namespace Game::Player {
namespace {

// The level's counts never wrap, whatever a configuration grants.
void AddTo(int32_t& count, int32_t amount) {
    // Added in 64 bits so that the sum cannot overflow before it is clamped: 2147483647 plus 3
    // stays 2147483647, and a negative sum becomes 0.
    const int64_t sum = static_cast<int64_t>(count) + amount;
    count = static_cast<int32_t>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int32_t>::max()));
}

} // namespace

namespace Load = Pellan::PellanKeltaIntegration::Load;
using Pellan::PellanKeltaIntegration::AnalyticsPlacement;
using Pellan::PellanKeltaIntegration::Placement;

PlayerInGameAmmunitionRewardsHandler::PlayerInGameAmmunitionRewardsHandler() = default;

PlayerInGameAmmunitionRewardsHandler::~PlayerInGameAmmunitionRewardsHandler() {
    // The subscribed lambdas capture this, so the subscriptions must not outlive the object.
    Dispose();
}

// Only the signal bus is required. The other services are looked up with TryResolve and may stay
// null, so each use checks them first.
void PlayerInGameAmmunitionRewardsHandler::Inject(kit::DiContainer& container) {
    _container = &container;
    _signalBus = &container.Resolve<kit::SignalBus>();
    if (auto* arsenal = container.TryResolve<Weapons::Arsenal>()) {
        _ammoHandler = &arsenal->AmmoHandler();
    }
    _playerVehicleInitializationHandler = container.TryResolve<Weapons::PlayerVehicleInitializationHandler>();
    _playerAmmunitionManager = container.TryResolve<PlayerAmmunitionManager>();
    _configManager = container.TryResolve<Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager>();
}

void PlayerInGameAmmunitionRewardsHandler::OnAllInitFinished() {
    if (auto* data = _container != nullptr ? _container->TryResolve<Data::DataManager>() : nullptr) {
        _playerAmmoInventoryData = data->Find<Data::PlayerAmmoInventoryData>();
    }
    _subscriptions.Add(_signalBus->Subscribe<LevelStartedSignal>(
        [this](const LevelStartedSignal& signal) { _levelInGameData = signal.LevelInGameData; }));
    _subscriptions.Add(_signalBus->Subscribe<LevelResumeSignal>(
        [this](const LevelResumeSignal& signal) { OnLevelResume(signal); }));
    // A container that does not declare the signal simply goes without this reward.
    if (_signalBus->IsSignalDeclared<Weapons::PrecisionStrikeSignal>()) {
        _subscriptions.Add(_signalBus->Subscribe<Weapons::PrecisionStrikeSignal>(
            [this](const Weapons::PrecisionStrikeSignal&) { OnPrecisionStrike(); }));
    }
}

void PlayerInGameAmmunitionRewardsHandler::Dispose() {
    _subscriptions.Clear();
    _levelInGameData.reset();
}

void PlayerInGameAmmunitionRewardsHandler::OnLevelResume(const LevelResumeSignal& signal) {
    if (!_levelInGameData) {
        return;
    }
    // Cleared before the checks on the reward, so a resume that grants nothing still reopens the
    // level.
    _levelInGameData->LevelEnded = false;
    const bool bonus = _levelInGameData->RuntimeConfig().IsBonusLevel();
    const Weapons::AmmoBlueprint* rewarded = nullptr;
    if (bonus) {
        rewarded = _ammoHandler != nullptr ? _ammoHandler->GetBlueprint(BonusRewardAmmunitionId) : nullptr;
    } else if (_playerVehicleInitializationHandler != nullptr && _playerVehicleInitializationHandler->PlayerVehicleBp) {
        rewarded = _playerVehicleInitializationHandler->PlayerVehicleBp->PrimaryAmmunition().get();
    }
    if (signal.TorpedoReward <= 0 || rewarded == nullptr || _playerAmmoInventoryData == nullptr) {
        return;
    }
    // The totals cover only the primary ammunition; a bonus level's reward goes into the inventory
    // alone. A reward of 3 in a level of 1 gives a total of 4, 3 of them rewarded.
    if (!bonus) {
        AddTo(_levelInGameData->TotalTorpedoesForThisLevel, signal.TorpedoReward);
        AddTo(_levelInGameData->RewardedTorpedoCount, signal.TorpedoReward);
    }
    _playerAmmoInventoryData->AddToInventory(
        rewarded->Identifier(), signal.TorpedoReward,
        AnalyticsPlacement(Placement::rv, _levelInGameData->RuntimeConfig().LevelIdentifier));
    // Comes after the stock is added, so the gun that is switched to finds the new rounds.
    MakeCurrent(*rewarded);
}

// Walks the active gun's ammunition, then the next guns', to the rewarded
// one; one pass over the guns at most, so ammunition that no gun within
// reach loads (a gun the vehicle's environment blocks) ends the walk.
void PlayerInGameAmmunitionRewardsHandler::MakeCurrent(const Weapons::AmmoBlueprint& ammunition) {
    if (_playerAmmunitionManager == nullptr) {
        return;
    }
    auto* guns = _container->TryResolve<Weapons::PlayerGunSystemsManager>();
    // At least one pass is made, so the current gun's queue is searched even without a gun
    // manager.
    const int gunCount = guns != nullptr ? std::max<int>(1, static_cast<int>(guns->GunControllers().size())) : 1;
    for (int gun = 0; gun < gunCount; ++gun) {
        const Weapons::AmmoBlueprint* noted = _playerAmmunitionManager->Current();
        if (noted == nullptr) {
            return;
        }
        // The walk relies on the switch being handled before Fire returns, since Current is read
        // right after it. Coming back to the noted blueprint means the queue has gone full circle:
        // from the second of three entries that takes three requests. In a queue of one the first
        // request changes nothing and ends the round.
        for (const Weapons::AmmoBlueprint* current = noted;;) {
            if (current->Identifier() == ammunition.Identifier()) {
                return;
            }
            _signalBus->Fire(Weapons::AmmunitionSwitchRequestSignal{true});
            current = _playerAmmunitionManager->Current();
            if (current == nullptr) {
                return;
            }
            if (current == noted) {
                break;
            }
        }
        _signalBus->Fire(Weapons::GunSwitchRequestSignal(true));
    }
}

void PlayerInGameAmmunitionRewardsHandler::OnPrecisionStrike() {
    if (!_levelInGameData || _configManager == nullptr || _playerAmmoInventoryData == nullptr ||
        _playerVehicleInitializationHandler == nullptr || !_playerVehicleInitializationHandler->PlayerVehicleBp) {
        return;
    }
    const std::shared_ptr<Weapons::AmmoBlueprint>& primary =
        _playerVehicleInitializationHandler->PlayerVehicleBp->PrimaryAmmunition();
    if (!primary) {
        return;
    }
    int32_t amount = _configManager->Get<Load::CoreGameConfiguration>().TorpedoRewardForPrecisionHit;
    if (!Weapons::TorpedoTypeConverter::IsTorpedoType(primary->Identifier())) {
        // Primary ammunition that is not a torpedo is granted twofold, so 2 becomes 4. Anything
        // above half the int32 range is set to the maximum, because doubling it would overflow.
        amount = amount > std::numeric_limits<int32_t>::max() / 2 ? std::numeric_limits<int32_t>::max() : amount * 2;
    }
    // Strikes turned away by the checks above do not raise this count.
    ++_levelInGameData->PerfectHitCount;
    AddTo(_levelInGameData->TotalTorpedoesForThisLevel, amount);
    AddTo(_levelInGameData->RewardedTorpedoCount, amount);
    // Unlike a resume, a strike leaves the current gun and ammunition as they are.
    _playerAmmoInventoryData->AddToInventory(
        primary->Identifier(), amount,
        AnalyticsPlacement(Placement::level, _levelInGameData->RuntimeConfig().LevelIdentifier));
}

} // namespace Game::Player
