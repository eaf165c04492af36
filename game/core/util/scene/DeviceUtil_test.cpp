/*
 * Checks the memory tiers and the OpenGL test against settings fed to the engine's application
 * service. Each table row gets its own engine, configured before the query, so no row sees the
 * settings of another.
 */
#include "game/core/util/scene/DeviceUtil.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/device/ApplicationService.h"

namespace Game::Core::DeviceUtil_test {
namespace {

TEST(DeviceUtil, TierFromMemory) {
    struct Case {
        int megabytes;
        int tier;
    };
    // The exact powers and multiples probe the exclusive limits: 8192 MB is 8.0 GB, not above 8,
    // so tier 2, while 8704 MB is 8.5 GB and tier 1. Likewise 2048 MB is exactly 2.0 GB and falls
    // through to 5.
    const Case cases[] = {{8704, 1}, {8192, 2}, {6144, 2}, {4096, 3}, {3584, 3},
                          {3072, 4}, {2560, 4}, {2048, 5}, {1024, 5}};
    for (const Case& c : cases) {
        engine::Engine engine;
        engine::ApplicationSettings settings;
        settings.systemMemorySize = c.megabytes;
        engine.Service<engine::ApplicationService>().Configure(settings);
        EXPECT_FLOAT_EQ(DeviceUtil::DeviceMemoryGb(), c.megabytes / 1024.0f);
        EXPECT_EQ(DeviceUtil::DeviceTier(), c.tier) << c.megabytes;
    }
}

TEST(DeviceUtil, OpenGlInterfaces) {
    struct Case {
        engine::GraphicsDeviceType type;
        bool openGl;
    };
    const Case cases[] = {{engine::GraphicsDeviceType::OpenGLES2, true},
                          {engine::GraphicsDeviceType::OpenGLES3, true},
                          {engine::GraphicsDeviceType::OpenGLCore, true},
                          {engine::GraphicsDeviceType::Vulkan, false},
                          {engine::GraphicsDeviceType::Metal, false}};
    for (const Case& c : cases) {
        engine::Engine engine;
        engine::ApplicationSettings settings;
        settings.graphicsDeviceType = c.type;
        engine.Service<engine::ApplicationService>().Configure(settings);
        EXPECT_EQ(DeviceUtil::IsUsingOpenGl(), c.openGl) << static_cast<int>(c.type);
    }
}

} // namespace
} // namespace Game::Core::DeviceUtil_test
