#pragma once

#include <cstdint>

#include "game/meta/shop/liveops/PageViewBase.h"
#include "kit/core/Disposable.h"

namespace Game::Meta::Shop {

// The window's first section: every running live-ops offer that has a slot
// look, rebuilt whenever an offer starts or ends; hidden while none runs.
class PageViewOffers : public PageViewBase {
public:
    static constexpr const char* PageName = "!!Offers!!!";

    void Init(Online::PKPurchaseManager* purchaseManager, OnBuyButtonClickedDelegate onBuyClicked) override;
    void Refresh();

    std::string GetPageName() const override { return PageName; }
    int32_t GetSlotsCount() const override;

protected:
    void OnDestroy() override;

private:
    void CreateViews(uint64_t run);

    struct State {
        kit::CompositeDisposable offerEvents;
        // Each rebuild's run: an older one's answers add nothing.
        uint64_t run = 0;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Meta::Shop
