#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/battle/hud/types/ITutorialFingerScreen.h"
#include "game/core/ui/ScreenInfo.h"
#include "game/core/ui/UIScreen.h"
#include "kit/tween/Tween.h"

namespace engine {
class Component;
class Engine;
class Image;
class RectTransform;
} // namespace engine

namespace Game::Core::UI {
class TutorialFingerView;

// A pointing finger over a dimmed screen. A control pointed at is lifted
// above the dimming, just under the finger, and keeps taking taps until the
// screen closes.
class TutorialFingerScreen final : public Lumarth::UIFramework::UIScreen<TutorialFingerScreenProps>,
                                   public ITutorialFingerScreen {
public:
    static constexpr const char* TemplateName = "TutorialFingerScreen";
    static constexpr float _bgAlpha = 0.3f;
    static constexpr float BgFadeSeconds = 0.3f;
    // The finger's own canvas draws above the panels it points at.
    static constexpr int FingerSortingOrder = 1000;

    Lumarth::UIFramework::ScreenType GetScreenType() const override { return Lumarth::UIFramework::ScreenType::Panel; }
    bool ShowBackground() const override { return false; }

    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine);

    void SetTarget(engine::RectTransform* target) override;
    void CleanTarget() override;

    // The control pointed at; none once cleaned.
    engine::RectTransform* Target() const { return _state->target.Get(); }
    bool UsesBackground() const { return Properties == nullptr || Properties->UseBg; }

    // Editor links.
    engine::Ref<TutorialFingerView> _finger;
    engine::Ref<engine::Image> _bg;

protected:
    void OnOpening() override;
    void OnOpened() override;
    void OnClosing() override;
    void OnDestroyed() override;

private:
    void OnBgFaded();
    void ShowFingerAt(engine::Vector3 position);

    struct State {
        // What SetTarget added to the control, removed again by CleanTarget.
        std::vector<engine::Ref<engine::Component>> toDelete = [] {
            std::vector<engine::Ref<engine::Component>> list;
            list.reserve(2);
            return list;
        }();
        kit::Tween bgFade;
        engine::Ref<engine::RectTransform> target;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Core::UI
