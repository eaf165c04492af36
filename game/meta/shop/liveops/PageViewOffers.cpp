/*
 * Shows the running offers that have a slot look and rebuilds them all when an offer starts or
 * ends. Refresh hides or shows the section, waits until the needed templates have been answered,
 * then hands over to CreateViews, which requests them again and adds a slot for each. A run number
 * raised by each Refresh ties the late answers to the rebuild that asked for them.
 */
#include "game/meta/shop/liveops/PageViewOffers.h"

#include <memory>

#include "backends/liveops/LiveOpsClient.h"
#include "backends/liveops/LiveOpsOffer.h"
#include "game/meta/shop/liveops/GameUtils.h"
#include "game/meta/shop/liveops/LiveOpsInitWrapper.h"
#include "game/meta/shop/liveops/LiveOpsModels.h"
#include "game/meta/shop/liveops/LiveOpsTemplates.h"

namespace Game::Meta::Shop {

namespace {

// An offer of another class, one without a look and one whose look names no asset all give null,
// so callers need a single test.
const UIStoreItem* SlotLookOf(const backends::LiveOpsOfferInstance& offer) {
    const auto* mine = dynamic_cast<const MyOffer*>(offer.Offer());
    const UIStoreItem* look = mine ? mine->UIStoreSlotData.Get() : nullptr;
    return look && !look->Asset.empty() ? look : nullptr;
}

} // namespace

void PageViewOffers::Init(Online::PKPurchaseManager* purchaseManager, OnBuyButtonClickedDelegate onBuyClicked) {
    PageViewBase::Init(purchaseManager, std::move(onBuyClicked));
    // Dropping the earlier subscriptions first keeps a second Init from refreshing twice for each
    // event.
    _state->offerEvents.Clear();
    if (LiveOpsInitWrapper* liveOps = GameUtils::LiveOps()) {
        _state->offerEvents.Add(
            liveOps->Events().onOfferActivated.Subscribe([this](const backends::LiveOpsOfferInstance&) { Refresh(); }));
        _state->offerEvents.Add(liveOps->Events().onOfferDeactivated.Subscribe(
            [this](const backends::LiveOpsOfferInstance&) { Refresh(); }));
    }
    Refresh();
}

void PageViewOffers::OnDestroy() { _state->offerEvents.Clear(); }

// Counts active offers whether or not they have a slot look; zero without a client.
int32_t PageViewOffers::GetSlotsCount() const {
    backends::LiveOpsClient* client = GameUtils::Client();
    return client ? static_cast<int32_t>(client->ActiveOffers().size()) : 0;
}

void PageViewOffers::Refresh() {
    ClearSlots();
    const uint64_t run = ++_state->run;
    backends::LiveOpsClient* client = GameUtils::Client();
    // No client gives an empty list, so the early return below also guards the client's use in the
    // loop.
    const auto offers = client ? client->ActiveOffers() : std::vector<std::shared_ptr<const backends::LiveOpsOfferInstance>>{};
    // The subscriptions stay in place while the object is inactive, which lets a later offer bring
    // the section back.
    gameObject()->SetActive(!offers.empty());
    if (offers.empty()) {
        return;
    }
    auto pending = std::make_shared<size_t>(offers.size());
    engine::Ref<PageViewOffers> self(this);
    auto countDown = [self, pending, run] {
        if (--*pending == 0) {
            if (PageViewOffers* view = self.Get()) {
                view->CreateViews(run);
            }
        }
    };
    for (const auto& offer : offers) {
        if (const UIStoreItem* look = SlotLookOf(*offer)) {
            LiveOpsTemplates::Load(*client, look->Asset, [countDown](const engine::GameObject*) { countDown(); });
        } else {
            // An offer without a look was counted in pending, so it is ticked off here; otherwise
            // the count would never reach zero.
            countDown();
        }
    }
}

void PageViewOffers::CreateViews(uint64_t run) {
    backends::LiveOpsClient* client = GameUtils::Client();
    if (run != _state->run || !client) {
        return;
    }
    // Reads the offers again, since the list may have changed while the templates loaded.
    for (const auto& offer : client->ActiveOffers()) {
        const UIStoreItem* look = SlotLookOf(*offer);
        if (!look) {
            continue;
        }
        engine::Ref<PageViewOffers> self(this);
        // Capturing offer by its shared pointer keeps the instance alive until the template
        // arrives.
        LiveOpsTemplates::Load(*client, look->Asset, [self, offer, look, run](const engine::GameObject* made) {
            PageViewOffers* view = self.Get();
            // The run is checked again because a Refresh can fall between request and answer: if
            // run 4 asked and run 5 has since cleared the grid, run 4's slot is dropped.
            if (!view || !view->IsContentAlive() || !made || run != view->_state->run) {
                return;
            }
            if (SlotView* slot = view->AddContentElement<SlotView>(made)) {
                slot->Init(view->_purchaseManager, offer, look, view->Forwarder());
            }
        });
    }
}

} // namespace Game::Meta::Shop
