#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/device/KeyCode.h"
#include "engine/device/Touch.h"

namespace engine {

// Game code reads touches, the mouse and keys through these, as it would the
// engine's global Input; they read the running loop's InputDevice.
class Input {
public:
    static int touchCount();
    static Touch GetTouch(int index);
    static std::vector<Touch> touches();
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static glm::vec3 mousePosition();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // The characters the keyboard typed this frame.
    static std::string inputString();
};

} // namespace engine
