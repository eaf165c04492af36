/*
 * Runs what the shop screens share: funnel tracking, scrolling the row and buying a card's
 * product. OnCreated looks up the managers and makes the task group, and OnOpening notes the time
 * that OnClosing turns into the length of the visit. A card's purchase runs as a task through
 * PurchaseFlow, which awaits the purchase manager and then looks the card up again through its
 * Ref. Animated scrolls share one tween, which closing or destroying the screen kills.
 */
#include "game/meta/shop/screen/ShopScreenBase.h"

#include <exception>
#include <utility>

#include "engine/scene/Transform.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/ui/UITransition.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/data/config/sections/store/IAPProductConfig.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/LocalData.h"
#include "game/meta/shop/cards/ShopCard.h"
#include "game/meta/shop/cards/ShopSkipitCard.h"
#include "game/online/analytics/PKAnalytics.h"
#include "game/online/purchase/PKPurchaseManager.h"
#include "game/online/purchase/types/PurchasePlacement.h"
#include "kit/tasks/TaskGroup.h"
#include "kit/tween/Tweens.h"

namespace Game::Meta::Shop {
namespace {

template <class T> T* ScreenService() {
    T* found = nullptr;
    // The Meta context is asked first, so its binding wins over a Project one. The result may
    // still be null, hence the checks where the managers are used.
    if (!Core::PKSceneContext::TryResolveUsingDi(Core::SceneContextType::Meta, found) || !found) {
        Core::PKSceneContext::TryResolveUsingDi(Core::SceneContextType::Project, found);
    }
    return found;
}

const std::string& Funnel() {
    static const std::string name(ShopScreenBase::FunnelKey);
    return name;
}

} // namespace

bool ShopScreenBase::Open(std::shared_ptr<Lumarth::UIFramework::ScreenPropertiesBase> props,
                          std::function<void()> onTransitionCompleteCallback) {
    // In any other state a call without properties leaves the current ones in place here.
    if (!props && GetState() == Lumarth::UIFramework::ScreenState::Closed) {
        Properties = std::make_shared<ShopScreenProperties>();
    }
    return UIScreen<ShopScreenProperties>::Open(std::move(props), std::move(onTransitionCompleteCallback));
}

void ShopScreenBase::OnCreated() {
    _dataManager = ScreenService<Data::DataManager>();
    _purchaseManager = ScreenService<Online::PKPurchaseManager>();
    *_tasks = std::make_unique<kit::TaskGroup>();
}

void ShopScreenBase::OnOpening() {
    if (!Properties) {
        Properties = std::make_shared<ShopScreenProperties>();
    }
    if (engine::Button* close = _closeButton.Get()) {
        // Hidden on each opening, yet wired in case something shows it. Clearing the listeners
        // first keeps repeated openings from stacking UI_Close calls.
        close->gameObject()->SetActive(false);
        close->onClick.RemoveAllListeners();
        close->onClick.AddListener([this] { UI_Close(); });
    }
    _openTime = engine::Time::unscaledTime();
    ShopOpenEvent();
}

void ShopScreenBase::OnClosing() {
    if (engine::Button* close = _closeButton.Get()) {
        close->onClick.RemoveAllListeners();
    }
    ShopClosedEvent(static_cast<float>(engine::Time::unscaledTime() - _openTime));
    // The tasks are left alone here and killed only in OnDestroyed, so a purchase begun before the
    // close can still finish.
    _disposables->clear();
    _scrollTween->Kill();
}

void ShopScreenBase::OnDestroyed() {
    _disposables->clear();
    _scrollTween->Kill();
    if (*_tasks) {
        (*_tasks)->KillAll();
    }
}

void ShopScreenBase::ShopOpenEvent() {
    Pellan::PellanKeltaIntegration::AnalyticsDictionary context;
    Data::LocalData* local = _dataManager ? _dataManager->Find<Data::LocalData>() : nullptr;
    // Without LocalData the open is still tracked, just without first_open. With it, the flag is
    // set before the event goes out, so later openings find it.
    if (local && !local->GetBoolDirect(ShopFirstTimeOpenKey, false)) {
        local->SetBoolDirect(ShopFirstTimeOpenKey, true);
        context.emplace_back("first_open", static_cast<int32_t>(_dataManager->CurrentLevel()));
    }
    Pellan::PellanKeltaIntegration::PKAnalytics::TrackFunnel(Funnel(), "shop_open", 0, context);
}

void ShopScreenBase::ShopClosedEvent(float seconds) {
    Pellan::PellanKeltaIntegration::PKAnalytics::TrackFunnel(Funnel(), "shop_close", 2, {{"shop_total_time", seconds}});
}

void ShopScreenBase::PurchaseDialogEvent(const std::string& productId) {
    Pellan::PellanKeltaIntegration::PKAnalytics::TrackFunnel(Funnel(), "shop_purchase_dialog", 1,
                                                             {{"product_id", productId}});
}

void ShopScreenBase::RunTask(kit::Task<> task, std::string name) {
    if (!*_tasks) {
        *_tasks = std::make_unique<kit::TaskGroup>();
    }
    (*_tasks)->Run(std::move(task), std::move(name));
}

void ShopScreenBase::Purchase(ShopCard& card) {
    RunTask(PurchaseFlow(engine::Ref<ShopCard>(&card)), "ShopScreen.Purchase");
}

kit::Task<> ShopScreenBase::PurchaseFlow(engine::Ref<ShopCard> card) {
    ShopCard* clicked = card.Get();
    if (!clicked || !clicked->Product) {
        co_return;
    }
    const Online::PurchaseResultSignal result = co_await Purchase(clicked->Product);
    // The card may have gone while the store dialog was up.
    if (result.Result.Success) {
        // dynamic_cast of null gives null, so a card that has gone, like a card of another kind,
        // plays nothing.
        if (auto* skipit = dynamic_cast<ShopSkipitCard*>(card.Get())) {
            skipit->PlayPurchaseAnim();
        }
    }
}

kit::Task<Online::PurchaseResultSignal> ShopScreenBase::Purchase(
    std::shared_ptr<Pellan::PellanKeltaIntegration::Load::IAPProductConfig> product) {
    // The exception reaches whoever awaits the result. For a card's purchase that is PurchaseFlow,
    // whose task then ends.
    if (!_purchaseManager) {
        throw std::runtime_error("the shop has no purchase manager");
    }
    co_return co_await _purchaseManager->PurchaseAsync(
        std::move(product), Online::PurchasePlacement(Online::PurchaseRequestSource::Shop, ""));
}

void ShopScreenBase::ScrollToSection(engine::Vector2 position, bool animated) {
    engine::ScrollRect* scroll = _scrollRect.Get();
    if (!scroll) {
        return;
    }
    // Killed before either branch, because a tween still running would overwrite a direct jump
    // with its next value.
    _scrollTween->Kill();
    if (!animated) {
        scroll->SetNormalizedPosition(position);
        return;
    }
    // The view may go while the tween runs, so both lambdas look it up through the Ref each time.
    engine::Ref<engine::ScrollRect> ref(scroll);
    *_scrollTween = kit::Tweens::To<engine::Vector2>(
        [ref] { return ref.Get() ? ref.Get()->normalizedPosition() : engine::Vector2(0.0f); },
        [ref](engine::Vector2 value) {
            if (engine::ScrollRect* view = ref.Get()) {
                view->SetNormalizedPosition(value);
            }
        },
        position, ScrollTweenSeconds);
}

// Takes the section's left edge from the content's left edge, less the padding, as a share of the
// width that can scroll. With content 3000 wide and pivot 0, view 1000, padding 50, and a section
// 400 wide with pivot 0.5 at x 1250: 1250 - 200 - 50 = 1000, over 2000, gives 0.5. It counts on
// the section being placed directly under the content, as localPosition is relative to the parent.
engine::Vector2 ShopScreenBase::GetNormalizedPositionOfSection(const engine::RectTransform& section) const {
    engine::ScrollRect* scroll = _scrollRect.Get();
    engine::RectTransform* content = scroll ? scroll->content.Get() : nullptr;
    auto* view = scroll ? scroll->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    if (!content || !view) {
        return {0.0f, 0.0f};
    }
    const float wc = content->rect().width;
    const float pc = content->pivot().x;
    const float xs = section.localPosition().x;
    const float ps = section.pivot().x;
    const float ws = section.rect().width;
    float left = 0.0f;
    if (auto* layout = content->gameObject()->GetComponent<engine::HorizontalLayoutGroup>()) {
        left = static_cast<float>(layout->padding().left);
    }
    const float wv = view->rect().width;
    // Not clamped: a section near the end asks for a position past the end.
    return {(wc * pc + (xs - ps * ws) - left) / (wc - wv), 0.0f};
}

void ShopScreenBase::ForceRebuildScroll() {
    if (engine::ScrollRect* scroll = _scrollRect.Get()) {
        if (auto* rect = scroll->gameObject()->GetComponent<engine::RectTransform>()) {
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
        }
    }
}

} // namespace Game::Meta::Shop
