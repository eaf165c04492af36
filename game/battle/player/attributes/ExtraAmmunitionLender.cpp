/*
 * Lends rounds into the player's ammunition inventory for one level and takes the unfired ones
 * back. A level's load request stores the chunk, Lend reads it and turns each accepted grant into
 * stock plus a count in the shared state, each matching shot lowers that count, and TakeBack
 * removes what the counts still hold. The counts, the inventory pointer and the level's
 * subscriptions live in that state and not in the lender, so several lenders work on one loan.
 * Lend needs the load request first, and the enemy ships in place when a grant is counted by their
 * health.
 */
#include "game/battle/player/attributes/ExtraAmmunitionLender.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "engine/device/ApplicationService.h"
#include "engine/scene/GameObject.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/flow/types/MissionChunkData.h"
#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/flow/types/MissionVehicleData.h"
#include "game/battle/player/attributes/ExtraAmmunitionLendingState.h"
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

// Inventory amounts are signed, so a larger count is capped instead of turning negative:
// 3000000000 becomes 2147483647.
int32_t ToInventoryAmount(uint32_t amount) {
    return static_cast<int32_t>(std::min<uint32_t>(amount, static_cast<uint32_t>(std::numeric_limits<int32_t>::max())));
}

// The take-back's sub-placement of that ammunition: its first grant's, when
// it names one.
std::optional<std::string> RemoveSubPlacementOf(const ExtraAmmunitionLendingState& state, const std::string& ammoId) {
    const ExtraAmmunitionData* first = state.IdToAmmunitionData.Find(ammoId);
    // An empty name counts as none, so the caller's own fallback applies.
    if (first != nullptr && first->RemoveSubPlacement && !first->RemoveSubPlacement->empty()) {
        return first->RemoveSubPlacement;
    }
    return std::nullopt;
}

} // namespace

ExtraAmmunitionLender::ExtraAmmunitionLender() = default;

// The subscriptions capture this, so they have to be gone before the lender is.
ExtraAmmunitionLender::~ExtraAmmunitionLender() { Dispose(); }

void ExtraAmmunitionLender::Inject(kit::DiContainer& container) {
    // A service that is not bound leaves its pointer null, and the methods below test for that
    // before using it.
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
    ExtraAmmunitionLendingState* state = ExtraAmmunitionLendingState::Current();
    if (state == nullptr || grants.empty() || !_chunk || !_chunk->RuntimeConfig) {
        return;
    }
    const MissionConfig& mission = _chunk->MissionConfig();
    // Copied into the state because the take-back may run after the chunk has been reset: both
    // listen to the unload request.
    state->LevelId = _chunk->RuntimeConfig->LevelIdentifier;
    const PlayerVehicleBlueprint* vehicle = mission.VehicleData ? mission.VehicleData->PlayerVehicleBp : nullptr;
    // Without a vehicle the primary id is empty, so no grant that names an ammunition is skipped.
    const std::string primary = vehicle != nullptr ? vehicle->PrimaryAmmunitionId() : std::string();
    state->InventoryData = _dataManager != nullptr ? _dataManager->Find<Data::PlayerAmmoInventoryData>() : nullptr;
    for (const ExtraAmmunitionData& grant : grants) {
        // The level's torpedo count already holds the primary ammunition.
        if (grant.AmmoId == primary) {
            continue;
        }
        LendOne(*state, grant);
    }
    SaveLoan(*state);
    // A second loan in the same level only adds to the counts. Subscribing again would lower a
    // count twice for one shot.
    if (state->IsLevelEventsRegistered || _signalBus == nullptr) {
        return;
    }
    kit::CompositeDisposable& events = state->LevelEventsHandle;
    events.Add(_signalBus->Subscribe<Weapons::PlayerFiredSignal>(
        [this](const Weapons::PlayerFiredSignal& signal) { OnPlayerFired(signal); }));
    events.Add(_signalBus->Subscribe<LevelUnloadRequestSignal>([this](const LevelUnloadRequestSignal&) { TakeBack(); }));
    // Where the win signal is not declared, the unload still ends the loan.
    if (_signalBus->IsSignalDeclared<Core::MissionWonSignal>()) {
        events.Add(_signalBus->Subscribe<Core::MissionWonSignal>([this](const Core::MissionWonSignal&) { TakeBack(); }));
    }
    // Quitting mid-level must not leave borrowed rounds in the save.
    if (kit::MainLoop* loop = kit::MainLoop::Current()) {
        if (auto* application = loop->FindService<engine::ApplicationService>()) {
            events.Add(application->OnQuitting([this] { TakeBack(); }));
        }
    }
    state->IsLevelEventsRegistered = true;
}

void ExtraAmmunitionLender::LendOne(ExtraAmmunitionLendingState& state, const ExtraAmmunitionData& grant) {
    if (_ammoHandler == nullptr || !_ammoHandler->Contains(grant.AmmoId)) {
        kit::Log::Error("The extra ammunition " + grant.AmmoId + " names no ammunition; nothing of it is lent");
        return;
    }
    // Keeps the first grant of this ammunition. Later ones add rounds but do not change the name
    // used at the take-back.
    state.IdToAmmunitionData.TryAdd(grant.AmmoId, grant);
    const uint32_t amount = AmountOf(grant);
    if (state.InventoryData != nullptr) {
        state.InventoryData->AddToInventory(
            grant.AmmoId, ToInventoryAmount(amount),
            AnalyticsPlacement(Placement::level_start, state.LevelId, grant.AddSubPlacement));
    }
    uint32_t& count = state.ExtraAmmunitionCounts.GetOrAdd(grant.AmmoId);
    // The room left is compared before adding, so the sum stops at the maximum instead of wrapping
    // round to a small count.
    count = count > std::numeric_limits<uint32_t>::max() - amount ? std::numeric_limits<uint32_t>::max() : count + amount;
}

// A flat grant is its amount. Any other is the summed base health of the enemy ships, divided by
// PerHp and multiplied by the amount: 12000 health at 2 rounds per 1000 gives 24. Ships without a
// scene object or health points add nothing.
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
    // A PerHp of zero is read as 1, which keeps the division defined.
    const float perHp = static_cast<float>(std::max<uint32_t>(grant.PerHp, 1));
    // Halves go to the even neighbour.
    const float rounds = std::nearbyint(health / perHp * static_cast<float>(grant.Amount));
    // Written as a negation so that a result that is not a number also gives zero.
    if (!(rounds > 0.0f)) {
        return 0;
    }
    // The limit is the largest float below 2^32. Converting a float beyond the range of uint32_t
    // is undefined, so anything from there up becomes the maximum.
    return rounds >= 4294967040.0f ? std::numeric_limits<uint32_t>::max() : static_cast<uint32_t>(rounds);
}

// Lowers only the count of the loan; the stock is not touched here. With 3 rounds lent and 5
// fired, the count reaches 0 at the third shot and the last two change nothing.
void ExtraAmmunitionLender::OnPlayerFired(const Weapons::PlayerFiredSignal& signal) {
    const Weapons::Ammo* ammo = signal.AmmoFiredSignal != nullptr ? signal.AmmoFiredSignal->Ammo() : nullptr;
    ExtraAmmunitionLendingState* state = ExtraAmmunitionLendingState::Current();
    if (ammo == nullptr || state == nullptr) {
        return;
    }
    // Rounds fired beyond the lent ones are the player's own.
    if (uint32_t* count = state->ExtraAmmunitionCounts.Find(ammo->Identifier()); count != nullptr && *count > 0) {
        --*count;
        SaveLoan(*state);
    }
}

void ExtraAmmunitionLender::TakeBack() {
    ExtraAmmunitionLendingState* state = ExtraAmmunitionLendingState::Current();
    if (state == nullptr) {
        return;
    }
    // The first take-back drops the level's subscriptions, so the later ends of the same level do
    // not come here through them. A direct second call finds no counts and no inventory.
    state->LevelEventsHandle.Clear();
    state->IsLevelEventsRegistered = false;
    if (state->InventoryData != nullptr) {
        for (const auto& entry : state->ExtraAmmunitionCounts) {
            std::optional<std::string> subPlacement = RemoveSubPlacementOf(*state, entry.Key);
            if (!subPlacement) {
                subPlacement = VehicleBonus;
            }
            state->InventoryData->RemoveFromInventory(
                entry.Key, ToInventoryAmount(entry.Value),
                AnalyticsPlacement(Placement::level_start, state->LevelId, subPlacement));
        }
    }
    // Cleared before saving, so the saved loan becomes empty as well. Left in place, it would be
    // taken back a second time at the next start.
    state->ExtraAmmunitionCounts.Clear();
    SaveLoan(*state);
    // The inventory may go before the next level; the next loan takes it again.
    state->InventoryData = nullptr;
}

// Rewrites the whole saved list from the counts, so it has to run after every change of them and
// while the state still holds the inventory.
void ExtraAmmunitionLender::SaveLoan(ExtraAmmunitionLendingState& state) {
    if (state.InventoryData == nullptr) {
        return;
    }
    std::vector<Data::ExtraAmmoLoan> loans;
    for (const auto& entry : state.ExtraAmmunitionCounts) {
        loans.push_back({entry.Key, ToInventoryAmount(entry.Value), RemoveSubPlacementOf(state, entry.Key)});
    }
    state.InventoryData->SetExtraAmmoLoans(std::move(loans));
}

void ExtraAmmunitionLender::Dispose() {
    // The loan goes back first, so the inventory must still be alive when the lender is disposed.
    TakeBack();
    _levelFlow.Dispose();
    _chunk.reset();
}

uint32_t ExtraAmmunitionLender::Outstanding(const std::string& ammoId) const {
    const ExtraAmmunitionLendingState* state = ExtraAmmunitionLendingState::Current();
    // Find adds no entry, so asking about an ammunition that was never lent gives 0 and leaves the
    // loan as it was.
    const uint32_t* count = state != nullptr ? state->ExtraAmmunitionCounts.Find(ammoId) : nullptr;
    return count != nullptr ? *count : 0;
}

} // namespace Game::Player
