/*
 * Tests what a game can set and read back through the render classes: pipeline features, quality
 * levels, per-scene look, materials, lights, probes and trails. Each test constructs its own
 * Engine before it creates objects or touches the static settings. Nothing is drawn or compared as
 * an image; the checks read state back through getters. Where a result depends on time, the test
 * steps the engine itself with ticks of 0.02 s, so ages and frame numbers are exact.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/GraphicsSettings.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/ReflectionProbe.h"
#include "engine/render/RenderPipelineAsset.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScriptableRendererData.h"
#include "engine/render/Shader.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneSystem.h"
#include "engine/scene/Transform.h"
#include "kit/core/Log.h"

namespace engine::RenderState_test {
namespace {

// Counts its Create calls, so the test can tell that adding the feature and installing the
// pipeline initialise it exactly once.
class NightVision : public ScriptableRendererFeature {
public:
    float power = 20.0f;
    int created = 0;
    void Create() override { ++created; }
};
class PostProcessing : public ScriptableRendererFeature {};
// Never added to the renderer; it stands for the lookup of a type that is missing, which must give
// null.
class Water : public ScriptableRendererFeature {};

TEST(RenderPipeline, FeaturesAreFoundByTypeAndSwitched) {
    Engine engine;
    auto* renderer = ScriptableRendererData::Create("Forward");
    auto* night = renderer->AddFeature<NightVision>("NightVision");
    renderer->AddFeature<PostProcessing>("MobilePostProcessing");
    auto* pipeline = RenderPipelineAsset::Create();
    pipeline->AddRendererData(renderer);
    GraphicsSettings::SetDefaultRenderPipeline(pipeline);

    EXPECT_EQ(night->created, 1);
    ASSERT_EQ(GraphicsSettings::currentRenderPipeline(), pipeline);
    auto& data = *GraphicsSettings::currentRenderPipeline()->rendererDataList().front();
    EXPECT_EQ(data.TryGetRendererFeature<NightVision>(), night);
    EXPECT_EQ(data.TryGetRendererFeature<Water>(), nullptr);
    // Switching a feature off does not remove it: the lookup by type still finds it, and the other
    // feature on the same renderer stays on.
    night->SetActive(false);
    EXPECT_FALSE(data.TryGetRendererFeature<NightVision>()->isActive());
    EXPECT_TRUE(data.TryGetRendererFeature<PostProcessing>()->isActive());

    // The scale has a lower limit: 0.05 is raised to 0.1, while 0.4167 lies in range and is kept
    // as given.
    pipeline->SetRenderScale(0.05f);
    EXPECT_FLOAT_EQ(pipeline->renderScale(), 0.1f);
    pipeline->SetRenderScale(0.4167f);
    EXPECT_FLOAT_EQ(pipeline->renderScale(), 0.4167f);
}

TEST(QualitySettings, LevelsSelectTheirPipeline) {
    Engine engine;
    auto* low = RenderPipelineAsset::Create();
    auto* fallback = RenderPipelineAsset::Create();
    GraphicsSettings::SetDefaultRenderPipeline(fallback);
    // Two levels may share one pipeline, and a level may have none. Medium has none, so while it
    // is selected the current pipeline is the default one set above.
    QualitySettings::SetLevels({{"VeryLow", low}, {"Low", low}, {"Medium", {}}});
    EXPECT_EQ(QualitySettings::count(), 3);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);  // clamped into the new list
    EXPECT_EQ(GraphicsSettings::currentRenderPipeline(), fallback);
    // Level 1 has a pipeline of its own, which takes precedence over the default.
    QualitySettings::SetQualityLevel(1);
    EXPECT_EQ(QualitySettings::names()[1], "Low");
    EXPECT_EQ(GraphicsSettings::currentRenderPipeline(), low);

    kit::LogCapture log;
    // An index outside the list is refused rather than clamped: with levels 0 to 2, asking for 7
    // logs an error and leaves level 1 selected. The capture must exist before the call to see the
    // message.
    QualitySettings::SetQualityLevel(7);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "Quality level 7 does not exist"));
}

TEST(RenderSettings, EachSceneKeepsItsOwnLook) {
    Engine engine;
    // The callback writes through Active(), so it reaches whichever scene is active at the time it
    // runs.
    engine.Scenes().RegisterScene("Menu", [](Scene) { RenderSettings::Active().fog = false; });
    engine.Scenes().RegisterScene("Mission", [](Scene) {});
    engine.Scenes().LoadScene("Menu");
    // Additive loading keeps Menu loaded next to Mission, so the test can switch between the two
    // and compare their settings.
    engine.Scenes().LoadScene("Mission", LoadSceneMode::Additive);
    const Scene mission = engine.Scenes().GetSceneByName("Mission");
    Material* sky = Material::Create(Shader::Create("Skybox/Procedural", {"_Exposure"}));

    engine.Scenes().SetActiveScene(mission);
    // This reference is bound to Mission's settings, not to whatever is active later. The address
    // check below shows that Active() and Of() lead to the same object.
    RenderSettings& look = RenderSettings::Active();
    look.fog = true;
    look.fogMode = FogMode::Linear;
    look.fogDensity = 0.03f;
    look.ambientMode = AmbientMode::Flat;
    look.skybox = sky;
    EXPECT_EQ(&RenderSettings::Of(mission), &look);

    // Menu must show none of the values written for Mission; going back to Mission must bring them
    // back unchanged.
    engine.Scenes().SetActiveScene(engine.Scenes().GetSceneByName("Menu"));
    EXPECT_FALSE(RenderSettings::Active().fog);
    EXPECT_EQ(RenderSettings::Active().skybox.Get(), nullptr);
    engine.Scenes().SetActiveScene(mission);
    EXPECT_TRUE(RenderSettings::Active().fog);
    EXPECT_EQ(RenderSettings::Active().skybox.Get(), sky);
    EXPECT_TRUE(sky->shader()->HasProperty("_Exposure"));
}

TEST(Materials, NamedPropertiesKeywordsAndCopies) {
    Engine engine;
    Shader* shader = Shader::Create("Custom/UI/ButtonShader", {"_Saturation"});
    EXPECT_EQ(Shader::Find("Custom/UI/ButtonShader"), shader);
    EXPECT_EQ(Shader::Find("UI/BlurEffectShader"), nullptr);
    // The same name must give the same id on every call, because values set by name are read by id
    // below and the other way round.
    EXPECT_EQ(Shader::PropertyToID("_Exposure"), Shader::PropertyToID("_Exposure"));

    Material* m = Material::Create(shader);
    // The shader declares only _Saturation, yet the material accepts values under other names.
    m->SetFloat("_Exposure", 1.5f);
    m->SetInt("_Count", 3);
    m->SetColor("_Color", Color::red());
    m->SetVector("_GradientDefinition", {0.29f, 0.33f, 0, 0});
    Texture* noise = Texture::Create("Noise", 64, 64);
    m->SetTexture(Shader::PropertyToID("_NoiseTex"), noise);
    m->EnableKeyword("Noise_Off");
    EXPECT_FLOAT_EQ(m->GetFloat(Shader::PropertyToID("_Exposure")), 1.5f);
    // Integers and floats share their storage as seen from here: the value set with SetInt as 3
    // reads back as 3.0.
    EXPECT_FLOAT_EQ(m->GetFloat("_Count"), 3.0f);
    EXPECT_EQ(m->color(), Color::red());
    EXPECT_EQ(m->GetTexture("_NoiseTex"), noise);
    EXPECT_TRUE(m->HasProperty("_Saturation"));  // declared by the shader
    EXPECT_FALSE(m->HasProperty("_Missing"));
    // Reading an unknown property is no error and gives zero.
    EXPECT_FLOAT_EQ(m->GetFloat("_Missing"), 0.0f);

    // A clone starts with the values and keywords of its source and then goes its own way:
    // changing its exposure to 0.5 leaves the source at 1.5, and disabling its keyword leaves the
    // source's enabled.
    Material* copy = Object::Instantiate(m);
    EXPECT_EQ(copy->name(), m->name() + "(Clone)");
    copy->SetFloat("_Exposure", 0.5f);
    copy->DisableKeyword("Noise_Off");
    EXPECT_FLOAT_EQ(m->GetFloat("_Exposure"), 1.5f);
    EXPECT_TRUE(m->IsKeywordEnabled("Noise_Off"));
    EXPECT_FALSE(copy->IsKeywordEnabled("Noise_Off"));

    // A renderer's own material is a copy the renderer takes along.
    auto* renderer = GameObject::Create("Hull")->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(m);
    // The first call makes the copy and puts it in the shared slot, so later calls, and
    // sharedMaterial() too, return that same copy instead of making another.
    Material* own = renderer->material();
    EXPECT_NE(own, m);
    EXPECT_EQ(renderer->material(), own);
    EXPECT_EQ(renderer->sharedMaterial(), own);
    // The Ref can be tested after its target is gone, which the raw pointer cannot.
    Ref<Material> ownRef = own;
    Object::Destroy(renderer->gameObject());
    // The renderer destroys its copy from its own OnDestroy, one destruction following from
    // another, so two ticks are run before checking. The material m was only shared and must
    // survive.
    engine.Tick(0.02f);
    engine.Tick(0.02f);
    EXPECT_FALSE(ownRef);
    EXPECT_FALSE(m->IsDestroyed());
}

TEST(RenderObjects, LightsProbesAndTrails) {
    Engine engine;
    auto* sun = GameObject::Create("Sun")->AddComponent<Light>();
    sun->type = LightType::Directional;
    sun->intensity = 1.2f;
    RenderSettings::Active().sun = sun;
    EXPECT_EQ(RenderSettings::Active().sun.Get(), sun);

    GameObject* probeObject = GameObject::Create("Probe");
    // The object is inactive while the probe is set up, so the mode and refresh mode are in place
    // before the probe first becomes active.
    probeObject->SetActive(false);
    auto* probe = probeObject->AddComponent<ReflectionProbe>();
    probe->mode = ReflectionProbeMode::Realtime;
    probe->refreshMode = ReflectionProbeRefreshMode::ViaScripting;
    probeObject->SetActive(true);
    engine.Tick(0.02f);
    // With ViaScripting a tick alone renders nothing; only the explicit call below does. It
    // finishes at once, and frame 1 is recorded because one tick has run.
    EXPECT_EQ(probe->renderCount(), 0);
    const int id = probe->RenderProbe();
    EXPECT_TRUE(probe->IsFinishedRendering(id));
    EXPECT_EQ(probe->lastRenderFrame(), 1);

    auto* trail = GameObject::Create("Torpedo")->AddComponent<TrailRenderer>();
    trail->time = 0.05f;
    // Each frame moves the trail by 1, more than this distance, so every tick adds a point.
    trail->minVertexDistance = 0.5f;
    for (int frame = 0; frame < 6; ++frame) {
        trail->transform()->Translate({0, 0, 1});
        engine.Tick(0.02f);
    }
    // Points are laid at 0.02 s steps at z = 1 to 6. After the sixth tick those at z = 6, 5 and 4
    // are 0, 0.02 and 0.04 s old and stay; z = 3 is 0.06 s old and is dropped. The newest point
    // comes last, so index 2 is z = 6.
    EXPECT_EQ(trail->positionCount(), 3);  // older than 0.05 s are gone
    EXPECT_EQ(trail->GetPosition(2), Vector3(0, 0, 6));
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
    // The move is again long enough for a point, so the count of 0 is due to emitting being off.
    trail->emitting = false;
    trail->transform()->Translate({0, 0, 1});
    engine.Tick(0.02f);
    EXPECT_EQ(trail->positionCount(), 0);
}

} // namespace
} // namespace engine::RenderState_test
