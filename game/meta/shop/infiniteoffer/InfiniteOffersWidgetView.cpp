/*
 * Builds the offer's menu widget from one of two prefabs and drives it. SetState shows or hides
 * it, replays the pop-in, connects the button to the screen controller and starts the countdown,
 * whose end fires CountdownFinishedSignal on the bus. The controller and the bus come from Use or,
 * failing that, from the meta scene in Start; without them a press or a finished countdown does
 * nothing.
 */
#include "game/meta/shop/infiniteoffer/InfiniteOffersWidgetView.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/meta/shop/infiniteoffer/IInfiniteOfferScreenController.h"
#include "game/meta/shop/infiniteoffer/InfiniteOffersSignals.h"
#include "game/meta/shop/infiniteoffer/InfinityOfferCountdownView.h"
#include "kit/core/Log.h"
#include "kit/signals/SignalBus.h"
#include "kit/tween/Tweens.h"

namespace Game::Shop {

namespace {

// The button and the countdown hang under the inner container because the pop-in scales only that,
// leaving the root's scale alone.
void BuildWidget(engine::GameObject& root, const std::string& label) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({220.0f, 220.0f});
    auto* widget = root.AddComponent<InfiniteOffersWidgetView>();
    engine::RectTransform* popping = engine::UiFactory::CreateRect("container", rect);
    widget->container = popping;
    widget->offerButton = engine::UiFactory::CreateButton("offerButton", popping, label);
    engine::Text* countdown = engine::UiFactory::CreateText("countdownView", popping, "");
    countdown->rectTransform()->SetAnchoredPosition({0.0f, -130.0f});
    widget->countdownView = countdown->gameObject()->AddComponent<InfinityOfferCountdownView>();
}

} // namespace

void InfiniteOffersWidgetView::RegisterTemplates(engine::Engine& engine) {
    // Checking for the key first lets this be called again without registering a template twice.
    if (!engine.Prefabs().Contains(RegularTemplate)) {
        engine.Prefabs().Register(RegularTemplate, [](engine::GameObject& root) { BuildWidget(root, "Offer"); });
    }
    if (!engine.Prefabs().Contains(VeteransDayTemplate)) {
        engine.Prefabs().Register(VeteransDayTemplate,
                                  [](engine::GameObject& root) { BuildWidget(root, "Veterans Day"); });
    }
}

// Keeps plain pointers and owns neither object, so both must outlive the widget's use of them.
void InfiniteOffersWidgetView::Use(IInfiniteOfferScreenController& screenController, kit::SignalBus& bus) {
    _screenController = &screenController;
    _bus = &bus;
}

void InfiniteOffersWidgetView::Start() {
    // The two are taken as a pair: if either is missing, both are looked up, and they are stored
    // only when both are found.
    if (!_screenController || !_bus) {
        IInfiniteOfferScreenController* screens = nullptr;
        kit::SignalBus* bus = nullptr;
        Core::PKSceneContext::TryResolveUsingDi(Core::SceneContextType::Meta, screens);
        Core::PKSceneContext::TryResolveUsingDi(Core::SceneContextType::Meta, bus);
        if (screens && bus) {
            Use(*screens, *bus);
        } else {
            kit::Log::Error("InfiniteOffersWidgetView: the meta scene has no offer screen or signal bus; the widget "
                            "opens nothing");
        }
    }
    // Hides an idle countdown by scaling it to nothing. One that SetState started before this
    // first frame is left alone.
    if (countdownView && !countdownView->IsRunning()) {
        countdownView->transform()->SetLocalScale(engine::Vector3(0.0f));
    }
}

void InfiniteOffersWidgetView::SetState(bool visible, std::optional<kit::DateTime> endTime) {
    gameObject()->SetActive(visible);
    if (container) {
        container->gameObject()->SetActive(true);
        // A repeated call starts the pop-in again from zero; without the kill the earlier tween
        // would go on scaling the same container.
        _popIn->Kill();
        container->SetLocalScale(engine::Vector3(0.0f));
        *_popIn = engine::TransformTweens::DOScale(container.Get(), 1.0f, PopInSeconds).SetEase(kit::Ease::OutBack);
    }
    if (offerButton) {
        *_click = offerButton->onClick.Subscribe([this] {
            // Tested at each press and not when subscribing, since SetState can run before Start
            // has found the controller.
            if (_screenController) {
                _screenController->Open(false);
            }
        });
    }
    // Without an end time the countdown is left as it was.
    if (endTime && countdownView) {
        countdownView->StartTimer([this] { OnCountdownFinished(); }, *endTime);
    }
}

void InfiniteOffersWidgetView::OnCountdownFinished() {
    if (_bus) {
        _bus->Fire(InfiniteOffersSignals::CountdownFinishedSignal{});
    }
}

// The pop-in and the click handler act on this widget, so both are let go with it.
void InfiniteOffersWidgetView::OnDestroy() {
    _popIn->Kill();
    *_click = kit::Disposable();
}

} // namespace Game::Shop
