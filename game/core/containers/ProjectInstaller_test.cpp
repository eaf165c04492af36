#include "game/core/containers/ProjectInstaller.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/device/ApplicationService.h"
#include "engine/device/PlayerPrefs.h"
#include "game/online/DeviceClockTimeProvider.h"
#include "game/online/ITimeProvider.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/testing/TempDir.h"

namespace Game::Core {
namespace {

using Online::TimeType;

struct TimeCase {
    const char* name;
    bool developmentBuild;
    int stored; // -1: the preference was never written
    TimeType expected;
};

class InstallTimeProvider : public testing::TestWithParam<TimeCase> {};

TEST_P(InstallTimeProvider, ChoosesTheClockAndSaysWhich) {
    const TimeCase& c = GetParam();
    kit::testing::TempDir dir;
    engine::Engine engine;
    auto& application = engine.Service<engine::ApplicationService>();
    engine::ApplicationSettings settings = application.Settings();
    settings.persistentDataPath = dir.Path().string();
    settings.isDevelopmentBuild = c.developmentBuild;
    application.Configure(settings);
    if (c.stored >= 0) {
        engine::PlayerPrefs::SetInt("DebugTimeType", c.stored);
    }

    kit::LogCapture log;
    kit::DiContainer container("Project");
    ProjectInstaller::InstallTimeProvider(container);
    container.Start();

    EXPECT_EQ(ProjectInstaller::ChooseTimeType(c.stored < 0 ? 0 : c.stored, c.developmentBuild), c.expected);
    const std::string line =
        "[SystemTime Util]: " + std::string(Online::TimeTypeName(c.expected)) + " time will be used";
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries().front().message, line);
    // Every choice runs on the device clock until the trusted clock exists.
    EXPECT_NE(dynamic_cast<Online::DeviceClockTimeProvider*>(&container.Resolve<Online::ITimeProvider>()), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Builds, InstallTimeProvider,
                         testing::Values(TimeCase{"DevelopmentDefault", true, -1, TimeType::Trusted},
                                         TimeCase{"DevelopmentTrusted", true, 0, TimeType::Trusted},
                                         TimeCase{"DevelopmentDevice", true, 1, TimeType::Device},
                                         TimeCase{"DevelopmentManual", true, 2, TimeType::Manual},
                                         TimeCase{"DevelopmentUnknownValue", true, 7, TimeType::Trusted},
                                         // A leftover choice never reaches a release build.
                                         TimeCase{"ReleaseIgnoresDevice", false, 1, TimeType::Trusted},
                                         TimeCase{"ReleaseIgnoresManual", false, 2, TimeType::Trusted}),
                         [](const testing::TestParamInfo<TimeCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace Game::Core
