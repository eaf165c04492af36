/*
 * Feeds the shared buy-button interface from a running offer and keeps the default answers for
 * availability and hint text, so neither a wait nor a purchase count is reported for it.
 */
#pragma once

#include <memory>

#include "game/meta/shop/liveops/IBuyButton.h"

namespace Game::Meta::Shop {

// A buy button selling a running offer, always available while it runs.
class BuyButtonOffer final : public IBuyButton {
public:
    BuyButtonOffer(std::shared_ptr<const backends::LiveOpsOfferInstance> offer, const UIStoreItem* look,
                   OnBuyButtonClickedDelegate onBuyClicked)
        : IBuyButton(std::move(onBuyClicked)), _offer(std::move(offer)), _look(look) {}

    const backends::LiveOpsStoreItem* GetStoreItem() const override;
    const UIStoreItem* GetUIData() const override { return _look; }
    void StartPurchase(std::function<void()> answered) override;

private:
    // Shared ownership keeps the offer alive as long as the button; the look beside it is a plain
    // pointer and must outlive the button.
    std::shared_ptr<const backends::LiveOpsOfferInstance> _offer;
    const UIStoreItem* _look;
};

} // namespace Game::Meta::Shop
