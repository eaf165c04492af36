/*
 * Drives the lens through the signal bus and reads the wetness back from the material. Each test
 * decides whether the render pipeline has the post-processing feature, because Wet does nothing
 * without an active one.
 */
#include "game/battle/hud/periscope/PeriscopeLensView.h"

#include <gtest/gtest.h>

#include "engine/render/GraphicsSettings.h"
#include "engine/render/Material.h"
#include "engine/render/RenderPipelineAsset.h"
#include "engine/render/ScriptableRendererData.h"
#include "game/battle/hud/testing/HudRig.h"
#include "game/core/services/MobilePostProcessingFeature.h"
#include "game/core/util/scene/RenderPipelineUtil.h"

namespace Game::Core::UI::PeriscopeLensView_test {
namespace {

class Lens : public ::testing::Test {
protected:
    // The pipeline setting and the feature cache are shared by the whole process. Clearing the
    // cache before and after, and resetting the pipeline, keeps one test's features out of the
    // next.
    Lens() { RenderPipelineUtil::ClearFeatureCache(); }
    ~Lens() override {
        engine::GraphicsSettings::SetDefaultRenderPipeline(nullptr);
        RenderPipelineUtil::ClearFeatureCache();
    }
    void SetUp() override {
        hud.Start();
        lens = PeriscopeLensView::Create(hud.canvas->transform());
        // One step lets Start run and subscribe; a signal fired before that would reach nobody.
        hud.Step();
    }
    float Wetness() const { return lens->_periscopeLensMat->GetFloat(PeriscopeLensView::VisibilityProperty); }
    void Wet(float seconds) { hud.Bus().Fire(Weapons::RequestPeriscopeWetnessSignal(seconds)); }

    Testing::HudRig hud;
    PeriscopeLensView* lens = nullptr;
};

TEST_F(Lens, WithoutTheMobilePostProcessingPassTheLensStaysDry) {
    Wet(2.0f);
    EXPECT_FLOAT_EQ(Wetness(), 0.0f);
    auto* asset = engine::RenderPipelineAsset::Create();
    auto* renderer = engine::ScriptableRendererData::Create("Renderer");
    asset->AddRendererData(renderer);
    engine::GraphicsSettings::SetDefaultRenderPipeline(asset);
    // The feature is present but inactive, which must count the same as having none.
    renderer->AddFeature<MobilePostProcessingFeature>("MobilePost")->SetActive(false);
    Wet(2.0f);
    EXPECT_FLOAT_EQ(Wetness(), 0.0f) << "the pass is switched off";
}

TEST_F(Lens, AWetLensDriesOverTheRequestsDuration) {
    auto* asset = engine::RenderPipelineAsset::Create();
    auto* renderer = engine::ScriptableRendererData::Create("Renderer");
    asset->AddRendererData(renderer);
    engine::GraphicsSettings::SetDefaultRenderPipeline(asset);
    renderer->AddFeature<MobilePostProcessingFeature>("MobilePost");
    Wet(2.0f);
    EXPECT_FLOAT_EQ(Wetness(), 1.0f);
    // One of two seconds gives about 0.25 on the OutQuad curve, where a linear one would give 0.5.
    hud.StepSeconds(1.0f);
    const float half = Wetness();
    EXPECT_GT(half, 0.0f);
    EXPECT_LT(half, 0.5f) << "drying fast at first";
    // A second splash wets it again at once and starts over.
    Wet(1.0f);
    EXPECT_FLOAT_EQ(Wetness(), 1.0f);
    // A little over the second splash's one second, so the tween has surely ended.
    hud.StepSeconds(1.1f);
    EXPECT_FLOAT_EQ(Wetness(), 0.0f);
}

} // namespace
} // namespace Game::Core::UI::PeriscopeLensView_test
