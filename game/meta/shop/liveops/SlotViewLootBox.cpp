/*
 * Puts the first alternative the player can use now on the second buy button of a slot that has
 * alternatives. Init stores what this takes and calls PrepareAlternative, which runs again on
 * Refresh, at the end of the slot's countdown and after a cooldown wait.
 */
#include "game/meta/shop/liveops/SlotViewLootBox.h"

#include <algorithm>

#include "backends/liveops/LiveOpsClient.h"
#include "backends/liveops/LiveOpsLogic.h"
#include "backends/liveops/LiveOpsSlot.h"
#include "backends/liveops/LiveOpsStoreItem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/meta/shop/liveops/BuyButton.h"
#include "game/meta/shop/liveops/GameUtils.h"
#include "game/meta/shop/liveops/LiveOpsModels.h"
#include "kit/tasks/Task.h"
#include "kit/tasks/Waits.h"

namespace Game::Meta::Shop {

void SlotViewLootBox::Init(Online::PKPurchaseManager* purchaseManager, const backends::LiveOpsSlot& slot,
                           OnBuyButtonClickedDelegate onBuyClicked) {
    _lootState->purchaseManager = purchaseManager;
    // Copied before the move below, as PrepareAlternative hands it to the alternative's button at
    // each later look.
    _lootState->onBuyClicked = onBuyClicked;
    SlotView::Init(purchaseManager, slot, std::move(onBuyClicked));
    if (dynamic_cast<const MyCustomSlotWithAlternative*>(&slot)) {
        _lootState->refreshAlternative = [this] { PrepareAlternative(); };
        _lootState->refreshAlternative();
    } else {
        DeactivateAlternative();
    }
}

void SlotViewLootBox::PrepareAlternative() {
    const auto* slot = dynamic_cast<const MyCustomSlotWithAlternative*>(Slot());
    if (!slot) {
        return;
    }
    backends::LiveOpsClient* client = GameUtils::Client();
    // Holds the shortest wait among the unavailable alternatives passed so far. With A back in 300
    // s, B in 120 s and C usable, C is offered and the look is repeated after 120 s, when B may
    // take its place.
    int64_t cooldown = NoEnd;
    for (const AlternativePurchase& alternative : slot->Alternative) {
        const backends::LiveOpsStoreItem* item = alternative.StoreItem.Get();
        const backends::LiveOpsLogic* logic = alternative.Logic.Get();
        if (logic && item) {
            logic->Initialize(*slot, *item);
        }
        if (logic && !logic->IsAvailable()) {
            cooldown = std::min(cooldown, logic->SecondsLeftUntilAvailable());
            continue;
        }
        // An ad price needs no resources. An alternative skipped here leaves the cooldown alone,
        // so it causes no timed look of its own.
        if (!item || !(item->IsAdPrice() || (client && client->HasEnoughResources(*item)))) {
            continue;
        }
        if (buyButtonAlternative) {
            buyButtonAlternative->Init(_lootState->purchaseManager, *slot, alternative, _lootState->onBuyClicked);
            buyButtonAlternative->gameObject()->SetActive(true);
        }
        SetTimer(false, 0, {});
        FireSlotUpdated();
        _lootState->tasks.KillAll();
        if (cooldown < NoEnd) {
            // The lambda captures nothing: view and seconds are parameters, which the coroutine
            // keeps in its frame. Captures would live in the lambda object, which is gone at the
            // end of this block while the wait goes on.
            auto wait = [](SlotViewLootBox* view, int64_t seconds) -> kit::Task<> {
                co_await kit::Delay(static_cast<double>(seconds));
                view->PrepareAlternative();
            };
            _lootState->tasks.Run(wait(this, cooldown), "SlotViewLootBox.Cooldown");
        }
        return;
    }
    _lootState->tasks.KillAll();
    // With nothing to offer, the countdown takes the place of the wait task. Its length stays
    // NoEnd if no alternative gave a shorter cooldown.
    SetTimer(true, cooldown, [this] { PrepareAlternative(); });
    FireSlotUpdated();
}

bool SlotViewLootBox::HasFreePrice() const {
    if (SlotView::HasFreePrice()) {
        return true;
    }
    // A hidden alternative does not count, even if its price is free.
    return buyButtonAlternative && buyButtonAlternative->gameObject()->activeSelf() && buyButtonAlternative->IsFree();
}

void SlotViewLootBox::SetAltButtonActive(bool active) {
    if (buyButtonAlternative) {
        buyButtonAlternative->gameObject()->SetActive(active && SlotAvailable());
    }
}

void SlotViewLootBox::SetSlotState(bool available) {
    SlotView::SetSlotState(available);
    if (animatedImage) {
        animatedImage->SetColor(available ? DefaultColor : LockedColor);
    }
}

void SlotViewLootBox::Refresh() {
    SlotView::Refresh();
    if (_lootState->refreshAlternative) {
        _lootState->refreshAlternative();
    }
}

void SlotViewLootBox::DeactivateAlternative() {
    if (buyButtonAlternative) {
        buyButtonAlternative->gameObject()->SetActive(false);
    }
}

void SlotViewLootBox::OnDestroy() {
    // The wait holds a raw pointer to this view, so it must end before the view does.
    _lootState->tasks.KillAll();
    SlotView::OnDestroy();
}

} // namespace Game::Meta::Shop
