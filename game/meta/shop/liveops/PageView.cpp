/*
 * Builds a store page's slot views in two passes. Refresh clears the grid, takes a new run number
 * and asks for each custom slot's template, counting down as the answers come. At zero CreateViews
 * goes through the active slots again and makes the views, using the section's own template for
 * plain slots. When each slot of that pass is accounted for, the finished callback runs. The State
 * record carries the page, the run number and the counters between these steps.
 */
#include "game/meta/shop/liveops/PageView.h"

#include <memory>

#include "backends/liveops/LiveOpsClient.h"
#include "backends/liveops/LiveOpsPage.h"
#include "game/meta/shop/liveops/GameUtils.h"
#include "game/meta/shop/liveops/LiveOpsModels.h"
#include "game/meta/shop/liveops/LiveOpsTemplates.h"
#include "kit/core/Log.h"

namespace Game::Meta::Shop {

namespace {

// Null for a plain slot as well as for a custom slot with no look linked, so callers test the slot
// type first to tell the two apart.
const UIStoreItem* LookOf(const backends::LiveOpsSlot& slot) {
    const auto* custom = dynamic_cast<const MyCustomSlot*>(&slot);
    return custom ? custom->UIData.Get() : nullptr;
}

} // namespace

void PageView::Init(Online::PKPurchaseManager* purchaseManager, const backends::LiveOpsPage& page,
                    std::function<void()> onFinished, OnBuyButtonClickedDelegate onBuyClicked) {
    PageViewBase::Init(purchaseManager, std::move(onBuyClicked));
    // Must be set before Refresh: a page with only plain slots waits for no template and can
    // finish inside this call.
    _state->onFinished = std::move(onFinished);
    Refresh(page);
}

void PageView::Refresh(const backends::LiveOpsPage& page) {
    // Refreshing with the same record keeps the subscription, so an update event does not
    // resubscribe from within its own callback. The bare this in the callback relies on OnDestroy
    // disposing of the subscription.
    if (_state->page != &page) {
        // A new deploy hands over a new record; its own event tells the next.
        _state->page = &page;
        _state->pageUpdated =
            page.Updated().Subscribe([this](const backends::LiveOpsPage& updated) { Refresh(updated); });
    }
    ClearSlots();
    const uint32_t run = ++_state->pageRefreshIndex;
    const std::vector<const backends::LiveOpsSlot*> slots = page.ActiveSlots();
    backends::LiveOpsClient* client = GameUtils::Client();
    // Holds the full slot count before the first request, so slots counted down on the spot cannot
    // bring it to zero before the loop reaches the last one.
    auto pending = std::make_shared<size_t>(slots.size());
    engine::Ref<PageView> self(this);
    auto countDown = [self, pending, run] {
        if (--*pending == 0) {
            // The section may be destroyed while templates load; the Ref then gives null and
            // nothing is built.
            if (PageView* view = self.Get()) {
                view->CreateViews(run);
            }
        }
    };
    for (const backends::LiveOpsSlot* slot : slots) {
        if (!dynamic_cast<const MyCustomSlot*>(slot)) {
            // Plain slots need no download but were counted, so they must be ticked off too.
            countDown();
            continue;
        }
        const UIStoreItem* look = LookOf(*slot);
        if (!look || look->Asset.empty() || !client) {
            kit::Log::Error(std::string(TemplateProblem) + (look ? look->Name : std::string()));
            countDown();
            continue;
        }
        // The template itself is ignored here; this pass only waits for it, and CreateViews asks
        // for it again by name.
        LiveOpsTemplates::Load(*client, look->Asset, [countDown](const engine::GameObject*) { countDown(); });
    }
}

void PageView::CreateViews(uint32_t run) {
    const backends::LiveOpsPage* page = _state->page;
    // Only the latest refresh may build: if run 3 is still waiting when run 4 starts, run 3 stops
    // here.
    if (run != _state->pageRefreshIndex || !page) {
        return;
    }
    const std::vector<const backends::LiveOpsSlot*> slots = page->ActiveSlots();
    // The slots are read afresh, so the expected number comes from this list and not from the
    // earlier countdown. The counters are set before the loop because plain slots are counted
    // during it.
    _state->createdRun = run;
    _state->created = 0;
    _state->expected = slots.size();
    backends::LiveOpsClient* client = GameUtils::Client();
    for (const backends::LiveOpsSlot* slot : slots) {
        if (!dynamic_cast<const MyCustomSlot*>(slot)) {
            CreateSlotView(slotTemplate.Get(), *slot, run);
            continue;
        }
        const UIStoreItem* look = LookOf(*slot);
        if (!look || look->Asset.empty() || !client) {
            // No view for it, but it is done with: the page still reports
            // finished, so the layout pass runs for the slots it has.
            CreateSlotView(nullptr, *slot, run);
            continue;
        }
        engine::Ref<PageView> self(this);
        LiveOpsTemplates::Load(*client, look->Asset, [self, slot, run](const engine::GameObject* made) {
            PageView* view = self.Get();
            if (view && view->IsContentAlive()) {
                view->CreateSlotView(made, *slot, run);
            }
        });
    }
}

void PageView::CreateSlotView(const engine::GameObject* viewTemplate, const backends::LiveOpsSlot& slot,
                              uint32_t run) {
    if (viewTemplate) {
        if (SlotView* view = AddContentElement<SlotView>(viewTemplate)) {
            view->Init(_purchaseManager, slot, Forwarder());
        }
    }
    if (run != _state->createdRun) {
        return;
    }
    // Counts slots, not views: with three slots the third call finishes the page even if one of
    // them had no template.
    if (++_state->created == _state->expected && _state->onFinished) {
        _state->onFinished();
    }
}

bool PageView::ShouldShowNavigation() const {
    const auto* page = dynamic_cast<const MyStorePage*>(_state->page);
    return !(page && page->HideFromNavigation);
}

std::string PageView::GetPageName() const { return _state->page ? _state->page->Name.Get() : std::string(); }

int32_t PageView::GetSlotsCount() const {
    return _state->page ? static_cast<int32_t>(_state->page->ActiveSlots().size()) : 0;
}

} // namespace Game::Meta::Shop
