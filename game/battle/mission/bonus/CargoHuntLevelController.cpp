/*
 * Runs a bonus level whose end depends on ammunition and not on targets. At the level start it
 * opens the reward panel and takes two subscriptions: one on the ammunition inventory, which ends
 * the level as won when the primary round reaches zero, and one on destroyed cargo, which feeds
 * the current chunk's in-game data. The level's end closes the panel and drops both subscriptions.
 */
#include "game/battle/mission/bonus/CargoHuntLevelController.h"

#include "game/battle/flow/types/CoreSignals.h"
#include "game/battle/flow/types/LevelInGameData.h"
#include "game/battle/flow/types/MissionChunkData.h"
#include "game/battle/hud/types/ICoreBonusRewardPanel.h"
#include "game/battle/player/ammo/PlayerAmmunitionManager.h"
#include "game/battle/weapons/ammo/AmmoBlueprint.h"
#include "game/core/ui/UIManager.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/InventoryChangedData.h"
#include "game/data/player/PlayerAmmoInventoryData.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"

namespace Game {

CargoHuntLevelController::CargoHuntLevelController() = default;

CargoHuntLevelController::~CargoHuntLevelController() = default;

void CargoHuntLevelController::OnInitFinished() {
    // Null when the container has no such manager; OnInventoryChanged then ignores all changes.
    _playerAmmunitionManager =
        _diContainer != nullptr ? _diContainer->TryResolve<Player::PlayerAmmunitionManager>() : nullptr;
}

void CargoHuntLevelController::OnLevelStarted() {
    if (_uiManager != nullptr) {
        _uiManager->TryOpen<Core::UI::ICoreBonusRewardPanel>();
    }
    // Without this, a start that finds no inventory would keep an inventory subscription left from
    // an earlier level.
    ReleaseLevelHandles();
    // Heard after the ammunition manager has put the level's rounds in: it
    // listens to the level start from the mission's start on, this from the
    // level's load on, and the bus keeps that order.
    Data::PlayerAmmoInventoryData* inventory =
        _dataManager != nullptr ? _dataManager->Find<Data::PlayerAmmoInventoryData>() : nullptr;
    if (inventory != nullptr) {
        _levelEndHandle = inventory->TorpedoInventoryUpdated.AsObservable().Subscribe(
            [this](const Data::InventoryChangedData& change) { OnInventoryChanged(change); });
    } else {
        kit::Log::Error("The cargo hunt has no ammunition inventory to watch; it does not end by itself");
    }
    _cargoScoreHandle = _signalBus->Subscribe<CoreSignals::CargoDestroyedSignal>([this] { OnCargoDestroyed(); });
}

void CargoHuntLevelController::OnInventoryChanged(const Data::InventoryChangedData& change) {
    // Only a count that lands on zero matters: a change from 1 to 0 goes on to the type check, one
    // from 5 to 4 stops here.
    if (change.NewValue != 0 || _playerAmmunitionManager == nullptr) {
        return;
    }
    // Asked at each change: the primary ammunition is the active gun's.
    const Weapons::AmmoBlueprint* primary = _playerAmmunitionManager->PrimaryAmmunition();
    if (primary != nullptr && change.Type == primary->Identifier()) {
        EndLevel(true);
    }
}

void CargoHuntLevelController::OnCargoDestroyed() {
    // Cargo sunk while there is no current chunk is not counted.
    if (std::shared_ptr<MissionChunkData> chunk = CurrentChunk()) {
        chunk->InGameData()->OnCargoDestroyed();
    }
}

void CargoHuntLevelController::OnLevelEnded() {
    if (_uiManager != nullptr) {
        _uiManager->TryClose<Core::UI::ICoreBonusRewardPanel>();
    }
    // An inventory subscription that outlived the level would call EndLevel when the primary
    // rounds ran out in some later level.
    ReleaseLevelHandles();
}

void CargoHuntLevelController::OnDisposed() {
    ReleaseLevelHandles();
}

void CargoHuntLevelController::ReleaseLevelHandles() {
    _levelEndHandle.Dispose();
    _cargoScoreHandle.Dispose();
}

} // namespace Game
