#pragma once

#include <functional>

#include "engine/core/CoreFwd.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/battle/hud/types/IKillCamPanel.h"
#include "game/core/ui/ScreenInfo.h"
#include "game/core/ui/UIScreen.h"
#include "game/core/ui/UITransition.h"
#include "kit/core/Disposable.h"

namespace Game::Menus {
class ButtonBase;
}

namespace Game::Core::UI {

class GenericUITweener;

// The panel over the kill camera: one skip button, switched off and hidden
// for its first `_skipActivationDelay` seconds of game time, then sliding in.
// A click runs the action the kill camera put into OnKillCamSkipButtonClicked.
class KillCamPanel final : public Lumarth::UIFramework::UIScreen<>, public IKillCamPanel {
public:
    static constexpr const char* TemplateName = "KillCamPanel";

    // Template data.
    float _skipActivationDelay = 2.0f;
    // The skip button's appearance; the button lies under its object.
    engine::Ref<GenericUITweener> _tweener;
    engine::Ref<Menus::ButtonBase> killCamSkipButton;

    Lumarth::UIFramework::ScreenType GetScreenType() const override {
        return Lumarth::UIFramework::ScreenType::Panel;
    }
    // The film shows through.
    bool ShowBackground() const override { return false; }

    std::function<void()>& OnKillCamSkipButtonClicked() override { return *_onKillCamSkipButtonClicked; }

    // Registers the template, its fields as named children.
    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine);

    void SkipKillCam();

protected:
    void OnOpening() override;
    void OnClosing() override;

private:
    void ActivateSkip();
    void HideSkip();

    engine::Transient<std::function<void()>> _onKillCamSkipButtonClicked;
    engine::Transient<kit::Disposable> _subscription;
    engine::Transient<kit::Disposable> _click;
};

} // namespace Game::Core::UI
