/*
 * Runs the quality handler on a simulated device and checks which level is chosen, what applying
 * it changes and what it announces. QualityBed is the shared fixture: a test first describes the
 * device and the stored or remote values, then Start builds the configuration and the container,
 * and FinishConfiguration steps the engine until the first level is applied. Signals heard after
 * Start gather in `levels`, so a test can count applications as well as read the final state. Two
 * parameterised suites cover the choice at start and the render scale; the single tests cover the
 * delayed frame-rate check, repeated levels, missing assets and the shared instance.
 */
#include "game/core/services/quality/QualitySettingsHandlerBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/device/Application.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/device/ScreenService.h"
#include "engine/render/QualitySettings.h"
#include "engine/scene/GameObject.h"
#include "game/core/services/quality/EditorQualitySettingsHandler.h"
#include "game/core/services/quality/QualitySettingsChangedSignal.h"
#include "game/core/services/quality/QualitySettingsContainer.h"
#include "game/core/services/quality/ScriptableQualitySetting.h"
#include "game/core/util/scene/RenderPipelineUtil.h"
#include "game/data/config/testing/ConfigTestbed.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/signals/SignalBusInstaller.h"
#include "kit/signals/SignalDeclarations.h"

namespace Game::Core::QualitySettingsHandlerBase_test {
namespace {

using Pellan::PellanKeltaIntegration::RemoteConfig::testing::ConfigTestbed;
using Type = QualitySettingType;

struct Device {
    int memoryMb = 4096;
    float dpi = 420.0f;
    // Frames per second it renders below its target.
    int shortfall = 0;
};

// A device whose project container holds the quality bindings as the game
// installs them, over a configuration that finishes after the handler is
// injected, as at a real start.
class QualityBed {
public:
    // The settings are read, altered in two fields and written back, so the rest of the testbed's
    // application settings stay as they were.
    explicit QualityBed(Device device = {}) {
        auto& application = config.Engine().Service<engine::ApplicationService>();
        engine::ApplicationSettings settings = application.Settings();
        settings.systemMemorySize = device.memoryMb;
        settings.renderFrameRateShortfall = device.shortfall;
        application.Configure(settings);
        config.Engine().Service<engine::ScreenService>().SetDpi(device.dpi);
        RenderPipelineUtil::ClearFeatureCache();
    }

    // The value is raw JSON text, such as true or 4. Call it before Start, which builds the
    // configuration.
    void Optimization(const std::string& field, const std::string& json) {
        config.SetVariable("OptimizationConfiguration", field, json);
    }
    // The key is spelled out here and in Stored() instead of using QualityTypeKey, so changing the
    // constant, which would orphan the levels already stored on devices, fails these tests.
    void StoreQualityType(int value) { engine::PlayerPrefs::SetInt("quality_type", value); }

    // Every shipped level but `missing`. With `sharedHandler` off the
    // container gets the levels and the signal only, for a handler of the
    // test's own.
    void Start(std::optional<Type> missing = std::nullopt, bool sharedHandler = true) {
        // With 60 in place beforehand, a level that leaves the rate alone shows as 60 and a capped
        // one as 30.
        config.Build();
        // The project installer's first frame asks for 60.
        engine::Application::SetTargetFrameRate(60);
        auto* settings = engine::GameObject::Create("QualitySettings")->AddComponent<QualitySettingsContainer>();
        for (const auto& level : QualitySettingsContainer::CreateShippedLevels()) {
            // An empty `missing` compares unequal to every level, so by default the full set is
            // added.
            if (level->QualitySettingType() != missing) {
                settings->SetSetting(level);
            }
        }
        container = std::make_unique<kit::DiContainer>("Project");
        kit::SignalBusInstaller::Install(*container);
        if (sharedHandler) {
            container->Install(*settings);
        } else {
            // Without the handler's installer the signal has to be declared and the provider bound
            // by hand, since a handler injected later needs both.
            kit::DeclareSignal<QualitySettingsChangedSignal>(*container);
            container->BindInstance<IQualitySettingsProvider>(*settings);
        }
        container->Start();
        // Subscribing after the container's start loses nothing: the configuration is not ready
        // yet, so no level has been applied.
        heard = container->Resolve<kit::SignalBus>().Subscribe<QualitySettingsChangedSignal>(
            [this](const QualitySettingsChangedSignal& signal) { levels.push_back(signal.QualitySettingType); });
    }
    // Steps until the configuration is ready; the level is applied then.
    void FinishConfiguration() {
        // The bound turns a start-up that never finishes into a failed assertion instead of an
        // endless loop. The ASSERT below leaves this helper alone; the calling test carries on.
        for (int i = 0; i < 600 && !config.Config().InitFinished(); ++i) {
            config.Tick();
        }
        ASSERT_TRUE(config.Config().InitFinished());
    }
    void Tick(int frames) {
        for (int i = 0; i < frames; ++i) {
            config.Tick();
        }
    }

    IQualitySettingsHandler& Handler() { return container->Resolve<IQualitySettingsHandler>(); }
    // A cast to a reference throws std::bad_cast if the bound handler does not derive from the
    // base, so a wrong binding cannot pass unnoticed.
    QualitySettingsHandlerBase& Base() { return dynamic_cast<QualitySettingsHandlerBase&>(Handler()); }
    // The fallback of -1 tells "never stored" apart from VeryLow, which is stored as 0.
    static int Stored() { return engine::PlayerPrefs::GetInt("quality_type", -1); }
    static int Target() { return engine::Application::targetFrameRate(); }

    // Members are destroyed in reverse order: the subscription first, then the list it writes to,
    // then the container with its bus, and the testbed with the engine last. Keep this order.
    ConfigTestbed config;
    std::unique_ptr<kit::DiContainer> container;
    std::vector<Type> levels;
    kit::Disposable heard;
};

// One row of the start table: the inputs, then the expected level and frame rate. The capping tier
// comes last with a default, so a row names it just when it differs from 4.
struct ChoiceCase {
    const char* name;
    std::optional<int> stored;
    bool useNewQualitySettings;
    int memoryMb;
    Type level;
    int frameRate;
    int cappingTier = 4;
};

class QualityLevelAtStart : public ::testing::TestWithParam<ChoiceCase> {};

// Checks the state twice, before and after the configuration is ready. For a stored 9 the handler
// reports Default afterwards, and the clamped level has replaced the 9 in the preferences.
TEST_P(QualityLevelAtStart, ComesFromTheStoredValueOrTheDevice) {
    const ChoiceCase& c = GetParam();
    QualityBed bed(Device{c.memoryMb});
    bed.Optimization("UseNewQualitySettings", c.useNewQualitySettings ? "true" : "false");
    bed.Optimization("AndroidHighestTierForFpsCapping", std::to_string(c.cappingTier));
    if (c.stored) {
        bed.StoreQualityType(*c.stored);
    }
    bed.Start();
    EXPECT_EQ(bed.Handler().CurrentSettingType(), Type::VeryLow) << "nothing is applied before the configuration";
    EXPECT_TRUE(bed.levels.empty());

    bed.FinishConfiguration();
    EXPECT_EQ(bed.Handler().CurrentSettingType(), c.level);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), static_cast<int>(c.level));
    EXPECT_EQ(QualityBed::Target(), c.frameRate);
    EXPECT_EQ(QualityBed::Stored(), static_cast<int>(c.level));
    EXPECT_EQ(bed.levels, std::vector<Type>{c.level}) << "one signal for the first application";
}

// The memory sizes sit around the tier borders: 3584 MB is tier 3 and gives Medium, while exactly
// 3072 MB is already tier 4 and gives Low. Under the old logic the level is Default and the tier
// decides the rate: tier 4 with capping from tier 4 gets 30, and with capping from tier 5 it keeps
// 60.
INSTANTIATE_TEST_SUITE_P(
    QualitySettingsHandlerBase, QualityLevelAtStart,
    ::testing::Values(ChoiceCase{"FirstStartOn6GbWithTheNewLogicIsHigh", std::nullopt, true, 6144, Type::High, 60},
                      ChoiceCase{"FirstStartOn12GbIsVeryHigh", std::nullopt, true, 12288, Type::VeryHigh, 60},
                      ChoiceCase{"FirstStartOn3AndAHalfGbIsMedium", std::nullopt, true, 3584, Type::Medium, 60},
                      ChoiceCase{"Exactly3GbIsTier4AndLow", std::nullopt, true, 3072, Type::Low, 30},
                      ChoiceCase{"FirstStartOn1AndAHalfGbIsVeryLow", std::nullopt, true, 1536, Type::VeryLow, 30},
                      ChoiceCase{"OldLogicIsDefaultAndKeeps60OnTier3", std::nullopt, false, 3584, Type::Default, 60},
                      ChoiceCase{"OldLogicCapsTier4To30", std::nullopt, false, 3072, Type::Default, 30},
                      ChoiceCase{"OldLogicCapsTier5To30", std::nullopt, false, 1536, Type::Default, 30},
                      ChoiceCase{"OldLogicWithCappingFromTier5Keeps60OnTier4", std::nullopt, false, 3072, Type::Default,
                                 60, 5},
                      ChoiceCase{"AStoredLevelBeatsTheTier", 2, true, 12288, Type::Medium, 60},
                      ChoiceCase{"AStoredLevelBeatsTheOldLogic", 5, false, 1536, Type::Ultra, 60},
                      ChoiceCase{"AStored9IsDefault", 9, true, 6144, Type::Default, 60},
                      ChoiceCase{"AStoredNegativeIsVeryLow", -7, true, 6144, Type::VeryLow, 30}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

// By its 1536 MB this device would start on VeryLow, so Ultra shows that the editor's default
// ignores the memory. The container has no handler of its own here; a second one would apply its
// level too and add a signal. The editor handler is declared after the bed and so is destroyed
// before it.
TEST(QualitySettingsHandlerBase, TheEditorVariantDefaultsToUltra) {
    QualityBed bed(Device{1536});
    bed.Optimization("UseNewQualitySettings", "true");
    bed.Start(std::nullopt, false);
    EditorQualitySettingsHandler editor;
    bed.container->Inject(static_cast<kit::IInjectable&>(editor));
    bed.FinishConfiguration();
    EXPECT_EQ(editor.CurrentSettingType(), Type::Ultra);
    EXPECT_EQ(QualityBed::Target(), 60);
    EXPECT_EQ(bed.levels, std::vector<Type>{Type::Ultra});
}

// With a shortfall of 1 the device renders 59 for a target of 60. After 29 frames the target is
// still 60, and the 30th makes it 61. The device then still falls one short of 61, yet 100 further
// frames leave the target alone, so the correction does not climb step by step.
TEST(QualitySettingsHandlerBase, AFrameRateTheDeviceFallsShortOfIsRaisedByOne30FramesLater) {
    struct Case {
        int shortfall;
        int corrected;
    };
    for (const Case c : {Case{0, 60}, Case{1, 61}}) {
        SCOPED_TRACE(c.shortfall);
        QualityBed bed(Device{.shortfall = c.shortfall});
        bed.StoreQualityType(static_cast<int>(Type::High));
        bed.Start();
        kit::LogCapture log;
        bed.FinishConfiguration();
        bed.Tick(QualitySettingsHandlerBase::FrameRateCheckDelayFrames - 1);
        EXPECT_EQ(QualityBed::Target(), 60) << "not checked before its frame";
        bed.Tick(1);
        EXPECT_EQ(QualityBed::Target(), c.corrected);
        bed.Tick(100);
        EXPECT_EQ(QualityBed::Target(), c.corrected) << "checked once";
        // Comparing with the shortfall tests both ways: the message must appear for a shortfall of
        // 1 and must be absent for 0.
        EXPECT_EQ(log.Contains("[Quality] The device renders 59 frames per second for a target of 60; the target "
                               "becomes 61"),
                  c.shortfall == 1);
    }
}

// The two checks are told apart by timing: the one for 60 would fall on frame 30, the one for Low
// on frame 40, because Low is set after 10 frames.
TEST(QualitySettingsHandlerBase, ANewTargetReplacesThePendingCheckAndDisposeDropsIt) {
    QualityBed bed(Device{.shortfall = 1});
    bed.StoreQualityType(static_cast<int>(Type::High));
    bed.Start();
    bed.FinishConfiguration();
    bed.Tick(10);
    bed.Handler().SetQualitySetting(Type::Low);
    EXPECT_EQ(QualityBed::Target(), 30);
    // This reaches frame 30, where the check of 60 would have run.
    bed.Tick(20);
    EXPECT_EQ(QualityBed::Target(), 30) << "the check of 60 was cancelled";
    // Now 30 frames have passed since Low was set; the device renders 29 for 30, so the target
    // becomes 31.
    bed.Tick(10);
    EXPECT_EQ(QualityBed::Target(), 31);

    bed.Handler().SetQualitySetting(Type::Ultra);
    EXPECT_EQ(QualityBed::Target(), 60);
    // The subscription is released before the container that holds its bus goes away. The 40
    // frames that follow outlast the delay of 30, so a check left pending by Ultra would show as
    // 61.
    bed.heard = {};
    bed.container.reset();
    bed.Tick(40);
    EXPECT_EQ(QualityBed::Target(), 60) << "a disposed handler checks nothing";
}

struct ScaleCase {
    Type level;
    bool dpiBased;
    float dpi;
    float scale;
};

class RenderScale : public ::testing::TestWithParam<ScaleCase> {};

// The level comes from the preferences, so each row reaches its level by the normal start and the
// scale is read straight after the first application.
TEST_P(RenderScale, FollowsTheScreenDensityOnTheLowerLevels) {
    const ScaleCase& c = GetParam();
    QualityBed bed(Device{.dpi = c.dpi});
    bed.Optimization("DpiBasedResolutionActive", c.dpiBased ? "true" : "false");
    bed.StoreQualityType(static_cast<int>(c.level));
    bed.Start();
    bed.FinishConfiguration();
    ASSERT_EQ(bed.Handler().CurrentSettingType(), c.level);
    EXPECT_NEAR(RenderPipelineUtil::RenderScale(), c.scale, 1e-4f);
}

// The expected scale is the level's density divided by the screen's: 160 for VeryLow, 200 for Low
// and 240 for Medium, so Medium at 300 gives 240 / 300 = 0.8. A screen coarser than the level's
// density is not scaled up: 240 / 150 = 1.6 becomes 1. High and Ultra stay at 1 at any density
// listed here, and so does Low when the density-based resolution is off.
INSTANTIATE_TEST_SUITE_P(
    QualitySettingsHandlerBase, RenderScale,
    ::testing::Values(ScaleCase{Type::Low, true, 480.0f, 200.0f / 480.0f}, ScaleCase{Type::VeryLow, true, 320.0f, 0.5f},
                      ScaleCase{Type::Medium, true, 300.0f, 0.8f},
                      // 240 / 245 = 0.98: close enough to leave alone.
                      ScaleCase{Type::Medium, true, 245.0f, 1.0f}, ScaleCase{Type::Medium, true, 150.0f, 1.0f},
                      ScaleCase{Type::Low, true, 160.0f, 1.0f},
                      // 160 / 2000 = 0.08 is held at the floor.
                      ScaleCase{Type::VeryLow, true, 2000.0f, 0.1f},
                      // Its own density, rounded: 480 / 480.4.
                      ScaleCase{Type::Default, true, 480.4f, 1.0f}, ScaleCase{Type::Low, false, 480.0f, 1.0f},
                      ScaleCase{Type::High, true, 480.0f, 1.0f}, ScaleCase{Type::Ultra, true, 2000.0f, 1.0f}));

// The signal list grows by one per application, which makes a silent repeat visible: High at
// start, nothing for asking High again, a second High when forced, then VeryLow.
TEST(QualitySettingsHandlerBase, OnlyAChangedOrForcedLevelIsAppliedAndAnnounced) {
    QualityBed bed;
    bed.StoreQualityType(static_cast<int>(Type::High));
    bed.Start();
    bed.FinishConfiguration();
    ASSERT_EQ(bed.levels, std::vector<Type>{Type::High});

    bed.Handler().SetQualitySetting(Type::High);
    EXPECT_EQ(bed.levels, std::vector<Type>{Type::High}) << "the current level is not applied again";
    bed.Base().ForceSetQualitySetting(Type::High);
    EXPECT_EQ(bed.levels, (std::vector<Type>{Type::High, Type::High}));
    bed.Handler().SetQualitySetting(Type::VeryLow);
    EXPECT_EQ(bed.levels, (std::vector<Type>{Type::High, Type::High, Type::VeryLow}));
    EXPECT_EQ(QualityBed::Stored(), 0);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 0);
}

// Ultra is left out of the shipped levels in both cases. At start the handler fails to apply the
// stored Ultra and still reports VeryLow, so the later request counts as a change and fails again;
// in the other case High was applied and must survive the request.
TEST(QualitySettingsHandlerBase, ALevelWithoutItsAssetChangesNothing) {
    struct Case {
        const char* name;
        int stored;
        Type asked;
        // What stays: none applied yet (VeryLow), or the start's level.
        Type current;
    };
    const Case cases[] = {
        {"at start", static_cast<int>(Type::Ultra), Type::Ultra, Type::VeryLow},
        {"from the settings screen", static_cast<int>(Type::High), Type::Ultra, Type::High},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QualityBed bed;
        bed.StoreQualityType(c.stored);
        bed.Start(Type::Ultra);
        // Capturing begins before the configuration finishes, so an error logged while the start
        // level is chosen is caught too.
        kit::LogCapture log;
        bed.FinishConfiguration();
        const int level = engine::QualitySettings::GetQualityLevel();
        bed.Handler().SetQualitySetting(c.asked);
        EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "Couldn't find quality setting for type"));
        EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "'qualitySettingType': Ultra"));
        EXPECT_EQ(bed.Handler().CurrentSettingType(), c.current);
        EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), level);
        // Both cases expect 60 for different reasons: at start it is the rate set by the bed, in
        // the other case it is High's.
        EXPECT_EQ(QualityBed::Target(), 60);
        EXPECT_EQ(QualityBed::Stored(), c.stored);
        EXPECT_EQ(bed.levels.size(), c.current == Type::VeryLow ? 0u : 1u);
    }
}

// Creating a second engine makes it the current one until the end of the inner block. Instance()
// must follow that switch and return to the first handler afterwards, so the handler cannot be a
// plain process-wide static.
TEST(IQualitySettingsHandler, InstanceIsTheEnginesOneHandlerAndTheBoundOne) {
    QualityBed bed;
    bed.Start();
    IQualitySettingsHandler& shared = IQualitySettingsHandler::Instance();
    EXPECT_EQ(&bed.Handler(), &shared);
    EXPECT_EQ(&IQualitySettingsHandler::Instance(), &shared);
    EXPECT_NE(dynamic_cast<QualitySettingsHandlerBase*>(&shared), nullptr);
    {
        engine::Engine other;
        EXPECT_NE(&IQualitySettingsHandler::Instance(), &shared) << "another engine has its own";
    }
    EXPECT_EQ(&IQualitySettingsHandler::Instance(), &shared);
}

} // namespace
} // namespace Game::Core::QualitySettingsHandlerBase_test
