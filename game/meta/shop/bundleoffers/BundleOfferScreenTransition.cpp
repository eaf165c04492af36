/*
 * Scales a popup in and out and plays the reaction to a click on its purchase button. AddTo builds
 * the component in code and installs it as the screen's transition. Opening and closing share one
 * tween handle, so starting either first aborts the other, while the button's press has a handle
 * of its own and can overlap them.
 */
#include "game/meta/shop/bundleoffers/BundleOfferScreenTransition.h"

#include <utility>

#include "engine/render/FeedbackPlayer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/core/ui/UIScreenBase.h"
#include "game/menus/common/ButtonMaskedFlasher.h"
#include "kit/tween/Tweens.h"

namespace Game::Meta::Shop {

BundleOfferScreenTransition* BundleOfferScreenTransition::AddTo(Lumarth::UIFramework::UIScreenBase& screen,
                                                                 engine::Button* purchaseButton,
                                                                 Menus::ButtonMaskedFlasher* flasher) {
    engine::GameObject& root = *screen.gameObject();
    auto* transition = root.AddComponent<BundleOfferScreenTransition>();
    // The burst sits under the purchase button so that it moves and scales with it; without a
    // button the popup's root takes it.
    engine::Transform* burstParent = purchaseButton ? purchaseButton->transform() : root.transform();
    engine::RectTransform* burst = engine::UiFactory::CreateRect("_purchaseParticle_1", burstParent);
    burst->gameObject()->SetActive(false);
    transition->_purchaseParticle_1 = burst->gameObject();
    // The references are filled in only after AddComponent has returned, so an OnEnable that ran
    // during that call would find them empty and skip its work.
    transition->_purchaseButton = purchaseButton;
    transition->_flasher = flasher;
    transition->_feedbackPlayer = root.AddComponent<engine::FeedbackPlayer>();
    // AnimateOpen sets no starting scale and grows from whatever the target has, so the root has
    // to begin at 0 for the first opening to be visible as growth.
    root.transform()->SetLocalScale(engine::Vector3(0.0f));
    screen.transition = transition;
    return transition;
}

void BundleOfferScreenTransition::OnEnable() {
    // OnPurchase switches the burst on and nothing else in this class switches it off, so a popup
    // shown again would otherwise still display the last one.
    if (engine::GameObject* particle = _purchaseParticle_1.Get()) {
        particle->SetActive(false);
    }
    if (engine::FeedbackPlayer* feedback = _feedbackPlayer.Get()) {
        feedback->PlayFeedbacks();
    }
}

void BundleOfferScreenTransition::Start() {
    if (engine::Button* button = _purchaseButton.Get()) {
        _state->click = button->onClick.Subscribe([this] { OnPurchase(); });
    }
}

void BundleOfferScreenTransition::OnDestroy() {
    // The click callback captures this, so the subscription must end before the component is gone.
    _state->click.Dispose();
    Abort();
    _state->press.Kill();
}

void BundleOfferScreenTransition::OnPurchase() {
    if (engine::GameObject* particle = _purchaseParticle_1.Get()) {
        particle->SetActive(true);
    }
    if (Menus::ButtonMaskedFlasher* flasher = _flasher.Get()) {
        flasher->PlayFlash();
    }
    if (engine::Button* button = _purchaseButton.Get()) {
        engine::Transform* transform = button->transform();
        // A second click during the rebound must stop the old tween first, or both would write the
        // button's scale. The button then jumps to PressedScale and eases back to 1, which is
        // taken as its resting size.
        _state->press.Kill();
        transform->SetLocalScale(engine::Vector3(PressedScale));
        _state->press = engine::TransformTweens::DOScale(transform, 1.0f, PressSeconds);
    }
}

void BundleOfferScreenTransition::AnimateOpen(engine::Transform* target, std::function<void()> done) {
    Abort();
    // With nothing to animate, done is still called, at once, so a caller waiting for it can go
    // on.
    if (!target) {
        if (done) {
            done();
        }
        return;
    }
    // OutBack overshoots 1 slightly before settling there, which gives the popup a small bounce.
    _state->currentTransition = engine::TransformTweens::DOScale(target, 1.0f, AnimateSeconds)
                                    .SetEase(kit::Ease::OutBack)
                                    .OnComplete([done = std::move(done)] {
                                        if (done) {
                                            done();
                                        }
                                    });
}

void BundleOfferScreenTransition::AnimateClose(engine::Transform* target, std::function<void()> done) {
    Abort();
    if (!target) {
        if (done) {
            done();
        }
        return;
    }
    // InQuad starts slowly and speeds up. The target is left at scale 0, which is where the next
    // AnimateOpen picks up.
    _state->currentTransition = engine::TransformTweens::DOScale(target, 0.0f, AnimateSeconds)
                                    .SetEase(kit::Ease::InQuad)
                                    .OnComplete([done = std::move(done)] {
                                        if (done) {
                                            done();
                                        }
                                    });
}

void BundleOfferScreenTransition::Abort() {
    // Kills with true, unlike the press tween's plain Kill. Both animations and OnDestroy come
    // through here, also when no transition has been started yet.
    _state->currentTransition.Kill(true);
}

} // namespace Game::Meta::Shop
