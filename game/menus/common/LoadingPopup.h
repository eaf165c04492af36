#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "engine/ui/Text.h"
#include "game/core/ui/ILoadingPopup.h"
#include "game/core/ui/ScreenInfo.h"
#include "game/core/ui/UIScreen.h"
#include "game/core/ui/UITransition.h"
#include "kit/tween/Sequence.h"

namespace engine {
class Engine;
}

namespace Game::Menus {

class ButtonMaskedFlasher;

// A loading popup: from the end of its opening to the end of its closing the
// emblem bounces (to 1.1 and back, half a second each way) and each bounce
// shows the next of the dots " ", " .", " . .", " . . ".
class LoadingPopup final : public Lumarth::UIFramework::UIScreen<LoadingPopupProperties>, public ILoadingPopup {
public:
    static constexpr std::string_view TemplateName = "LoadingPopup";

    // Editor fields.
    engine::Ref<ButtonMaskedFlasher> _flasher;
    engine::Ref<engine::Transform> _emblem;
    engine::Ref<engine::Text> _loading_text;
    engine::Ref<engine::Text> _dots_text;
    static constexpr std::array<std::string_view, 4> DotsStrings = {" ", " .", " . .", " . . ."};

    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine);

    Lumarth::UIFramework::ScreenType GetScreenType() const override { return Lumarth::UIFramework::ScreenType::Popup; }

protected:
    void OnOpened() override;
    void OnClosed() override;
    void OnDestroyed() override;

private:
    void StartBounce();
    void StopBounce();
    void ShowNextDots();

    struct State {
        kit::Sequence seq;
        int dotsIndex = 0;
    };
    engine::Transient<State> _state;
};

// The loading popup appears and goes at once.
class LoadingPopupTransition final : public Lumarth::UIFramework::UITransition {
public:
    void AnimateOpen(engine::Transform*, std::function<void()> callback) override {
        if (callback) {
            callback();
        }
    }
    void AnimateClose(engine::Transform*, std::function<void()> callback) override {
        if (callback) {
            callback();
        }
    }
    void Abort() override {}
};

} // namespace Game::Menus
