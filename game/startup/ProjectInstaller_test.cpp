/*
 * Checks the project installer in three ways: the choice of clock, the bindings around the screen
 * frame, and the layers that the shipped screen settings produce. The clock cases run through one
 * parameterised test that configures an engine, stores a preference, installs the time provider
 * and starts a container, then compares the log line and the concrete provider with the expected
 * choice. The frame test calls the full installer on a hand-made context object, once with
 * settings and once without. Each engine is given its own temporary data directory where
 * preferences or bindings are involved, so no case sees what another stored.
 */
#include "game/startup/ProjectInstaller.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/device/ApplicationService.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/flow/GameSceneManager.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/core/services/loca/LocaManager.h"
#include "game/core/services/notifications/INotificationHandler.h"
#include "game/core/services/notifications/NotificationManager.h"
#include "game/core/startup/IRequireInit.h"
#include "game/core/ui/UIFrame.h"
#include "game/core/ui/UILayer.h"
#include "game/core/ui/UISettings.h"
#include "game/core/util/time/ITimeProvider.h"
#include "game/online/analytics/IAnalyticsGameState.h"
#include "game/online/time/DeviceTimeProvider.h"
#include "game/online/time/ManualTimeProvider.h"
#include "game/online/time/TrustedTime.h"
#include "game/online/time/TrustedTimeProvider.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalDeclarations.h"
#include "kit/testing/TempDir.h"

namespace Game::Core::ProjectInstaller_test {
namespace {

using Online::TimeType;

struct TimeCase {
    // Becomes the last part of the test's name, so it has to be unique in the list and hold only
    // letters, digits or underscores, as GoogleTest requires.
    const char* name;
    bool developmentBuild;
    int stored; // -1: the preference was never written
    TimeType expected;
};

class InstallTimeProvider : public ::testing::TestWithParam<TimeCase> {};

TEST_P(InstallTimeProvider, ChoosesTheClockAndSaysWhich) {
    const TimeCase& c = GetParam();
    // Declared before the engine and therefore destroyed after it, because the engine's persistent
    // data path points into this directory.
    kit::testing::TempDir dir;
    engine::Engine engine;
    auto& application = engine.Service<engine::ApplicationService>();
    engine::ApplicationSettings settings = application.Settings();
    settings.persistentDataPath = dir.Path().string();
    settings.isDevelopmentBuild = c.developmentBuild;
    application.Configure(settings);
    // A negative value leaves the key unwritten. DevelopmentDefault thus covers a missing
    // preference, while DevelopmentTrusted covers a stored 0; both expect the trusted clock.
    if (c.stored >= 0) {
        engine::PlayerPrefs::SetInt("DebugTimeType", c.stored);
    }

    // Capturing starts before the installation and runs past the container's start, so the single
    // expected entry is found whichever of the two steps writes it, and a second message from
    // either fails the test.
    kit::LogCapture log;
    kit::DiContainer container("Project");
    ProjectInstaller::InstallTimeProvider(container);
    container.Start();

    // Checks the bare decision apart from the preference lookup, with 0 standing in for a missing
    // value. For example, stored 7 in a development build gives Trusted, and so does stored 1 in a
    // release build.
    EXPECT_EQ(ProjectInstaller::ChooseTimeType(c.stored < 0 ? 0 : c.stored, c.developmentBuild), c.expected);
    const std::string line =
        "[SystemTime Util]: " + std::string(Online::TimeTypeName(c.expected)) + " time will be used";
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries().front().message, line);
    Online::ITimeProvider& provider = container.Resolve<Online::ITimeProvider>();
    // The log line only says which clock was chosen. The casts prove that the bound object really
    // is of that kind, since each gives null for any other provider class.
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
    ASSERT_NE(clock.Clock(), nullptr);
    // This is reached for the device and manual cases too, so the trusted clock has to be syncing
    // even when another provider answers for the time.
    EXPECT_TRUE(clock.Clock()->IsSyncing());
}

// The rows pair each build kind with stored values: 0, 1 and 2 select the three clocks in a
// development build, 7 matches none of them and falls back to Trusted.
INSTANTIATE_TEST_SUITE_P(Builds, InstallTimeProvider,
                         ::testing::Values(TimeCase{"DevelopmentDefault", true, -1, TimeType::Trusted},
                                         TimeCase{"DevelopmentTrusted", true, 0, TimeType::Trusted},
                                         TimeCase{"DevelopmentDevice", true, 1, TimeType::Device},
                                         TimeCase{"DevelopmentManual", true, 2, TimeType::Manual},
                                         TimeCase{"DevelopmentUnknownValue", true, 7, TimeType::Trusted},
                                         // A leftover choice never reaches a release build.
                                         TimeCase{"ReleaseIgnoresDevice", false, 1, TimeType::Trusted},
                                         TimeCase{"ReleaseIgnoresManual", false, 2, TimeType::Trusted}),
                         [](const ::testing::TestParamInfo<TimeCase>& info) { return std::string(info.param.name); });

TEST(ProjectInstallerRows, TheScreenFrameIsBuiltAndBoundOnlyFromSettings) {
    // Both rounds build a fresh engine, so the object count further down is exactly 1 or 0 and
    // cannot include a frame left from the round before.
    for (const bool withSettings : {true, false}) {
        kit::testing::TempDir dir;
        engine::Engine engine;
        engine::ApplicationSettings settings;
        settings.persistentDataPath = dir.Path().string();
        engine.Service<engine::ApplicationService>().Configure(settings);
        engine::GameObject* context = engine::GameObject::Create("ProjectContext");
        auto* installer = context->AddComponent<ProjectInstaller>();
        // The installer's field is filled with the game's settings by default, so only the round
        // without settings has to change it, and it must do so before the installation reads it.
        if (!withSettings) {
            installer->UISettings = nullptr;
        }
        kit::DiContainer container("Project");
        installer->InstallBindings(container);
        // The container is a local that ends with this round, so it is taken out of PKSceneContext
        // first and no later lookup can reach it. It is never started here: the checks below look
        // at what is bound.
        PKSceneContext::RemoveContainer(container);

        Lumarth::UIFramework::UIFrame* frame = installer->BuiltFrame();
        EXPECT_EQ(container.HasBinding<Lumarth::UIFramework::UIFrame>(), withSettings);
        EXPECT_EQ(frame != nullptr, withSettings);
        EXPECT_EQ(engine::Object::FindObjectsOfType<Lumarth::UIFramework::UIFrame>(true).size(),
                  withSettings ? 1u : 0u);
        if (frame) {
            EXPECT_EQ(frame->gameObject()->name(), "[UIFrame]");
            EXPECT_EQ(frame->gameObject()->scene().name(), "DontDestroyOnLoad");
            EXPECT_FALSE(frame->IsInitialized()); // the UI manager does that once the data is in
        }
        // The rows around it: the scene manager as a start-up source, the
        // project signals first and the level signals last.
        EXPECT_TRUE(container.HasBinding<GameSceneManager>());
        EXPECT_TRUE(container.HasBinding<Pellan::PellanKeltaIntegration::IAnalyticsGameState>())
            << "real analytics events carry the game's context";
        EXPECT_TRUE(container.HasBinding<IRequireInit>());
        EXPECT_TRUE(container.HasBinding<LocaManager>());
        EXPECT_TRUE(container.HasBinding<INotificationHandler>());
        EXPECT_TRUE(container.HasBinding<NotificationManager>());
        // A lower bound, so declaring further signals keeps the test passing; 30 or fewer means
        // that a group of declarations has gone missing.
        EXPECT_GT(container.Extension<kit::SignalDeclarations>().Count(), 30u);
    }
}

TEST(ProjectInstallerRows, TheShippedSettingsGiveTheGamesLayers) {
    engine::Engine engine;
    Lumarth::UIFramework::UIFrame* frame = GameUISettings::Create()->BuildUIFrame();
    // The layers are read only after the frame is initialised. The comparison below is on an
    // ordered list, so swapping two layers fails as surely as losing one.
    frame->Initialize();
    std::vector<std::string> layers;
    for (Lumarth::UIFramework::UILayer* layer : frame->GetAllLayers()) {
        layers.push_back(layer->GetLayerInfo().Name);
    }
    EXPECT_EQ(layers, (std::vector<std::string>{"PanelLayer", "PopupLayer", "OverlayLayer"}));
}

} // namespace
} // namespace Game::Core::ProjectInstaller_test
