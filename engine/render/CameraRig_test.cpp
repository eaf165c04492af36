/*
 * Runs the camera rig inside a real Engine and checks which camera is filmed, how damping and
 * stages shape its pose, how blends are chosen and timed, and how impulses reach the engine
 * camera. Each test builds its engine, creates objects, advances time with Tick or Run, and reads
 * the results from the brain or the transforms. The blend test is parameterised by table rows and
 * counts frames to tell which row was used.
 */
#include "engine/render/CameraRig.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/camera/CameraImpulses.h"
#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/math/Rotations.h"
#include "engine/math/testing/ExpectVector.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/RigCamera.h"
#include "engine/render/RigComposer.h"
#include "engine/render/RigNoise.h"
#include "engine/render/RigOrbitalTransposer.h"
#include "engine/render/RigTransposer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneSystem.h"
#include "engine/scene/Transform.h"

namespace engine::CameraRig_test {
namespace {

// Seconds per tick. The expected blend frame counts below depend on it.
constexpr float Dt = 0.1f;

// Called after the test has built its Engine. The order of calls is the enabling order, which
// decides between cameras of equal priority.
RigCamera* MakeCamera(const std::string& name, Vector3 position = Vector3(0.0f)) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(position);
    return go->AddComponent<RigCamera>();
}

TEST(CameraRig, TheBrainFilmsItsOwnScenesCameraOfHighestPriorityThenTheLatestEnabled) {
    Engine engine;
    auto* brain = GameObject::Create("Brain")->AddComponent<CameraBrain>();
    ASSERT_NE(brain->OutputCamera(), nullptr) << "a brain brings its engine camera";
    // With a cut the engine camera reaches the live camera within the same tick, so positions can
    // be compared right after each step.
    brain->defaultBlend = {CameraBlendStyle::Cut, 0.0f};
    RigCamera* first = MakeCamera("First", {1, 0, 0});
    RigCamera* second = MakeCamera("Second", {2, 0, 0});
    // A camera of another scene is never this brain's, whatever its priority.
    Scene other = engine.Scenes().CreateScene("Other");
    RigCamera* elsewhere = MakeCamera("Elsewhere", {3, 0, 0});
    // Far above the others, so it would win every step below if the scene were not checked.
    elsewhere->priority = 100;
    ASSERT_TRUE(engine.Scenes().MoveGameObjectToScene(elsewhere->gameObject(), other));
    EXPECT_EQ(brain->ActiveVirtualCamera(), nullptr) << "nothing before the first late update";

    // The changes add up: each step starts from the state the previous one left, so their order
    // matters.
    struct Step {
        const char* what;
        std::function<void()> change;
        RigCamera* live;
    };
    const Step steps[] = {
        {"the later of two equals", [] {}, second},
        {"a higher priority", [&] { first->priority = 11; }, first},
        {"switched off", [&] { first->SetEnabled(false); }, second},
        {"switched on again: latest among equals", [&] {
             // Back at the same priority as the second camera, so only the newer registration can
             // make this one win.
             first->priority = 10;
             first->SetEnabled(true);
         }, first},
        {"none left", [&] {
             // Covers both ways out of the running: a disabled component and an inactive object.
             first->SetEnabled(false);
             second->gameObject()->SetActive(false);
         }, nullptr},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        engine.Tick(Dt);
        EXPECT_EQ(brain->ActiveVirtualCamera(), step.live);
        if (step.live) {
            testing::ExpectNear(brain->OutputCamera()->transform()->position(), step.live->transform()->position());
        }
    }
    // With no camera left the engine camera stays where it was last put.
    testing::ExpectNear(brain->OutputCamera()->transform()->position(), {1, 0, 0});
}

TEST(CameraRig, DampingEasesTheBodyAndAimLikeACriticallyDampedFollowAfterAFirstStepThatSnaps) {
    Engine engine;
    Transform* target = GameObject::Create("Target")->transform();
    RigCamera* camera = MakeCamera("Cam", {50, 50, 50});
    camera->follow = target;
    camera->lookAt = target;
    auto* body = camera->AddStage<RigTransposer>();
    body->followOffset = {0, 5, -10};
    body->xDamping = 0.5f;
    body->yDamping = 0.0f;
    body->zDamping = 1.0f;
    auto* aim = camera->AddStage<RigComposer>();
    aim->horizontalDamping = 0.4f;
    aim->verticalDamping = 0.0f;

    // The camera starts at (50, 50, 50) but lands exactly on target plus offset, since the first
    // step has no earlier state to ease from.
    engine.Tick(Dt);
    testing::ExpectNear(camera->transform()->position(), {0, 5, -10});

    target->SetPosition({10, 2, 0});
    engine.Tick(Dt);
    // The reference velocities start at zero because the first step snapped instead of moving.
    float vx = 0.0f;
    float vz = 0.0f;
    // The goal is now (10, 7, -10). The undamped y arrives at once, x eases from 0 towards 10, and
    // z already sits at its goal.
    const Vector3 expected{Mathf::SmoothDamp(0.0f, 10.0f, vx, 0.5f, Mathf::Infinity, Dt), 7.0f,
                           Mathf::SmoothDamp(-10.0f, -10.0f, vz, 1.0f, Mathf::Infinity, Dt)};
    testing::ExpectNear(camera->transform()->position(), expected);
    EXPECT_LT(camera->transform()->position().x, 10.0f) << "damped axes lag";

    // The yaw lags by the horizontal damping; the pitch follows at once.
    const Vector3 toTarget = target->position() - camera->transform()->position();
    // The aim is measured from the lagging position the camera really has, not from where its body
    // is heading.
    const Vector3 goal = Rotations::EulerAngles(Rotations::LookRotation(toTarget));
    const Vector3 euler = camera->transform()->eulerAngles();
    EXPECT_NEAR(euler.x, goal.x, 1e-3f);
    // More than a degree of yaw is still missing, which shows the horizontal damping at work.
    EXPECT_GT(std::fabs(Mathf::DeltaAngle(euler.y, goal.y)), 1.0f);

    // Switched off and on, the camera forgets where it was heading from.
    camera->SetEnabled(false);
    camera->SetEnabled(true);
    EXPECT_FALSE(camera->PreviousStateIsValid());
    engine.Tick(Dt);
    // A full snap to target plus offset; had the old state survived, x would still lag behind 10.
    testing::ExpectNear(camera->transform()->position(), {10, 7, -10});
}

TEST(CameraRig, StagesAreOnePerKindTheOrbitTurnsTheOffsetAndNoiseNeverMovesTheTransform) {
    Engine engine;
    Transform* target = GameObject::Create("Target")->transform();
    RigCamera* camera = MakeCamera("Cam");
    camera->follow = target;
    camera->AddStage<RigTransposer>();
    auto* orbit = camera->AddStage<RigOrbitalTransposer>();
    EXPECT_EQ(camera->GetStage(RigStageKind::Body), orbit) << "the new body replaces the old";
    // Asking for the plain transposer finds the orbital one, so code written against the former
    // keeps working after the replacement.
    EXPECT_EQ(camera->GetStage<RigTransposer>(), orbit);
    orbit->followOffset = {0, 3, -10};
    orbit->heading = 90.0f;
    auto* noise = camera->AddStage<RigNoise>();
    noise->amplitudeGain = 2.0f;

    engine.Run(3, Dt);
    // A heading of 90 degrees turns the offset (0, 3, -10) about the vertical axis into (-10, 3,
    // 0); the height is unaffected.
    testing::ExpectNear(camera->transform()->position(), {-10, 3, 0});
    EXPECT_EQ(camera->transform()->rotation(), Rotations::identity) << "the sway is in the pose only";
    // The noise shows up in State(), which is what a brain films.
    EXPECT_GT(Rotations::Angle(camera->State().rotation, Rotations::identity), 0.01f);
}

struct BlendCase {
    const char* name;
    std::vector<CameraCustomBlend> table;
    // Frames of Dt the brain blends from A to B.
    int blendFrames;
};

class CameraBrainBlend : public ::testing::TestWithParam<BlendCase> {};

TEST_P(CameraBrainBlend, TheTableOrTheDefaultGivesTheTimeOfAnInterpolationOfThePose) {
    const BlendCase& c = GetParam();
    Engine engine;
    auto* brain = GameObject::Create("Brain")->AddComponent<CameraBrain>();
    brain->defaultBlend = {CameraBlendStyle::Linear, 0.4f};
    auto table = std::make_shared<CameraBlenderSettings>();
    table->customBlends = c.table;
    brain->customBlends = table;
    RigCamera* a = MakeCamera("A", {0, 0, 0});
    a->lens.fieldOfView = 40.0f;
    // Gives the brain a shown pose to blend from; without this tick B would be the first live
    // camera and be cut to as well.
    engine.Tick(Dt);
    EXPECT_FALSE(brain->IsBlending()) << "the first live camera is cut to";

    RigCamera* b = MakeCamera("B", {10, 0, 0});
    b->lens.fieldOfView = 80.0f;
    int frames = 0;
    // This tick makes B live, as the later of two equals, and already advances the blend by one
    // Dt. With the default 0.4 s the first pose seen has weight 0.25: x = 2.5 and a field of view
    // of 50.
    engine.Tick(Dt);
    // The cap of 100 makes a blend that never ends fail the count instead of hanging the test.
    while (brain->IsBlending() && frames < 100) {
        ++frames;
        const float x = brain->OutputCamera()->transform()->position().x;
        EXPECT_GT(x, 0.0f);
        EXPECT_LT(x, 10.0f);
        EXPECT_GT(brain->OutputCamera()->fieldOfView, 40.0f);
        engine.Tick(Dt);
    }
    EXPECT_EQ(frames, c.blendFrames);
    testing::ExpectNear(brain->OutputCamera()->transform()->position(), {10, 0, 0});
    EXPECT_FLOAT_EQ(brain->OutputCamera()->fieldOfView, 80.0f);
}

// The times differ so that the frame count names the row: 0.2 s shows 1 blended frame, the default
// 0.4 s shows 3, and 0.6 s would show 5. The last step of a blend already shows B's own pose and
// isn't counted.
const CameraBlendDefinition Linear02{CameraBlendStyle::Linear, 0.2f};
const CameraBlendDefinition Linear06{CameraBlendStyle::Linear, 0.6f};
const std::string Any(CameraBlenderSettings::kAnyCameraLabel);

// In the precedence cases the row that should lose comes first, so table order alone cannot
// produce the expected count. The cut row carries 5 seconds to show that its time is ignored.
INSTANTIATE_TEST_SUITE_P(
    Rows, CameraBrainBlend,
    ::testing::Values(BlendCase{"no table row: the default", {}, 3},
                      BlendCase{"exact row before any-to", {{Any, "B", Linear06}, {"A", "B", Linear02}}, 1},
                      BlendCase{"any-to before from-any", {{"A", Any, Linear06}, {Any, "B", Linear02}}, 1},
                      BlendCase{"from-any before any-any", {{Any, Any, Linear06}, {"A", Any, Linear02}}, 1},
                      BlendCase{"a cut row", {{"A", "B", {CameraBlendStyle::Cut, 5.0f}}}, 0},
                      BlendCase{"rows of other cameras", {{"B", "A", Linear06}, {"C", "B", Linear06}}, 3}),
    [](const ::testing::TestParamInfo<BlendCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, so "a cut row"
        // becomes "a_cut_row". Names must stay distinct after the replacement.
        std::string name = info.param.name;
        for (char& ch : name) {
            if (!std::isalnum(static_cast<unsigned char>(ch))) {
                ch = '_';
            }
        }
        return name;
    });

TEST(CameraRig, TheEngineCameraFeelsJoltsTimesTheLiveCamerasGain) {
    Engine engine;
    auto* brain = GameObject::Create("Brain")->AddComponent<CameraBrain>();
    RigCamera* camera = MakeCamera("Cam");
    // The brain cuts to its first camera here, so no blend is running when the jolts are measured.
    engine.Tick(Dt);
    CameraImpulseDefinition jolt;
    jolt.frequency = 0.0f;
    jolt.duration = 1.0f;
    // Gain 0 must suppress the jolt entirely; gain 2 must double it.
    for (float gain : {0.0f, 2.0f}) {
        SCOPED_TRACE(gain);
        camera->impulseGain = gain;
        engine.Service<CameraImpulses>().Raise(jolt, Vector3(0.0f), {0, 1, 0});
        engine.Tick(Dt);
        EXPECT_NEAR(brain->OutputCamera()->transform()->position().y, gain * jolt.SignalAt(0.1f, 0.0f), 1e-4f);
        EXPECT_EQ(camera->transform()->position(), Vector3(0.0f)) << "the rig camera itself stays";
        // Runs 2 seconds, twice the jolt's duration, so the first jolt is over before the second
        // is raised and the two don't add up.
        engine.Run(20, Dt);
    }
}

} // namespace
} // namespace engine::CameraRig_test
