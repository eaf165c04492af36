/*
 * Checks which clock the project container ends up with for several mixes of build type and stored
 * "DebugTimeType" value. One parameterised test sets up the application settings and the
 * preference, installs the time provider, starts the container, then compares the choice, the log
 * line and the resolved provider's concrete type. The rows at the end supply the cases.
 */
#include "game/core/containers/ProjectInstaller.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/device/ApplicationService.h"
#include "engine/device/PlayerPrefs.h"
#include "game/online/ITimeProvider.h"
#include "game/online/time/DeviceTimeProvider.h"
#include "game/online/time/ManualTimeProvider.h"
#include "game/online/time/TrustedTime.h"
#include "game/online/time/TrustedTimeProvider.h"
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
    // Declared before the engine, so it is destroyed after it and the directory outlasts anything
    // the engine may still write there.
    kit::testing::TempDir dir;
    engine::Engine engine;
    auto& application = engine.Service<engine::ApplicationService>();
    engine::ApplicationSettings settings = application.Settings();
    settings.persistentDataPath = dir.Path().string();
    settings.isDevelopmentBuild = c.developmentBuild;
    application.Configure(settings);
    // With -1 nothing is written, so the installer meets a missing key rather than a stored 0.
    if (c.stored >= 0) {
        engine::PlayerPrefs::SetInt("DebugTimeType", c.stored);
    }

    kit::LogCapture log;
    kit::DiContainer container("Project");
    ProjectInstaller::InstallTimeProvider(container);
    container.Start();

    // ChooseTimeType takes no "missing" marker, so -1 is passed as 0 here; DevelopmentDefault
    // therefore expects the same clock as DevelopmentTrusted.
    EXPECT_EQ(ProjectInstaller::ChooseTimeType(c.stored < 0 ? 0 : c.stored, c.developmentBuild), c.expected);
    const std::string line =
        "[SystemTime Util]: " + std::string(Online::TimeTypeName(c.expected)) + " time will be used";
    // Exactly one entry may come out of install and start together: announcing the clock twice, or
    // an extra warning, fails the row. The ASSERT also keeps front() from being called on an empty
    // list.
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries().front().message, line);
    Online::ITimeProvider& provider = container.Resolve<Online::ITimeProvider>();
    switch (c.expected) {
    case TimeType::Trusted:
        EXPECT_NE(dynamic_cast<Online::TrustedTimeProvider*>(&provider), nullptr);
        break;
    case TimeType::Device:
        EXPECT_NE(dynamic_cast<Online::DeviceTimeProvider*>(&provider), nullptr);
        break;
    case TimeType::Manual:
        EXPECT_NE(dynamic_cast<Online::ManualTimeProvider*>(&provider), nullptr);
        break;
    }
    // Whichever provider reads it, the clock exists from the container's start.
    Online::TrustedTimeObject& clock = container.Resolve<Online::TrustedTimeObject>();
    // ASSERT rather than EXPECT, since the next line dereferences the pointer.
    ASSERT_NE(clock.Clock(), nullptr);
    EXPECT_TRUE(clock.Clock()->IsSyncing());
}

// The last argument names each case after its row, so a failure shows "ReleaseIgnoresDevice"
// rather than an index.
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
