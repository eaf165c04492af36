#pragma once

#include "engine/device/ApplicationService.h"

namespace engine {

// The hardware facts game code asks for (device tier, graphics path), read
// from the running loop's application settings.
class SystemInfo {
public:
    static int systemMemorySize(); // megabytes
    static GraphicsDeviceType graphicsDeviceType();
};

} // namespace engine
