/*
 * Runs the post-processing feature through whole camera renders and checks the shader properties,
 * the recorded render commands and the wetness copy. BlurRig declares the shader, builds renderer
 * data holding the feature and gives the pass a quality handler that tests can change. The feature
 * lives in that data, so its material and copy carry over from one Frame call to the next.
 */
#include "game/core/services/MobilePostProcessingFeature.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/ScriptableRenderContext.h"
#include "engine/render/ScriptableRenderer.h"
#include "engine/render/ScriptableRendererData.h"
#include "engine/render/Shader.h"
#include "game/core/services/MobilePostProcessPass.h"
#include "game/core/services/quality/IQualitySettingsHandler.h"

namespace Game::Core::MobilePostProcessingFeature_test {
namespace {

using engine::RenderCommandType;

// The level is a plain field, so a test can change it between two frames, as the switch to Ultra
// does.
struct FixedQuality : IQualitySettingsHandler {
    QualitySettingType type = QualitySettingType::High;
    void SetQualitySetting(QualitySettingType t) override { type = t; }
    QualitySettingType CurrentSettingType() const override { return type; }
    void Dispose() override {}
};

// The engine is the first member, so it exists before the constructor body uses it and is
// destroyed after the others.
struct BlurRig {
    engine::Engine engine;
    FixedQuality quality;
    engine::ScriptableRendererData* data = nullptr;
    MobilePostProcessingFeature* feature = nullptr;

    BlurRig() {
        // The shader must be declared before AddFeature; otherwise the feature would have no pass
        // for the handler to be set on.
        engine::Shader::Create(MobilePostProcessingFeature::ShaderName);
        data = engine::ScriptableRendererData::Create();
        feature = data->AddFeature<MobilePostProcessingFeature>("MobilePostProcessing");
        feature->pass()->SetQualitySettingsHandler(&quality);
    }

    // The renderer is local to the call, while the returned context keeps the list of executed
    // commands for the test to read.
    engine::ScriptableRenderContext Frame() {
        engine::ScriptableRenderer renderer(*data);
        engine::ScriptableRenderContext context;
        engine::RenderingData rendering;
        renderer.RenderCamera(context, rendering);
        return context;
    }
};

// Values that differ from the defaults prove a write took place; the untouched fields show that
// defaults are written too. _Center has three components, so the fourth reads back as 0.
TEST(MobilePostProcessingFeature, EveryFieldReachesItsShaderProperty) {
    BlurRig rig;
    MobilePostProcessSettings& s = rig.feature->Settings;
    s._Center = engine::Vector3(0.4f, 0.6f, 0.2f);
    s._Strength = 0.7f;
    s._Saturation = 1.3f;
    s._NoiseSpeed = 9.0f;
    s._HighLightColor = engine::Color(1.0f, 0.5f, 0.0f, 1.0f);
    rig.Frame();
    const engine::Material& m = *rig.feature->material();
    EXPECT_EQ(m.GetVector("_Center"), engine::Vector4(0.4f, 0.6f, 0.2f, 0.0f));
    EXPECT_FLOAT_EQ(m.GetFloat("_Strength"), 0.7f);
    EXPECT_FLOAT_EQ(m.GetFloat("_Radius"), 0.5f);
    EXPECT_FLOAT_EQ(m.GetFloat("_Alpha"), 0.5f);
    EXPECT_FLOAT_EQ(m.GetFloat("_SaturationValue"), 1.3f) << "the saturation goes by the shader's own name";
    EXPECT_FLOAT_EQ(m.GetFloat("_Contrast"), 1.0f);
    EXPECT_FLOAT_EQ(m.GetFloat("_Brightness"), 1.0f);
    EXPECT_FLOAT_EQ(m.GetFloat("_NoiseScale"), 5.0f);
    EXPECT_FLOAT_EQ(m.GetFloat("_NoiseIntensity"), 0.0f);
    EXPECT_FLOAT_EQ(m.GetFloat("_NoiseSpeed"), 9.0f);
    EXPECT_EQ(m.GetColor("_HighLightColor"), engine::Color(1.0f, 0.5f, 0.0f, 1.0f));
    EXPECT_EQ(m.GetColor("_ShadowColor"), engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
}

// At High the temporary is 1024 wide, at Ultra 2048. The wetness copy does not follow the level:
// the same 256 by 256 texture is still there after the Ultra frame.
TEST(MobilePostProcessingFeature, TheFrameClearsAndFillsTheWetnessCopyThenBlursAtTheQualitysSize) {
    BlurRig rig;
    const engine::ScriptableRenderContext frame = rig.Frame();
    const engine::RenderTexture* copy = rig.feature->pass()->_blittedTexture.Get();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->width, 256);
    EXPECT_EQ(copy->height, 256);
    EXPECT_EQ(copy->depth, 0);
    EXPECT_EQ(copy->wrapMode, engine::TextureWrapMode::Clamp);
    EXPECT_EQ(copy->filterMode, engine::FilterMode::Bilinear);

    const auto& c = frame.executed();
    // This is an assertion that stops the test, because the indexing below would run past the end
    // of a shorter list.
    ASSERT_EQ(c.size(), 6u);
    EXPECT_EQ(c[0].type, RenderCommandType::Clear);
    EXPECT_EQ(c[0].destination.texture, copy);
    EXPECT_TRUE(c[0].clearDepth && c[0].clearColor);
    EXPECT_EQ(c[1].type, RenderCommandType::Blit);
    EXPECT_EQ(c[1].destination.texture, copy);
    EXPECT_EQ(c[1].material, rig.feature->material());
    EXPECT_EQ(c[2].type, RenderCommandType::GetTemporary);
    EXPECT_EQ(c[2].destination.name, "_TemporaryTexture_blur");
    EXPECT_EQ(c[2].width, 1024);
    EXPECT_EQ(c[2].filter, engine::FilterMode::Bilinear);
    EXPECT_EQ(c[3].destination.name, "_TemporaryTexture_blur");
    EXPECT_EQ(c[4].source.name, "_TemporaryTexture_blur");
    EXPECT_EQ(c[4].destination.name, "_CameraColorTexture");
    EXPECT_EQ(c[4].material, nullptr);
    EXPECT_EQ(c[5].type, RenderCommandType::ReleaseTemporary);
    EXPECT_TRUE(frame.heldTemporaries().empty());

    rig.quality.type = QualitySettingType::Ultra;
    const engine::ScriptableRenderContext ultra = rig.Frame();
    EXPECT_EQ(ultra.Executed(RenderCommandType::GetTemporary).at(0).width, 2048);
    EXPECT_EQ(rig.feature->pass()->_blittedTexture.Get(), copy) << "the wetness copy is made once and kept";
}

// The first frame writes null and finds no copy yet; the second writes null again, then stores the
// copy in _tex; the third writes that stored copy.
TEST(MobilePostProcessingFeature, TheWetnessMaterialGetsTheCopyOnceAFrameHasMadeIt) {
    BlurRig rig;
    rig.feature->ScreenWetnessMat = engine::Material::Create(static_cast<engine::Shader*>(nullptr));
    rig.Frame();
    rig.Frame();
    // The material is written before the feature takes the pass's copy, so
    // the copy the first frame made reaches it on the third.
    EXPECT_EQ(rig.feature->ScreenWetnessMat->GetTexture("_TemporaryTexture_blur"), nullptr);
    EXPECT_EQ(rig.feature->blittedTexture(), rig.feature->pass()->_blittedTexture.Get());
    rig.Frame();
    EXPECT_EQ(rig.feature->ScreenWetnessMat->GetTexture("_TemporaryTexture_blur"),
              rig.feature->pass()->_blittedTexture.Get());
}

// Six is the length of the full command sequence, so an empty wetness material drops no command.
// The feature still stores the copy, since that happens outside the check for the material.
TEST(MobilePostProcessingFeature, WithoutAWetnessMaterialTheBlurRunsTheSame) {
    BlurRig rig;
    EXPECT_EQ(rig.Frame().executed().size(), 6u);
    EXPECT_EQ(rig.Frame().executed().size(), 6u);
    EXPECT_NE(rig.feature->blittedTexture(), nullptr);
}

} // namespace
} // namespace Game::Core::MobilePostProcessingFeature_test
