#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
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

namespace Game::Meta::Shop {

// The offer popups' coming and going: the popup grows in with a little
// overshoot and shrinks away; a press on the buy button answers with a
// burst, a light sweep and a small squash of the button.
class BundleOfferScreenTransition : public engine::MonoBehaviour {
public:
    static constexpr float AnimateSeconds = 0.25f;
    static constexpr float PressSeconds = 0.15f;
    static constexpr float PressedScale = 0.85f;

    engine::Ref<engine::GameObject> _purchaseParticle_1;
    engine::Ref<engine::Button> _purchaseButton;
    engine::Ref<Menus::ButtonMaskedFlasher> _flasher;
    engine::Ref<engine::FeedbackPlayer> _feedbackPlayer;

    void AnimateOpen(engine::Transform& target, std::function<void()> done);
    void AnimateClose(engine::Transform& target, std::function<void()> done);
    void Abort();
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
