/*
 * Tests the probe's render timing by firing a signal and stepping frames one by one, and tests the
 * night-vision settings both as a copy of a pipeline feature and as a load from the shipped
 * resource. Each test creates its own Engine before it touches anything else. The copy test also
 * resets the default pipeline and the feature cache, which are reached through static calls and
 * not owned by the test.
 */
#include "game/core/services/ReflectionProbeController.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/device/ApplicationService.h"
#include "engine/render/GraphicsSettings.h"
#include "engine/render/ReflectionProbe.h"
#include "engine/render/RenderPipelineAsset.h"
#include "engine/render/ScriptableRendererData.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "game/core/services/NightvisionSettingData.h"
#include "game/core/util/scene/RenderPipelineUtil.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBusInstaller.h"
#include "kit/core/Log.h"
#include "kit/signals/SignalDeclarations.h"

namespace Game::Core::ReflectionProbeController_test {
namespace {

// An empty signal is enough: ListenTo is a template and ignores the signal's content.
struct LevelBuilt {};

TEST(ReflectionProbeController, RendersTwoFrameEndsAfterTheLevelIsBuiltAndActive) {
    engine::Engine engine;
    kit::DiContainer container;
    kit::SignalBusInstaller::Install(container);
    kit::DeclareSignal<LevelBuilt>(container);
    auto* object = engine::GameObject::Create("Probe");
    auto* probe = object->AddComponent<engine::ReflectionProbe>();
    probe->mode = engine::ReflectionProbeMode::Realtime;
    auto* controller = object->AddComponent<ReflectionProbeController>();
    controller->Inject(container);
    controller->ListenTo<LevelBuilt>();
    EXPECT_EQ(probe->refreshMode, engine::ReflectionProbeRefreshMode::ViaScripting);
    // Later checks compare with this count, so renders made during the setup do not matter.
    const int before = probe->renderCount();

    // The signal fires while the object is inactive, so the task starts but is held at its first
    // wait through all five frames.
    object->SetActive(false);
    container.Resolve<kit::SignalBus>().Fire(LevelBuilt{});
    engine.Run(5, 0.02f);
    EXPECT_EQ(probe->renderCount(), before); // waits for the object
    object->SetActive(true);
    // If the frame count is 10 here, activeFrom is 11: the first single-frame run is frame 11 and
    // must not render, and the second is frame 12, which must.
    const int64_t activeFrom = engine::Time::frameCount() + 1;
    engine.Run(1, 0.02f);
    EXPECT_EQ(probe->renderCount(), before);
    engine.Run(1, 0.02f);
    EXPECT_EQ(probe->renderCount(), before + 1);
    EXPECT_EQ(probe->lastRenderFrame(), activeFrom + 1);
}

TEST(NightvisionSettingData, CopiesTheFeaturesCurrentSettings) {
    engine::Engine engine;
    // Clearing first keeps a feature cached by an earlier test from being found instead of the one
    // added below.
    RenderPipelineUtil::ClearFeatureCache();
    auto* asset = engine::RenderPipelineAsset::Create();
    auto* renderer = engine::ScriptableRendererData::Create();
    asset->AddRendererData(renderer);
    engine::GraphicsSettings::SetDefaultRenderPipeline(asset);
    auto* feature = renderer->AddFeature<NightvisionFeature>("Nightvision");
    feature->Settings.Power = 35.0f;
    feature->Settings.ColorMultiplier = 1.5f;
    feature->Settings.EffectColor = engine::Color(0.2f, 1.0f, 0.2f);

    // Power and colour multiplier start at 1 and 2, unlike the feature's 35 and 1.5, so a copy
    // that did nothing would fail.
    NightvisionSettingData data({}, 1.0f, 2.0f, engine::Color(), 0.7f, 3.0f);
    data.CacheCurrentFeatureSettings();
    EXPECT_FLOAT_EQ(data.Power, 35.0f);
    EXPECT_FLOAT_EQ(data.ColorMultiplier, 1.5f);
    EXPECT_EQ(data.EffectColor, engine::Color(0.2f, 1.0f, 0.2f));
    EXPECT_FLOAT_EQ(data.SkyboxExposureMultiplier, 0.7f); // not the feature's
    EXPECT_FLOAT_EQ(data.ShipEmissionMultiplier, 3.0f);
    EXPECT_EQ(NightvisionSettingData::ExposureId(), engine::Shader::PropertyToID("_Exposure"));

    // Undoes the static state so that later tests do not find this test's pipeline or feature.
    engine::GraphicsSettings::SetDefaultRenderPipeline(nullptr);
    RenderPipelineUtil::ClearFeatureCache();
}

TEST(NightvisionSettingData, TheShippedLooksLoadByNameAndAMissingNameFallsBackToThePlainLook) {
    engine::Engine engine;
    auto& application = engine.Service<engine::ApplicationService>();
    engine::ApplicationSettings settings = application.Settings();
    // The assets folder must be configured before the first LoadShipped call; PK_ASSETS_DIR is a
    // macro that the build has to define.
    settings.assetsPath = PK_ASSETS_DIR;
    application.Configure(settings);

    const NightvisionSettingData night = NightvisionSettingData::LoadShipped(NightvisionSettingData::DefaultNightVisionName);
    const NightvisionSettingData thermal = NightvisionSettingData::LoadShipped(NightvisionSettingData::ThermalVisionName);
    // Most checks on the two looks are relations, not exact numbers, so the shipped values can be
    // tuned without changing this test.
    EXPECT_EQ(night.NoiseSettings.Mode, NoiseMode::On);
    EXPECT_GT(night.NoiseSettings.UpdateTime, 0.0f);
    EXPECT_LT(night.SkyboxExposureMultiplier, 1.0f) << "night vision darkens the sky";
    EXPECT_FLOAT_EQ(night.ShipEmissionMultiplier, 1.0f);
    EXPECT_GT(thermal.ShipEmissionMultiplier, 1.0f) << "thermal vision makes the ships glow";
    EXPECT_NE(thermal.EffectColor, night.EffectColor);

    // The capture starts after the two good loads, so the single expected error belongs to the
    // missing name.
    kit::LogCapture log;
    const NightvisionSettingData missing = NightvisionSettingData::LoadShipped("Infrared");
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u);
    EXPECT_FLOAT_EQ(missing.SkyboxExposureMultiplier, 1.0f) << "the sky keeps its exposure";
    EXPECT_FLOAT_EQ(missing.Power, NightvisionSettings::DefaultPower);
}

} // namespace
} // namespace Game::Core::ReflectionProbeController_test
