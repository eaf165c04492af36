#pragma once

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/meta/shop/liveops/BaseWindow.h"
#include "game/meta/shop/liveops/IBuyButton.h"
#include "kit/core/CallbackList.h"
#include "kit/core/Disposable.h"
#include "kit/tasks/TaskGroup.h"

namespace backends {
class LiveOpsStore;
} // namespace backends
namespace engine {
class RectTransform;
class Text;
} // namespace engine
namespace Game::Online {
class PKPurchaseManager;
} // namespace Game::Online

namespace Game::Meta::Shop {

class PageViewBase;

// The live-ops shop's default store laid out: the offers section first, then
// one section per active page. It rebuilds on every store update and each
// time it is shown, and tells OnPagesUpdated once a page's layout has
// settled (two frames after the page finished).
class ShopWindow : public BaseWindow {
public:
    static constexpr int SettleFrames = 2;

    engine::Ref<engine::Text> header;
    engine::Ref<engine::RectTransform> content;
    engine::Ref<engine::GameObject> pageTemplate;
    engine::Ref<engine::GameObject> pageOffersTemplate;
    kit::CallbackList<> OnPagesUpdated;
    std::vector<engine::Ref<PageViewBase>> ActivePages;

    ShopWindow() = default;
    // A copy starts with no pages and no listeners of its own.
    ShopWindow(const ShopWindow& other);

    void Init(Online::PKPurchaseManager* purchaseManager, OnBuyButtonClickedDelegate onBuyClicked);
    void SetActive(bool isActive) override;
    void Refresh() override;
    void Refresh(const backends::LiveOpsStore& store);
    void RefreshSize();

    const backends::LiveOpsStore* CurrentStore() const { return _state->store; }

protected:
    void OnDestroy() override;

private:
    void CleanUp();
    void AddOffersSection();
    void SetShopOpenStatus();
    OnBuyButtonClickedDelegate Forwarder();

    struct State {
        const backends::LiveOpsStore* store = nullptr;
        kit::Disposable storeUpdated;
        Online::PKPurchaseManager* purchaseManager = nullptr;
        OnBuyButtonClickedDelegate onBuyClicked;
        kit::TaskGroup wait;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Meta::Shop
