/*
 * Shared ground of the shop sections: keeps the purchase manager and the window's buy callback,
 * and looks after the list of slot views that subclasses fill, clear and search for a free price.
 */
#include "game/meta/shop/liveops/PageViewBase.h"

namespace Game::Meta::Shop {

void PageViewBase::Init(Online::PKPurchaseManager* purchaseManager, OnBuyButtonClickedDelegate onBuyClicked) {
    _purchaseManager = purchaseManager;
    _onBuyClicked = std::move(onBuyClicked);
}

bool PageViewBase::HasFree() const {
    for (const auto& slot : allSlots) {
        // A Ref whose view is gone yields null and is skipped.
        if (const SlotView* view = slot.Get(); view && view->HasFreePrice()) {
            return true;
        }
    }
    return false;
}

OnBuyButtonClickedDelegate PageViewBase::Forwarder() {
    engine::Ref<PageViewBase> self(this);
    return [self](const BuyButtonInfo& info, const backends::LiveOpsSlot* placement, std::function<void()> answered) {
        PageViewBase* page = self.Get();
        if (page && page->_onBuyClicked) {
            page->_onBuyClicked(info, placement, std::move(answered));
        } else if (answered) {
            // With the section gone or no callback set, the click is answered here, so the caller
            // is not left waiting.
            answered();
        }
    };
}

void PageViewBase::ClearSlots() {
    allSlots.clear();
    if (content) {
        content->CleanUp();
    }
}

} // namespace Game::Meta::Shop
