#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/math/MathTypes.h"
#include "engine/scene/Transient.h"
#include "game/battle/hud/types/IPanGesturePanel.h"
#include "game/core/ui/ScreenInfo.h"
#include "game/core/ui/UIScreen.h"
#include "game/core/ui/UITransition.h"
#include "kit/core/CallbackList.h"
#include "kit/core/Disposable.h"

namespace engine {
class Engine;
}

namespace Game::Core::UI {

// The whole-screen pan of the top view. It draws nothing of its own, so it
// never stands in the way of the HUD's buttons: it reads the first finger
// every frame. A pan starts only where the finger lands off the UI; each
// frame it sends the finger's motion reversed (screen pixels a frame), a
// finger that rests for one frame keeps the last speed, and after the lift
// the speed eases to rest (critically damped, 0.4 s), nothing being sent once
// both of its parts are below 0.01.
class PanGesturePanel : public Lumarth::UIFramework::UIScreen<>, public IPanGesturePanel {
public:
    static constexpr std::string_view TemplateName = "PanGesturePanel";
    static constexpr uint8_t StreakLimit = 1;
    static constexpr float SmoothTime = 0.4f;
    static constexpr float RestSpeed = 0.01f;

    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine);

    Lumarth::UIFramework::ScreenType GetScreenType() const override { return Lumarth::UIFramework::ScreenType::Panel; }
    bool ShowBackground() const override { return false; }

    kit::CallbackList<engine::Vector2>& OnPan() override { return _state->onPan; }
    void ResetPanSpeed() override { _state->panSpeed = engine::Vector2(0.0f); }
    engine::Vector2 Input() const override { return _state->panSpeed; }
    [[nodiscard]] kit::Disposable Subscribe(std::function<void(engine::Vector2)> callback) override {
        return _state->onPan.Subscribe(std::move(callback));
    }
    bool IsPanning() const { return _state->shouldPan; }

    // One frame of the gesture, as the per-frame subscription runs it.
    void PanUpdate();

protected:
    void OnOpened() override;
    void OnDisable() override;

private:
    void Move(engine::Vector2 delta, engine::Vector2 position);

    struct State {
        kit::CallbackList<engine::Vector2> onPan;
        bool shouldPan = false;
        engine::Vector2 panSpeed{0.0f};
        kit::Disposable panUpdate;
        engine::Vector3 dampSpeed{0.0f};
        engine::Vector2 lastMousePosition{0.0f};
        uint8_t streakCount = 0;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Core::UI
