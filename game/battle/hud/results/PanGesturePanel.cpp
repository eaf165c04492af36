/*
 * Turns the first finger into pan steps for the subscribers of onPan. Opening starts a per-frame
 * subscription that runs PanUpdate; while a pan is held, Move sends the step, and once no finger
 * is down PanUpdate eases the last speed towards zero and sends that. Both paths share panSpeed,
 * so the speed at the lift is where the coasting starts.
 */
#include "game/battle/hud/results/PanGesturePanel.h"

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/device/Input.h"
#include "engine/math/Vectors.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/ui/RectTransform.h"
#include "game/core/util/ui/UIExtensions.h"
#include "kit/reactive/Observables.h"

namespace Game::Core::UI {

void PanGesturePanel::OnOpened() {
    _state->panUpdate = kit::Observables::EveryUpdate().Subscribe([this](int64_t) { PanUpdate(); });
}

// Clearing the pan and the speed along with the subscription keeps a reopened panel from coasting
// on, or from taking a finger already down as a pan.
void PanGesturePanel::OnDisable() {
    State& state = *_state;
    state.panUpdate.Dispose();
    state.shouldPan = false;
    state.panSpeed = engine::Vector2(0.0f);
}

void PanGesturePanel::PanUpdate() {
    State& state = *_state;
    if (engine::Input::touchCount() > 0) {
        const engine::Touch touch = engine::Input::GetTouch(0);
        const engine::Vector2 position = touch.position;
        if (touch.phase == engine::TouchPhase::Began && !Core::UIExtensions::IsOverUI(position)) {
            state.panSpeed = engine::Vector2(0.0f);
            state.shouldPan = true;
            state.lastMousePosition = position;
        } else if (touch.phase == engine::TouchPhase::Ended) {
            state.shouldPan = false;
        } else if (state.shouldPan) {
            Move(position - state.lastMousePosition, position);
        }
        // While a finger is down nothing coasts, even if it landed on the UI.
        return;
    }
    // Coasting after the lift.
    if (std::fabs(state.panSpeed.x) >= RestSpeed || std::fabs(state.panSpeed.y) >= RestSpeed) {
        const float deltaTime = gameObject()->engine().GetTime().deltaTime;
        // dampSpeed carries the easing's own velocity from frame to frame, so it has to live in
        // the state and not in this call.
        const engine::Vector3 eased = engine::Vectors::SmoothDamp(engine::Vector3(state.panSpeed, 0.0f),
                                                                  engine::Vector3(0.0f), state.dampSpeed, SmoothTime,
                                                                  engine::Mathf::Infinity, deltaTime);
        state.panSpeed = engine::Vector2(eased.x, eased.y);
        state.dampSpeed.z = 0.0f;
        state.onPan.Invoke(state.panSpeed);
    }
}

void PanGesturePanel::Move(engine::Vector2 delta, engine::Vector2 position) {
    State& state = *_state;
    if (delta != engine::Vector2(0.0f)) {
        // A finger going from x = 100 to 110 sends -10. If it then rests, the first still frame
        // raises streakCount from 0 to 2 and sends -10 again; the second finds 2 not below the
        // limit of 1 and sends 0.
        state.panSpeed = -delta;
        state.streakCount = 0;
    } else if (state.streakCount < StreakLimit) {
        // A finger that rests for one frame is still panning.
        state.streakCount = 2;
    } else {
        state.panSpeed = engine::Vector2(0.0f);
        state.streakCount = 0;
    }
    state.lastMousePosition = position;
    state.onPan.Invoke(state.panSpeed);
}

Lumarth::UIFramework::ScreenInfo PanGesturePanel::RegisterTemplate(engine::Engine& engine) {
    const std::string name(TemplateName);
    engine.Prefabs().Register(name, [](engine::GameObject& root) {
        // No graphic: the whole screen, but the UI under it keeps its fingers.
        auto* rect = root.AddComponent<engine::RectTransform>();
        rect->SetAnchors(engine::Vector2(0.0f), engine::Vector2(1.0f));
        rect->SetSizeDelta(engine::Vector2(0.0f));
        root.AddComponent<PanGesturePanel>();
    });
    Lumarth::UIFramework::ScreenInfo info;
    info.Template = engine.Prefabs().Get(name);
    // Made when first opened: only the top view pans.
    info.LoadOnDemand = true;
    return info;
}

} // namespace Game::Core::UI
