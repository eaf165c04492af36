#pragma once

#include "game/meta/shop/liveops/IBuyButton.h"

namespace Game::Meta::Shop {

// A buy button selling a store slot's own store item, within the slot's
// limits.
class BuyButtonStoreSlot : public IBuyButton {
public:
    BuyButtonStoreSlot(const backends::LiveOpsSlot& slot, OnBuyButtonClickedDelegate onBuyClicked)
        : IBuyButton(std::move(onBuyClicked)), _slot(&slot) {}

    const backends::LiveOpsStoreItem* GetStoreItem() const override;
    bool IsAvailable() const override;
    int64_t GetSecondsLeftUntilAvailable() const override;
    // The slot's look when it is the game's custom slot.
    const UIStoreItem* GetUIData() const override;
    // "{done}/{limit}" while the slot has a limit.
    std::string GetHintText() const override;
    void StartPurchase(std::function<void()> answered) override;

protected:
    const backends::LiveOpsSlot& Slot() const { return *_slot; }

private:
    const backends::LiveOpsSlot* _slot;
};

} // namespace Game::Meta::Shop
