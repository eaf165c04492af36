/*
 * Fills a live-ops category button from its section, hands taps to the one listener and recomputes
 * the badge from the pages it holds. Init stores the page that taps and the badge read, so it
 * belongs before either. Neither Init nor AddAdditionalPage refreshes the badge; that waits for a
 * slot signal or a direct UpdatePageBadge call.
 */
#include "game/meta/shop/categories/ShopCategoryButtonLiveOps.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/meta/shop/liveops/PageViewBase.h"
#include "game/meta/shop/liveops/types/LiveOpsShopSignals.h"
#include "kit/signals/SignalBus.h"

namespace Game::Meta::Shop {

void ShopCategoryButtonLiveOps::Init(PageViewBase* page, kit::SignalBus* bus) {
    State& state = *_state;
    state.pageView = page;
    state.bus = bus;
    if (engine::Text* label = _label.Get()) {
        label->SetText(page ? page->GetPageName() : std::string());
    }
    // Ending the earlier subscription first leaves a repeated Init with one at most, and with none
    // when the new bus is null.
    state.slotUpdated.Dispose();
    if (bus) {
        state.slotUpdated = bus->Subscribe<ShopSlotWasUpdated>(this, &ShopCategoryButtonLiveOps::OnSlotUpdated);
    }
}

void ShopCategoryButtonLiveOps::AddAdditionalPage(PageViewBase* page) { _state->additionalPages.emplace_back(page); }

void ShopCategoryButtonLiveOps::UpdatePageBadge() {
    bool badge = false;
    if (PageViewBase* page = PageView()) {
        badge = page->HasBadge();
    }
    for (const engine::Ref<PageViewBase>& ref : _state->additionalPages) {
        PageViewBase* page = ref.Get();
        badge = badge || (page && page->HasBadge());
    }
    SetBadgeActive(badge);
}

void ShopCategoryButtonLiveOps::SetBadgeActive(bool active) {
    if (engine::GameObject* badge = _badge.Get()) {
        badge->SetActive(active);
    }
}

void ShopCategoryButtonLiveOps::OnButtonClicked() {
    if (OnClick) {
        OnClick(PageView());
    }
}

void ShopCategoryButtonLiveOps::OnDestroy() {
    // The subscription calls back into this object, so it ends before the component does.
    _state->slotUpdated.Dispose();
    ShopCategoryButtonBase::OnDestroy();
}

} // namespace Game::Meta::Shop
