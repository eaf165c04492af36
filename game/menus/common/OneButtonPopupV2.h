#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/ui/IOneButtonPopup.h"
#include "game/core/ui/ScreenInfo.h"
#include "game/core/ui/UIScreen.h"
#include "game/core/ui/UITransition.h"
#include "kit/core/Disposable.h"
#include "kit/tween/Sequence.h"

namespace engine {
class Engine;
}

namespace Game::Menus {

// A message with a title, an okay button and a close button. Either button
// asks for the close first and then calls its callback; the buttons are
// heard from the start of an opening to the end of the closing.
class OneButtonPopupV2 final : public Lumarth::UIFramework::UIScreen<OneButtonPopupProperties>, public IOneButtonPopup {
public:
    static constexpr std::string_view TemplateName = "OneButtonPopup";

    // Editor fields.
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> messageText;
    engine::Ref<engine::Button> okayButton;
    engine::Ref<engine::Button> closeButton;

    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine);

    Lumarth::UIFramework::ScreenType GetScreenType() const override { return Lumarth::UIFramework::ScreenType::Popup; }

protected:
    void OnOpening() override;
    void OnClosed() override;

private:
    void Pressed(std::function<void()> OneButtonPopupProperties::*callback);

    struct State {
        kit::Disposable okay;
        kit::Disposable close;
    };
    engine::Transient<State> _state;
};

// Pops the popup in from nothing (0.25 s, overshooting) and, after a tenth of
// a second, shrinks it away (0.25 s).
class OneButtonPopupTransition final : public Lumarth::UIFramework::UITransition {
public:
    void AnimateOpen(engine::Transform* target, std::function<void()> onTransitionCompleteCallback) override;
    void AnimateClose(engine::Transform* target, std::function<void()> onTransitionCompleteCallback) override;
    void Abort() override;

private:
    engine::Transient<kit::Sequence> _currentTransition;
};

} // namespace Game::Menus
