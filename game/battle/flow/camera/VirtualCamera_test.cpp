/*
 * Drives VirtualCamera through a real engine, with cameras built by VirtualCameraSetup, by a
 * registered prefab or by hand. The tests compare two records of the framing: the values in the
 * rig's stages, which take effect at once, and Current(), which holds the lasting framing. Ticks
 * of a fixed length make the frame-counted and blended behaviour repeatable. A fresh engine in
 * every test, and in every pass of the blend loop, keeps objects and state from carrying over.
 */
#include "game/battle/flow/camera/VirtualCamera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/Rotations.h"
#include "engine/math/Vectors.h"
#include "engine/math/testing/ExpectVector.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "game/battle/flow/camera/VirtualCameraSetup.h"

namespace Game::VirtualCamera_test {
namespace {

using engine::Vector2;
using engine::Vector3;

constexpr float Dt = 0.1f;
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

TEST(VirtualCamera, InitialisationCompletesTheDefaultsFromTheRigAndACopyKeepsItsTemplatesName) {
    engine::Engine engine;
    engine::Transform* ship = engine::GameObject::Create("Ship")->transform();
    engine::Transform* sight = engine::GameObject::Create("Sight")->transform();
    // The builder captures ship and sight by reference, which holds because both locals outlive
    // the Instantiate call below. Rig and body are added before the camera component that refers
    // to them.
    engine.Prefabs().Register("Periscope", [&](engine::GameObject& root) {
        auto* rig = root.AddComponent<engine::RigCamera>();
        rig->follow = ship;
        rig->lookAt = sight;
        auto* body = rig->AddStage<engine::RigTransposer>();
        body->followOffset = {0, 2, -5};
        body->xDamping = 1;
        body->yDamping = 2;
        body->zDamping = 3;
        auto* camera = root.AddComponent<VirtualCamera>();
        camera->transposer = body;
        // No aim stage set: initialisation adds one, and the look damping
        // default stays as the scene gave it.
        camera->defaults.lookDamping = {0.25f, 0.75f};
    });

    // The checks run on an instance, so they cover both initialisation and what copying does to
    // the name, the targets and the stage pointers.
    auto* copy = engine.Prefabs().Instantiate("Periscope")->GetComponent<VirtualCamera>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->CameraName(), "Periscope") << "the copy is named as its template";
    EXPECT_TRUE(copy->IsUsable());
    const VirtualCamera::VirtualCamRuntimeData defaults = copy->Defaults();
    EXPECT_EQ(defaults.followTarget.Get(), ship);
    // The template's rig does look at sight, yet the default stays empty. Follow target, position
    // damping and offset come from the rig; a look-at default has to be set on the camera itself.
    EXPECT_EQ(defaults.lookAtTarget.Get(), nullptr) << "never taken from the rig";
    EXPECT_EQ(defaults.positionDamping, Vector3(1, 2, 3));
    EXPECT_EQ(defaults.followOffset, Vector3(0, 2, -5));
    EXPECT_EQ(defaults.lookDamping, Vector2(0.25f, 0.75f));
    EXPECT_NE(copy->VCam()->GetStage<engine::RigComposer>(), nullptr);
    // The template has no noise stage either, so finding one here shows that initialisation added
    // it.
    EXPECT_NE(copy->VCam()->GetStage<engine::RigNoise>(), nullptr);
    EXPECT_EQ(copy->Current().positionDamping, defaults.positionDamping);
    EXPECT_EQ(copy->VCam()->GetStage<engine::RigTransposer>()->gameObject(), copy->gameObject())
        << "the copy's own stages";

    // With no rig camera beside it the component still exists, but reports itself unusable and has
    // an empty name.
    auto* bare = engine::GameObject::Create("Bare")->AddComponent<VirtualCamera>();
    EXPECT_FALSE(bare->IsUsable());
    EXPECT_EQ(bare->CameraName(), "");
    bare->SetFollowOffset({1, 1, 1}, false); // without a rig camera: nothing, no crash
}

// What the stage's damping reads at the call, one frame later and two.
struct NoDampingCase {
    const char* name;
    bool look;
    float lasting;
    std::vector<float> readings;
    // GoogleTest finds this overload by argument lookup and prints the case's name in place of the
    // struct's raw bytes.
    friend void PrintTo(const NoDampingCase& c, std::ostream* os) { *os << c.name; }
};

class VirtualCameraNoDamping : public testing::TestWithParam<NoDampingCase> {};

// Expects temporary removal of damping to cover the frame of the call and the next one, after
// which the lasting value returns. With 1.5 lasting, the readings are 0 at the call, 0 after one
// tick, 1.5 after two and still 1.5 after seven. A lasting value of 0 reads 0 throughout.
TEST_P(VirtualCameraNoDamping, IsZeroForTwoFramesThenTheLastingValueUnlessThatIsZero) {
    const NoDampingCase& c = GetParam();
    engine::Engine engine;
    VirtualCamera* camera = VirtualCameraSetup{}.Create("Cam");
    // Passing false makes this the lasting value, the one that must come back later. Every axis
    // gets the same number, so reading a single axis below is enough to judge the whole stage.
    camera->SetPositionDamping(Vector3(c.lasting), false);
    camera->SetLookDamping(c.lasting, c.lasting, false);
    engine.Tick(Dt);

    auto reading = [&] { return c.look ? camera->VCam()->GetStage<engine::RigComposer>()->horizontalDamping
                                       : camera->VCam()->GetStage<engine::RigTransposer>()->zDamping; };
    std::vector<float> seen;
    if (c.look) {
        camera->NoLookDampingTemporary();
    } else {
        camera->NoPositionDampingTemporary();
    }
    seen.push_back(reading());
    engine.Tick(Dt);
    seen.push_back(reading());
    engine.Tick(Dt);
    seen.push_back(reading());
    // Five further frames show that the restored value stays and that nothing switches the damping
    // off again.
    engine.Run(5, Dt);
    seen.push_back(reading());
    EXPECT_EQ(seen, c.readings);
    EXPECT_EQ(camera->Current().positionDamping, Vector3(c.lasting)) << "the lasting framing never changed";
}

// The lambda turns the case name into the test's suffix, so names must be unique and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, VirtualCameraNoDamping,
                         testing::Values(NoDampingCase{"position", false, 1.5f, {0, 0, 1.5f, 1.5f}},
                                         NoDampingCase{"position_without_damping", false, 0.0f, {0, 0, 0, 0}},
                                         NoDampingCase{"look", true, 0.5f, {0, 0, 0.5f, 0.5f}},
                                         NoDampingCase{"look_without_damping", true, 0.0f, {0, 0, 0, 0}}),
                         [](const testing::TestParamInfo<NoDampingCase>& info) { return std::string(info.param.name); });

TEST(VirtualCamera, ASetterThatDoesNotBlendJumpsTheRigThereAndOneThatBlendsEasesIn) {
    struct Case {
        bool shouldBlend;
        bool jumps;
    };
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.shouldBlend);
        engine::Engine engine;
        engine::Transform* ship = engine::GameObject::Create("Ship")->transform();
        VirtualCamera* camera = VirtualCameraSetup{.positionDamping = {1, 1, 1}}.Create("Cam");
        camera->SetFollowTarget(ship, true);
        // Lets the camera settle behind the ship at the default offset of -10 in z, so that any
        // later change in y comes from the new offset alone.
        engine.Run(3, Dt);
        engine::testing::ExpectNear(camera->VCam()->transform()->position(), {0, 0, -10});

        camera->SetFollowOffset({0, 20, -10}, c.shouldBlend);
        engine.Tick(Dt);
        // The new offset asks for a height of 20. A jump gets there within one frame; a blend with
        // damping 1 must have started but covered less than half the way after 0.1 seconds.
        const float y = camera->VCam()->transform()->position().y;
        if (c.jumps) {
            EXPECT_FLOAT_EQ(y, 20.0f);
        } else {
            EXPECT_GT(y, 0.0f);
            EXPECT_LT(y, 10.0f);
        }
        // The lasting framing takes the new offset straight away in both cases, even while the rig
        // is still easing towards it.
        EXPECT_EQ(camera->Current().followOffset, Vector3(0, 20, -10));
    }
}

TEST(VirtualCamera, DampingSettersTakeMagnitudesAndANaNKeepsTheStagesValue) {
    engine::Engine engine;
    VirtualCamera* camera =
        VirtualCameraSetup{.positionDamping = {1, 2, 3}, .lookDamping = {0.3f, 0.4f}}.Create("Cam");
    engine::RigTransposer& body = *camera->VCam()->GetStage<engine::RigTransposer>();
    engine::RigComposer& aim = *camera->VCam()->GetStage<engine::RigComposer>();

    // Each component is handled by itself: NaN leaves the horizontal 0.3 alone, while -2 is stored
    // as its magnitude, 2.
    camera->SetLookDamping(NaN, -2.0f, false);
    EXPECT_FLOAT_EQ(aim.horizontalDamping, 0.3f);
    EXPECT_FLOAT_EQ(aim.verticalDamping, 2.0f);
    EXPECT_EQ(camera->Current().lookDamping, Vector2(0.3f, 2.0f));

    // Over the starting damping of 1, 2, 3, only the middle component is a number, so the result
    // is 1, 5, 3.
    camera->SetPositionDamping({NaN, -5.0f, NaN}, false);
    EXPECT_EQ(Vector3(body.xDamping, body.yDamping, body.zDamping), Vector3(1, 5, 3));
    EXPECT_EQ(camera->Current().positionDamping, Vector3(1, 5, 3));
    camera->SetPositionDamping({7, 7, 7}, true);
    EXPECT_EQ(camera->Current().positionDamping, Vector3(1, 5, 3)) << "a temporary change is not lasting";

    // Resetting returns both the stage and the lasting framing to the defaults of 1, 2, 3,
    // dropping the lasting 5 as well as the temporary 7s.
    camera->ResetPositionDamping();
    EXPECT_EQ(Vector3(body.xDamping, body.yDamping, body.zDamping), Vector3(1, 2, 3));
    EXPECT_EQ(camera->Current().positionDamping, Vector3(1, 2, 3));
    // Unlike the position reset, this one restores the stage to 0.4 and leaves the lasting
    // vertical damping at 2.
    camera->ResetLookDamping();
    EXPECT_FLOAT_EQ(aim.verticalDamping, 0.4f);
    EXPECT_EQ(camera->Current().lookDamping, Vector2(0.3f, 2.0f)) << "the look reset is the stage's only";
}

TEST(VirtualCamera, LookingAtACustomTargetTowardsAPointAndBack) {
    engine::Engine engine;
    engine::Transform* sight = engine::GameObject::Create("Sight")->transform();
    engine::Transform* enemy = engine::GameObject::Create("Enemy")->transform();
    enemy->SetPosition({5, 0, 5});
    engine::GameObject* object = engine::GameObject::Create("Cam");
    // Kept inactive until the default look target is set, because initialisation does not take
    // that target from the rig.
    object->SetActive(false);
    auto* rig = object->AddComponent<engine::RigCamera>();
    rig->lookAt = sight;
    auto* camera = object->AddComponent<VirtualCamera>();
    camera->defaults.lookAtTarget = sight;
    object->SetActive(true);

    camera->SetLookAtTarget(enemy, true);
    EXPECT_TRUE(camera->IsLookingAtCustomTarget());
    EXPECT_EQ(rig->lookAt.Get(), enemy);

    // Moving the look point goes back to the default target and moves it.
    camera->UpdateLookAtPosition({0, 0, 30}, true);
    EXPECT_FALSE(camera->IsLookingAtCustomTarget());
    EXPECT_EQ(rig->lookAt.Get(), sight);
    EXPECT_EQ(sight->position(), Vector3(0, 0, 30));
    EXPECT_EQ(enemy->position(), Vector3(5, 0, 5));

    // Turning towards a target clears the rig's look-at, so the rig faces the enemy without
    // tracking it. From the origin, the direction to (5, 0, 5) is about (0.71, 0, 0.71).
    camera->LookTowards(enemy);
    EXPECT_EQ(rig->lookAt.Get(), nullptr);
    engine::testing::ExpectNear(rig->transform()->forward(), engine::Vectors::Normalize({5, 0, 5}));
    // Looking at its own position gives a direction of zero length. The expected result is the
    // identity rotation, not the 45 degree turn left by the previous call.
    camera->LookTowardsPosition(rig->transform()->position());
    EXPECT_EQ(rig->transform()->rotation(), engine::Rotations::identity) << "no direction: no turn";

    camera->ResetLookAt(true);
    EXPECT_EQ(rig->lookAt.Get(), sight);
    // A null target does not count as a custom one.
    camera->SetLookAtTarget(nullptr, true);
    EXPECT_FALSE(camera->IsLookingAtCustomTarget());
}

} // namespace
} // namespace Game::VirtualCamera_test
