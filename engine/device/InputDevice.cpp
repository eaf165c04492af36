/*
 * Queues injected touch, mouse and key events and replays them into one state per frame. The
 * inject methods only append to _pending; Sync notices a new frame and runs Apply once, which
 * moves events into the touch list and the held sets and keeps back those that must wait. The
 * state getters call Sync first, so whoever reads first in a frame brings the state up to date.
 * Down and up edges come from comparing the held sets with their copies from the frame before.
 */
#include "engine/device/InputDevice.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "kit/core/Log.h"

namespace engine {
// Starting from the current frame count means events injected before the next tick wait for that
// tick, even if a getter is called in between.
InputDevice::InputDevice(kit::MainLoop& loop) : _loop(loop), _appliedFrame(loop.GetTime().frameCount) {
    // The hook applies events even on frames where nobody reads input. If a fixed step reads
    // earlier in the frame, its getter has already synced and the hook does nothing.
    _hook = loop.AddHook(kit::Phase::Update, HookOrder, [this] { Sync(); });
}

InputDevice::~InputDevice() = default;

bool InputDevice::ValidButton(int button) const {
    if (button >= 0 && button < MouseButtons) {
        return true;
    }
    kit::Log::Error("Mouse button " + std::to_string(button) + " does not exist (0 to " +
                    std::to_string(MouseButtons - 1) + ")");
    return false;
}

bool InputDevice::ValidKey(KeyCode key) const {
    int code = static_cast<int>(key);
    // Code 0 is refused too, so valid codes run from 1 to KeySlots - 1, which is 511.
    if (code > 0 && static_cast<size_t>(code) < KeySlots) {
        return true;
    }
    kit::Log::Error("Key code " + std::to_string(code) + " is not a key");
    return false;
}

void InputDevice::TouchDown(int fingerId, glm::vec2 position) {
    _pending.push_back({EventKind::TouchDown, fingerId, position});
}
void InputDevice::TouchMove(int fingerId, glm::vec2 position) {
    _pending.push_back({EventKind::TouchMove, fingerId, position});
}
void InputDevice::TouchUp(int fingerId) { _pending.push_back({EventKind::TouchUp, fingerId, {}}); }
void InputDevice::TouchCancel(int fingerId) { _pending.push_back({EventKind::TouchCancel, fingerId, {}}); }

// Both events are queued together; Apply lets the finger go down and keeps the lift for the
// following frame.
void InputDevice::Tap(glm::vec2 position, int fingerId) {
    TouchDown(fingerId, position);
    TouchUp(fingerId);
}

void InputDevice::MouseDown(int button) {
    // Checked on injection because Apply later indexes the button sets with this id without
    // checking it again.
    if (ValidButton(button)) {
        _pending.push_back({EventKind::MouseDown, button, {}});
    }
}
void InputDevice::MouseUp(int button) {
    if (ValidButton(button)) {
        _pending.push_back({EventKind::MouseUp, button, {}});
    }
}
void InputDevice::MoveMouse(glm::vec2 position) { _pending.push_back({EventKind::MouseMove, 0, position}); }

void InputDevice::KeyDown(KeyCode key) {
    if (ValidKey(key)) {
        _pending.push_back({EventKind::KeyDown, static_cast<int>(key), {}});
    }
}
void InputDevice::KeyUp(KeyCode key) {
    if (ValidKey(key)) {
        _pending.push_back({EventKind::KeyUp, static_cast<int>(key), {}});
    }
}
void InputDevice::PressKey(KeyCode key) {
    KeyDown(key);
    KeyUp(key);
}

// Paired with the id, the category keeps finger 0 and mouse button 0 apart, as {0, 0} and {1, 0}.
int InputDevice::CategoryOf(EventKind kind) {
    switch (kind) {
    case EventKind::TouchDown:
    case EventKind::TouchMove:
    case EventKind::TouchUp:
    case EventKind::TouchCancel:
        return 0;
    case EventKind::MouseDown:
    case EventKind::MouseUp:
    case EventKind::MouseMove:
        return 1;
    case EventKind::KeyDown:
    case EventKind::KeyUp:
        break;
    }
    return 2;
}

// The pointer leads into _touches, so it must not be kept across an insertion or removal there.
InputDevice::ActiveTouch* InputDevice::FindTouch(int fingerId) {
    for (auto& t : _touches) {
        if (t.touch.fingerId == fingerId) {
            return &t;
        }
    }
    return nullptr;
}

void InputDevice::Sync() {
    const int64_t frame = _loop.GetTime().frameCount;
    if (frame != _appliedFrame) {
        _appliedFrame = frame;
        Apply();
    }
}

// Works in a fixed order: roll last frame's state over, replay the queue, then derive touch deltas
// and the simulated mouse from the result.
void InputDevice::Apply() {
    // Fingers that left last frame are gone now; the rest start as stationary.
    std::erase_if(_touches, [](const ActiveTouch& t) {
        return t.touch.phase == TouchPhase::Ended || t.touch.phase == TouchPhase::Canceled;
    });
    for (auto& t : _touches) {
        t.touch.phase = TouchPhase::Stationary;
        t.frameStart = t.touch.position;
    }
    // Copied before any event is replayed; otherwise the Down and Up getters would find no
    // difference between the frames.
    _buttonsHeldBefore = _buttonsHeld;
    _keysHeldBefore = _keysHeld;
    _frameText = std::move(_pendingText);
    // A moved-from string has unspecified contents, so it is cleared explicitly before new text is
    // appended.
    _pendingText.clear();

    std::set<std::pair<int, int>> changed; // changed once this frame already
    std::set<std::pair<int, int>> waiting; // has an event left for a later frame
    std::vector<Event> later;
    for (const Event& e : _pending) {
        const std::pair<int, int> element{CategoryOf(e.kind), e.id};
        auto defer = [&] {
            waiting.insert(element);
            later.push_back(e);
        };
        // Once one event of an element waits, the later ones must too, or they would overtake it:
        // in down, up, move, the move would land on the touch before its lift. Mouse moves are
        // exempt because their id 0 gives them the same pair as button 0, and a waiting click must
        // not hold the pointer back.
        if (e.kind != EventKind::MouseMove && waiting.count(element)) {
            later.push_back(e);
            continue;
        }
        switch (e.kind) {
        case EventKind::TouchDown:
        case EventKind::TouchMove: {
            ActiveTouch* t = FindTouch(e.id);
            // A finger lifted this frame stays listed until the next Apply, so its new press has
            // to wait until the old touch is removed.
            if (t && (t->touch.phase == TouchPhase::Ended || t->touch.phase == TouchPhase::Canceled)) {
                defer();
            } else if (t) {
                if (e.kind == EventKind::TouchDown) {
                    kit::Log::Warning("Finger " + std::to_string(e.id) + " went down while already down; taken as a move");
                }
                t->touch.position = e.position;
                // A touch that began this frame stays Began however far it moves. For others the
                // last position counts, so moving away and back to frameStart within a frame gives
                // Stationary.
                if (t->touch.phase != TouchPhase::Began) {
                    t->touch.phase = t->touch.position == t->frameStart ? TouchPhase::Stationary : TouchPhase::Moved;
                }
            } else if (e.kind == EventKind::TouchDown) {
                _touches.push_back({Touch{e.id, e.position, {0.0f, 0.0f}, TouchPhase::Began}, e.position});
                changed.insert(element);
            } else {
                kit::Log::Warning("Finger " + std::to_string(e.id) + " moved without being down; ignored");
            }
            break;
        }
        case EventKind::TouchUp:
        case EventKind::TouchCancel: {
            ActiveTouch* t = FindTouch(e.id);
            // Moves do not enter changed, so a move and a lift can share a frame and the touch
            // ends at the new position.
            if (changed.count(element)) {
                defer();
            } else if (!t) {
                kit::Log::Warning("Finger " + std::to_string(e.id) + " lifted without being down; ignored");
            } else {
                t->touch.phase = e.kind == EventKind::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
                changed.insert(element);
            }
            break;
        }
        case EventKind::MouseDown:
        case EventKind::MouseUp: {
            const bool down = e.kind == EventKind::MouseDown;
            if (changed.count(element)) {
                defer();
            } else if (_buttonsInjected[e.id] != down) {
                _buttonsInjected[e.id] = down;
                changed.insert(element);
            }
            break;
        }
        case EventKind::MouseMove:
            _mousePosition = e.position;
            break;
        case EventKind::KeyDown:
        case EventKind::KeyUp: {
            const bool down = e.kind == EventKind::KeyDown;
            if (changed.count(element)) {
                defer();
            } else if (_keysHeld[e.id] != down) {
                _keysHeld[e.id] = down;
                changed.insert(element);
            }
            break;
        }
        }
    }
    // Deferred events become the front of the queue, so anything injected from now on lines up
    // behind them.
    _pending = std::move(later);

    // Computed after the replay so that several moves add up to one delta; a new touch reports
    // zero even if it moved during its first frame.
    for (auto& t : _touches) {
        t.touch.deltaPosition = t.touch.phase == TouchPhase::Began ? glm::vec2(0.0f) : t.touch.position - t.frameStart;
    }

    // Rebuilt from the injected buttons each frame, so the touch's hold on button 0 ends with the
    // touch while a button pressed by MouseDown stays held.
    _buttonsHeld = _buttonsInjected;
    if (_simulateMouse && !_touches.empty()) {
        const Touch& first = _touches.front().touch;
        _mousePosition = first.position;
        // On its last frame the touch still sets the position but no longer holds the button, so
        // button 0 goes up on the same frame the touch ends.
        if (first.phase != TouchPhase::Ended && first.phase != TouchPhase::Canceled) {
            _buttonsHeld[0] = true;
        }
    }
}

// With multi-touch off the other fingers are still tracked; only the count is capped at 1.
// GetTouch and Touches rely on this call for both the sync and the cap.
int InputDevice::TouchCount() {
    Sync();
    const int count = static_cast<int>(_touches.size());
    return _multiTouch ? count : std::min(count, 1);
}

Touch InputDevice::GetTouch(int index) {
    const int count = TouchCount();
    if (index < 0 || index >= count) {
        kit::Log::Error("Touch index " + std::to_string(index) + " is out of range (touch count " +
                        std::to_string(count) + ")");
        return Touch{};
    }
    return _touches[static_cast<size_t>(index)].touch;
}

std::vector<Touch> InputDevice::Touches() {
    const int count = TouchCount();
    std::vector<Touch> result;
    result.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        result.push_back(_touches[static_cast<size_t>(i)].touch);
    }
    return result;
}

bool InputDevice::GetMouseButton(int button) {
    Sync();
    // The check must come first: bitset's operator[] does not test its index, and && stops before
    // reaching it.
    return ValidButton(button) && _buttonsHeld[button];
}

bool InputDevice::GetMouseButtonDown(int button) {
    Sync();
    return ValidButton(button) && _buttonsHeld[button] && !_buttonsHeldBefore[button];
}

bool InputDevice::GetMouseButtonUp(int button) {
    Sync();
    return ValidButton(button) && !_buttonsHeld[button] && _buttonsHeldBefore[button];
}

glm::vec3 InputDevice::MousePosition() {
    Sync();
    return {_mousePosition.x, _mousePosition.y, 0.0f};
}

bool InputDevice::GetKey(KeyCode key) {
    Sync();
    return ValidKey(key) && _keysHeld[static_cast<size_t>(key)];
}

bool InputDevice::GetKeyDown(KeyCode key) {
    Sync();
    const auto k = static_cast<size_t>(key);
    return ValidKey(key) && _keysHeld[k] && !_keysHeldBefore[k];
}

bool InputDevice::GetKeyUp(KeyCode key) {
    Sync();
    const auto k = static_cast<size_t>(key);
    return ValidKey(key) && !_keysHeld[k] && _keysHeldBefore[k];
}

} // namespace engine

namespace engine {

// Text bypasses the event queue, so "ab" and then "c" arrive as "abc" on one frame, where pressing
// a key takes two.
void InputDevice::TypeText(const std::string& text) { _pendingText += text; }

std::string InputDevice::InputString() {
    Sync();
    return _frameText;
}

} // namespace engine
