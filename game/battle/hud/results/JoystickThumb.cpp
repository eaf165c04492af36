/*
 * Turns a wanted deflection into finger touches on the input device. Hold settles which stick is
 * steered and whether the finger still owns it, stores the clamped wish, then lets Touch send at
 * most one event: a press, a move or a lift. The state records what was last sent, and _touchFrame
 * stops Touch from sending again in the same frame. A new deflection from rest therefore needs
 * calls in two frames, one to press and one to move.
 */
#include "game/battle/hud/results/JoystickThumb.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/device/InputDevice.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/hud/results/DynamicJoystick.h"
#include "game/battle/hud/types/IJoystickPanel.h"

namespace Game::Core::UI {
namespace {

// A finger that is not on the screen: the thumb never takes a finger a
// tap or a held button uses.
int FreeFinger(engine::InputDevice& input) {
    // Picks the lowest id not in the list: with fingers 0 and 1 on the screen it returns 2.
    const std::vector<engine::Touch> touches = input.Touches();
    int finger = 0;
    while (std::any_of(touches.begin(), touches.end(), [finger](const engine::Touch& t) { return t.fingerId == finger; })) {
        ++finger;
    }
    return finger;
}

} // namespace

bool JoystickThumb::Hold(IJoystickPanel* panel, engine::Vector2 deflection) {
    DynamicJoystick* stick = panel ? panel->Joystick() : nullptr;
    if (!stick || !stick->gameObject()->activeInHierarchy()) {
        Lift();
        return false;
    }
    if (stick != _stick.Get()) {
        // Lift reaches the input device through the old _stick, so it must run before the
        // reference is replaced.
        Lift();
        _stick = stick;
    }
    _wanted = engine::Vector2(std::clamp(deflection.x, -1.0f, 1.0f), std::clamp(deflection.y, -1.0f, 1.0f));
    const int64_t frame = stick->gameObject()->engine().GetTime().frameCount;
    // Pressed long enough ago to have landed, yet the stick holds another
    // finger or none: the panel was closed under it since.
    if (_down && frame > _downFrame + 1 && stick->ActivePointer() != _finger) {
        // Lift marks this frame as used, so the Touch below sends nothing and the new press waits
        // for a Hold in a later frame.
        Lift();
    }
    Touch(frame);
    return true;
}

bool JoystickThumb::Touch(int64_t frame) {
    DynamicJoystick* stick = _stick.Get();
    if (!stick || frame == _touchFrame) {
        return false;
    }
    engine::InputDevice& input = stick->gameObject()->engine().Service<engine::InputDevice>();
    const bool centred = _wanted == engine::Vector2(0.0f);
    if (!_down) {
        if (centred) {
            return false;
        }
        auto* zone = dynamic_cast<engine::RectTransform*>(stick->transform());
        const engine::Vector3 centre = zone ? zone->WorldCenter() : stick->transform()->position();
        // The stick measures from where the finger lands, so later moves are offsets from this
        // point.
        _rest = engine::Vector2(centre.x, centre.y);
        _finger = FreeFinger(input);
        input.TouchDown(_finger, _rest);
        _down = true;
        _downFrame = frame;
        _touchFrame = frame;
        // The finger rests in the middle, so _held differs from the non-zero wish and the next
        // frame's call sends the move.
        _held = engine::Vector2(0.0f);
        return true;
    }
    if (centred) {
        input.TouchUp(_finger);
        _down = false;
        _touchFrame = frame;
        _held = engine::Vector2(0.0f);
        return true;
    }
    if (_wanted == _held) {
        return false;
    }
    // With a radius of 100, a wish of (0.4, -0.3) puts the finger 40 right of _rest and 30 below
    // it.
    input.TouchMove(_finger, _rest + _wanted * stick->radius);
    _held = _wanted;
    _touchFrame = frame;
    return true;
}

// Sends a lift only for a finger that is down. If the stick is gone the current engine is used
// instead, and without one just the state is cleared.
void JoystickThumb::Lift() {
    if (_down) {
        if (DynamicJoystick* stick = _stick.Get()) {
            stick->gameObject()->engine().Service<engine::InputDevice>().TouchUp(_finger);
            _touchFrame = stick->gameObject()->engine().GetTime().frameCount;
        } else if (engine::Engine* engine = engine::Engine::Current()) {
            engine->Service<engine::InputDevice>().TouchUp(_finger);
        }
    }
    _down = false;
    _held = engine::Vector2(0.0f);
}

} // namespace Game::Core::UI
