/*
 * Answers a buy button's questions by asking the store slot behind it each time, so nothing is
 * cached and a change in the slot shows on the next call.
 */
#include "game/meta/shop/liveops/BuyButtonStoreSlot.h"

#include "backends/liveops/LiveOpsSlot.h"
#include "game/meta/shop/liveops/LiveOpsModels.h"

namespace Game::Meta::Shop {

const backends::LiveOpsStoreItem* BuyButtonStoreSlot::GetStoreItem() const { return _slot->StoreItem.Get(); }

bool BuyButtonStoreSlot::IsAvailable() const { return _slot->IsAvailable(); }

int64_t BuyButtonStoreSlot::GetSecondsLeftUntilAvailable() const { return _slot->SecondsLeftUntilAvailable(); }

const UIStoreItem* BuyButtonStoreSlot::GetUIData() const {
    // Any other kind of slot has no look here, and the inherited GetButton then gives null too.
    const auto* custom = dynamic_cast<const MyCustomSlot*>(_slot);
    return custom ? custom->UIData.Get() : nullptr;
}

std::string BuyButtonStoreSlot::GetHintText() const {
    if (!_slot->HasLimits()) {
        return {};
    }
    // With 2 purchases made of 5 allowed this reads "2/5".
    return std::to_string(_slot->PurchasesInCycle()) + "/" + std::to_string(_slot->LimitPerCycle());
}

void BuyButtonStoreSlot::StartPurchase(std::function<void()> answered) {
    Buy(BuyButtonInfo(GetStoreItem()), _slot, std::move(answered));
}

} // namespace Game::Meta::Shop
