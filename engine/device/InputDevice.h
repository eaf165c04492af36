#pragma once

#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/device/KeyCode.h"
#include "engine/device/Touch.h"
#include "kit/core/MainLoop.h"

namespace engine {

// The touch screen, mouse and keys of the headless device. Tests and the
// runner's scripts inject what a player does; the game reads one consistent
// state per frame.
//
// Injected events queue up and take effect at the start of the next frame
// (before any component or fixed step of that frame reads input). Each finger,
// mouse button and key changes at most once per frame: a press and a release
// injected between two frames show as down on one frame and up on the next, so
// a quick tap is never lost. Later events of that finger/button/key wait their
// turn in order.
//
// As on a phone, the mouse follows the first touch: its position tracks that
// finger and button 0 is held while it is down (SetSimulateMouseWithTouches
// turns this off). With multi-touch off only the first finger is reported.
class InputDevice : public kit::LoopService {
public:
    // Before the components' updates, so the whole frame sees the new state.
    static constexpr int HookOrder = kit::PhaseOrder::Components - 1000;
    static constexpr int MouseButtons = 7;

    explicit InputDevice(kit::MainLoop& loop);
    ~InputDevice() override;

    void TouchDown(int fingerId, glm::vec2 position);
    void TouchMove(int fingerId, glm::vec2 position);
    void TouchUp(int fingerId);
    void TouchCancel(int fingerId);
    // Down on the next frame, up on the one after.
    void Tap(glm::vec2 position, int fingerId = 0);

    void MouseDown(int button);
    void MouseUp(int button);
    void MoveMouse(glm::vec2 position);

    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);
    // Down on the next frame, up on the one after.
    void PressKey(KeyCode key);
    void PressBack() { PressKey(KeyCode::Escape); }
    // What the on-screen keyboard types: the characters arrive together on
    // the next frame as that frame's InputString ("\b" deletes the character
    // before, "\n" is the keyboard's Done). Text typed between two frames
    // joins up in order.
    void TypeText(const std::string& text);

    int TouchCount();
    // An index outside [0, TouchCount()) logs an error and gives an empty touch.
    Touch GetTouch(int index);
    std::vector<Touch> Touches();
    bool MultiTouchEnabled() const { return _multiTouch; }
    void SetMultiTouchEnabled(bool enabled) { _multiTouch = enabled; }
    bool SimulateMouseWithTouches() const { return _simulateMouse; }
    void SetSimulateMouseWithTouches(bool enabled) { _simulateMouse = enabled; }

    bool GetMouseButton(int button);
    bool GetMouseButtonDown(int button);
    bool GetMouseButtonUp(int button);
    glm::vec3 MousePosition();

    bool GetKey(KeyCode key);
    bool GetKeyDown(KeyCode key);
    bool GetKeyUp(KeyCode key);
    // The characters typed this frame; empty on the frames after.
    std::string InputString();

private:
    enum class EventKind { TouchDown, TouchMove, TouchUp, TouchCancel, MouseDown, MouseUp, MouseMove, KeyDown, KeyUp };
    struct Event {
        EventKind kind;
        int id; // finger, button or key code
        glm::vec2 position;
    };
    struct ActiveTouch {
        Touch touch;
        glm::vec2 frameStart;
    };
    static constexpr size_t KeySlots = 512;

    // Brings the state to the current frame; applies pending events once per frame.
    void Sync();
    void Apply();
    ActiveTouch* FindTouch(int fingerId);
    // Fingers, mouse buttons and keys: each id changes at most once per frame.
    static int CategoryOf(EventKind kind);
    bool ValidButton(int button) const;
    bool ValidKey(KeyCode key) const;

    kit::MainLoop& _loop;
    kit::PhaseHook _hook;
    int64_t _appliedFrame = 0;
    std::vector<Event> _pending;
    std::vector<ActiveTouch> _touches; // in the order the fingers went down
    bool _multiTouch = false;
    bool _simulateMouse = true;
    glm::vec2 _mousePosition{0.0f, 0.0f};
    std::bitset<MouseButtons> _buttonsInjected;
    std::bitset<MouseButtons> _buttonsHeld;
    std::bitset<MouseButtons> _buttonsHeldBefore;
    std::bitset<KeySlots> _keysHeld;
    std::bitset<KeySlots> _keysHeldBefore;
    std::string _pendingText;
    std::string _frameText;
};

} // namespace engine
