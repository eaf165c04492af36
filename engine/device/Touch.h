#pragma once

#include <glm/vec2.hpp>

namespace engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

// One finger on the screen during one frame, in screen pixels from the bottom
// left. A finger is reported Began on its first frame, Moved or Stationary while
// it stays, and Ended (or Canceled) on the frame it leaves; it is gone the frame
// after.
struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f, 0.0f};
    glm::vec2 deltaPosition{0.0f, 0.0f}; // since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

} // namespace engine
