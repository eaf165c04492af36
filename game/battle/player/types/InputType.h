#pragma once

#include <cstdint>

namespace Game::Player {

// The kinds of steering input the HUD provides.
enum class InputType : uint8_t {
    Joystick = 0,
    Pan = 1,
};

} // namespace Game::Player
