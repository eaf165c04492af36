/*
 * Plays short missions against the aim: a test starts a level, holds the stick or fires signals,
 * then compares the angles of the gun, vehicle and camera and the points handed to the gun. Where
 * angles matter, AimUpdate is called directly with a chosen duration, so an expected turn is
 * simply speed times time; stepping the rig instead covers the late update that runs by itself.
 * The stick's speeds in the mission are 20 degrees per second of pitch and 40 of yaw, and many
 * expected numbers follow from them. Angle wrapping and the choice of limits are checked without a
 * mission.
 */
#include "game/battle/player/aim/PlayerGunAimHandler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/types/CoreSignals.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/player/aim/PlayerGunAimConstraintProvider.h"
#include "game/battle/player/testing/AimMission.h"
#include "game/battle/weapons/aim/RotationResetComponent.h"
#include "game/battle/weapons/guns/GunData.h"
#include "game/battle/weapons/player/GunSlot.h"
#include "game/battle/weapons/types/PlayerSystemSignals.h"
#include "game/battle/weapons/types/WeaponSwitchSignals.h"
#include "game/core/physics/PhysicsLayers.h"
#include "kit/signals/SignalBus.h"

namespace Game::Player::PlayerGunAimHandler_test {
namespace {

using Testing::Axis;
using Testing::Limits;
using Weapons::CameraMode;
using Weapons::RotationConstraint;
using Weapons::RotationType;

// One frame at sixty per second, for tests whose expected values do not depend on how long the
// step lasts.
constexpr float Dt = 1.0f / 60.0f;

// The aim mission as a test fixture, with the angles read back in -180..180.
class GunAim : public ::testing::Test, public Testing::AimMission {
protected:
    // The flag lets a derived fixture build the same mission without input providers.
    explicit GunAim(bool withInputProviders = true) : Testing::AimMission(withInputProviders) {}

    // Wrapping makes a yaw stored as 350 compare as -10, so expectations can be written as signed
    // turns.
    static float Yaw(const engine::Transform* t) { return PlayerGunAimHandler::WrapOnce(t->localEulerAngles().y); }
    static float Pitch(const engine::Transform* t) { return PlayerGunAimHandler::WrapOnce(t->localEulerAngles().x); }
};

TEST_F(GunAim, TheJoystickIsTakenAFrameAfterTheLevelStartsAndGivenBackAtItsUnload) {
    StartLevel();
    ASSERT_TRUE(rig.inputs->HasRequesters(InputType::Joystick));
    EXPECT_TRUE(rig.ui->IsOpen<Core::UI::IJoystickPanel>());
    // Both speeds are zero until the start has been handled, so these values also show that the
    // delayed start has run.
    EXPECT_FLOAT_EQ(aim->VerticalRotationSpeed(), 20.0f);
    EXPECT_FLOAT_EQ(aim->HorizontalRotationSpeed(), 40.0f);

    // The late update aims the current gun at the point under its camera.
    const size_t before = guns[0]->aim.points.size();
    // One step must add exactly one aim; a late update subscribed twice would add two.
    rig.Step();
    EXPECT_EQ(guns[0]->aim.points.size(), before + 1);

    Toggle(this, false); // a blocker that never releases
    bus->Fire(LevelUnloadRequestSignal());
    // The panel is checked only after thirty frames, so it is not required to close in the frame
    // of the unload.
    rig.Step(30);
    EXPECT_FALSE(rig.inputs->HasRequesters(InputType::Joystick));
    EXPECT_FALSE(rig.ui->IsOpen<Core::UI::IJoystickPanel>());
    EXPECT_TRUE(aim->IsEnabled()); // the blockers went with the level
}

TEST_F(GunAim, TwoRequestersBlockAndOnlyTheLastReleaseTurnsTheAimOn) {
    StartLevel();
    // Only the addresses of these locals matter: they stand for two separate requesters.
    int ability = 0;
    int guidance = 0;
    Toggle(&ability, false);
    Toggle(&guidance, false);
    Toggle(&ability, false); // again: counted once
    // Three requests to switch off, yet one signal: the second requester found the aim already
    // off, and the repeat added nothing to the set.
    EXPECT_EQ(activations, std::vector<bool>{false});
    EXPECT_FALSE(aim->IsEnabled());
    rig.Step(30);
    // The aim was the joystick's only requester: its panel and the guided
    // screen with it are closed.
    EXPECT_FALSE(rig.inputs->HasRequesters(InputType::Joystick));
    EXPECT_FALSE(rig.ui->IsOpen<Core::UI::IJoystickPanel>());

    // While blocked the late update does nothing.
    const size_t aimed = guns[0]->aim.points.size();
    // Stepping the rig, not calling AimUpdate, shows that the running subscription respects the
    // block too.
    rig.Step(3);
    EXPECT_EQ(guns[0]->aim.points.size(), aimed);

    // One release is enough even though this requester blocked twice, but the other one still
    // holds the aim off.
    Toggle(&ability, true);
    EXPECT_EQ(activations, std::vector<bool>{false});
    EXPECT_FALSE(aim->IsEnabled());
    EXPECT_FALSE(rig.inputs->HasRequesters(InputType::Joystick));

    Toggle(&guidance, true);
    EXPECT_EQ(activations, (std::vector<bool>{false, true}));
    EXPECT_TRUE(aim->IsEnabled());
    EXPECT_TRUE(rig.inputs->HasRequesters(InputType::Joystick));
}

// An enable request may fire the signal only if it removed a block. Testing for an empty set alone
// would report an activation here.
TEST_F(GunAim, EnablingWithoutHavingBlockedChangesNothing) {
    StartLevel();
    int stranger = 0;
    Toggle(&stranger, true);
    EXPECT_TRUE(activations.empty());
    EXPECT_TRUE(aim->IsEnabled());
    EXPECT_TRUE(rig.inputs->HasRequesters(InputType::Joystick));
}

TEST_F(GunAim, ZoomingInSlowsTheStickToTheConfiguredShare) {
    StartLevel();
    Joystick()->input = {1.0f, 1.0f};
    // The zoom panel closed: 80 degrees, full sensitivity; pushing up
    // lowers the pitch.
    EXPECT_EQ(aim->GetScaledJoystickInput(), engine::Vector2(-20.0f, 40.0f));

    // Opened after the level has started, so the panel can only be found by the lookup inside
    // GetScaledJoystickInput, not by the one at the start.
    auto* zoom = dynamic_cast<Testing::FakeZoomPanel*>(rig.ui->Open<Core::UI::IZoomPanel>());
    rig.Step();
    // The narrowest view puts the slider at its far end, where the whole zoom multiplier of 0.3
    // applies: -20 becomes -6 and 40 becomes 12.
    zoom->fov->SetValue(5.0f);
    const engine::Vector2 narrowest = aim->GetScaledJoystickInput();
    EXPECT_NEAR(narrowest.x, -20.0f * 0.3f, 1e-4f);
    EXPECT_NEAR(narrowest.y, 40.0f * 0.3f, 1e-4f);
    // Widening the view again must restore the full speeds, which shows that the factor is worked
    // out on each call and not accumulated.
    zoom->fov->SetValue(80.0f);
    EXPECT_EQ(aim->GetScaledJoystickInput(), engine::Vector2(-20.0f, 40.0f));
}

TEST_F(GunAim, PauseAndFreezeStopTheStickUntilTheDefaultSpeedsReturn) {
    StartLevel();
    Joystick()->input = {1.0f, 0.0f};
    // Each row starts from the state the row before it left, so the order counts: unpausing and
    // resuming prove something only after a stop.
    struct Step {
        const char* what;
        std::function<void(kit::SignalBus&)> fire;
        float expectedSpeed;
    };
    const std::vector<Step> steps = {
        {"paused", [](kit::SignalBus& b) { b.Fire(LevelPauseStateChangedSignal(true)); }, 0.0f},
        {"unpaused", [](kit::SignalBus& b) { b.Fire(LevelPauseStateChangedSignal(false)); }, 40.0f},
        {"frozen", [](kit::SignalBus& b) { b.Fire(CoreSignals::CameraRotationFreezeSignal{}); }, 0.0f},
        {"resumed", [](kit::SignalBus& b) { b.Fire(LevelResumeSignal()); }, 40.0f},
    };
    for (const Step& step : steps) {
        step.fire(*bus);
        EXPECT_FLOAT_EQ(aim->HorizontalRotationSpeed(), step.expectedSpeed) << step.what;
        // The stick stays held throughout and the yaw adds up over the rows, so each row measures
        // its own gain: 40 * 0.5 = 20 degrees while moving, 0 while stopped.
        const float before = aim->CurrentRotationValues().y;
        aim->AimUpdate(0.5f);
        EXPECT_NEAR(aim->CurrentRotationValues().y - before, step.expectedSpeed * 0.5f, 1e-3f) << step.what;
    }
}

TEST_F(GunAim, TheVehicleTakesTheYawBeyondTheGunsArc) {
    // The yaw arc of 30 to either side is smaller than the 40 degrees turned below, which leaves
    // 10 for the vehicle.
    guns[0]->gun->data.FirstPersonRegularConstraints =
        Limits(Axis(RotationType::GunBody, -90.0f, 90.0f), Axis(RotationType::GunBody, -30.0f, 30.0f));
    StartLevel();
    Joystick()->input = {1.0f, 0.0f};
    // The vehicle's yaw is compared with its starting value, so the test does not depend on how
    // the mission places it.
    const float vehicleYaw = Yaw(vehicle->Transform());
    aim->AimUpdate(1.0f); // 40 degrees of yaw at 40 per second
    EXPECT_NEAR(Yaw(guns[0]->Transform()), 30.0f, 1e-3f);
    EXPECT_NEAR(Yaw(vehicle->Transform()) - vehicleYaw, 10.0f, 1e-3f);
    // The stored yaw is 30, not 40; otherwise the same 10 degrees would go to the vehicle again in
    // the next frame.
    EXPECT_NEAR(aim->CurrentRotationValues().y, 30.0f, 1e-3f);
    EXPECT_NEAR(Pitch(guns[0]->Transform()), 0.0f, 1e-3f);
}

TEST_F(GunAim, EachAxisTurnsWhatItsTypeNames) {
    guns[0]->gun->data.FirstPersonRegularConstraints =
        Limits(Axis(RotationType::Camera, -10.0f, 10.0f), Axis(RotationType::Vehicle, -180.0f, 180.0f));
    StartLevel();
    // In one second this asks for 0.5 * 40 = 20 degrees of yaw and 1 * 20 = 20 of pitch, of which
    // the camera's limits allow 10.
    Joystick()->input = {0.5f, -1.0f}; // down raises the pitch
    aim->AimUpdate(1.0f);
    EXPECT_NEAR(Pitch(guns[0]->camera->transform()), 10.0f, 1e-3f); // 20 clamped to 10
    EXPECT_NEAR(Yaw(vehicle->Transform()), 20.0f, 1e-3f);
    EXPECT_NEAR(Yaw(guns[0]->Transform()), 0.0f, 1e-3f);

    // In the third-person view the camera takes both axes, from the angles
    // reached so far, within the gun's third-person limits.
    cameras->ChangeCameraMode(CameraMode::VehicleTP, true);
    // An assertion that ends the test, because the checks below read whichever camera is active
    // and would mean nothing on the wrong one.
    ASSERT_EQ(cameras->ActiveCamera(), vehicle->TpsCamera());
    aim->AimUpdate(0.25f);
    // 20 degrees carried over plus 20 per second for a quarter of a second.
    EXPECT_NEAR(Yaw(cameras->ActiveCamera()->transform()), 25.0f, 1e-3f);
    // 10 carried over plus 5. That is beyond the first-person limit of 10, so the third-person
    // limits must be the ones in force.
    EXPECT_NEAR(Pitch(cameras->ActiveCamera()->transform()), 15.0f, 1e-3f);
    // The vehicle keeps its 20 degrees: in this view the yaw goes to the camera although the axis
    // names the vehicle.
    EXPECT_NEAR(Yaw(vehicle->Transform()), 20.0f, 1e-3f);
}

struct WrapCase {
    float angle;
    float wrapped;
};

class WrapOnce : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapOnce, MovesAnAngleIntoTheHalfTurnsByOneTurnAtMost) {
    EXPECT_FLOAT_EQ(PlayerGunAimHandler::WrapOnce(GetParam().angle), GetParam().wrapped);
}

// The pairs cover both signs, both borders, which must stay unchanged because the comparison is
// strict, an angle already in range, and one too large for a single turn.
INSTANTIATE_TEST_SUITE_P(Angles, WrapOnce,
                         ::testing::Values(WrapCase{190.0f, -170.0f}, WrapCase{-200.0f, 160.0f},
                                           WrapCase{180.0f, 180.0f}, WrapCase{-180.0f, -180.0f},
                                           WrapCase{359.0f, -1.0f}, WrapCase{30.0f, 30.0f},
                                           // Once only: the clamp after it takes the rest.
                                           WrapCase{600.0f, 240.0f}));

TEST_F(GunAim, TheAimPointIsTheFirstSolidHitUnderTheCameraOrSixHundredAhead) {
    StartLevel();
    engine::Transform* view = cameras->ActiveCamera()->transform();
    // The ray's start and direction are taken before aiming, and the expected points and distances
    // below are worked out from them.
    const engine::Vector3 origin = view->position();
    const engine::Vector3 forward = view->forward();
    aim->AimUpdate(Dt);
    const engine::Vector3 nothing = aim->LastLookAtPos();
    EXPECT_NEAR(glm::length(nothing - (origin + forward * 600.0f)), 0.0f, 1e-3f);
    // The gun must receive the very point that is remembered, and without the instant flag, which
    // an ordinary frame does not set.
    EXPECT_EQ(guns[0]->aim.points.back(), nothing);
    EXPECT_FALSE(guns[0]->aim.instant.back());

    struct Blocker {
        const char* what;
        int layer;
        bool trigger;
        bool hit;
    };
    // The first three boxes must let the ray through, two by their layer and one as a trigger. The
    // last shares the trigger's layer but is solid, so the flag alone makes the difference.
    const Blocker blockers[] = {
        {"the player's own body", Core::PhysicsLayers::Player, false, false},
        {"the camera's collider", Core::PhysicsLayers::CameraCollider, false, false},
        {"a trigger", Core::PhysicsLayers::Ship, true, false},
        {"a ship", Core::PhysicsLayers::Ship, false, true},
    };
    for (const Blocker& blocker : blockers) {
        engine::GameObject* box = engine::GameObject::Create(blocker.what);
        box->SetLayer(blocker.layer);
        box->transform()->SetPosition(origin + forward * 100.0f);
        auto* collider = box->AddComponent<engine::BoxCollider>();
        collider->SetSize({10.0f, 10.0f, 10.0f});
        collider->SetIsTrigger(blocker.trigger);
        rig.Step();
        aim->AimUpdate(Dt);
        const float distance = glm::length(aim->LastLookAtPos() - origin);
        if (blocker.hit) {
            // The box is centred 100 ahead and is 10 deep, so its near face lies at 95.
            EXPECT_NEAR(distance, 95.0f, 1e-2f) << blocker.what;
        } else {
            EXPECT_NEAR(distance, 600.0f, 1e-2f) << blocker.what;
        }
        // Removed at once, because the next row puts its box in the same place and must meet the
        // ray alone.
        engine::Object::DestroyImmediate(box);
    }
}

TEST_F(GunAim, ASwitchInFirstPersonTurnsTheNewGunToTheLastAimPoint) {
    StartLevel();
    aim->AimUpdate(Dt);
    const engine::Vector3 target = aim->LastLookAtPos();
    // Turned well away beforehand, so the gun cannot pass the check merely by resting in the right
    // direction.
    guns[1]->Transform()->SetLocalEulerAngles({0.0f, 70.0f, 0.0f});
    systems->Next();
    // The switch is announced by hand, with the new gun first and the old one second. Naming an
    // old gun is what lets the new one take over its aim.
    bus->Fire(Weapons::GunSwitchedSignal{guns[1]->controller.get(), guns[0]->controller.get()});
    const engine::Vector3 toTarget = glm::normalize(target - guns[1]->Transform()->position());
    // Both vectors have length one, so the dot product is the cosine of the angle between them;
    // above 0.9999 means less than about 0.8 degrees apart.
    EXPECT_GT(glm::dot(guns[1]->Transform()->forward(), toTarget), 0.9999f);
    EXPECT_NEAR(aim->CurrentRotationValues().y, guns[1]->Transform()->localEulerAngles().y, 1e-3f);
}

TEST_F(GunAim, ASwitchInTheThirdPersonViewKeepsTheNewGunsAngles) {
    StartLevel();
    cameras->ChangeCameraMode(CameraMode::VehicleTP, true);
    // Gives the aim a last point, so that an unwanted turn towards it would show in the yaw below.
    aim->AimUpdate(Dt);
    guns[1]->Transform()->SetLocalEulerAngles({0.0f, 70.0f, 0.0f});
    systems->Next();
    bus->Fire(Weapons::GunSwitchedSignal{guns[1]->controller.get(), guns[0]->controller.get()});
    EXPECT_NEAR(Yaw(guns[1]->Transform()), 70.0f, 1e-3f);
    // The accumulated yaw starts from the new gun's own.
    EXPECT_NEAR(aim->CurrentRotationValues().y, 70.0f, 1e-3f);
}

TEST_F(GunAim, AnEnvironmentChangeResetsTheAxesWhoseObjectChanged) {
    // On the surface the gun turns in both axes; below, the camera takes the
    // yaw. The change is judged against the limits in force before it.
    guns[0]->gun->data.FirstPersonUnderwaterConstraints =
        Limits(Axis(RotationType::GunBody, -90.0f, 90.0f), Axis(RotationType::Camera, -180.0f, 180.0f));
    StartLevel();
    // One second at half deflection: 0.5 * 40 = 20 degrees of yaw and 0.5 * 20 = 10 of pitch.
    Joystick()->input = {0.5f, -0.5f};
    aim->AimUpdate(1.0f);
    ASSERT_NEAR(Yaw(guns[0]->Transform()), 20.0f, 1e-3f);
    ASSERT_NEAR(Pitch(guns[0]->Transform()), 10.0f, 1e-3f);

    // The level began on the surface, so the comparison runs from the regular limits to the
    // underwater ones, which differ only in the yaw's object.
    bus->Fire(Weapons::PlayerVehicleEnvironmentTypeChangedSignal{Game::LevelEnvironmentType::Underwater});
    EXPECT_NEAR(Yaw(guns[0]->Transform()), 0.0f, 1e-3f);   // the yaw's object changed: back to rest
    EXPECT_NEAR(Pitch(guns[0]->Transform()), 10.0f, 1e-3f); // same object: kept

    // Back to the surface: the yaw was the camera's, which goes back to rest.
    guns[0]->camera->transform()->SetLocalEulerAngles({0.0f, 15.0f, 0.0f});
    // The order of these three steps matters: the component is added while the camera stands at
    // 15, which becomes its rest angle, and only then is the camera moved to 25. The reset must
    // return to 15, not to zero.
    guns[0]->camera->gameObject()->AddComponent<Weapons::RotationResetComponent>();
    guns[0]->camera->transform()->SetLocalEulerAngles({0.0f, 25.0f, 0.0f});
    bus->Fire(Weapons::PlayerVehicleEnvironmentTypeChangedSignal{Game::LevelEnvironmentType::Regular});
    EXPECT_NEAR(Yaw(guns[0]->camera->transform()), 15.0f, 1e-3f);
}

TEST_F(GunAim, AnEnvironmentChangeWithTheSameObjectsResetsNothing) {
    StartLevel();
    Joystick()->input = {0.5f, 0.0f};
    aim->AimUpdate(1.0f);
    // The gun's limits name the same object for each axis in both environments, so the change has
    // nothing to reset and the yaw of 20 stays.
    bus->Fire(Weapons::PlayerVehicleEnvironmentTypeChangedSignal{Game::LevelEnvironmentType::Underwater});
    EXPECT_NEAR(Yaw(guns[0]->Transform()), 20.0f, 1e-3f);
}

class GunAimWithoutJoystick : public GunAim {
protected:
    GunAimWithoutJoystick() : GunAim(false) {}
};

TEST_F(GunAimWithoutJoystick, TheStickRestsAndTheGunIsStillAimed) {
    StartLevel();
    EXPECT_EQ(aim->GetScaledJoystickInput(), engine::Vector2(0.0f));
    // A whole second passes, so any input would show as a turn. The angles must stay exactly zero
    // while the gun still receives a point.
    aim->AimUpdate(1.0f);
    EXPECT_EQ(aim->CurrentRotationValues(), (Core::Vector2<float>{0.0f, 0.0f}));
    EXPECT_FALSE(guns[0]->aim.points.empty());
}

TEST(PlayerGunAimConstraintProvider, ChoosesByModeAndEnvironmentAndFallsBackToTheOtherEntry) {
    // This test does not use the mission fixture, so it holds an engine of its own while it
    // creates the slot's object.
    engine::Engine engine;
    Weapons::GunData data;
    // Each entry has its own range, from 1 to 5, so comparing the result tells which one was
    // chosen.
    const RotationConstraint fpRegular = Limits(Axis(RotationType::GunBody, -1, 1), Axis(RotationType::GunBody, -1, 1));
    const RotationConstraint fpUnder = Limits(Axis(RotationType::Camera, -2, 2), Axis(RotationType::Camera, -2, 2));
    const RotationConstraint tpRegular = Limits(Axis(RotationType::Camera, -3, 3), Axis(RotationType::Camera, -3, 3));
    const RotationConstraint tpUnder = Limits(Axis(RotationType::Vehicle, -4, 4), Axis(RotationType::Vehicle, -4, 4));
    const RotationConstraint slotRegular = Limits(Axis(RotationType::GunBody, -5, 5), Axis(RotationType::Vehicle, -5, 5));
    data.FirstPersonRegularConstraints = fpRegular;
    data.FirstPersonUnderwaterConstraints = fpUnder;
    data.ThirdPersonRegularConstraints = tpRegular;
    data.ThirdPersonUnderwaterConstraints = tpUnder;
    auto* slot = engine::GameObject::Create("Slot")->AddComponent<GunSlot>();
    // Only the regular entry is filled in, which leaves the underwater case of the slot to the
    // fallback.
    slot->regularRotationConstraint = slotRegular;

    struct Case {
        CameraMode mode;
        bool underwater;
        const GunSlot* slot;
        RotationConstraint expected;
    };
    const Case cases[] = {
        {CameraMode::GunFP, false, nullptr, fpRegular},
        {CameraMode::GunFP, true, nullptr, fpUnder},
        {CameraMode::VehicleTP, false, nullptr, tpRegular},
        {CameraMode::VehicleTP, true, nullptr, tpUnder},
        {CameraMode::GunFpWithVehicle, false, slot, slotRegular},
        // The slot has no underwater entry: its regular one.
        {CameraMode::GunFpWithVehicle, true, slot, slotRegular},
        // No slot: the first-person limits.
        {CameraMode::GunFpWithVehicle, true, nullptr, fpUnder},
    };
    for (const Case& c : cases) {
        const auto chosen = PlayerGunAimConstraintProvider::Choose(data, c.slot, c.mode, c.underwater);
        ASSERT_TRUE(chosen.has_value());
        EXPECT_EQ(*chosen, c.expected) << static_cast<int>(c.mode) << " underwater " << c.underwater;
    }
    // The value 3 matches no camera mode and must throw, not quietly pick some limits.
    EXPECT_THROW(PlayerGunAimConstraintProvider::Choose(data, nullptr, static_cast<CameraMode>(3), false),
                 std::out_of_range);
}

} // namespace
} // namespace Game::Player::PlayerGunAimHandler_test
