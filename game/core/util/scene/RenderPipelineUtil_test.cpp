/*
 * Exercises feature lookup, switching, caching and render scale on a pipeline with two renderers.
 * The fixture installs that pipeline and empties the static feature cache around each test, since
 * the cache would otherwise carry entries from one test to the next.
 */
#include "game/core/util/scene/RenderPipelineUtil.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/GraphicsSettings.h"
#include "engine/render/RenderPipelineAsset.h"
#include "engine/render/ScriptableRendererData.h"

namespace Game::Core::RenderPipelineUtil_test {
namespace {

struct NightvisionFeature : engine::ScriptableRendererFeature {};
struct MobilePostProcessFeature : engine::ScriptableRendererFeature {};
struct WaterFeature : engine::ScriptableRendererFeature {};

// Members are initialised in declaration order, so the engine exists before the assets are
// created. The destructor body runs before the members go, so the pipeline is unset while the
// engine is still alive.
class RenderPipelineUtilTest : public ::testing::Test {
protected:
    engine::Engine engine;
    engine::RenderPipelineAsset* asset = engine::RenderPipelineAsset::Create();
    engine::ScriptableRendererData* first = engine::ScriptableRendererData::Create("First");
    engine::ScriptableRendererData* second = engine::ScriptableRendererData::Create("Second");

    RenderPipelineUtilTest() {
        RenderPipelineUtil::ClearFeatureCache();
        asset->AddRendererData(first);
        asset->AddRendererData(second);
        engine::GraphicsSettings::SetDefaultRenderPipeline(asset);
    }
    ~RenderPipelineUtilTest() override {
        engine::GraphicsSettings::SetDefaultRenderPipeline(nullptr);
        RenderPipelineUtil::ClearFeatureCache();
    }
};

TEST_F(RenderPipelineUtilTest, SwitchesFeaturesOfTheActivePipelineByType) {
    // Placed in the second renderer, so the search has to pass the first one, whose feature is of
    // another type.
    auto* nightvision = second->AddFeature<NightvisionFeature>("Nightvision");
    auto* post = first->AddFeature<MobilePostProcessFeature>("Post");
    EXPECT_EQ(RenderPipelineUtil::GetRendererFeature<NightvisionFeature>(), nightvision);

    RenderPipelineUtil::SetRendererFeatureActive<NightvisionFeature>(false);
    RenderPipelineUtil::SetRendererFeatureActive<MobilePostProcessFeature>(false, nullptr);
    EXPECT_FALSE(nightvision->isActive());
    EXPECT_FALSE(post->isActive());
    // The default is the opposite of the expected answer, here and in the last check, so the
    // result must come from the feature itself.
    EXPECT_FALSE(RenderPipelineUtil::IsRendererFeatureActive<NightvisionFeature>(nullptr, true));
    RenderPipelineUtil::SetRendererFeatureActive<NightvisionFeature>(true);
    EXPECT_TRUE(RenderPipelineUtil::IsRendererFeatureActive<NightvisionFeature>(nullptr, false));
}

TEST_F(RenderPipelineUtilTest, AMissingFeatureGivesTheDefaultAndIsLookedForAgain) {
    EXPECT_TRUE(RenderPipelineUtil::IsRendererFeatureActive<WaterFeature>(nullptr, true));
    EXPECT_FALSE(RenderPipelineUtil::IsRendererFeatureActive<WaterFeature>(nullptr, false));
    RenderPipelineUtil::SetRendererFeatureActive<WaterFeature>(false); // nothing to switch
    // The three calls above all missed. Had a miss been cached, this feature would stay unseen and
    // the last check would return its default, true.
    auto* water = first->AddFeature<WaterFeature>("Water");
    water->SetActive(false);
    EXPECT_FALSE(RenderPipelineUtil::IsRendererFeatureActive<WaterFeature>(nullptr, true));
}

TEST_F(RenderPipelineUtilTest, AFoundFeatureIsKeptUntilItIsDestroyed) {
    auto* kept = first->AddFeature<WaterFeature>("Water");
    EXPECT_EQ(RenderPipelineUtil::GetRendererFeature<WaterFeature>(), kept);
    // A second pipeline with its own water feature: a fresh search would now find other, so
    // getting kept shows that the cache answered.
    auto* earlier = engine::ScriptableRendererData::Create("Earlier");
    auto* other = earlier->AddFeature<WaterFeature>("Other water");
    engine::RenderPipelineAsset* replacement = engine::RenderPipelineAsset::Create();
    replacement->AddRendererData(earlier);
    engine::GraphicsSettings::SetDefaultRenderPipeline(replacement);
    EXPECT_EQ(RenderPipelineUtil::GetRendererFeature<WaterFeature>(), kept); // kept for the run

    // Destroying the feature empties the cached reference. The next lookup drops that entry,
    // searches the replacement pipeline and finds other.
    engine::Object::DestroyImmediate(kept);
    EXPECT_EQ(RenderPipelineUtil::GetRendererFeature<WaterFeature>(), other);
}

TEST_F(RenderPipelineUtilTest, RenderScaleAndRendererList) {
    RenderPipelineUtil::SetRenderScale(0.75f);
    EXPECT_FLOAT_EQ(RenderPipelineUtil::RenderScale(), 0.75f);
    ASSERT_NE(RenderPipelineUtil::GetRendererDataList(), nullptr);
    EXPECT_EQ(RenderPipelineUtil::GetRendererDataList()->size(), 2u);

    // Without a pipeline the scale falls back to 1, not the 0.75 set above, because that value was
    // stored on the asset.
    engine::GraphicsSettings::SetDefaultRenderPipeline(nullptr);
    EXPECT_FLOAT_EQ(RenderPipelineUtil::RenderScale(), 1.0f);
    EXPECT_EQ(RenderPipelineUtil::GetRendererDataList(), nullptr);
    // Water was not looked up earlier in this test, so no cached feature can hide the missing
    // pipeline.
    EXPECT_EQ(RenderPipelineUtil::GetRendererFeature<WaterFeature>(), nullptr);
}

} // namespace
} // namespace Game::Core::RenderPipelineUtil_test
