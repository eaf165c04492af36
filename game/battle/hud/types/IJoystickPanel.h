#pragma once

#include "engine/math/MathTypes.h"
#include "game/core/ui/IScreen.h"

namespace Game::Core::UI {

// The on-screen joystick that steers the player's vehicle.
class IJoystickPanel : public virtual Lumarth::UIFramework::IScreen {
public:
    // The stick's deflection, each axis -1 to 1.
    virtual engine::Vector2 Input() const = 0;

protected:
    IJoystickPanel() = default;
};

} // namespace Game::Core::UI
