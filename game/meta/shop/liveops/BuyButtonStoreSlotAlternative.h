#pragma once

#include "game/meta/shop/liveops/BuyButtonStoreSlot.h"

namespace Game::Meta::Shop {

struct AlternativePurchase;

// A buy button selling a slot for another price: one alternative purchase of
// the slot, under that alternative's own availability logic.
class BuyButtonStoreSlotAlternative final : public BuyButtonStoreSlot {
public:
    BuyButtonStoreSlotAlternative(const backends::LiveOpsSlot& slot, const AlternativePurchase& alternative,
                                  OnBuyButtonClickedDelegate onBuyClicked)
        : BuyButtonStoreSlot(slot, std::move(onBuyClicked)), _alternative(&alternative) {}

    const backends::LiveOpsStoreItem* GetStoreItem() const override;
    // The alternative's logic; always, at once, without one.
    bool IsAvailable() const override;
    int64_t GetSecondsLeftUntilAvailable() const override;
    const UIButton* GetButton() const override;
    // "{done}/{limit}" for a limit-per-period logic.
    std::string GetHintText() const override;
    void StartPurchase(std::function<void()> answered) override;

private:
    const AlternativePurchase* _alternative;
};

} // namespace Game::Meta::Shop
