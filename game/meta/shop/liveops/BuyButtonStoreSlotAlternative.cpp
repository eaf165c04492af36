/*
 * Replaces the slot's item, availability, button and hint with those of one alternative purchase,
 * while the look still comes from the slot through the base class.
 */
#include "game/meta/shop/liveops/BuyButtonStoreSlotAlternative.h"

#include "backends/liveops/LiveOpsLogic.h"
#include "game/meta/shop/liveops/LiveOpsModels.h"

namespace Game::Meta::Shop {

const backends::LiveOpsStoreItem* BuyButtonStoreSlotAlternative::GetStoreItem() const {
    return _alternative->StoreItem.Get();
}

bool BuyButtonStoreSlotAlternative::IsAvailable() const {
    // An alternative may carry no logic; it then counts as available with 0 seconds to wait.
    const backends::LiveOpsLogic* logic = _alternative->Logic.Get();
    return !logic || logic->IsAvailable();
}

int64_t BuyButtonStoreSlotAlternative::GetSecondsLeftUntilAvailable() const {
    const backends::LiveOpsLogic* logic = _alternative->Logic.Get();
    return logic ? logic->SecondsLeftUntilAvailable() : 0;
}

const UIButton* BuyButtonStoreSlotAlternative::GetButton() const { return _alternative->Button.Get(); }

std::string BuyButtonStoreSlotAlternative::GetHintText() const {
    // Only this kind of logic has a count to show; null or another kind gives an empty hint.
    const auto* limit = dynamic_cast<const backends::LiveOpsLimitPerPeriodLogic*>(_alternative->Logic.Get());
    if (!limit) {
        return {};
    }
    return std::to_string(limit->PurchasesDone()) + "/" + std::to_string(limit->Limit);
}

void BuyButtonStoreSlotAlternative::StartPurchase(std::function<void()> answered) {
    // The item is the alternative's, but the placement passed on is the slot that holds it.
    Buy(BuyButtonInfo(GetStoreItem()), &Slot(), std::move(answered));
}

} // namespace Game::Meta::Shop
