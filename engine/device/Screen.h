#pragma once

#include "engine/device/ScreenService.h"

namespace engine {

// Game code reads the screen the way it would read the engine's global Screen.
class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    static ScreenRect safeArea();
    static int sleepTimeout();
    static void SetSleepTimeout(int timeout);
};

} // namespace engine
