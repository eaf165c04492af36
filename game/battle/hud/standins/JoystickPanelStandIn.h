#pragma once

#include <algorithm>

#include "engine/scene/Transient.h"
#include "game/battle/hud/standins/StandInScreen.h"
#include "game/battle/hud/types/IJoystickPanel.h"
#include "kit/core/CallbackList.h"

namespace Game::Core::UI {

// Stands in for the on-screen joystick: centred unless a test or a script
// sets the deflection (each axis clamped to -1 to 1); subscribers hear each
// deflection set.
class JoystickPanelStandIn final : public StandInScreen<IJoystickPanel> {
public:
    engine::Vector2 Input() const override { return _input; }
    [[nodiscard]] kit::Disposable Subscribe(std::function<void(engine::Vector2)> callback) override {
        return _onInput->Subscribe(std::move(callback));
    }
    void SetInput(engine::Vector2 input) {
        _input = engine::Vector2(std::clamp(input.x, -1.0f, 1.0f), std::clamp(input.y, -1.0f, 1.0f));
        _onInput->Invoke(_input);
    }

private:
    engine::Vector2 _input{0.0f};
    engine::Transient<kit::CallbackList<engine::Vector2>> _onInput;
};

} // namespace Game::Core::UI
