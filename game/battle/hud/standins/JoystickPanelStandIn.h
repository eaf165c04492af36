#pragma once

#include <algorithm>

#include "game/battle/hud/standins/StandInScreen.h"
#include "game/battle/hud/types/IJoystickPanel.h"

namespace Game::Core::UI {

// Stands in for the on-screen joystick: centred unless a test or a script
// sets the deflection (each axis clamped to -1 to 1).
class JoystickPanelStandIn final : public StandInScreen<IJoystickPanel> {
public:
    engine::Vector2 Input() const override { return _input; }
    void SetInput(engine::Vector2 input) {
        _input = engine::Vector2(std::clamp(input.x, -1.0f, 1.0f), std::clamp(input.y, -1.0f, 1.0f));
    }

private:
    engine::Vector2 _input{0.0f};
};

} // namespace Game::Core::UI
