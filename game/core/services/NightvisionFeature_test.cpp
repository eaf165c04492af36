/*
 * Checks the night vision along its different routes: the settings written straight into a
 * material, the feature and its pass in a camera render, the camera component, and the switcher
 * that holds a feature to a flag. NightvisionRig supplies the shader, the renderer data and the
 * feature for the render tests. Tests about noise timing step the engine's clock between frames,
 * because the pass compares engine time with its last change.
 */
#include "game/core/services/NightvisionFeature.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/device/ScreenService.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ScriptableRenderContext.h"
#include "engine/render/ScriptableRenderer.h"
#include "engine/render/ScriptableRendererData.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "game/core/services/Nightvision.h"
#include "game/core/services/NightvisionPass.h"
#include "game/core/services/NightvisionSwitcher.h"
#include "kit/dotnet/EngineRandom.h"

namespace Game::Core::NightvisionFeature_test {
namespace {

using engine::RenderCommandType;

// A renderer with the night-vision feature over a declared shader.
struct NightvisionRig {
    // Declared first so that the engine is running before the constructor body creates anything,
    // and is torn down last.
    engine::Engine engine;
    engine::ScriptableRendererData* data = nullptr;
    NightvisionFeature* feature = nullptr;

    NightvisionRig() {
        // The feature looks the shader up by name when it is made, so this has to precede
        // AddFeature.
        engine::Shader::Create(NightvisionFeature::ShaderName);
        data = engine::ScriptableRendererData::Create();
        feature = data->AddFeature<NightvisionFeature>("Nightvision");
    }

    // A new renderer and context per call keep one frame's commands out of the next, while the
    // feature and its material persist in the data.
    engine::ScriptableRenderContext Frame() {
        engine::ScriptableRenderer renderer(*data);
        engine::ScriptableRenderContext context;
        engine::RenderingData rendering;
        renderer.RenderCamera(context, rendering);
        return context;
    }
};

TEST(NightvisionFeature, NewSettingsCarryTheirDefaults) {
    const NightvisionSettings settings;
    EXPECT_FLOAT_EQ(settings.Power, 20.0f);
    EXPECT_EQ(settings.EffectColor, engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
    EXPECT_FLOAT_EQ(settings.ColorMultiplier, -1.0f);
    EXPECT_EQ(settings.Noise.Mode, NoiseMode::Off);
    EXPECT_FLOAT_EQ(settings.Noise.Texture.Scale, 1.0f);
    EXPECT_FLOAT_EQ(settings.Noise.UpdateTime, 0.0f);
    EXPECT_FLOAT_EQ(settings.Noise.Power, 0.5f);
}

TEST(NightvisionFeature, ASwitchedOnFeatureDrawsAt512AndCopiesBackThenReleases) {
    NightvisionRig rig;
    // Set after the feature was made, so finding 33 in the material shows that settings are
    // written again when a frame is rendered.
    rig.feature->Settings.Power = 33.0f;
    const engine::ScriptableRenderContext frame = rig.Frame();
    const engine::Material* material = rig.feature->material();
    ASSERT_NE(material, nullptr);
    EXPECT_FLOAT_EQ(material->GetFloat("_Power"), 33.0f);

    const auto& executed = frame.executed();
    // The sequence is acquire, draw through the material, copy back, release; the assertion guards
    // the indexing that follows.
    ASSERT_EQ(executed.size(), 4u);
    EXPECT_EQ(executed[0].type, RenderCommandType::GetTemporary);
    EXPECT_EQ(executed[0].destination.name, "_TemporaryTexture");
    EXPECT_EQ(executed[0].width, 512);
    EXPECT_EQ(executed[0].height, 512);
    EXPECT_EQ(executed[0].depthBuffer, -1);
    EXPECT_EQ(executed[0].filter, engine::FilterMode::Point);
    EXPECT_EQ(executed[1].source.name, "_CameraColorTexture");
    EXPECT_EQ(executed[1].destination.name, "_TemporaryTexture");
    EXPECT_EQ(executed[1].material, material);
    EXPECT_EQ(executed[1].pass, 0);
    EXPECT_EQ(executed[2].source.name, "_TemporaryTexture");
    EXPECT_EQ(executed[2].destination.name, "_CameraColorTexture");
    EXPECT_EQ(executed[2].material, nullptr) << "the copy back uses no material";
    EXPECT_EQ(executed[3].type, RenderCommandType::ReleaseTemporary);
    EXPECT_TRUE(frame.heldTemporaries().empty());
    EXPECT_EQ(executed[1].buffer, "Nightvision") << "the command list carries the feature's name";

    rig.feature->SetActive(false);
    EXPECT_TRUE(rig.Frame().executed().empty()) << "a switched-off feature adds no pass";
}

TEST(NightvisionFeature, NoiseOffWritesOnlyTheLookAndTurnsTheKeywordOnUntilSwitchedOn) {
    NightvisionRig rig;
    engine::Material& material = *rig.feature->material();
    // With a texture assigned, a missing _NoiseTex can only come from the noise being off, not
    // from there being nothing to write.
    rig.feature->Settings.Noise.Texture.Texture = engine::Texture::Create("Grain", 64, 64);
    rig.Frame();
    EXPECT_TRUE(material.IsKeywordEnabled("Noise_Off"));
    EXPECT_FALSE(material.HasProperty("_NoiseTex"));
    EXPECT_FALSE(material.HasProperty("_NoisePower"));
    EXPECT_FALSE(material.HasProperty("_NoiseTileX"));

    // The same material goes from off to on, so this also covers the clearing of a keyword set by
    // the previous frame.
    rig.feature->Settings.Noise.Mode = NoiseMode::On;
    rig.Frame();
    EXPECT_FALSE(material.IsKeywordEnabled("Noise_Off"));
    EXPECT_FLOAT_EQ(material.GetFloat("_NoisePower"), 0.5f);
    EXPECT_TRUE(material.HasProperty("_NoiseTileX"));
}

// One screen size and noise scale with the tiling expected from them. The expected values are
// rounded to three decimals, hence the tolerance of 0.001 in the comparison.
struct TilingCase {
    std::string name;
    int width;
    int height;
    float scale;
    float tileX;
    float tileY;
};

class NoiseTiling : public testing::TestWithParam<TilingCase> {};

TEST_P(NoiseTiling, KeepsTheScreensProportions) {
    const TilingCase& c = GetParam();
    engine::Engine engine;
    // The tiling reads the current screen size, so the resolution must be set before
    // UpdateMaterial runs.
    engine.Service<engine::ScreenService>().SetResolution(c.width, c.height);
    engine::Material material;
    NightvisionSettings settings;
    settings.Noise.Mode = NoiseMode::On;
    settings.Noise.Texture.Texture = engine::Texture::Create("Grain", 64, 64);
    settings.Noise.Texture.Scale = c.scale;
    settings.UpdateMaterial(material, engine::Vector2(0.25f, 0.75f));
    EXPECT_NEAR(material.GetFloat("_NoiseTileX"), c.tileX, 1e-3f);
    EXPECT_NEAR(material.GetFloat("_NoiseTileY"), c.tileY, 1e-3f);
    EXPECT_FLOAT_EQ(material.GetFloat("_NoiseOffsetX"), 0.25f);
    EXPECT_FLOAT_EQ(material.GetFloat("_NoiseOffsetY"), 0.75f);
}

// Tall gives 1920 / 1080 = 1.778 on y and 1 on x. TallScaled gives 2000 / 1000 / 4 = 0.5 on y and
// 1 / 4 = 0.25 on x. The square case pins the branch taken when width equals height. The lambda
// turns each case's name into the test's suffix, so names must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(NightvisionSettings, NoiseTiling,
                         testing::Values(TilingCase{"Wide", 2400, 1080, 2.0f, 1.111f, 0.5f},
                                         TilingCase{"Tall", 1080, 1920, 1.0f, 1.0f, 1.778f},
                                         TilingCase{"TallScaled", 1000, 2000, 4.0f, 0.25f, 0.5f},
                                         TilingCase{"SquareCountsAsTall", 1000, 1000, 2.0f, 0.5f, 0.5f}),
                         [](const testing::TestParamInfo<TilingCase>& info) { return info.param.name; });

// A missing texture skips just the tiling, which depends on the texture's scale; noise still
// counts as on, so the keyword stays off.
TEST(NightvisionSettings, NoNoiseTextureWritesNoTilingButOffsetsAndPower) {
    engine::Engine engine;
    engine::Material material;
    NightvisionSettings settings;
    settings.Noise.Mode = NoiseMode::On;
    settings.Noise.Power = 0.8f;
    settings.UpdateMaterial(material, engine::Vector2(0.1f, 0.2f));
    EXPECT_FALSE(material.HasProperty("_NoiseTileX"));
    EXPECT_FALSE(material.HasProperty("_NoiseTileY"));
    EXPECT_FLOAT_EQ(material.GetFloat("_NoiseOffsetX"), 0.1f);
    EXPECT_FLOAT_EQ(material.GetFloat("_NoisePower"), 0.8f);
    EXPECT_FALSE(material.IsKeywordEnabled("Noise_Off"));
}

TEST(NightvisionPass, TheNoiseOffsetChangesOncePerUpdateTimeAndReplacesTheFeaturesZeros) {
    NightvisionRig rig;
    // A fixed seed makes the random offsets the same on each run, so the inequality checks below
    // cannot fail by chance now and then.
    kit::EngineRandom::Shared().InitState(7);
    rig.feature->Settings.Noise.Mode = NoiseMode::On;
    rig.feature->Settings.Noise.UpdateTime = 0.5f;
    // The update time is copied when the feature is made.
    rig.feature->Create();
    // Taken after the second Create, which replaces the material; a reference from before it would
    // not be the one the new pass writes to.
    engine::Material& material = *rig.feature->material();
    rig.Frame();
    EXPECT_EQ(rig.feature->nightVisionPass()->noiseOffset(), engine::Vector2(0.0f, 0.0f))
        << "half a second has not passed since the start";
    rig.engine.Run(30, 0.02f); // 0.6 s
    rig.Frame();
    const engine::Vector2 first = rig.feature->nightVisionPass()->noiseOffset();
    EXPECT_NE(first, engine::Vector2(0.0f, 0.0f));
    // The feature wrote zero to this property earlier in the same frame, so a match shows that the
    // pass's write comes later and wins.
    EXPECT_FLOAT_EQ(material.GetFloat("_NoiseOffsetX"), first.x);

    // The last change was at 0.6 s. At 0.8 s the limit is 0.8 - 0.5 = 0.3, still below 0.6, so the
    // offset stays; at 1.2 s it is 0.7, and a new offset is drawn.
    rig.engine.Run(10, 0.02f); // 0.2 s
    rig.Frame();
    EXPECT_EQ(rig.feature->nightVisionPass()->noiseOffset(), first);
    rig.engine.Run(20, 0.02f); // 0.4 s more
    rig.Frame();
    EXPECT_NE(rig.feature->nightVisionPass()->noiseOffset(), first);
}

// No shader is declared here, so Create returns before making a material or pass, and
// AddRenderPasses then has nothing to queue.
TEST(NightvisionFeature, WithoutTheShaderTheFeatureAddsNoPass) {
    engine::Engine engine;
    auto* data = engine::ScriptableRendererData::Create();
    auto* feature = data->AddFeature<NightvisionFeature>("Nightvision");
    EXPECT_EQ(feature->material(), nullptr);
    engine::ScriptableRenderer renderer(*data);
    engine::ScriptableRenderContext context;
    engine::RenderingData rendering;
    renderer.RenderCamera(context, rendering);
    EXPECT_TRUE(context.executed().empty());
}

TEST(Nightvision, TheCameraComponentDrawsTheImageThroughItsMaterial) {
    engine::Engine engine;
    engine::Shader::Create(NightvisionFeature::ShaderName);
    auto* object = engine::GameObject::Create("Camera");
    // The camera goes on first because Awake looks for it and makes no material without one.
    object->AddComponent<engine::Camera>();
    auto* nightvision = object->AddComponent<Nightvision>();
    // Changed after Awake has filled the material, so reading 12 back proves that OnRenderImage
    // refreshes it.
    nightvision->Settings.Power = 12.0f;
    engine::CommandBuffer cmd("Image");
    nightvision->OnRenderImage(engine::RenderTargetIdentifier("Source"), engine::RenderTargetIdentifier("Destination"),
                               cmd);
    ASSERT_NE(nightvision->nvMaterial(), nullptr);
    EXPECT_FLOAT_EQ(nightvision->nvMaterial()->GetFloat("_Power"), 12.0f);
    ASSERT_EQ(cmd.commands().size(), 1u);
    EXPECT_EQ(cmd.commands()[0].material, nightvision->nvMaterial());
}

// The switcher's feature field takes the whole renderer data. Only the first night-vision feature
// in it is switched; the second stays active. Turning the first back on by hand lasts until the
// next engine step.
TEST(NightvisionSwitcher, HoldsTheRenderersFirstFeatureToItsFlagEveryFrame) {
    engine::Engine engine;
    auto* data = engine::ScriptableRendererData::Create();
    auto* first = data->AddFeature<NightvisionFeature>("Nightvision");
    auto* second = data->AddFeature<NightvisionFeature>("Other");
    auto* switcher = engine::GameObject::Create("Switcher")->AddComponent<NightvisionSwitcher>();
    switcher->feature = data;
    switcher->enableNightVision = false;
    engine.Run(1, 0.02f);
    EXPECT_FALSE(first->isActive());
    EXPECT_TRUE(second->isActive());
    first->SetActive(true);
    engine.Run(1, 0.02f);
    EXPECT_FALSE(first->isActive());
}

} // namespace
} // namespace Game::Core::NightvisionFeature_test
