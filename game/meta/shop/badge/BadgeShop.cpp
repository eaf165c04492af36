/*
 * Decides whether the shop button carries its mark, and shows or hides the view to match. After
 * Build, UpdateState is what sets the view: it runs on activation, on purchase and loot box
 * signals, and when the timer ends. It asks either the game's own shop, whose check only reads, or
 * the live-ops store, whose check also starts a wait for the soonest free item. At most one such
 * wait is pending, and deactivation or destruction ends it.
 */
#include "game/meta/shop/badge/BadgeShop.h"

#include <algorithm>

#include "backends/liveops/LiveOpsClient.h"
#include "backends/liveops/LiveOpsLogic.h"
#include "backends/liveops/LiveOpsPage.h"
#include "backends/liveops/LiveOpsSlot.h"
#include "backends/liveops/LiveOpsStore.h"
#include "backends/liveops/LiveOpsStoreItem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/core/util/time/ITimeProvider.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/lootbox/LootBoxConfiguration.h"
#include "game/data/config/sections/store/LiveOpsConfiguration.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/LocalData.h"
#include "game/data/player/PurchaseData.h"
#include "game/menus/main/MenuServices.h"
#include "game/meta/shop/liveops/GameUtils.h"
#include "game/meta/shop/liveops/LiveOpsModels.h"
#include "game/meta/shop/lootboxcards/ShopLootBoxCard.h"
#include "game/online/purchase/types/PurchaseResultSignal.h"
#include "kit/signals/SignalBus.h"
#include "kit/tasks/TaskGroup.h"
#include "kit/tasks/Waits.h"

namespace Game::Meta::Shop {

using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;

namespace {

// Gives null until the configuration has finished loading, so callers treat unfinished and absent
// alike: live ops count as off and no loot box lights the badge.
ConfigManager* BadgeShopConfig() {
    ConfigManager* config = ConfigManager::Instance();
    return config && config->InitFinished() ? config : nullptr;
}

// Brings a 64-bit wait into the range the badge counts in: -5 becomes 0, which reads as free now,
// and 3000000000 becomes 2147483647, which is NoFreeItem.
int32_t BadgeSeconds(int64_t seconds) {
    return static_cast<int32_t>(std::clamp<int64_t>(seconds, 0, BadgeShop::NoFreeItem));
}

} // namespace

BadgeShop* BadgeShop::Build(engine::RectTransform& shopButton) {
    engine::RectTransform* rect = engine::UiFactory::CreateRect("BadgeShop", &shopButton);
    rect->SetSizeDelta(engine::Vector2(40.0f, 40.0f));
    rect->SetAnchoredPosition(engine::Vector2(60.0f, 50.0f));
    engine::RectTransform* view = engine::UiFactory::CreateStretched("_view", rect);
    view->gameObject()->SetActive(false);
    // Set up before it wakes: it shows its view as it becomes active.
    rect->gameObject()->SetActive(false);
    // Under an inactive button the component stays asleep even after its own object is switched on
    // below, which leaves the caller time to set the reason switches before the first check.
    auto* badge = rect->gameObject()->AddComponent<BadgeShop>();
    badge->_view = view->gameObject();
    rect->gameObject()->SetActive(true);
    return badge;
}

void BadgeShop::Awake() {
    State& state = *_state;
    state.timer = std::make_unique<kit::TaskGroup>();
    state.dataManager = Menus::FindMenuService<Data::DataManager>();
    state.bus = Menus::FindMenuService<kit::SignalBus>();
    state.timeProvider = Menus::FindMenuService<Online::ITimeProvider>();
    // The handlers capture this, so the subscriptions must not outlive the component; OnDestroy
    // clears them. Without a bus the badge is refreshed only on activation and by its timer.
    if (state.bus) {
        state.disposables.Add(state.bus->Subscribe<Online::PurchaseResultSignal>([this] { UpdateState(); }));
        state.disposables.Add(state.bus->Subscribe<Core::OpenLootboxSignal>([this] { UpdateState(); }));
    }
}

void BadgeShop::OnDestroy() {
    TryToStopTimer();
    _state->disposables.Clear();
}

void BadgeShop::UpdateState() {
    ConfigManager* config = BadgeShopConfig();
    const bool liveOps = config && config->Get<Pellan::PellanKeltaIntegration::Load::LiveOpsConfiguration>().Enabled;
    const bool shown = liveOps ? ShouldShowBadgeLiveOps() : ShouldShowBadge();
    if (engine::GameObject* view = _view.Get()) {
        view->SetActive(shown);
    }
}

bool BadgeShop::ShouldShowBadge() const {
    const State& state = *_state;
    Data::DataManager* data = state.dataManager;
    // A player past level 0 who has bought nothing lights the badge whatever the boxes say; this
    // reason needs neither configuration nor clock, so it is settled before they are fetched.
    if (_showAnyPurchase && data) {
        const auto* purchases = data->Find<Data::PurchaseData>();
        if (purchases && !purchases->AnyProductPurchased() && data->CurrentLevel() > 0) {
            return true;
        }
    }
    if (!_showLootboxFree && !_showLootboxRV) {
        return false;
    }
    ConfigManager* config = BadgeShopConfig();
    Data::LocalData* local = data ? data->Find<Data::LocalData>() : nullptr;
    if (!config || !local || !state.timeProvider) {
        return false;
    }
    for (const auto& box :
         config->Get<Pellan::PellanKeltaIntegration::Load::LootBoxConfiguration>().GetDeserialized().LootBoxConfigDatas) {
        if (!box.ShowInShop) {
            continue;
        }
        if ((_showLootboxFree && ShopLootBoxCard::CanGetForFree(box, *local, *state.timeProvider)) ||
            (_showLootboxRV && ShopLootBoxCard::CanGetForRv(box, *local, *state.timeProvider))) {
            return true;
        }
    }
    return false;
}

bool BadgeShop::ShouldShowBadgeLiveOps() {
    const int32_t seconds = GetMinTimeTillFreeItem();
    if (seconds == 0) {
        return true;
    }
    // An earlier wait is dropped first, so repeated signals restart the timer instead of stacking
    // several.
    TryToStopTimer();
    if (!_state->timer) {
        _state->timer = std::make_unique<kit::TaskGroup>();
    }
    _state->timerRunning = true;
    _state->timer->Run(Timer(seconds), "BadgeShop.Timer");
    return false;
}

kit::Task<> BadgeShop::Timer(int32_t seconds) {
    // The scaled delay follows game time, so the wait stretches while the game is slowed or
    // paused.
    co_await kit::Delay(static_cast<double>(seconds), kit::DelayType::Scaled);
    // Lowered before UpdateState, which may come back through TryToStopTimer: with the flag still
    // up, that would kill the group this very task runs in.
    _state->timerRunning = false;
    UpdateState();
}

void BadgeShop::TryToStopTimer() {
    State& state = *_state;
    if (state.timerRunning && state.timer) {
        state.timer->KillAll();
    }
    state.timerRunning = false;
}

int32_t BadgeShop::GetMinTimeTillFreeItem() const {
    backends::LiveOpsClient* client = GameUtils::Client();
    return MinTimeTillFreeItem(client ? client->DefaultStore() : nullptr);
}

// One available free item ends the search with 0; otherwise the smallest wait wins, so 300 and 90
// give 90. With no free item at all the starting value NoFreeItem comes back.
int32_t BadgeShop::MinTimeTillFreeItem(const backends::LiveOpsStore* store) {
    // Without a store yet, look again in a second.
    if (!store) {
        return 1;
    }
    int32_t soonest = NoFreeItem;
    for (const backends::LiveOpsPage* page : store->ActivePages()) {
        for (const backends::LiveOpsSlot* slot : page->ActiveSlots()) {
            const backends::LiveOpsStoreItem* item = slot->StoreItem.Get();
            if (item && item->IsFree()) {
                if (slot->IsAvailable()) {
                    return 0;
                }
                soonest = std::min(soonest, BadgeSeconds(slot->SecondsLeftUntilAvailable()));
            }
            // Alternatives carry items and logics of their own, so they are looked at even when
            // the slot's main item is not free.
            const auto* alternatives = dynamic_cast<const MyCustomSlotWithAlternative*>(slot);
            if (!alternatives) {
                continue;
            }
            for (const AlternativePurchase& entry : alternatives->Alternative) {
                const backends::LiveOpsStoreItem* entryItem = entry.StoreItem.Get();
                if (!entryItem || !entryItem->IsFree()) {
                    continue;
                }
                const backends::LiveOpsLogic* logic = entry.Logic.Get();
                if (logic) {
                    // The logic is handed its slot and item here, before it is asked for
                    // availability and remaining seconds.
                    logic->Initialize(*slot, *entryItem);
                }
                // A free alternative without a logic has nothing to hold it back and counts as
                // available now.
                if (!logic || logic->IsAvailable()) {
                    return 0;
                }
                soonest = std::min(soonest, BadgeSeconds(logic->SecondsLeftUntilAvailable()));
            }
        }
    }
    return soonest;
}

} // namespace Game::Meta::Shop
