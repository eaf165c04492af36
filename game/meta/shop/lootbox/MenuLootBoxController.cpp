/*
 * Decides when the main menu offers its rewarded loot box and opens that box's screen. Inject
 * collects the services, and OnInitFinishedFor then picks the configuration section and subscribes
 * to the two signals that recompute the offer. CanShow reads level, ammunition, configuration and
 * the stored time of the last opening; UpdateState publishes its answer in a reactive property.
 * OpenRewardedLootBox writes that stored time, which is how an opening holds back the next offer.
 */
#include "game/meta/shop/lootbox/MenuLootBoxController.h"

#include <memory>
#include <stdexcept>

#include "game/core/flow/types/GameFlowSignals.h"
#include "game/core/ui/UIManager.h"
#include "game/core/util/time/ITimeProvider.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/lootbox/LootBoxConfiguration.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/LocalData.h"
#include "game/data/player/PlayerAmmoInventoryData.h"
#include "game/meta/progression/types/UnlockSignals.h"
#include "game/meta/shop/lootbox/ILootBoxView.h"
#include "game/online/analytics/AnalyticsUtil.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"

namespace Game::Meta::Shop {

MenuLootBoxController::MenuLootBoxController() = default;

// The subscriptions capture this, so they must end before the object does.
MenuLootBoxController::~MenuLootBoxController() {
    Dispose();
}

// The bus is required; the others may be null and are checked where they are used.
void MenuLootBoxController::Inject(kit::DiContainer& container) {
    _bus = &container.Resolve<kit::SignalBus>();
    _dataManager = container.TryResolve<Data::DataManager>();
    _uiManager = container.TryResolve<Core::UIManager>();
    _timeProvider = container.TryResolve<Online::ITimeProvider>();
    _config = container.TryResolve<Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager>();
}

// Needs Inject to have run, for the bus and the configuration. Without a configuration it returns
// before subscribing, so the offer keeps its initial false and CanShow also answers false.
void MenuLootBoxController::OnInitFinishedFor(Data::DataManager& dataManager) {
    _dataManager = &dataManager;
    if (!_config) {
        kit::Log::Error("MenuLootBoxController: no configuration; the menu offers no rewarded loot box");
        return;
    }
    _lootboxConfig = &_config->Get<Pellan::PellanKeltaIntegration::Load::LootBoxConfiguration>();
    _subscriptions.Add(_bus->Subscribe<Core::MenuOpenedSignal>([this] { UpdateState(); }));
    _subscriptions.Add(_bus->Subscribe<Meta::AmmoUnlockedSignal>([this] { UpdateState(); }));
}

void MenuLootBoxController::Dispose() {
    _subscriptions.Dispose();
}

// Without a time provider the time comes from kit::DateTime instead. Stamps and comparisons both
// go through here, so they share one clock and one unit.
int64_t MenuLootBoxController::NowSeconds() const {
    return (_timeProvider ? _timeProvider->UtcNow() : kit::DateTime::UtcNow()).ToUnixTimeSeconds();
}

bool MenuLootBoxController::AnyPremiumTorpedoUnlocked() const {
    const Data::PlayerAmmoInventoryData* ammo =
        _dataManager ? _dataManager->Find<Data::PlayerAmmoInventoryData>() : nullptr;
    return ammo && ammo->AnyPremiumAmmoAvailable();
}

bool MenuLootBoxController::CanShow() const {
    if (!_dataManager || !_lootboxConfig || _dataManager->CurrentLevel() < 1 || !AnyPremiumTorpedoUnlocked() ||
        !_lootboxConfig->RVLootboxEnabled) {
        return false;
    }
    const Data::LocalData* local = _dataManager->Find<Data::LocalData>();
    // With no stamp stored, last is 0 and the difference is the whole Unix time, about 1.77
    // billion seconds in 2026, so a first box is not held back by an ordinary cooldown.
    const int64_t last = local ? local->GetLongDirect(LastLootboxTimeKey, 0) : 0;
    // The comparison is strict: with a cooldown of 60 minutes, 3600 seconds are too few and 3601
    // are enough. A stamp ahead of the clock gives a negative difference and no offer. Widening
    // before the multiplication keeps it in 64 bits.
    return NowSeconds() - last > static_cast<int64_t>(_lootboxConfig->MenuLootboxCooldownMins) * 60;
}

void MenuLootBoxController::UpdateState() {
    _rewardedLootboxAvailable.SetValue(CanShow());
}

void MenuLootBoxController::OpenRewardedLootBox(const std::string& lootboxId,
                                                Pellan::PellanKeltaIntegration::Placement /*placementType*/) {
    // An unknown box would open as the first configured one; refused before
    // the cooldown starts, so the player loses nothing.
    if (_lootboxConfig && !_lootboxConfig->FindConfigFor(lootboxId)) {
        kit::Log::Error("MenuLootBoxController: no loot box \"" + lootboxId + "\" is configured; nothing is opened");
        return;
    }
    if (Data::LocalData* local = _dataManager ? _dataManager->Find<Data::LocalData>() : nullptr) {
        local->SetLongDirect(LastLootboxTimeKey, NowSeconds());
    }
    using Pellan::PellanKeltaIntegration::AnalyticsPlacement;
    // The callback withdraws the offer directly instead of waiting for the next signal. It
    // captures this, so the controller has to outlive the screen's use of it.
    auto props = std::make_shared<LootBoxViewProperties>(
        LootBoxReward(lootboxId, 1),
        AnalyticsPlacement(Pellan::PellanKeltaIntegration::AnalyticsUtil::GetLootBoxAnalyticsType(lootboxId),
                           std::nullopt, "main_menu"),
        nullptr, [this] { _rewardedLootboxAvailable.SetValue(false); }, nullptr, true);
    if (!_uiManager) {
        kit::Log::Error("MenuLootBoxController: no screens; the loot box " + lootboxId + " is not opened");
        return;
    }
    // Open can throw std::invalid_argument; it is logged here and does not reach the caller.
    try {
        _uiManager->Open<ILootBoxView>(props);
    } catch (const std::invalid_argument& error) {
        kit::Log::Error(error.what());
    }
}

} // namespace Game::Meta::Shop
