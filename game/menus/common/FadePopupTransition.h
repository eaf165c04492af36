#pragma once

#include <functional>

#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "engine/ui/Image.h"
#include "game/core/ui/UITransition.h"
#include "kit/tween/Tweener.h"

namespace Game::Menus {

class FadePanel;

// Fades the fade panel's image from clear to opaque over its ShowDuration,
// and back over its HideDuration, in unscaled time. A new fade, or an abort,
// first completes the running one (its alpha and its callback).
class FadePopupTransition final : public Lumarth::UIFramework::UITransition {
public:
    // Editor fields.
    engine::Ref<FadePanel> _fadePanel;
    engine::Ref<engine::Image> _bg;

    void AnimateOpen(engine::Transform* target, std::function<void()> onTransitionCompleteCallback) override;
    void AnimateClose(engine::Transform* target, std::function<void()> onTransitionCompleteCallback) override;
    void Abort() override;

private:
    void Fade(float to, float duration, std::function<void()> callback);

    engine::Transient<kit::Tweener> _currentTransition;
};

} // namespace Game::Menus
