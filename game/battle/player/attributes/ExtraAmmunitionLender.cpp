#include "game/battle/player/attributes/ExtraAmmunitionLender.h"

#include <cmath>
#include <limits>

#include "engine/device/ApplicationService.h"
#include "engine/scene/GameObject.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/flow/types/MissionChunkData.h"
#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/flow/types/MissionVehicleData.h"
#include "game/battle/player/types/PlayerVehicleBlueprint.h"
#include "game/battle/units/kinds/IUnitsContainer.h"
#include "game/battle/units/world/CoreGameUnit.h"
#include "game/battle/weapons/ammo/Ammo.h"
#include "game/battle/weapons/blueprints/AmmoHandler.h"
#include "game/battle/weapons/blueprints/Arsenal.h"
#include "game/battle/weapons/types/AmmoFiredSignal.h"
#include "game/battle/weapons/types/IHaveHealthPoints.h"
#include "game/battle/weapons/types/PlayerSystemSignals.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/PlayerAmmoInventoryData.h"
#include "game/online/analytics/types/AnalyticsPlacement.h"
#include "kit/core/Log.h"
#include "kit/core/MainLoop.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"

namespace Game::Player {

using Pellan::PellanKeltaIntegration::AnalyticsPlacement;
using Pellan::PellanKeltaIntegration::Placement;

namespace {

// The take-back's sub-placement when its grant names none.
constexpr const char* VehicleBonus = "vehicle_bonus";
constexpr size_t TableCapacity = 32;

int32_t ToInventoryAmount(uint32_t amount) {
    return static_cast<int32_t>(std::min<uint32_t>(amount, static_cast<uint32_t>(std::numeric_limits<int32_t>::max())));
}

} // namespace

ExtraAmmunitionLender::ExtraAmmunitionLender()
    : _extraAmmunitionCounts(TableCapacity), _idToAmmunitionData(TableCapacity) {}

ExtraAmmunitionLender::~ExtraAmmunitionLender() { Dispose(); }

void ExtraAmmunitionLender::Inject(kit::DiContainer& container) {
    _signalBus = container.TryResolve<kit::SignalBus>();
    _dataManager = container.TryResolve<Data::DataManager>();
    if (auto* arsenal = container.TryResolve<Weapons::Arsenal>()) {
        _ammoHandler = &arsenal->AmmoHandler();
    }
    _unitsContainer = container.TryResolve<Units::IUnitsContainer>();
    if (_signalBus == nullptr) {
        return;
    }
    _levelFlow.Add(_signalBus->Subscribe<LevelLoadRequestSignal>(
        [this](const LevelLoadRequestSignal& signal) { _chunk = signal.MissionChunkData; }));
    // The chunk's mission may go with the level.
    _levelFlow.Add(
        _signalBus->Subscribe<LevelUnloadRequestSignal>([this](const LevelUnloadRequestSignal&) { _chunk.reset(); }));
}

void ExtraAmmunitionLender::Lend(const std::vector<ExtraAmmunitionData>& grants) {
    if (grants.empty() || !_chunk || !_chunk->RuntimeConfig) {
        return;
    }
    const MissionConfig& mission = _chunk->MissionConfig();
    _levelId = _chunk->RuntimeConfig->LevelIdentifier;
    const PlayerVehicleBlueprint* vehicle = mission.VehicleData ? mission.VehicleData->PlayerVehicleBp : nullptr;
    const std::string primary = vehicle != nullptr ? vehicle->PrimaryAmmunitionId() : std::string();
    _inventoryData = _dataManager != nullptr ? _dataManager->Find<Data::PlayerAmmoInventoryData>() : nullptr;
    for (const ExtraAmmunitionData& grant : grants) {
        // The level's torpedo count already holds the primary ammunition.
        if (grant.AmmoId == primary) {
            continue;
        }
        LendOne(grant);
    }
    if (_isLevelEventsRegistered || _signalBus == nullptr) {
        return;
    }
    _levelEventsHandle.Add(_signalBus->Subscribe<Weapons::PlayerFiredSignal>(
        [this](const Weapons::PlayerFiredSignal& signal) { OnPlayerFired(signal); }));
    _levelEventsHandle.Add(
        _signalBus->Subscribe<LevelUnloadRequestSignal>([this](const LevelUnloadRequestSignal&) { TakeBack(); }));
    if (_signalBus->IsSignalDeclared<Core::MissionWonSignal>()) {
        _levelEventsHandle.Add(
            _signalBus->Subscribe<Core::MissionWonSignal>([this](const Core::MissionWonSignal&) { TakeBack(); }));
    }
    // Quitting mid-level must not leave borrowed rounds in the save.
    if (kit::MainLoop* loop = kit::MainLoop::Current()) {
        if (auto* application = loop->FindService<engine::ApplicationService>()) {
            _levelEventsHandle.Add(application->OnQuitting([this] { TakeBack(); }));
        }
    }
    _isLevelEventsRegistered = true;
}

void ExtraAmmunitionLender::LendOne(const ExtraAmmunitionData& grant) {
    if (_ammoHandler == nullptr || !_ammoHandler->Contains(grant.AmmoId)) {
        kit::Log::Error("The extra ammunition " + grant.AmmoId + " names no ammunition; nothing of it is lent");
        return;
    }
    _idToAmmunitionData.TryAdd(grant.AmmoId, grant);
    const uint32_t amount = AmountOf(grant);
    if (_inventoryData != nullptr) {
        _inventoryData->AddToInventory(grant.AmmoId, ToInventoryAmount(amount),
                                       AnalyticsPlacement(Placement::level_start, _levelId, grant.AddSubPlacement));
    }
    _extraAmmunitionCounts.GetOrAdd(grant.AmmoId) += amount;
}

uint32_t ExtraAmmunitionLender::AmountOf(const ExtraAmmunitionData& grant) const {
    if (grant.CalculationType == ExtraAmmunitionCalculationType::Flat) {
        return grant.Amount;
    }
    float health = 0.0f;
    if (_unitsContainer != nullptr) {
        for (Units::CoreGameUnit* ship : _unitsContainer->EnemyShips()) {
            engine::GameObject* object = ship != nullptr ? ship->SceneObject() : nullptr;
            auto* points = object != nullptr ? object->GetComponentInChildren<Weapons::IHaveHealthPoints>(true) : nullptr;
            if (points != nullptr) {
                health += static_cast<float>(points->BaseHealthPoints());
            }
        }
    }
    const float perHp = static_cast<float>(std::max<uint32_t>(grant.PerHp, 1));
    // Halves go to the even neighbour.
    const float rounds = std::nearbyint(health / perHp * static_cast<float>(grant.Amount));
    if (!(rounds > 0.0f)) {
        return 0;
    }
    return rounds >= 4294967040.0f ? std::numeric_limits<uint32_t>::max() : static_cast<uint32_t>(rounds);
}

void ExtraAmmunitionLender::OnPlayerFired(const Weapons::PlayerFiredSignal& signal) {
    const Weapons::Ammo* ammo = signal.AmmoFiredSignal != nullptr ? signal.AmmoFiredSignal->Ammo() : nullptr;
    if (ammo == nullptr) {
        return;
    }
    // Rounds fired beyond the lent ones are the player's own.
    if (uint32_t* count = _extraAmmunitionCounts.Find(ammo->Identifier()); count != nullptr && *count > 0) {
        --*count;
    }
}

void ExtraAmmunitionLender::TakeBack() {
    _levelEventsHandle.Clear();
    _isLevelEventsRegistered = false;
    if (_inventoryData != nullptr) {
        for (const auto& entry : _extraAmmunitionCounts) {
            std::optional<std::string> subPlacement = VehicleBonus;
            if (const ExtraAmmunitionData* first = _idToAmmunitionData.Find(entry.Key);
                first != nullptr && first->RemoveSubPlacement && !first->RemoveSubPlacement->empty()) {
                subPlacement = first->RemoveSubPlacement;
            }
            _inventoryData->RemoveFromInventory(entry.Key, ToInventoryAmount(entry.Value),
                                                AnalyticsPlacement(Placement::level_start, _levelId, subPlacement));
        }
    }
    _extraAmmunitionCounts.Clear();
}

void ExtraAmmunitionLender::Dispose() {
    TakeBack();
    _levelFlow.Dispose();
    _chunk.reset();
}

uint32_t ExtraAmmunitionLender::Outstanding(const std::string& ammoId) const {
    const uint32_t* count = _extraAmmunitionCounts.Find(ammoId);
    return count != nullptr ? *count : 0;
}

} // namespace Game::Player
