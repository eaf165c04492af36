/*
 * Checks how the controller picks one look preset out of a list, and what a picked preset then
 * changes in the engine. The parameterized cases use short hand-written lists and compare the
 * returned pointer with an element of the controller's own list. Another test runs the same lookup
 * over the shipped presets and applies one result to a camera and to the active render settings.
 * The last one fires a scene change on a container's signal bus and reads the drag threshold back
 * from the event system.
 */
#include "game/battle/flow/MissionSceneController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/device/ApplicationService.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/data/config/testing/ConfigTestbed.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/signals/SignalBusInstaller.h"
#include "kit/signals/SignalDeclarations.h"

namespace Game::MissionSceneController_test {
namespace {

using Env = LevelEnvironmentType;
// The two values are joined as bit flags, so the result is a value of its own, equal to neither of
// them.
constexpr Env Combined = static_cast<Env>(static_cast<int32_t>(Env::Underwater) | static_cast<int32_t>(Env::NightVision));

struct Preset {
    Env environment;
    bool highQuality;
};

struct ChoiceCase {
    std::string name;
    std::vector<Preset> presets;
    Env asked;
    bool highQuality;
    int chosen; // index into presets, -1 for none
};

class PresetChoice : public testing::TestWithParam<ChoiceCase> {};

TEST_P(PresetChoice, PicksTheExactEnvironmentThenRegularThenByQuality) {
    engine::Engine engine;
    auto* controller = engine::GameObject::Create("MissionSceneController")->AddComponent<MissionSceneController>();
    std::vector<MissionSceneSettings> presets;
    for (const Preset& p : GetParam().presets) {
        MissionSceneSettings settings;
        settings.EnvironmentType = p.environment;
        settings.HighQuality = p.highQuality;
        presets.push_back(settings);
    }
    controller->SetMissionSceneSettings(presets);
    const MissionSceneSettings* chosen = controller->GetSceneSettingsFor(GetParam().asked, GetParam().highQuality);
    // Taken from the controller's list rather than from the local vector, since the returned
    // pointer points into that list.
    const MissionSceneSettings* expected =
        GetParam().chosen < 0 ? nullptr : &controller->MissionSceneSettingsList()[GetParam().chosen];
    // Compares addresses, not contents. In BothLowAskedHighTakesTheFirst the presets at 1 and 2
    // are filled alike, so only the address shows that the first one was taken.
    EXPECT_EQ(chosen, expected);
}

// Each environment has its high preset directly before its low one: Underwater high is at index 2,
// NightVision low at index 5.
const std::vector<Preset> Full = {{Env::Regular, true},     {Env::Regular, false},     {Env::Underwater, true},
                                  {Env::Underwater, false}, {Env::NightVision, true}, {Env::NightVision, false}};

// The environment is compared as a whole value, and quality only chooses among the presets of that
// environment, so a lone preset serves both qualities. CombinedMatchesOnlyItself shows both: the
// low preset at 2 wins over the single-flag ones before it and over the high Regular one after it.
// The fallback to Regular goes through the same quality choice: MissingFallsBackToRegular asks for
// high and gets index 1, not the first Regular preset. Without a Regular preset the result is
// null.
INSTANTIATE_TEST_SUITE_P(
    MissionSceneController, PresetChoice,
    testing::Values(ChoiceCase{"ExactHigh", Full, Env::Underwater, true, 2},
                    ChoiceCase{"ExactLow", Full, Env::NightVision, false, 5},
                    ChoiceCase{"OnePresetServesHigh", {{Env::Regular, true}, {Env::Underwater, false}}, Env::Underwater,
                               true, 1},
                    ChoiceCase{"OnePresetServesLow", {{Env::Regular, true}, {Env::Underwater, true}}, Env::Underwater,
                               false, 1},
                    ChoiceCase{"MissingFallsBackToRegular", {{Env::Regular, false}, {Env::Regular, true}},
                               Env::NightVision, true, 1},
                    ChoiceCase{"NoRegularEitherIsNone", {{Env::Underwater, true}}, Env::NightVision, true, -1},
                    ChoiceCase{"NoPresetsIsNone", {}, Env::Regular, true, -1},
                    ChoiceCase{"CombinedMatchesOnlyItself", {{Env::Underwater, true}, {Env::NightVision, true},
                                                             {Combined, false}, {Env::Regular, true}},
                               Combined, true, 2},
                    ChoiceCase{"CombinedWithoutItsOwnTakesRegular",
                               {{Env::Underwater, true}, {Env::NightVision, true}, {Env::Regular, true}}, Combined,
                               true, 2},
                    ChoiceCase{"BothLowAskedHighTakesTheFirst",
                               {{Env::Regular, true}, {Env::Underwater, false}, {Env::Underwater, false}},
                               Env::Underwater, true, 1}),
    [](const testing::TestParamInfo<ChoiceCase>& info) { return info.param.name; });

TEST(MissionSceneController, ShippedPresetsCoverEveryEnvironmentAndQualityAndApply) {
    engine::Engine engine;
    auto& application = engine.Service<engine::ApplicationService>();
    engine::ApplicationSettings settings = application.Settings();
    // The assets path has to be configured before LoadShipped runs; if the resource is not found,
    // the list is empty and the first lookup below returns null.
    settings.assetsPath = std::filesystem::path(PK_ASSETS_DIR).string();
    application.Configure(settings);

    auto* controller = engine::GameObject::Create("MissionSceneController")->AddComponent<MissionSceneController>();
    controller->SetMissionSceneSettings(MissionSceneSettings::LoadShipped());
    for (Env environment : {Env::Regular, Env::Underwater, Env::NightVision}) {
        for (bool high : {true, false}) {
            const MissionSceneSettings* preset = controller->GetSceneSettingsFor(environment, high);
            // An assertion rather than an expectation, because the next lines read through the
            // pointer.
            ASSERT_NE(preset, nullptr);
            // A non-null result is not proof enough: the lookup may have fallen back to Regular or
            // to the other quality. These two comparisons show that the list has a preset for
            // exactly this pair.
            EXPECT_EQ(preset->EnvironmentType, environment);
            EXPECT_EQ(preset->HighQuality, high);
            EXPECT_GT(preset->CoreGameConfig.QuadTreeRect().width, 0.0f);
        }
    }

    auto* camera = engine::GameObject::Create("BattleCamera")->AddComponent<engine::Camera>();
    // Dereferenced without a check because the loop above has already asserted a preset for this
    // pair.
    const MissionSceneSettings& underwater = *controller->GetSceneSettingsFor(Env::Underwater, false);
    underwater.ApplySettings(*camera);
    // Fog is written to the active render settings and the clearing to the camera, so the two
    // halves are read back from different objects.
    const engine::RenderSettings& render = engine::RenderSettings::Active();
    EXPECT_EQ(render.fog, underwater.FogSettings.FogEnabled);
    EXPECT_EQ(render.fogMode, underwater.FogSettings.FogMode);
    EXPECT_FLOAT_EQ(render.fogDensity, underwater.FogSettings.FogDensity);
    EXPECT_FLOAT_EQ(render.fogEndDistance, underwater.FogSettings.EndDistance);
    // The expected flag is spelled out instead of being read from the preset, so this also pins
    // the shipped data: a preset without ClearFlags would keep the default, Skybox.
    EXPECT_EQ(camera->clearFlags, engine::CameraClearFlags::SolidColor);
    EXPECT_FLOAT_EQ(camera->backgroundColor.b, underwater.CameraSettings.BackgroundColor.b);
}

TEST(MissionSceneController, ShowingTheSceneSetsTheDragThresholdFromTheRemoteConfiguration) {
    Pellan::PellanKeltaIntegration::RemoteConfig::testing::ConfigTestbed bed;
    // The value is given as text and is expected to arrive as the number 37.
    bed.SetVariable("SensitivityConfig", "DragThreshold", "37");
    ASSERT_TRUE(bed.Start());
    kit::DiContainer mission{"MissionScene"};
    kit::SignalBusInstaller::Install(mission);
    kit::DeclareSignal<Core::SceneChangedSignal>(mission);
    mission.BindInstance(bed.Config());
    mission.Start();

    engine::EventSystem* eventSystem = engine::EventSystem::current();
    auto* controller = engine::GameObject::Create("MissionSceneController")->AddComponent<MissionSceneController>();
    // The component was made by the game object, not by the container, so it has to be injected by
    // hand to reach the bus and the configuration.
    mission.Inject(*controller);
    // Keeps the last check meaningful: had the threshold been 37 already, it would pass without
    // the signal doing anything. It also shows that injection alone does not set the value.
    ASSERT_NE(eventSystem->pixelDragThreshold, 37);

    mission.Resolve<kit::SignalBus>().Fire(Core::SceneChangedSignal(Core::SceneType::Mission, Core::SceneType::Meta));
    EXPECT_EQ(eventSystem->pixelDragThreshold, 37);
}

} // namespace
} // namespace Game::MissionSceneController_test
