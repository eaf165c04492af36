#pragma once

namespace Game::Core {

// Device facts for quality choices.
class DeviceUtil {
public:
    // System memory in gigabytes (megabytes / 1024).
    static float DeviceMemoryGb();
    // 1 (strongest) to 5, from the memory: more than 8 GB -> 1, more than 4
    // -> 2, more than 3 -> 3, more than 2 -> 4, otherwise 5.
    static int DeviceTier();
    static int DeviceTierFor(float memoryGb);
    // OpenGL ES 2, OpenGL ES 3 or desktop OpenGL.
    static bool IsUsingOpenGl();
};

} // namespace Game::Core
