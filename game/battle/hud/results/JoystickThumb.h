#pragma once

#include <cstdint>

#include "engine/math/MathTypes.h"
#include "engine/scene/Ref.h"

namespace Game::Core::UI {

class DynamicJoystick;
class IJoystickPanel;

// A player's thumb on the joystick, for the runner's scripted player, tests
// and benchmarks: it steers through the screen as a finger does. Holding a
// deflection puts a finger down in the middle of the stick's zone, then moves
// it to the deflection's offset (the stick reads it a frame after the finger
// lands); a centred deflection lifts it. A panel that closed under the finger
// has let it go: the thumb lifts and lands again. At most one touch a frame,
// so the stick follows without lag.
class JoystickThumb {
public:
    // Steers `panel`'s stick to `deflection`, each axis -1..1 (a zero
    // deflection lifts the thumb). False when there is no stick to hold.
    bool Hold(IJoystickPanel* panel, engine::Vector2 deflection);
    // Takes the thumb off the screen, wherever it is.
    void Lift();

    bool IsDown() const { return _down; }
    // The deflection the thumb holds now (what the stick reads once its last
    // touch has landed).
    engine::Vector2 Held() const { return _held; }

private:
    bool Touch(int64_t frame);

    engine::Ref<DynamicJoystick> _stick;
    bool _down = false;
    int _finger = 0;
    int64_t _downFrame = -1;
    int64_t _touchFrame = -1;
    engine::Vector2 _rest{0.0f};
    engine::Vector2 _held{0.0f};
    engine::Vector2 _wanted{0.0f};
};

} // namespace Game::Core::UI
