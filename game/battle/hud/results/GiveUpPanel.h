#pragma once

#include <string_view>

#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/battle/hud/types/IGiveUpPanel.h"
#include "game/core/ui/ScreenInfo.h"
#include "game/core/ui/UIScreen.h"
#include "game/core/ui/UITransition.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/signals/SignalsFwd.h"
#include "kit/tween/Tween.h"

namespace engine {
class Button;
class CanvasGroup;
class Engine;
} // namespace engine

namespace Game::Core::UI {

// The way out of a level whose ammunition is spent while enemies remain: a
// give-up button, which loses the level for lack of torpedoes, and a hint
// over it that shows for 8 s after each opening and then fades (a full fade
// takes 1 s, a partial one its share of that).
class GiveUpPanel : public Lumarth::UIFramework::UIScreen<>, public IGiveUpPanel {
public:
    static constexpr std::string_view TemplateName = "GiveUpPanel";
    static constexpr double HintSeconds = 8.0;

    // Editor fields.
    engine::Ref<engine::Button> giveUpButton;
    engine::Ref<engine::CanvasGroup> giveUpInfoBox;

    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine);

    void Inject(kit::DiContainer& container);

    Lumarth::UIFramework::ScreenType GetScreenType() const override { return Lumarth::UIFramework::ScreenType::Panel; }
    bool ShowBackground() const override { return false; }

    void SetHintBoxVisible(bool visible);
    void GiveUp();

protected:
    void OnOpening() override;
    void OnClosed() override;
    void OnDisable() override;

private:
    struct State {
        kit::SignalBus* signalBus = nullptr;
        kit::Disposable hintCloseDelayHandle;
        kit::Disposable click;
        kit::Tween infoBoxTween;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Core::UI
