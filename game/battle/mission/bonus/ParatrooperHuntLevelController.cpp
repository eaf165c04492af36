/*
 * Lends the player a fixed stock of machine-gun rounds for one bonus level and ends that level as
 * won on the first of three events: the stock is spent, the paratrooper plane is destroyed or the
 * player's health is gone. A listener that lasts across levels also forces a gun on a vehicle that
 * has no suitable one. The loan waits for both the level start and the ammunition manager's grant
 * of the level's own rounds, and whichever comes second calls StartGrant. Both a level start and a
 * level end drop an earlier loan, so none carries over.
 */
#include "game/battle/mission/bonus/ParatrooperHuntLevelController.h"

#include <algorithm>
#include <vector>

#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/LevelType.h"
#include "game/battle/flow/types/MissionChunkData.h"
#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/flow/types/UnitType.h"
#include "game/battle/hud/types/ICoreBonusRewardPanel.h"
#include "game/battle/player/ammo/PlayerAmmunitionManager.h"
#include "game/battle/player/types/ExtraAmmunitionAttribute.h"
#include "game/battle/player/types/ExtraAmmunitionData.h"
#include "game/battle/units/kinds/IGameUnit.h"
#include "game/battle/weapons/ammo/AmmoBlueprint.h"
#include "game/battle/weapons/ammo/AmmoType.h"
#include "game/battle/weapons/blueprints/AmmoHandler.h"
#include "game/battle/weapons/blueprints/Arsenal.h"
#include "game/battle/weapons/guns/GunType.h"
#include "game/battle/weapons/types/HealthSignals.h"
#include "game/battle/weapons/types/PlayerSystemSignals.h"
#include "game/core/ui/UIManager.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/vehicles/VehicleConfiguration.h"
#include "game/data/config/sections/vehicles/VehicleConfigurationData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/InventoryChangedData.h"
#include "game/data/player/PlayerAmmoInventoryData.h"
#include "kit/di/DiContainer.h"
#include "kit/reflect/EnumInfo.h"
#include "kit/signals/SignalBus.h"

namespace Game {

using Pellan::PellanKeltaIntegration::Load::VehicleConfiguration;
using Pellan::PellanKeltaIntegration::Load::VehicleConfigurationData;

namespace {

// EnabledGuns lists guns by name, so the enum value has to become text before it can be compared.
std::string GunName(Weapons::GunType type) {
    return kit::EnumOf<Weapons::GunType>().ToText(static_cast<uint64_t>(type));
}

} // namespace

ParatrooperHuntLevelController::ParatrooperHuntLevelController() = default;

ParatrooperHuntLevelController::~ParatrooperHuntLevelController() = default;

void ParatrooperHuntLevelController::OnInitFinished() {
    if (_configManager != nullptr) {
        _vehicleConfiguration = &_configManager->Get<VehicleConfiguration>().GetDeserialized();
    }
    _playerAmmoInventoryData = _dataManager != nullptr ? _dataManager->Find<Data::PlayerAmmoInventoryData>() : nullptr;
    // Looked up now that every service of the mission exists: the player's
    // systems are bound after the bonus levels.
    if (_diContainer != nullptr) {
        if (auto* arsenal = _diContainer->TryResolve<Weapons::Arsenal>()) {
            _ammoHandler = &arsenal->AmmoHandler();
        }
        _ammunitionManager = _diContainer->TryResolve<Player::PlayerAmmunitionManager>();
    }
    Weapons::AmmoBlueprint* rounds = nullptr;
    // The fallback goes in first and is replaced only when the arsenal supplies a blueprint, so
    // there is an id to lend and count by in either case.
    _targetAmmoId = FallbackAmmoId;
    if (_ammoHandler != nullptr && _ammoHandler->TryGetBlueprint(Weapons::AmmoType::Shell_762x51mm, rounds) &&
        rounds != nullptr) {
        _targetAmmoId = rounds->Identifier();
    }
    // Kept until OnDisposed, across levels of other kinds too, which is why the handler checks the
    // level type itself.
    _gunSystemsInitHandle = _signalBus->Subscribe<Weapons::PlayerGunSystemsWillInitializeSignal>(
        [this](const Weapons::PlayerGunSystemsWillInitializeSignal& signal) { OnGunSystemsWillInitialize(signal); });
}

void ParatrooperHuntLevelController::OnGunSystemsWillInitialize(
    const Weapons::PlayerGunSystemsWillInitializeSignal& signal) const {
    const std::shared_ptr<MissionChunkData> chunk = CurrentChunk();
    if (!chunk || !chunk->RuntimeConfig || chunk->RuntimeConfig->LevelType() != LevelType::BonusParatrooperHunt) {
        return;
    }
    const std::string braun = GunName(Weapons::GunType::BraunM2);
    const std::string gatling = GunName(Weapons::GunType::GatlingGun);
    const VehicleConfigurationData* entry = nullptr;
    // A vehicle without an entry, or a missing configuration, is treated like a vehicle with
    // neither gun: it falls through to the forced gun.
    if (_vehicleConfiguration != nullptr &&
        _vehicleConfiguration->TryGetConfigData(chunk->MissionConfig().VehicleIdentifier(), entry) &&
        entry != nullptr) {
        const std::vector<std::string>& guns = entry->EnabledGuns;
        // Either gun is enough. A list with only the gatling forces nothing; a list with neither
        // gets the BraunM2.
        if (std::find(guns.begin(), guns.end(), braun) != guns.end() ||
            std::find(guns.begin(), guns.end(), gatling) != guns.end()) {
            return;
        }
    }
    signal.RequestForcedGun(braun);
}

void ParatrooperHuntLevelController::OnLevelLoadRequested() {
    // Reset before the new subscription is taken: a flag left true by the previous level would let
    // OnLevelStarted lend the rounds before this level's refill.
    _levelAmmunitionIn = false;
    _levelAmmunitionHandle.Dispose();
    if (_ammunitionManager != nullptr) {
        _levelAmmunitionHandle = _ammunitionManager->OnLevelAmmunitionGranted([this] {
            _levelAmmunitionIn = true;
            // Before the level has started only the flag is kept, and OnLevelStarted makes the
            // loan. A repeated grant in the same level finds the attribute in place and lends
            // nothing more.
            if (HasOngoingLevel() && !_extraAmmunitionAttribute) {
                StartGrant();
            }
        });
    }
}

void ParatrooperHuntLevelController::OnLevelStarted() {
    _signalBus->AbstractFire(Weapons::PlayerRevealedSignal());
    if (_uiManager != nullptr) {
        _uiManager->TryOpen<Core::UI::ICoreBonusRewardPanel>();
    }
    // The composite collects handles, so subscriptions left from an unfinished level would count
    // each inventory change twice.
    ReleaseLevelHandles();
    DropGrant();
    _levelEndHandles.Add(_signalBus->Subscribe<Weapons::IPlayerHealthDepletedSignal>([this] { EndLevel(true); }));
    _levelEndHandles.Add(
        _signalBus->Subscribe<Weapons::IUnitDestroyedSignal>([this](const Weapons::IUnitDestroyedSignal& signal) {
            const Units::IGameUnit* unit = signal.Receiver();
            // Other destroyed units leave the level running.
            if (unit != nullptr && unit->UnitType() == UnitType::PlaneParatrooper) {
                EndLevel(true);
            }
        }));
    // The level's refill resets the rounds that are not premium: lent before
    // it, the rounds would be wiped (and the take-back would then remove the
    // level's own), and the refill would count as rounds spent.
    if (_ammunitionManager == nullptr || _levelAmmunitionIn) {
        // Without a manager there is no refill to wait for, so the loan is made at once. If the
        // refill is still to come, the callback from OnLevelLoadRequested makes the loan instead.
        StartGrant();
    }
}

void ParatrooperHuntLevelController::StartGrant() {
    std::vector<Player::ExtraAmmunitionData> grants{
        Player::ExtraAmmunitionData(_targetAmmoId, Player::ExtraAmmunitionCalculationType::Flat, ExtraAmmoCount,
                                    AddSubPlacement, RemoveSubPlacement)};
    _extraAmmunitionAttribute = std::make_unique<Player::ExtraAmmunitionAttribute>(std::move(grants));
    _extraAmmunitionAttribute->Activate();
    // This counter is separate from the inventory total: rounds of the same type that the player
    // already had also use it up when fired.
    _remainingAmmoCount = ExtraAmmoCount;
    if (_playerAmmoInventoryData != nullptr) {
        // Subscribed after Activate, so that counting begins with the loan already made.
        _levelEndHandles.Add(_playerAmmoInventoryData->TorpedoInventoryUpdated.AsObservable().Subscribe(
            [this](const Data::InventoryChangedData& change) { OnInventoryChanged(change); }));
    }
}

void ParatrooperHuntLevelController::OnInventoryChanged(const Data::InventoryChangedData& change) {
    const int64_t difference = change.Difference();
    // Only falls of the lent type count. With 600 left, a change of -10 gives 590, while a gain of
    // 50 is ignored and does not lengthen the level.
    if (difference >= 0 || change.Type != _targetAmmoId) {
        return;
    }
    _remainingAmmoCount += difference;
    // Tested as below 1 and not as equal to 0, because one change can overshoot: 3 left and a fall
    // of 5 gives -2, which still ends the level.
    if (_remainingAmmoCount < 1) {
        EndLevel(true);
    }
}

void ParatrooperHuntLevelController::OnLevelEnded() {
    if (_uiManager != nullptr) {
        _uiManager->TryClose<Core::UI::ICoreBonusRewardPanel>();
    }
    // The subscriptions go first: the take-back below is no round spent.
    ReleaseLevelHandles();
    // Dropped as well, so that a later grant cannot start a new loan once this level is over.
    _levelAmmunitionHandle.Dispose();
    DropGrant();
}

// Does nothing without a loan, so level start and level end can both call it. Disable takes the
// rounds back and has to come before the attribute is destroyed.
void ParatrooperHuntLevelController::DropGrant() {
    if (_extraAmmunitionAttribute) {
        _extraAmmunitionAttribute->Disable();
        _extraAmmunitionAttribute.reset();
    }
}

void ParatrooperHuntLevelController::ReleaseLevelHandles() {
    // Cleared and not disposed, as the same composite is filled again at the next level start.
    _levelEndHandles.Clear();
}

void ParatrooperHuntLevelController::OnDisposed() {
    // The inventory subscription goes before the loan, as at a level end, so that nothing done to
    // the loan below is counted as rounds spent.
    ReleaseLevelHandles();
    _levelAmmunitionHandle.Dispose();
    _gunSystemsInitHandle.Dispose();
    if (_extraAmmunitionAttribute) {
        _extraAmmunitionAttribute->Dispose();
        _extraAmmunitionAttribute.reset();
    }
}

} // namespace Game
