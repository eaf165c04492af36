/*
 * Holds the behaviour buy buttons share: finding the button look and handing a purchase to the
 * page.
 */
#include "game/meta/shop/liveops/IBuyButton.h"

#include "game/meta/shop/liveops/LiveOpsModels.h"

namespace Game::Meta::Shop {

const UIButton* IBuyButton::GetButton() const {
    const UIStoreItem* look = GetUIData();
    return look ? look->Button.Get() : nullptr;
}

void IBuyButton::Buy(const BuyButtonInfo& info, const backends::LiveOpsSlot* placement,
                     std::function<void()> answered) const {
    if (_onBuyClicked) {
        _onBuyClicked(info, placement, std::move(answered));
    } else if (answered) {
        answered();
    }
}

} // namespace Game::Meta::Shop
