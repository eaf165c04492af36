#include "game/menus/main/SettingsScreen.h"

#include <gtest/gtest.h>

#include <string>

#include "backends/publisher/testing/SdkTestbed.h"
#include "game/core/containers/PKSceneContext.h"
#include "kit/di/DiContainer.h"

namespace Game::Menus {
namespace {

TEST(SettingsScreen, TheBuildInformationIsVersionCohortsAndTheAnalyticsUser) {
    backends::testing::SdkTestbed device;
    device.WriteAsset("Publisher/RemoteSettings.json",
                      R"({"tests": [{"id": "a", "cohorts": [{"id": "a1", "name": "ships B"}]},
                                    {"id": "b", "cohorts": [{"id": "b1", "name": "ports A"}]}]})");
    auto sdk = device.StartedSdk();
    kit::DiContainer project("Project");
    project.BindInstance<backends::IPublisherSdk>(*sdk);
    Core::PKSceneContext::InitSceneContext(project, Core::SceneContextType::Project);
    const std::string info = SettingsScreen::GetBuildInfo();
    Core::PKSceneContext::RemoveContainer(project);

    std::string cohorts;
    for (const std::string& cohort : sdk->GetPlayerCohorts()) {
        cohorts += (cohorts.empty() ? "" : " + ") + cohort;
    }
    ASSERT_FALSE(sdk->GetUserId().empty());
    EXPECT_EQ(info, "1.0.0 - " + cohorts + " // " + sdk->GetUserId());
    EXPECT_NE(cohorts.find(" + "), std::string::npos) << "both tests' cohorts, joined";
}

TEST(SettingsScreen, WithoutThePublisherSdkOnlyTheVersionIsKnown) {
    backends::testing::SdkTestbed device;
    EXPECT_EQ(SettingsScreen::GetBuildInfo(), "1.0.0 -  // ");
}

} // namespace
} // namespace Game::Menus
