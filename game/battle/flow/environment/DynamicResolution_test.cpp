/*
 * Drives DynamicResolution, AndroidOptiMaterialSwitcher and ArcticLightView through simulated
 * frames and activations, then checks what they leave in the scaling manager, the renderer, the
 * light and the log. For the resolution tests a rig starts a configuration, adds the component and
 * feeds it one GPU time per frame. The component compares each time with the budget and with the
 * frame before, so the order of the Frame calls is part of each test. The other two components are
 * set up by hand, with their fields filled in before the frame or activation that makes them act.
 */
#include "game/battle/flow/environment/DynamicResolution.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/FrameTimingManager.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScalableBufferManager.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/environment/AndroidOptiMaterialSwitcher.h"
#include "game/battle/flow/environment/ArcticLightView.h"
#include "game/data/config/testing/ConfigTestbed.h"
#include "kit/core/Log.h"
#include "kit/dotnet/EngineRandom.h"

namespace Game::DynamicResolution_test {
namespace {

using Pellan::PellanKeltaIntegration::RemoteConfig::testing::ConfigTestbed;

// Dt is the tick length in seconds, Budget the same 60 Hz frame in milliseconds (16.67), the unit
// in which GPU times are reported.
constexpr float Dt = 1.0f / 60.0f;
constexpr double Budget = 1000.0 / 60.0;

// A started configuration (dynamic resolution on unless told) and a
// component whose frames report the GPU times a test hands in.
class ResolutionRig {
public:
    explicit ResolutionRig(bool gate = true, bool timers = true) {
        // The variable goes in before Start, so the configuration already holds it when the
        // component is created.
        bed.SetVariable("OptimizationConfiguration", "DynamicResolutionActive", gate ? "true" : "false");
        started = bed.Start();
        // Zero frequencies stand for a device without frame timers. They are set before the
        // component exists, so it never runs a frame with timers present.
        if (!timers) {
            engine::FrameTimingManager::Instance().SetTimerFrequencies(0, 0);
        }
        component = engine::GameObject::Create("DynamicResolution")->AddComponent<DynamicResolution>();
        // The first frame starts it, the second only marks the frame count.
        Frame(Budget);
        // Both warm-up frames take exactly the budget, so they neither overrun it nor leave
        // headroom, and a test begins at factor 1.
        Frame(Budget);
    }

    // One frame whose GPU took `gpuMs`.
    void Frame(double gpuMs) {
        // The CPU frame time follows the GPU time and the two present timestamps are constant, so
        // a test steers a frame with a single number.
        engine::FrameTiming timing;
        timing.gpuFrameTime = gpuMs;
        timing.cpuFrameTime = gpuMs;
        timing.cpuTimePresentCalled = 10;
        timing.cpuTimeFrameComplete = 20;
        // The timing is reported before the tick, so the component can react to a frame within
        // that same frame.
        engine::FrameTimingManager::Instance().Report(timing);
        bed.Tick(Dt);
    }

    // The factor runs from 0 to 1 and maps to a scale between 0.5 and 1: 0.8 gives 0.5 + 0.5 x 0.8
    // = 0.9, and 0 gives 0.5.
    float Factor() const { return DynamicResolution::State().CurrentScaleFactor; }
    float Scale() const { return engine::ScalableBufferManager::widthScaleFactor(); }

    ConfigTestbed bed;
    bool started = false;
    // Not owned by the rig. The last resolution test destroys its game object itself and
    // afterwards reads only Scale(), which does not go through this pointer.
    DynamicResolution* component = nullptr;
};

TEST(DynamicResolution, AnOverBudgetFrameLowersTheScaleInThatFrame) {
    ResolutionRig rig;
    ASSERT_TRUE(rig.started);
    // The overrun as a share of the budget comes straight off the factor: 3.33 / 16.67 = 0.2, so 1
    // falls to 0.8.
    rig.Frame(Budget + Budget * 0.2); // 20 ms
    EXPECT_NEAR(rig.Factor(), 0.8f, 1e-4f);
    EXPECT_NEAR(rig.Scale(), 0.9f, 1e-4f);
    EXPECT_EQ(engine::ScalableBufferManager::heightScaleFactor(), rig.Scale()) << "both directions";

    // Each of these frames overruns by two whole budgets, more than the full range of the factor,
    // so this checks the clamp at 0.
    for (int i = 0; i < 10; ++i) {
        rig.Frame(Budget * 3.0);
    }
    EXPECT_EQ(rig.Factor(), 0.0f);
    EXPECT_EQ(rig.Scale(), 0.5f) << "never below half resolution";
}

TEST(DynamicResolution, AGrowingGpuTimeAboveTheHeadroomLowersTheScale) {
    ResolutionRig rig;
    rig.Frame(10.0);
    const float before = rig.Factor();
    // 15 ms is still within the budget. The scale drops because another growth of 5 ms would not
    // fit in the headroom left; the factor loses 5 / 16.67 = 0.3.
    rig.Frame(15.0); // headroom 1.67 ms, grown by 5 ms
    EXPECT_NEAR(rig.Factor(), before - static_cast<float>(5.0 / Budget), 1e-4f);
}

struct HeadroomCase {
    std::string name;
    double gpuMs;
    // Frames until the scale rises; 0 for never within 400 frames.
    int framesToRise;
    // Expected rise of the factor, not of the scale, which moves half as far.
    float rise;
};

class SteadyHeadroom : public testing::TestWithParam<HeadroomCase> {};

TEST_P(SteadyHeadroom, RaisesTheScaleOnlyAfterEnoughCountedFrames) {
    const HeadroomCase& c = GetParam();
    ResolutionRig rig;
    rig.Frame(Budget * 1.5); // down to 0.5 first, so there is room to rise
    rig.Frame(c.gpuMs); // the GPU got faster here: that frame counts 10
    // Clears the 10 counted for the faster frame, so the loop measures only frames of steady GPU
    // time.
    rig.component->ScaleRaiseCounter = 0;
    const float low = rig.Factor();
    int risenAt = 0;
    // Stops at the first rise, so the factor checked below contains exactly one step.
    for (int frame = 1; frame <= 400 && risenAt == 0; ++frame) {
        rig.Frame(c.gpuMs);
        if (rig.Factor() > low) {
            risenAt = frame;
        }
    }
    EXPECT_EQ(risenAt, c.framesToRise);
    if (c.framesToRise > 0) {
        EXPECT_NEAR(rig.Factor() - low, c.rise, 1e-4f);
    }
}

// Headroom 8 ms (0.48 of the budget) counts 3 a frame: 360 after 120 frames,
// a rise of 0.035 x (0.25 + 0.75 x 0.95). Headroom 1 ms (0.06) counts nothing.
INSTANTIATE_TEST_SUITE_P(DynamicResolution, SteadyHeadroom,
                         testing::Values(HeadroomCase{"EightMilliseconds", Budget - 8.0, 120, 0.0337f},
                                         HeadroomCase{"OneMillisecond", Budget - 1.0, 0, 0.0f}),
                         [](const testing::TestParamInfo<HeadroomCase>& info) { return info.param.name; });

TEST(DynamicResolution, AGpuThatKeepsGettingFasterCountsTenAFrame) {
    ResolutionRig rig;
    rig.Frame(Budget * 1.5);
    // Starts with 0.67 ms of headroom and ends near 1.03 ms, about 0.06 of the budget. A steady
    // time with that headroom counts nothing, so the count here comes from the falling time alone:
    // 360 / 10 = 36 frames.
    double gpu = 16.0;
    rig.Frame(gpu);
    rig.component->ScaleRaiseCounter = 0;
    const float low = rig.Factor();
    int risenAt = 0;
    for (int frame = 1; frame <= 60 && risenAt == 0; ++frame) {
        gpu -= 0.01;
        rig.Frame(gpu);
        if (rig.Factor() > low) {
            risenAt = frame;
        }
    }
    EXPECT_EQ(risenAt, 36);
    // Little headroom: the smallest step.
    EXPECT_NEAR(rig.Factor() - low, 0.035f * 0.25f, 1e-4f);
}

struct UnchangedCase {
    std::string name;
    bool gate;
    bool timers;
};

class ScaleUnchanged : public testing::TestWithParam<UnchangedCase> {};

TEST_P(ScaleUnchanged, StaysAtFullSize) {
    const UnchangedCase& c = GetParam();
    ResolutionRig rig(c.gate, c.timers);
    for (int i = 0; i < 5; ++i) {
        rig.Frame(Budget * 2.0);
    }
    EXPECT_EQ(rig.Scale(), 1.0f);
    // A scale of 1 could also come from resizing down and back up; a count of 0 shows that no
    // resize took place.
    EXPECT_EQ(engine::ScalableBufferManager::resizeCount(), 0);
    // Support depends on the timers and not on the configuration: true for GateOff, false for
    // DeviceWithoutTimers.
    EXPECT_EQ(DynamicResolution::IsSupportedOnPlatform(), c.timers || !c.gate);
}

INSTANTIATE_TEST_SUITE_P(DynamicResolution, ScaleUnchanged,
                         testing::Values(UnchangedCase{"GateOff", false, true},
                                         UnchangedCase{"DeviceWithoutTimers", true, false}),
                         [](const testing::TestParamInfo<UnchangedCase>& info) { return info.param.name; });

TEST(DynamicResolution, TheTargetFrameRateSetsTheBudgetAndDestructionResetsTheScale) {
    ResolutionRig rig;
    DynamicResolution::SetTargetFramerate(30.0);
    EXPECT_DOUBLE_EQ(DynamicResolution::State().DesiredFrameTime, 1000.0 / 30.0);
    rig.Frame(40.0);
    EXPECT_LT(rig.Scale(), 1.0f);
    // Disabling must restore the full size at once, as no frame runs before the check.
    DynamicResolution::Disable();
    EXPECT_FALSE(DynamicResolution::IsEnabled());
    EXPECT_EQ(rig.Scale(), 1.0f);
    DynamicResolution::Enable();
    // Lowers the scale again, so that the destruction below has something to reset.
    rig.Frame(40.0);
    EXPECT_LT(rig.Scale(), 1.0f);
    engine::Object::DestroyImmediate(rig.component->gameObject());
    EXPECT_EQ(rig.Scale(), 1.0f);
}

TEST(AndroidOptiMaterialSwitcher, SwapsTheMaterialOnlyWhenConfigured) {
    for (const bool opti : {false, true}) {
        ConfigTestbed bed;
        bed.SetVariable("OptimizationConfiguration", "UseOpti3Shaders", opti ? "true" : "false");
        ASSERT_TRUE(bed.Start());
        // Only the pointers are compared, so the materials need no shader.
        auto* original = engine::Material::Create(static_cast<engine::Shader*>(nullptr));
        auto* cheap = engine::Material::Create(static_cast<engine::Shader*>(nullptr));
        engine::GameObject* object = engine::GameObject::Create("Hull");
        auto* renderer = object->AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterial(original);
        auto* switcher = object->AddComponent<AndroidOptiMaterialSwitcher>();
        switcher->_optiMaterial = cheap;
        switcher->_renderer = renderer;
        bed.Tick();
        EXPECT_EQ(renderer->sharedMaterial(), opti ? cheap : original) << (opti ? "on" : "off");
    }
}

TEST(ArcticLightView, ShowingDrawsATintAndADirectionFromTheRanges) {
    engine::Engine engine;
    // A fixed seed makes the draws the same in every run.
    kit::EngineRandom::Shared().InitState(3);
    engine::Shader* aurora = engine::Shader::Create(ArcticLightView::ArcticShaderName);
    engine::GameObject* object = engine::GameObject::Create("Aurora");
    // Inactive while the component is added and filled in, so the first activation finds its
    // material, light and ranges set.
    object->SetActive(false);
    auto* view = object->AddComponent<ArcticLightView>();
    view->_lightMaterial = engine::Material::Create(aurora);
    view->_lightTransform = engine::GameObject::Create("Light")->transform();
    view->_tintOptions = {engine::Color(1, 0, 0, 1), engine::Color(0, 1, 0, 1)};
    view->_rotationRange = engine::Vector2(40.0f, 60.0f);
    std::vector<bool> seen(2, false);
    // Each activation draws again. If both tints are equally likely, 20 draws miss one of them
    // about twice in a million seeds.
    for (int i = 0; i < 20; ++i) {
        object->SetActive(true);
        const engine::Color tint = view->_lightMaterial->GetColor("Color_A02DDA31");
        seen[tint.r > 0.5f ? 0 : 1] = true;
        const float yaw = view->_lightTransform->eulerAngles().y;
        // The small tolerance absorbs rounding when the rotation is read back as Euler angles.
        EXPECT_GE(yaw, 40.0f - 1e-3f);
        EXPECT_LE(yaw, 60.0f + 1e-3f);
        object->SetActive(false);
    }
    EXPECT_TRUE(seen[0] && seen[1]) << "both tints come up";
}

TEST(ArcticLightView, AMaterialOfAnotherShaderLogsAndHidesTheEffect) {
    engine::Engine engine;
    // The expected shader exists, so the error can only come from the material using a different
    // one.
    engine::Shader::Create(ArcticLightView::ArcticShaderName);
    kit::LogCapture log;
    engine::GameObject* object = engine::GameObject::Create("Aurora");
    object->SetActive(false);
    auto* view = object->AddComponent<ArcticLightView>();
    view->_lightMaterial = engine::Material::Create(engine::Shader::Create("Standard"));
    object->SetActive(true);
    // The component switches its own object off during the activation, so it is already inactive
    // when SetActive returns.
    EXPECT_FALSE(object->activeSelf());
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "Arctic effect requires arctic shader, aborting."));
}

} // namespace
} // namespace Game::DynamicResolution_test
