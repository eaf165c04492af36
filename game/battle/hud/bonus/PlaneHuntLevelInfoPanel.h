#pragma once

#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/battle/hud/types/IPlaneHuntevelInfoScreen.h"
#include "game/battle/hud/types/TimeLimitedBonusLevelInfoPanelProperties.h"
#include "game/core/ui/ScreenInfo.h"
#include "game/core/ui/UIScreen.h"
#include "game/core/ui/UITransition.h"
#include "kit/tween/Sequence.h"

namespace engine {
class Engine;
class GameObject;
class Text;
} // namespace engine
namespace Game::Core {
class ProgressBar;
}

namespace Game::Core::UI {

// Colours over 0..1: each key's colour at its time, blended in between and
// held past the first and last keys.
struct ColorGradient {
    struct Key {
        float time = 0.0f;
        engine::Color color;
    };
    // In ascending time; none reads white.
    std::vector<Key> keys;

    engine::Color Evaluate(float time) const;
};

// The plane hunt's clock: two bars that empty towards the middle, tinted by
// the share of time left, and the seconds left with two decimals. At or
// below the critical share the text turns red and larger and the panel
// blinks every 0.2 seconds; in the last 5 % it grows.
class PlaneHuntLevelInfoPanel final : public Lumarth::UIFramework::UIScreen<TimeLimitedBonusLevelInfoPanelProperties>,
                                      public IPlaneHuntevelInfoScreen {
public:
    static constexpr const char* TemplateName = "PlaneHuntLevelInfoPanel";
    static constexpr float BlinkSeconds = 0.2f;
    static constexpr float WarningTextScale = 1.1f;
    static constexpr float LastSecondsShare = 0.05f;
    static constexpr float LastSecondsScale = 1.15f;

    // Scene data, as the template sets it.
    engine::Ref<Core::ProgressBar> leftTimeProgressBar;
    engine::Ref<Core::ProgressBar> rightTimeProgressBar;
    engine::Ref<engine::Text> timeTmp;
    ColorGradient colors;
    engine::Ref<engine::GameObject> container;
    float criticalValue = 0.85f;

    Lumarth::UIFramework::ScreenType GetScreenType() const override { return Lumarth::UIFramework::ScreenType::Panel; }
    bool ShowBackground() const override { return false; }

    // Registers the template, its parts as named children.
    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine);

    void UpdateRemainingTime(float remainingTime) override;

    // The warning's blinking has started in this opening.
    bool IsBlinking() const { return _state->loopStarted; }

protected:
    void OnOpening() override;
    void OnClosed() override;

private:
    struct State {
        kit::Sequence loopSeq;
        bool loopStarted = false;
        // The blinking lives no longer than the panel.
        std::shared_ptr<bool> lifetime = std::make_shared<bool>(true);
    };

    void StartWarning();
    void StopWarning();

    engine::Transient<State> _state;
};

} // namespace Game::Core::UI
