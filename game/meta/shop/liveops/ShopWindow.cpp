/*
 * Turns the default store into section views under content and routes their buy clicks to the
 * callback given to Init. A Refresh binds to the store's update event, destroys the old sections
 * and makes new ones, and a finished page leads through RefreshSize to one delayed layout pass.
 * Sections receive the purchase manager when they are made, so Init has to come before the first
 * Refresh. Callbacks handed out hold an engine::Ref and do nothing to a window that is gone.
 */
#include "game/meta/shop/liveops/ShopWindow.h"

#include "backends/liveops/LiveOpsClient.h"
#include "backends/liveops/LiveOpsStore.h"
#include "engine/scene/Object.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/meta/shop/liveops/GameUtils.h"
#include "game/meta/shop/liveops/LiveOpsShopData.h"
#include "game/meta/shop/liveops/PageView.h"
#include "game/meta/shop/liveops/PageViewOffers.h"
#include "kit/tasks/Task.h"
#include "kit/tasks/Waits.h"

namespace Game::Meta::Shop {

// _state is left out as well, so a copy has no store subscription, purchase manager or buy route
// until its own Init and Refresh.
ShopWindow::ShopWindow(const ShopWindow& other)
    : BaseWindow(other), header(other.header), content(other.content), pageTemplate(other.pageTemplate),
      pageOffersTemplate(other.pageOffersTemplate) {}

void ShopWindow::Init(Online::PKPurchaseManager* purchaseManager, OnBuyButtonClickedDelegate onBuyClicked) {
    _state->purchaseManager = purchaseManager;
    _state->onBuyClicked = std::move(onBuyClicked);
}

void ShopWindow::SetActive(bool isActive) {
    BaseWindow::SetActive(isActive);
    backends::LiveOpsClient* client = GameUtils::Client();
    if (client && client->DefaultStore()) {
        SetShopOpenStatus();
    }
}

void ShopWindow::Refresh() {
    backends::LiveOpsClient* client = GameUtils::Client();
    if (const backends::LiveOpsStore* store = client ? client->DefaultStore() : nullptr) {
        Refresh(*store);
    }
}

void ShopWindow::Refresh(const backends::LiveOpsStore& store) {
    SetShopOpenStatus();
    // An update of the same store skips this block, which keeps the subscription whose callback
    // may be running right now.
    if (&store != _state->store) {
        CleanUp();
        _state->store = &store;
        _state->storeUpdated =
            store.Updated().Subscribe([this](const backends::LiveOpsStore& updated) { Refresh(updated); });
    }
    if (content) {
        // Counts down so that the indexes still to visit stay valid if a child leaves the list at
        // once.
        for (int i = content->childCount() - 1; i >= 0; --i) {
            engine::Object::Destroy(content->GetChild(i)->gameObject());
        }
    }
    ActivePages.clear();
    AddOffersSection();
    if (!pageTemplate || !content) {
        return;
    }
    engine::Ref<ShopWindow> self(this);
    for (const backends::LiveOpsPage* page : store.ActivePages()) {
        engine::GameObject* made = engine::Object::Instantiate(pageTemplate.Get(), content.Get());
        PageView* view = made ? made->GetComponent<PageView>() : nullptr;
        if (!view) {
            continue;
        }
        ActivePages.emplace_back(view);
        view->Init(
            _state->purchaseManager, *page,
            [self] {
                if (ShopWindow* window = self.Get()) {
                    window->RefreshSize();
                }
            },
            Forwarder());
    }
}

void ShopWindow::AddOffersSection() {
    if (!pageOffersTemplate || !content) {
        return;
    }
    engine::GameObject* made = engine::Object::Instantiate(pageOffersTemplate.Get(), content.Get());
    PageViewOffers* offers = made ? made->GetComponent<PageViewOffers>() : nullptr;
    if (!offers) {
        return;
    }
    ActivePages.emplace_back(offers);
    // No finish callback is passed here, so this section does not start a layout pass by itself.
    offers->Init(_state->purchaseManager, Forwarder());
}

void ShopWindow::CleanUp() {
    ActivePages.clear();
    _state->storeUpdated.Dispose();
    _state->store = nullptr;
}

void ShopWindow::SetShopOpenStatus() {
    backends::LiveOpsClient* client = GameUtils::Client();
    if (!client) {
        return;
    }
    engine::Ref<ShopWindow> self(this);
    client->LoadProfile<LiveOpsShopData>([self](LiveOpsShopData& profile) {
        if (ShopWindow* window = self.Get()) {
            // activeSelf is read when the profile arrives, so a window hidden in the meantime is
            // stored as closed.
            profile.Info.SetShopOpened(window->gameObject()->activeSelf());
        }
    });
}

void ShopWindow::RefreshSize() {
    // Restarts the wait: pages finishing at frames 10 and 11 share one pass, about frame 13.
    _state->wait.KillAll();
    // The window is a parameter because a coroutine keeps its parameters, while captures would die
    // with this local lambda.
    auto settle = [](ShopWindow* window) -> kit::Task<> {
        co_await kit::DelayFrame(SettleFrames);
        if (window->content) {
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(window->content.Get());
        }
        window->OnPagesUpdated.Invoke();
    };
    _state->wait.Run(settle(this), "ShopWindow.RefreshSize");
}

OnBuyButtonClickedDelegate ShopWindow::Forwarder() {
    engine::Ref<ShopWindow> self(this);
    return [self](const BuyButtonInfo& info, const backends::LiveOpsSlot* placement, std::function<void()> answered) {
        ShopWindow* window = self.Get();
        // The route is looked up at click time, so a later Init also reaches sections already
        // built.
        if (window && window->_state->onBuyClicked) {
            window->_state->onBuyClicked(info, placement, std::move(answered));
        } else if (answered) {
            // With no route to answer, the button is answered here instead of being left waiting.
            answered();
        }
    };
}

void ShopWindow::OnDestroy() {
    // The waiting task holds a raw window pointer, so it must end here.
    _state->wait.KillAll();
    CleanUp();
}

} // namespace Game::Meta::Shop
