/*
 * Reads memory size and graphics interface from the engine's system info and turns memory into a
 * quality tier.
 */
#include "game/core/util/scene/DeviceUtil.h"

#include "engine/device/SystemInfo.h"

namespace Game::Core {

float DeviceUtil::DeviceMemoryGb() {
    return static_cast<float>(engine::SystemInfo::systemMemorySize()) / 1024.0f;
}

int DeviceUtil::DeviceTier() {
    return DeviceTierFor(DeviceMemoryGb());
}

// Thresholds are checked from high to low and each is exclusive: exactly 8.0 GB fails the first
// test and gives tier 2, 8.5 gives 1.
int DeviceUtil::DeviceTierFor(float memoryGb) {
    if (memoryGb > 8.0f) {
        return 1;
    }
    if (memoryGb > 4.0f) {
        return 2;
    }
    if (memoryGb > 3.0f) {
        return 3;
    }
    if (memoryGb > 2.0f) {
        return 4;
    }
    return 5;
}

bool DeviceUtil::IsUsingOpenGl() {
    const auto type = engine::SystemInfo::graphicsDeviceType();
    return type == engine::GraphicsDeviceType::OpenGLES2 || type == engine::GraphicsDeviceType::OpenGLES3 ||
           type == engine::GraphicsDeviceType::OpenGLCore;
}

} // namespace Game::Core
