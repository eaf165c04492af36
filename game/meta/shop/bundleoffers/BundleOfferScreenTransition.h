#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/core/ui/UITransition.h"
#include "kit/core/Disposable.h"
#include "kit/tween/Tween.h"

namespace engine {
class Button;
class FeedbackPlayer;
class GameObject;
class Transform;
} // namespace engine
namespace Game::Menus {
class ButtonMaskedFlasher;
}
namespace Lumarth::UIFramework {
class UIScreenBase;
}

namespace Game::Meta::Shop {

// The offer popups' coming and going: the popup grows in with a little
// overshoot and shrinks away; a press on the buy button answers with a
// burst, a light sweep and a small squash of the button.
class BundleOfferScreenTransition final : public Lumarth::UIFramework::UITransition {
public:
    static constexpr float AnimateSeconds = 0.25f;
    static constexpr float PressSeconds = 0.15f;
    static constexpr float PressedScale = 0.85f;

    engine::Ref<engine::GameObject> _purchaseParticle_1;
    engine::Ref<engine::Button> _purchaseButton;
    engine::Ref<Menus::ButtonMaskedFlasher> _flasher;
    engine::Ref<engine::FeedbackPlayer> _feedbackPlayer;

    // Gives a popup's template this transition, with its burst beside the
    // buy button; the popup starts shrunk, so its first showing grows in too.
    static BundleOfferScreenTransition* AddTo(Lumarth::UIFramework::UIScreenBase& screen,
                                              engine::Button* purchaseButton, Menus::ButtonMaskedFlasher* flasher);

    void AnimateOpen(engine::Transform* target, std::function<void()> done) override;
    void AnimateClose(engine::Transform* target, std::function<void()> done) override;
    // Ends the running transition where it was headed and reports its end,
    // as the screens expect: a popup closed while it grows still opens.
    void Abort() override;
    void OnPurchase();

protected:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    struct State {
        kit::Tween currentTransition;
        kit::Tween press;
        kit::Disposable click;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Meta::Shop
