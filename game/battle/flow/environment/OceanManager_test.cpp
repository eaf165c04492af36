/*
 * Drives an ocean manager through the signals of a mission scene and checks what it leaves behind:
 * the scene objects that show, the skybox material's values, the state of three renderer features
 * and the signals it fires. The rig's constructor builds the pipeline, the skybox, the container
 * and the scene objects and injects the manager last; `Load` then plays a level's request and its
 * completion. Device, quality and exposure are set before that load, because the manager's choices
 * are made from them there. The default pipeline, the active skybox and the feature cache are
 * global, so one rig is used at a time.
 */
#include "game/battle/flow/environment/OceanManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/device/ApplicationService.h"
#include "engine/render/GraphicsSettings.h"
#include "engine/render/Material.h"
#include "engine/render/RenderPipelineAsset.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ScriptableRendererData.h"
#include "engine/render/Water.h"
#include "engine/render/WaterRendererFeature.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/types/CoreSignals.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/flow/types/MissionChunkData.h"
#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/flow/types/MissionSignals.h"
#include "game/battle/weapons/types/HealthSignals.h"
#include "game/battle/weapons/types/PlayerSystemSignals.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/core/services/MobilePostProcessingFeature.h"
#include "game/core/services/NightvisionFeature.h"
#include "game/core/services/quality/IQualitySettingsHandler.h"
#include "game/core/services/quality/QualitySettingsChangedSignal.h"
#include "game/core/util/scene/RenderPipelineUtil.h"
#include "game/data/config/testing/ConfigTestbed.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/SettingsData.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/signals/SignalBusInstaller.h"
#include "kit/signals/SignalDeclarations.h"

namespace Game::OceanManager_test {
namespace {

using Core::QualitySettingType;
using Env = LevelEnvironmentType;
using Ocean = OceanManager::OceanType;
using Core::RenderPipelineUtil;

// The step handed to `engine.Run` with a step count: 5 steps make 0.5 s and 6 more make 1.1 s,
// just past a wait of one second.
constexpr float Dt = 0.1f;

// Reports whatever quality the test writes into `type`. Writing it sends no signal, so a test that
// wants a reaction after the load must fire `QualitySettingsChangedSignal` itself.
struct FixedQuality : Core::IQualitySettingsHandler {
    QualitySettingType type = QualitySettingType::High;
    void SetQualitySetting(QualitySettingType t) override { type = t; }
    QualitySettingType CurrentSettingType() const override { return type; }
    void Dispose() override {}
};

// A device of the given memory and graphics path.
void SetDevice(engine::Engine& engine, int memoryMb, engine::GraphicsDeviceType graphics) {
    auto& application = engine.Service<engine::ApplicationService>();
    // Works on a copy of the current settings, so everything but the memory and the graphics type
    // keeps its value.
    engine::ApplicationSettings settings = application.Settings();
    settings.systemMemorySize = memoryMb;
    settings.graphicsDeviceType = graphics;
    application.Configure(settings);
}

// The mission scene's ocean manager over a pipeline with the three
// features, a skybox and its four sets of scene objects, with what it fires
// recorded.
class OceanRig {
public:
    // Both pointers are optional: a null one is not bound in the container, and without a
    // configuration the manager decides the ocean fallback by its own defaults.
    explicit OceanRig(engine::Engine& engine, Data::DataManager* data = nullptr,
                      Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager* config = nullptr)
        : _engine(engine) {
        // The cache is reached through static calls and outlives a rig, so it is emptied before a
        // new pipeline goes in; otherwise features of an earlier pipeline could still be found.
        RenderPipelineUtil::ClearFeatureCache();
        auto* asset = engine::RenderPipelineAsset::Create();
        auto* renderer = engine::ScriptableRendererData::Create();
        asset->AddRendererData(renderer);
        engine::GraphicsSettings::SetDefaultRenderPipeline(asset);
        nightvision = renderer->AddFeature<Core::NightvisionFeature>("Nightvision");
        blur = renderer->AddFeature<Core::MobilePostProcessingFeature>("MobilePostProcessing");
        water = renderer->AddFeature<engine::WaterRendererFeature>("Water");
        // All three start inactive, so a feature found active after a load was switched on by the
        // manager.
        nightvision->SetActive(false);
        blur->SetActive(false);
        water->SetActive(false);

        sky = engine::Material::Create(static_cast<engine::Shader*>(nullptr));
        // Deliberately not 1, the value that replaces an unusable exposure, so a restored exposure
        // can be told from a replaced one.
        sky->SetFloat("_Exposure", 1.25f);
        engine::RenderSettings::Active().skybox = sky;

        kit::SignalBusInstaller::Install(mission);
        kit::DeclareSignal<LevelLoadRequestSignal>(mission);
        kit::DeclareSignal<LevelLoadCompleteSignal>(mission);
        kit::DeclareSignal<MissionUnloadRequestSignal>(mission);
        kit::DeclareSignal<CoreSignals::ApplyBoosterSignal>(mission);
        kit::DeclareSignal<Weapons::PlayerVehicleInitializedSignal>(mission);
        kit::DeclareSignal<Core::QualitySettingsChangedSignal>(mission);
        kit::DeclareSignal<Weapons::PlayerVehicleEnvironmentTypeChangedSignal>(mission);
        kit::DeclareSignal<Core::SetShipEmission>(mission);
        kit::DeclareSignal<Weapons::RequestPeriscopeWetnessSignal>(mission);
        mission.BindInstance<Core::IQualitySettingsHandler>(quality);
        if (data) {
            mission.BindInstance(*data);
        }
        if (config) {
            mission.BindInstance(*config);
        }
        mission.Start();
        bus = &mission.Resolve<kit::SignalBus>();
        // The handlers capture `this`, so a rig must stay where it was built and not be copied or
        // moved.
        _emissions = bus->Subscribe<Core::SetShipEmission>(
            [this](const Core::SetShipEmission& s) { emissions.push_back(s.Multiplier); });
        _wetness = bus->Subscribe<Weapons::RequestPeriscopeWetnessSignal>(
            [this](const Weapons::RequestPeriscopeWetnessSignal& s) { wetness.push_back(s.Duration); });

        ocean = engine::GameObject::Create("OceanManager")->AddComponent<OceanManager>();
        ultra = Set("Ultra");
        low = Set("Low");
        v3 = engine::GameObject::Create("OceanV3");
        underwater = Set("Underwater");
        waterSurface = v3->AddComponent<engine::Water>();
        // Each list gets a single object, so one letter of `Shown` stands for one whole list.
        ocean->_iosAssets = {ultra};
        ocean->_androidAssets = {low};
        ocean->_oceanV3 = v3;
        ocean->_underwaterObjects = {underwater};
        ocean->_waterComponent = waterSurface;
        // The plain and the thermal values differ so that a test can tell which were applied:
        // power 30 against 12, exposure multiplier 0.6 against 0.2, ship emission 1 against 4.
        ocean->_defaultNightVision = Core::NightvisionSettingData({}, 30.0f, -0.5f, engine::Color(0, 1, 0, 1), 0.6f, 1.0f);
        Core::NoiseSettings thermalNoise;
        thermalNoise.Mode = Core::NoiseMode::On;
        ocean->_thermalVision =
            Core::NightvisionSettingData(thermalNoise, 12.0f, 0.8f, engine::Color(1, 0.4f, 0, 1), 0.2f, 4.0f);
        // Injection hides the sets, so it has to follow the assignments above; with the lists
        // still empty there would be nothing to hide.
        mission.Inject(*ocean);
    }

    ~OceanRig() {
        // The default pipeline is global too, so it is taken out together with the cached features
        // before the next rig sets its own.
        engine::GraphicsSettings::SetDefaultRenderPipeline(nullptr);
        RenderPipelineUtil::ClearFeatureCache();
    }

    static engine::GameObject* Set(const std::string& name) { return engine::GameObject::Create(name); }

    // A level's load request and its completion.
    void Load(Env environment) {
        LevelConfig level;
        level.EnvironmentType = environment;
        auto runtime = std::make_shared<LevelRuntimeConfig>(LevelIdentifier(1, LevelType::Regular), level);
        // Held in a member so that the mission outlives this call, as signals fired later still
        // concern the loaded level. A second `Load` replaces it.
        _mission = std::make_shared<MissionConfig>(Core::MissionProgressType::Regular, 3,
                                                   std::vector<std::shared_ptr<LevelRuntimeConfig>>{runtime});
        // The completion carries no data, so the environment can only come from the request, which
        // must be fired first.
        bus->Fire(LevelLoadRequestSignal(_mission->GetChunk(0), false));
        bus->Fire(LevelLoadCompleteSignal{});
    }

    // Which sets show, as "ultra low v3 underwater" letters.
    std::string Shown() const {
        // A hidden set leaves a dash in its place, so the text is always four characters long:
        // "--V-" means that only `v3` is active. It reads each object's own flag, not that of a
        // parent.
        std::string shown;
        shown += ultra->activeSelf() ? "U" : "-";
        shown += low->activeSelf() ? "L" : "-";
        shown += v3->activeSelf() ? "V" : "-";
        shown += underwater->activeSelf() ? "W" : "-";
        return shown;
    }

    float Horizon() const { return sky->GetFloat("_HorizonOffset"); }

    // Declared before `mission`, which holds a binding to it: members are destroyed in reverse
    // order, so the container goes first.
    FixedQuality quality;
    kit::DiContainer mission{"MissionScene"};
    kit::SignalBus* bus = nullptr;
    OceanManager* ocean = nullptr;
    engine::Material* sky = nullptr;
    Core::NightvisionFeature* nightvision = nullptr;
    Core::MobilePostProcessingFeature* blur = nullptr;
    engine::WaterRendererFeature* water = nullptr;
    engine::GameObject* ultra = nullptr;
    engine::GameObject* low = nullptr;
    engine::GameObject* v3 = nullptr;
    engine::GameObject* underwater = nullptr;
    engine::Water* waterSurface = nullptr;
    std::vector<float> emissions;
    std::vector<float> wetness;

private:
    engine::Engine& _engine;
    std::shared_ptr<MissionConfig> _mission;
    // The subscriptions come after `mission` in the class, so they are destroyed before the
    // container that supplied the bus.
    kit::Disposable _emissions;
    kit::Disposable _wetness;
};

// No signal is fired here: the four dashes come from the injection at the end of the rig's
// constructor alone.
TEST(OceanManager, InjectionHidesEverySetAndMakesItTheInstance) {
    engine::Engine engine;
    OceanRig rig(engine);
    EXPECT_EQ(rig.Shown(), "----");
    EXPECT_EQ(OceanManager::Instance(), rig.ocean);
}

// One row of the table: quality, memory and graphics type go in, the remaining fields are what the
// load must produce.
struct QualityCase {
    // Becomes the suffix of the test's name, so it must be unique in its table and made of
    // letters, digits or underscores.
    std::string name;
    QualitySettingType quality;
    int memoryMb;
    engine::GraphicsDeviceType graphics;
    Ocean ocean;
    std::string shown;
    // The water's alternative shader after the choice, from off.
    bool alternativeShader;
    engine::Vector4 gradient;
};

// Expected in `_GradientDefinition` for the High ocean only; the Low and the Medium ocean both get
// `V3Def`.
const engine::Vector4 HighDef{0.29f, 0.33f, 0.0f, 0.0f};
const engine::Vector4 V3Def{-0.05f, 0.6f, 0.0f, 0.0f};
constexpr auto Vulkan = engine::GraphicsDeviceType::Vulkan;
constexpr auto Gles3 = engine::GraphicsDeviceType::OpenGLES3;

class OceanByQuality : public testing::TestWithParam<QualityCase> {};

// Under the Default quality the device decides. On Vulkan 3072 MB falls back to the Low ocean
// while 3584 MB gets Medium; on OpenGL even 12288 MB ends at Low. The other qualities are run on
// one strong device, so there only the quality varies.
TEST_P(OceanByQuality, ShowsTheOceanOfTheQualityAndDevice) {
    const QualityCase& c = GetParam();
    engine::Engine engine;
    SetDevice(engine, c.memoryMb, c.graphics);
    OceanRig rig(engine);
    // Changed after the injection, so the rows also show that the manager asks for the quality at
    // the load and does not keep one from earlier.
    rig.quality.type = c.quality;
    // A regular level, because an underwater one shows its own set whatever the quality.
    rig.Load(Env::Regular);
    EXPECT_EQ(rig.ocean->CurrenType, c.ocean);
    // Medium and High show the same set, so this text alone can't separate them; the ocean type
    // and the gradient do.
    EXPECT_EQ(rig.Shown(), c.shown);
    // On for the Medium quality only. Default on a strong device reaches the same Medium ocean
    // with the shader off, so the flag doesn't follow from the ocean type.
    EXPECT_EQ(rig.waterSurface->usesAlternativeShader(), c.alternativeShader);
    EXPECT_EQ(rig.sky->GetVector("_GradientDefinition"), c.gradient);
    EXPECT_EQ(rig.water->isActive(), c.shown == "--V-") << "the water's pass serves the middle ocean";
}

// Without a configuration the fallback takes OpenGL devices and tier 4 or
// weaker (3 GB or less).
INSTANTIATE_TEST_SUITE_P(
    OceanManager, OceanByQuality,
    testing::Values(QualityCase{"VeryLow", QualitySettingType::VeryLow, 6144, Vulkan, Ocean::Low, "-L--", false, V3Def},
                    QualityCase{"Low", QualitySettingType::Low, 6144, Vulkan, Ocean::Low, "-L--", false, V3Def},
                    QualityCase{"Medium", QualitySettingType::Medium, 6144, Vulkan, Ocean::Medium, "--V-", true, V3Def},
                    QualityCase{"High", QualitySettingType::High, 6144, Vulkan, Ocean::High, "--V-", false, HighDef},
                    QualityCase{"VeryHigh", QualitySettingType::VeryHigh, 6144, Vulkan, Ocean::High, "--V-", false,
                                HighDef},
                    QualityCase{"Ultra", QualitySettingType::Ultra, 6144, Vulkan, Ocean::High, "--V-", false, HighDef},
                    QualityCase{"DefaultStrongDevice", QualitySettingType::Default, 6144, Vulkan, Ocean::Medium, "--V-",
                                false, V3Def},
                    QualityCase{"DefaultOnOpenGl", QualitySettingType::Default, 12288, Gles3, Ocean::Low, "-L--", false,
                                V3Def},
                    QualityCase{"DefaultThreeGigabytes", QualitySettingType::Default, 3072, Vulkan, Ocean::Low, "-L--",
                                false, V3Def},
                    QualityCase{"DefaultFourGigabytes", QualitySettingType::Default, 3584, Vulkan, Ocean::Medium,
                                "--V-", false, V3Def}),
    [](const testing::TestParamInfo<QualityCase>& info) { return info.param.name; });

// Tier numbers rise as devices get weaker: in these rows 6144 MB is tier 2, 3584 MB tier 3 and
// 3072 MB tier 4.
struct FallbackCase {
    std::string name;
    bool glesFallback;
    // The threshold: a device whose tier number is equal to it or higher falls back.
    int highestTier;
    int memoryMb;
    engine::GraphicsDeviceType graphics;
    bool fallback;
};

class Fallback : public testing::TestWithParam<FallbackCase> {};

// The decision is a static function of its two arguments and the engine's device, so no rig, level
// or quality is needed.
TEST_P(Fallback, TakesOpenGlOnlyWhenAskedAndWeakTiersAtTheThreshold) {
    const FallbackCase& c = GetParam();
    engine::Engine engine;
    SetDevice(engine, c.memoryMb, c.graphics);
    EXPECT_EQ(OceanManager::FallbackToAndroidOcean(c.glesFallback, c.highestTier), c.fallback);
}

// At threshold 3, tiers 3 and 4 fall back and tier 2 does not, not even on OpenGL while the switch
// is off. With the switch on, OpenGL falls back at 12288 MB and threshold 5, where Vulkan with the
// same memory does not.
INSTANTIATE_TEST_SUITE_P(OceanManager, Fallback,
                         testing::Values(FallbackCase{"Tier3AtThreshold3", false, 3, 3584, Vulkan, true},
                                         FallbackCase{"Tier2AtThreshold3", false, 3, 6144, Vulkan, false},
                                         FallbackCase{"Tier4AtThreshold3", false, 3, 3072, Vulkan, true},
                                         FallbackCase{"OpenGlWithoutTheGlesSwitch", false, 3, 6144, Gles3, false},
                                         FallbackCase{"OpenGlWithTheGlesSwitch", true, 5, 12288, Gles3, true},
                                         FallbackCase{"StrongVulkanWithTheGlesSwitch", true, 5, 12288, Vulkan, false}),
                         [](const testing::TestParamInfo<FallbackCase>& info) { return info.param.name; });

struct HorizonCase {
    std::string name;
    Env environment;
    std::string shown;
    // Regular levels sit at -0.1; underwater and night vision levels share -0.26, although they
    // show different sets.
    float horizon;
    bool nightvision;
};

class HorizonAtLoad : public testing::TestWithParam<HorizonCase> {};

TEST_P(HorizonAtLoad, FollowsTheLevelsEnvironment) {
    const HorizonCase& c = GetParam();
    engine::Engine engine;
    OceanRig rig(engine);
    // Starts from the opposite of the expected state, so a load that left the feature alone would
    // fail: the regular and underwater rows prove that it is switched off, the night vision row
    // that it is switched on.
    rig.nightvision->SetActive(!c.nightvision);
    rig.Load(c.environment);
    EXPECT_EQ(rig.Shown(), c.shown);
    EXPECT_FLOAT_EQ(rig.Horizon(), c.horizon);
    EXPECT_EQ(rig.nightvision->isActive(), c.nightvision);
}

INSTANTIATE_TEST_SUITE_P(OceanManager, HorizonAtLoad,
                         testing::Values(HorizonCase{"Regular", Env::Regular, "--V-", -0.1f, false},
                                         HorizonCase{"Underwater", Env::Underwater, "---W", -0.26f, false},
                                         HorizonCase{"NightVision", Env::NightVision, "--V-", -0.26f, true}),
                         [](const testing::TestParamInfo<HorizonCase>& info) { return info.param.name; });

TEST(OceanManager, SurfacingTweensTheHorizonUpAndWetsThePeriscopeDivingDoesNot) {
    engine::Engine engine;
    OceanRig rig(engine);
    // Starts at the low horizon, so that the change to a regular environment has a way to go.
    rig.Load(Env::NightVision);
    ASSERT_FLOAT_EQ(rig.Horizon(), -0.26f);

    rig.bus->Fire(Weapons::PlayerVehicleEnvironmentTypeChangedSignal{Env::Regular});
    // One step of 0.1 s is enough for the tween to reach its end value.
    engine.Run(1, Dt);
    EXPECT_FLOAT_EQ(rig.Horizon(), -0.1f);
    // Surfacing asks for wetness exactly once, with a duration of 4.
    EXPECT_EQ(rig.wetness, std::vector<float>{4.0f});

    // Diving and at once surfacing again: the dive's tween is finished first.
    const auto diving = static_cast<Env>(static_cast<int32_t>(Env::Underwater) | static_cast<int32_t>(Env::Regular));
    // The value combines the bits of both environments. The underwater part decides: the horizon
    // goes back down to -0.26 and no second wetness request is fired.
    rig.bus->Fire(Weapons::PlayerVehicleEnvironmentTypeChangedSignal{diving});
    EXPECT_EQ(rig.wetness.size(), 1u) << "going under wets nothing";
    engine.Run(1, Dt);
    EXPECT_FLOAT_EQ(rig.Horizon(), -0.26f);
}

// Both multipliers apply to the exposure cached at the load: 1.25 x 0.6 = 0.75 for night vision,
// then 1.25 x 0.2 = 0.25 for the booster. Multiplying the current value instead would give 0.15.
TEST(OceanManager, TheThermalBoosterReplacesTheNightVisionValuesAndMultipliesTheCachedExposureOnce) {
    engine::Engine engine;
    OceanRig rig(engine);
    rig.Load(Env::NightVision);
    EXPECT_FLOAT_EQ(rig.ocean->cachedSkyBoxExposure(), 1.25f);
    EXPECT_FLOAT_EQ(rig.sky->GetFloat("_Exposure"), 1.25f * 0.6f);
    EXPECT_FLOAT_EQ(rig.nightvision->Settings.Power, 30.0f);
    EXPECT_TRUE(rig.emissions.empty()) << "plain night vision leaves the ships' glow";

    rig.bus->Fire(CoreSignals::ApplyBoosterSignal(nullptr, Player::BoosterOptionData{BoosterType::ThermalVision}));
    EXPECT_TRUE(rig.nightvision->isActive());
    EXPECT_FLOAT_EQ(rig.nightvision->Settings.Power, 12.0f);
    EXPECT_FLOAT_EQ(rig.nightvision->Settings.ColorMultiplier, 0.8f);
    EXPECT_EQ(rig.nightvision->Settings.EffectColor, engine::Color(1, 0.4f, 0, 1));
    EXPECT_EQ(rig.nightvision->Settings.Noise.Mode, Core::NoiseMode::On);
    EXPECT_FLOAT_EQ(rig.sky->GetFloat("_Exposure"), 1.25f * 0.2f) << "not 1.25 x 0.6 x 0.2";
    // The emission is fired once, with the thermal multiplier; the night vision load before it
    // fired none.
    EXPECT_EQ(rig.emissions, std::vector<float>{4.0f});

    rig.bus->Fire(CoreSignals::ApplyBoosterSignal(nullptr, Player::BoosterOptionData{BoosterType::InstantReload}));
    EXPECT_EQ(rig.emissions.size(), 1u) << "other boosters leave the vision alone";
}

TEST(OceanManager, TheThermalBoosterOnARegularLevelSwitchesTheNightVisionOn) {
    engine::Engine engine;
    OceanRig rig(engine);
    rig.Load(Env::Regular);
    // Must hold first, or the check after the booster would prove nothing about who switched the
    // feature on.
    ASSERT_FALSE(rig.nightvision->isActive());
    rig.bus->Fire(CoreSignals::ApplyBoosterSignal(nullptr, Player::BoosterOptionData{BoosterType::ThermalVision}));
    EXPECT_TRUE(rig.nightvision->isActive());
    EXPECT_FLOAT_EQ(rig.nightvision->Settings.Power, 12.0f);
}

TEST(OceanManager, AQualityChangeRechoosesTheOceanOnlyOnceALevelIsHeld) {
    engine::Engine engine;
    OceanRig rig(engine);
    // Low would show "-L--" if the manager chose an ocean now, so the four dashes below mean that
    // the signal was ignored without a level.
    rig.quality.type = QualitySettingType::Low;
    rig.bus->Fire(Core::QualitySettingsChangedSignal{});
    EXPECT_EQ(rig.Shown(), "----");

    rig.Load(Env::Underwater);
    EXPECT_EQ(rig.Shown(), "---W");
    rig.bus->Fire(Core::QualitySettingsChangedSignal{});
    EXPECT_EQ(rig.Shown(), "---W") << "an underwater level keeps its set";
    rig.Load(Env::Regular);
    // The level was loaded at Low, so the step to the `v3` set can only come from the signal that
    // follows.
    rig.quality.type = QualitySettingType::High;
    rig.bus->Fire(Core::QualitySettingsChangedSignal{});
    EXPECT_EQ(rig.Shown(), "--V-");
}

TEST(OceanManager, SetOceanNoneHidesEverySet) {
    engine::Engine engine;
    OceanRig rig(engine);
    // Loads first, so that there is a visible set to hide.
    rig.Load(Env::Regular);
    rig.ocean->SetOcean(Ocean::None);
    EXPECT_EQ(rig.Shown(), "----");
    EXPECT_EQ(rig.ocean->CurrenType, Ocean::None);
    // Only the sets go: the horizon keeps the value the regular level gave it.
    EXPECT_FLOAT_EQ(rig.Horizon(), -0.1f);
}

TEST(OceanManager, MissionUnloadSwitchesBothEffectsOff) {
    engine::Engine engine;
    OceanRig rig(engine);
    rig.Load(Env::NightVision);
    // Switched on by hand after the load; night vision is already on from the level. Both are then
    // active when the unload arrives, so finding them off is a real change.
    rig.blur->SetActive(true);
    rig.bus->Fire(MissionUnloadRequestSignal{});
    EXPECT_FALSE(rig.nightvision->isActive());
    EXPECT_FALSE(rig.blur->isActive());
}

TEST(OceanManager, TheConfiguredThresholdPicksTheDefaultQualitysOcean) {
    Pellan::PellanKeltaIntegration::RemoteConfig::testing::ConfigTestbed bed;
    // Both variables are set before the bed starts. With the switch off, OpenGL alone no longer
    // forces the Low ocean, and only the tier counts.
    bed.SetVariable("OptimizationConfiguration", "GlesOceanFallback", "false");
    bed.SetVariable("OptimizationConfiguration", "AndroidHighestTierForOceanFallback", "3");
    ASSERT_TRUE(bed.Start());
    // Against threshold 3, 3584 MB (tier 3) and 3072 MB (tier 4) fall back to Low, while 6144 MB
    // (tier 2) keeps Medium although the device runs OpenGL.
    for (const auto& [memoryMb, ocean] : std::vector<std::pair<int, Ocean>>{
             {3584, Ocean::Low}, {6144, Ocean::Medium}, {3072, Ocean::Low}}) {
        SetDevice(bed.Engine(), memoryMb, Gles3);
        OceanRig rig(bed.Engine(), nullptr, &bed.Config());
        rig.quality.type = QualitySettingType::Default;
        rig.Load(Env::Regular);
        EXPECT_EQ(rig.ocean->CurrenType, ocean) << memoryMb << " MB";
        // The bed's engine lives on through all passes, so the manager is destroyed by hand while
        // its rig still exists; otherwise it would outlast the container and the bus it was
        // injected from.
        engine::Object::DestroyImmediate(rig.ocean->gameObject());
    }
}

// The exposure the level found is put back when the manager goes, and an
// unusable one (0, or below 0.2 at destruction) becomes 1.
struct RestoreCase {
    std::string name;
    float levelExposure;
    bool destroy;
    float restored;
};

class ExposureRestore : public testing::TestWithParam<RestoreCase> {};

TEST_P(ExposureRestore, PutsTheLevelsExposureBack) {
    const RestoreCase& c = GetParam();
    engine::Engine engine;
    OceanRig rig(engine);
    // Written after the injection and before the load, which is when the manager caches it.
    rig.sky->SetFloat("_Exposure", c.levelExposure);
    rig.Load(Env::NightVision);
    // Confirms that the load has dimmed the sky, so the final check sees a value that was put back
    // and not one that never changed.
    ASSERT_FLOAT_EQ(rig.sky->GetFloat("_Exposure"), c.levelExposure * 0.6f);
    if (c.destroy) {
        engine::Object::DestroyImmediate(rig.ocean->gameObject());
    } else {
        rig.ocean->gameObject()->SetActive(false);
    }
    EXPECT_FLOAT_EQ(rig.sky->GetFloat("_Exposure"), c.restored);
}

INSTANTIATE_TEST_SUITE_P(OceanManager, ExposureRestore,
                         testing::Values(RestoreCase{"DisabledKeepsTheCache", 1.25f, false, 1.25f},
                                         RestoreCase{"DisabledZeroBecomesOne", 0.0f, false, 1.0f},
                                         RestoreCase{"DisabledSmallStays", 0.1f, false, 0.1f},
                                         RestoreCase{"DestroyedKeepsTheCache", 1.25f, true, 1.25f},
                                         RestoreCase{"DestroyedSmallBecomesOne", 0.1f, true, 1.0f}),
                         [](const testing::TestParamInfo<RestoreCase>& info) { return info.param.name; });

// `usePostProcessing` is the configuration's switch and `playerOption` the player's own setting;
// the other two are the blur feature's state before the load and after the wait.
struct PostProcessingCase {
    std::string name;
    bool usePostProcessing;
    bool playerOption;
    bool activeBefore;
    bool activeAfter;
};

class PostProcessingRefresh : public testing::TestWithParam<PostProcessingCase> {};

TEST_P(PostProcessingRefresh, FollowsThePlayersOptionASecondLaterOnlyWhenConfigured) {
    const PostProcessingCase& c = GetParam();
    Pellan::PellanKeltaIntegration::RemoteConfig::testing::ConfigTestbed bed;
    bed.SetVariable("UIAndVisualsConfiguration", "UsePostProcessing", c.usePostProcessing ? "true" : "false");
    ASSERT_TRUE(bed.Start());
    Data::SettingsData settings;
    settings.PostprocessingEnabled = c.playerOption;
    Data::DataManager data;
    // Takes the address of `settings`, which is therefore declared first and destroyed last.
    data.Use({&settings}, {});
    OceanRig rig(bed.Engine(), &data, &bed.Config());
    rig.blur->SetActive(c.activeBefore);
    rig.Load(Env::Regular);
    // 0.5 s after the load the refresh is still pending, so the feature must be as the test left
    // it.
    bed.Engine().Run(5, Dt);
    EXPECT_EQ(rig.blur->isActive(), c.activeBefore) << "not before a second";
    // Brings the total to 1.1 s, past the one-second delay.
    bed.Engine().Run(6, Dt);
    EXPECT_EQ(rig.blur->isActive(), c.activeAfter);
}

// With the switch on, both rows start from the opposite of the player's option and end at it. With
// it off, they start opposite to the option too, and stay there.
INSTANTIATE_TEST_SUITE_P(OceanManager, PostProcessingRefresh,
                         testing::Values(PostProcessingCase{"OnAndWanted", true, true, false, true},
                                         PostProcessingCase{"OnAndNotWanted", true, false, true, false},
                                         // Switched off by configuration: left as it is.
                                         PostProcessingCase{"OffLeavesItOn", false, false, true, true},
                                         PostProcessingCase{"OffNeverSwitchesItOn", false, true, false, false}),
                         [](const testing::TestParamInfo<PostProcessingCase>& info) { return info.param.name; });

} // namespace
} // namespace Game::OceanManager_test
