#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "engine/ui/EventInterfaces.h"
#include "game/battle/hud/types/EMetaTutorialStep.h"
#include "game/battle/hud/types/IMetaTutorialScreen.h"
#include "game/battle/hud/types/MetaTutorialScreenProperties.h"
#include "game/core/ui/ScreenInfo.h"
#include "game/core/ui/UIScreen.h"
#include "game/core/ui/UITransition.h"
#include "kit/di/DiFwd.h"
#include "kit/signals/SignalsFwd.h"
#include "kit/tween/Sequence.h"

namespace engine {
class Engine;
class GameObject;
class Image;
class RectTransform;
class Sprite;
class Text;
class Transform;
} // namespace engine

namespace Game::Core {
class UIManager;
}

namespace Game::Core::UI {

// The menu tutorials' overlay: it dims the menu and lifts the step's
// controls above the dimming, each leaving a placeholder of its size in its
// place so the menu's layout stays as it was, points a pulsing finger at the
// first, and shows the step's hint. A step without a control shows "tap to
// continue" instead: a tap pops the hint out and finishes the step. Closing
// puts every control back where it was.
class MetaTutorialScreen : public Lumarth::UIFramework::UIScreen<MetaTutorialScreenProperties>,
                           public IMetaTutorialScreen,
                           public engine::IPointerDownHandler,
                           public engine::IPointerUpHandler {
public:
    static constexpr std::string_view TemplateName = "MetaTutorialScreen";
    static constexpr float FingerPulseSeconds = 0.6f;
    static constexpr float FingerPulseScale = 1.2f;
    static constexpr const char* DummyName = "dummy";

    struct UpgradeHint {
        EMetaTutorialStep step = EMetaTutorialStep::Undefined;
        std::string locKey;
    };
    // One lifted control and where it came from.
    struct Target {
        engine::Ref<engine::RectTransform> transform;
        engine::Ref<engine::Transform> originParent;
        engine::Vector3 localPos;
        int childIndex = 0;
        engine::Ref<engine::GameObject> dummy;
    };

    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine);

    Lumarth::UIFramework::ScreenType GetScreenType() const override { return Lumarth::UIFramework::ScreenType::Popup; }
    bool ShowBackground() const override { return false; }

    void Inject(kit::DiContainer& container);

    engine::Ref<engine::RectTransform> _callToActionView;
    engine::Ref<engine::Image> _callToTheActionImage;
    std::vector<engine::Ref<engine::Sprite>> _fingerSprites;
    engine::Ref<engine::GameObject> _hint;
    engine::Ref<engine::Transform> _hintBoxTransform;
    engine::Ref<engine::Text> _hintLabel;
    engine::Ref<engine::GameObject> _hintContinue;
    engine::Ref<engine::Transform> _hintContinueTextTransform;
    std::vector<UpgradeHint> hints;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    void SetRotation(float fingerPositionX);
    void StartPulseWithSpriteSwap(engine::Transform* transformButton, engine::Image* image, float pulseTime,
                                  float scalePulse, engine::Sprite* sprite1, engine::Sprite* sprite2);
    void PopInTapToSkip(engine::Transform* target, float multiplier, float delay);
    void PopInHint();
    void PopOutHint();
    void UpdateHint();
    void RemoveTargets();
    // Each lifted control on its placeholder (as every late update does).
    void PlaceTargets();

    const std::vector<Target>& Targets() const { return _state->targets; }
    bool IsOut() const { return _state->isOut; }

protected:
    void OnOpening() override;
    void OnOpened() override;
    void OnClosing() override;
    void OnClosed() override;
    void OnDestroyed() override;
    void LateUpdate() override;

private:
    void LiftTargets();

    struct State {
        kit::SignalBus* signalBus = nullptr;
        UIManager* uiManager = nullptr;
        std::vector<Target> targets;
        bool isOut = false;
        kit::Sequence seq;
        kit::Sequence seqBounce;
        kit::Sequence seqHint;
        kit::Sequence fingerSwap;
        bool blocking = false;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Core::UI
