/*
 * Runs one showing of a popup from opening to its single answer. Opening clears the answered flag
 * and passes the product to the derived class's Initialize. The close and buy clicks meet in
 * CloseWith, which closes the screen and then raises the event, while OnClosing covers a showing
 * that ends without either click.
 */
#pragma once

#include <memory>

#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "engine/ui/Button.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/ui/ScreenType.h"
#include "game/core/ui/UIScreen.h"
#include "game/meta/shop/bundleoffers/BundleOfferScreenProperties.h"
#include "game/online/purchase/PKPurchaseManager.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiContainer.h"

namespace Game::Meta::Shop {

// What the bundle offers' popups share: the close button, and exactly one
// answer per showing through the properties' OnUserAction (true to buy,
// false when closed in any other way, also when something else closes it).
template <class T> class BundleOfferScreen : public Lumarth::UIFramework::UIScreen<T> {
public:
    using ProductPtr = std::shared_ptr<Pellan::PellanKeltaIntegration::Load::IAPProductConfig>;

    engine::Ref<engine::Button> _closeButton;

    Lumarth::UIFramework::ScreenType GetScreenType() const override { return Lumarth::UIFramework::ScreenType::Popup; }
    bool ShowBackground() const override { return true; }

    void CloseSelf() { CloseWith(false); }
    void OnBuyClicked() { CloseWith(true); }

protected:
    void OnCreated() override {
        // Without a container the manager stays null, so derived classes must check it before use.
        if (kit::DiContainer* scene = Core::PKSceneContext::GetContainerFor(Core::SceneContextType::Latest)) {
            _purchaseManager = scene->TryResolve<Online::PKPurchaseManager>();
        }
        if (engine::Button* close = _closeButton.Get()) {
            *_close = close->onClick.Subscribe([this] { CloseSelf(); });
        }
    }
    void OnOpening() override {
        // Reset before Initialize, so that a close made from inside it still counts as this
        // showing's answer.
        _state->answered = false;
        // The product is null when the screen has no properties, and Initialize has to cope with
        // that.
        Initialize(this->Properties ? this->Properties->Product : nullptr);
    }
    void OnClosing() override { Answer(false); }

    virtual void Initialize(ProductPtr product) = 0;

    Online::PKPurchaseManager* _purchaseManager = nullptr;

private:
    struct State {
        // Starts as answered, so a closing that no opening preceded reports nothing.
        bool answered = true;
    };

    void CloseWith(bool buy) {
        // The local copy keeps the properties, and with them the event, alive until after the
        // close.
        std::shared_ptr<T> props = this->Properties;
        const bool first = !_state->answered;
        // Set before UI_Close: if closing runs OnClosing at once, Answer(false) returns early
        // instead of sending false ahead of a buy's true. A second click finds first false and
        // raises nothing.
        _state->answered = true;
        this->UI_Close();
        if (first && props) {
            props->OnUserAction.SafeInvoke(buy);
        }
    }
    void Answer(bool buy) {
        if (_state->answered) {
            return;
        }
        _state->answered = true;
        if (this->Properties) {
            this->Properties->OnUserAction.SafeInvoke(buy);
        }
    }

    engine::Transient<State> _state;
    engine::Transient<kit::Disposable> _close;
};

} // namespace Game::Meta::Shop
