/*
 * Sells a vehicle's levels one at a time, either for upgrade points or for shards. Initialize with
 * a vehicle id loads its level table, and UpdateLevel picks the entry for the next purchase and
 * sets up the matching button. A finished purchase raises the entry's upgrade types and then the
 * stored level, whose change returns through the subscription to UpdateLevel. The shared State
 * holds the current entry, and the button callbacks buy whatever entry it holds at that moment.
 * Stored levels count from 0, while the progress view is given the level plus one.
 */
#include "game/menus/armory/VehicleUpgradeSection.h"

#include <string>
#include <utility>

#include "engine/ui/RectTransform.h"
#include "game/battle/player/types/IUpgradeController.h"
#include "game/battle/player/types/VehicleUpgradeConfigurationData.h"
#include "game/core/types/CurrencyType.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/VehicleProgressData.h"
#include "game/menus/armory/ShardedArmoryConfig.h"
#include "game/menus/main/MenuServices.h"

namespace Game::Menus {

using Pellan::PellanKeltaIntegration::AnalyticsPlacement;
using Pellan::PellanKeltaIntegration::Placement;

AnalyticsPlacement VehicleUpgradeSection::LevelUpgradePlacement() {
    return AnalyticsPlacement(Placement::upgrade, std::nullopt, std::string("boat_level"));
}

AnalyticsPlacement VehicleUpgradeSection::StarUpgradePlacement() {
    return AnalyticsPlacement(Placement::core_boat, std::nullopt, std::string("level_cap"));
}

// An entry is paid in one currency: shards if it is sharded, upgrade points otherwise.
uint32_t VehicleUpgradeSection::GetUpgradeCost(const Player::VehicleLevelData& levelData) {
    return levelData.IsSharded ? levelData.RequiredShardAmount : levelData.UpgradePointsCost;
}

void VehicleUpgradeSection::Initialize() {
    State& state = *_state;
    // The services are looked up once, however many vehicles the section shows in turn.
    if (state.initialized) {
        return;
    }
    state.initialized = true;
    state.upgradeController = FindMenuService<Player::IUpgradeController>();
    Data::DataManager* data = FindMenuService<Data::DataManager>();
    if (!data) {
        data = Data::DataManager::Instance();
    }
    state.vehicleProgressData = data ? data->Find<Data::VehicleProgressData>() : nullptr;
}

void VehicleUpgradeSection::Initialize(const std::string& vehicleId) {
    Initialize();
    // Comes before the new vehicle is loaded, so that the previous one's level changes and button
    // callbacks no longer reach this section.
    ResetVariables();
    State& state = *_state;
    const Player::VehicleUpgradeConfigurationData* data =
        ShardedArmoryConfig::UpgradeData(ShardedArmoryConfig::Find(), vehicleId);
    if (!data) {
        return;
    }
    state.configurationData = data;
    SetActive(true);
    state.vehicleId = vehicleId;
    const uint32_t level = state.vehicleProgressData ? state.vehicleProgressData->GetVehicleLevel(vehicleId) : 0;
    // Each entry is one purchasable step and the stored level is its index: with three entries,
    // levels 0, 1 and 2 can be raised and level 3 is the end.
    state.maxLevel = static_cast<int32_t>(data->LevelData.size());
    if (_progressView) {
        _progressView->Initialize(level + 1, 1, static_cast<uint32_t>(state.maxLevel));
    }
    // Drawn directly first, because a vehicle without a stored level has no property to subscribe
    // to yet.
    UpdateLevel(level);
    WatchLevel();
}

void VehicleUpgradeSection::WatchLevel() {
    State& state = *_state;
    // The flag prevents a second subscription, which would run UpdateLevel twice per change. It is
    // set only once a property is found, so a later call can try again.
    if (state.watching || !state.vehicleProgressData || !state.vehicleId) {
        return;
    }
    if (const auto* reactive = state.vehicleProgressData->TryGetReactiveLevelProperty(*state.vehicleId)) {
        state.watching = true;
        state.levelChangeHandle = reactive->Subscribe([this](uint32_t value) { UpdateLevel(value); });
    }
}

void VehicleUpgradeSection::SetActive(bool isActive) {
    if (_upgradePanelObject) {
        _upgradePanelObject->SetActive(isActive);
    }
}

void VehicleUpgradeSection::UpdateLevel(uint32_t level) {
    State& state = *_state;
    if (!state.vehicleId || !state.configurationData) {
        return;
    }
    if (_progressView) {
        _progressView->UpdateCurrentValue(level + 1);
    }
    // Checked before the table is indexed below. The 64-bit comparison keeps the unsigned level
    // and the signed count from being converted into each other.
    if (static_cast<int64_t>(level) >= state.maxLevel) {
        DisablePurchaseButtons();
        return;
    }
    state.levelData = state.configurationData->LevelData[level];
    HandlePurchaseButtonWithActualCost();
}

// Changes the price given to the button; which button shows still follows the entry. The next
// UpdateLevel below the top level puts the actual cost back.
void VehicleUpgradeSection::MakeUpgradeFree() {
    if (_state->levelData) {
        HandlePurchaseButtons(0);
    }
}

engine::RectTransform* VehicleUpgradeSection::UpgradeButton() const {
    // Follows the choice made in HandlePurchaseButtonActivation: the sharded button while it is
    // showing, otherwise the points button.
    if (_shardedPurchaseButton && _shardedPurchaseButton->gameObject()->activeSelf()) {
        return _shardedPurchaseButton->GetComponent<engine::RectTransform>();
    }
    return _purchaseButtonCurrency ? _purchaseButtonCurrency->GetComponent<engine::RectTransform>() : nullptr;
}

void VehicleUpgradeSection::HandlePurchaseButtonWithActualCost() {
    if (_state->levelData) {
        HandlePurchaseButtons(GetUpgradeCost(*_state->levelData));
    }
}

void VehicleUpgradeSection::HandlePurchaseButtonActivation() {
    // Both callbacks are cleared before the buttons are switched, so the one being hidden keeps no
    // handler. Without an entry the level counts as not sharded.
    ResetButtonSubscriptions();
    const bool sharded = _state->levelData && _state->levelData->IsSharded;
    if (_shardedPurchaseButton) {
        _shardedPurchaseButton->gameObject()->SetActive(sharded);
    }
    if (_purchaseButtonCurrency) {
        _purchaseButtonCurrency->gameObject()->SetActive(!sharded);
    }
}

void VehicleUpgradeSection::HandlePurchaseButtons(uint32_t cost) {
    // Must come first: it clears the callbacks, and run after the code below it would remove the
    // one just assigned.
    HandlePurchaseButtonActivation();
    State& state = *_state;
    if (!state.levelData || !state.vehicleId) {
        return;
    }
    if (state.levelData->IsSharded) {
        if (_shardedPurchaseButton) {
            Pellan::PellanKeltaIntegration::AnalyticsDictionary context;
            context.emplace_back("boat_id", *state.vehicleId);
            _shardedPurchaseButton->Initialize(state.levelData->RequiredShardId, cost, {});
            _shardedPurchaseButton->SetPlacement(StarUpgradePlacement(), Core::MissionProgressType::Regular,
                                                 std::move(context));
            // The callback carries no entry or price; OnPurchaseComplete reads both from the state
            // when it runs.
            _shardedPurchaseButton->OnPurchaseComplete = [this] { OnPurchaseComplete(); };
        }
        return;
    }
    if (_purchaseButtonCurrency) {
        Meta::Shop::SpendEventContext context;
        context.emplace_back("boat_id", *state.vehicleId);
        _purchaseButtonCurrency->SetPrice(static_cast<int32_t>(cost), Data::CurrencyType::UpgradePoints);
        _purchaseButtonCurrency->SetPlacement(LevelUpgradePlacement(), std::move(context));
        _purchaseButtonCurrency->OnPurchaseCompleted = [this] { OnPurchaseComplete(); };
    }
}

void VehicleUpgradeSection::DisablePurchaseButtons() {
    ResetButtonSubscriptions();
    if (_shardedPurchaseButton) {
        _shardedPurchaseButton->gameObject()->SetActive(false);
    }
    if (_purchaseButtonCurrency) {
        _purchaseButtonCurrency->gameObject()->SetActive(false);
    }
}

void VehicleUpgradeSection::OnPurchaseComplete() {
    State& state = *_state;
    if (!state.levelData || !state.vehicleId || !state.configurationData) {
        return;
    }
    // Copied: raising the level below moves to the next entry.
    const Player::VehicleLevelData bought = *state.levelData;
    // Copied along with the entry, since the calls below can lead back into this section through
    // the level subscription.
    const std::string vehicleId = *state.vehicleId;
    const int32_t price = static_cast<int32_t>(GetUpgradeCost(bought));
    const auto& types = state.configurationData->UpgradeTypes;
    // Types and counts are matched by position, up to the shorter list. Counts of 1, 0 and 2 raise
    // the first type by one and the third by two, and skip the second.
    for (size_t i = 0; i < types.size() && i < bought.IncrementCounts.size(); ++i) {
        if (bought.IncrementCounts[i] != 0 && state.upgradeController) {
            state.upgradeController->UpgradeAddLevel(types[i], price, static_cast<int32_t>(bought.IncrementCounts[i]),
                                                     vehicleId, false);
        }
    }
    if (state.vehicleProgressData) {
        // A sharded entry raises the vehicle's quality level as well, before its level.
        if (bought.IsSharded) {
            state.vehicleProgressData->IncrementVehicleQualityLevel(vehicleId, 1);
        }
        // Last of the data changes: with a subscription in place this moves the section to the
        // next entry, so the upgrades above have already been applied when the buttons change.
        state.vehicleProgressData->IncrementVehicleLevel(vehicleId, 1);
    }
    // A vehicle never raised before has its level stored only now: watched
    // from here, so its next level shows.
    WatchLevel();
    ++state.vfxPlays;
    if (_upgradeVfx) {
        // Switched off and on again, because activating an object that is already active would not
        // restart it.
        _upgradeVfx->SetActive(false);
        _upgradeVfx->SetActive(true);
    }
    // Called through a local copy, so a handler that replaces or clears OnLevelBought does not
    // destroy the function while it runs.
    if (std::function<void()> bought = OnLevelBought) {
        bought();
    }
}

void VehicleUpgradeSection::ResetVariables() {
    _state->levelChangeHandle.Dispose();
    // Cleared together with the handle; otherwise WatchLevel would take the next vehicle as
    // already watched.
    _state->watching = false;
    ResetButtonSubscriptions();
}

void VehicleUpgradeSection::ResetButtonSubscriptions() {
    if (_shardedPurchaseButton) {
        _shardedPurchaseButton->OnPurchaseComplete = nullptr;
    }
    if (_purchaseButtonCurrency) {
        _purchaseButtonCurrency->OnPurchaseCompleted = nullptr;
    }
}

} // namespace Game::Menus
