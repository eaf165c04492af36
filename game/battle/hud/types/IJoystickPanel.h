#pragma once

#include "engine/math/MathTypes.h"
#include "game/battle/player/types/IInputProvider.h"
#include "game/core/ui/types/IScreen.h"

namespace Game::Core::UI {

class DynamicJoystick;

// The on-screen joystick that steers the player's vehicle; as an input
// provider its Input is the stick's deflection, each axis -1 to 1.
class IJoystickPanel : public virtual Lumarth::UIFramework::IScreen, public Player::IInputProvider {
public:
    // The stick itself; null on a panel without one.
    virtual DynamicJoystick* Joystick() const = 0;

protected:
    IJoystickPanel() = default;
};

} // namespace Game::Core::UI
