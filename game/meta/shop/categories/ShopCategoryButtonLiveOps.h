#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/meta/shop/categories/ShopCategoryButtonBase.h"
#include "kit/core/Disposable.h"
#include "kit/signals/SignalsFwd.h"

namespace engine {
class Text;
} // namespace engine

namespace Game::Meta::Shop {

class PageViewBase;
struct ShopSlotWasUpdated;

// A category button of the live-ops shop: one section that shows its
// navigation, with the sections after it that hide theirs. Its badge shows
// while any of them has something free to take, and is checked again on
// every slot update, whichever slot it names.
class ShopCategoryButtonLiveOps : public ShopCategoryButtonBase {
public:
    engine::Ref<engine::Text> _label;
    // May be absent: the button then shows no badge.
    engine::Ref<engine::GameObject> _badge;
    // Set by the bar; one listener, so setting it again replaces it.
    std::function<void(PageViewBase*)> OnClick;

    void Init(PageViewBase* page, kit::SignalBus* bus);
    void AddAdditionalPage(PageViewBase* page);
    PageViewBase* PageView() const { return _state->pageView.Get(); }
    const std::vector<engine::Ref<PageViewBase>>& AdditionalPages() const { return _state->additionalPages; }

    void UpdatePageBadge();
    void SetBadgeActive(bool active);
    void OnSectionChanged(PageViewBase* page) { SetSelected(page == PageView()); }
    void OnButtonClicked() override;

protected:
    void OnDestroy() override;

private:
    void OnSlotUpdated(const ShopSlotWasUpdated&) { UpdatePageBadge(); }

    struct State {
        engine::Ref<PageViewBase> pageView;
        std::vector<engine::Ref<PageViewBase>> additionalPages;
        kit::SignalBus* bus = nullptr;
        kit::Disposable slotUpdated;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Meta::Shop
