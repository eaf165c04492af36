/*
 * Checks the aim at three levels: one constraint turning a turret on a mount, the component that
 * returns a transform to its rest angles, and the helper that picks constraints by environment.
 * Most cases aim instantly, so one call shows the final angle; the damped case ticks the engine
 * before each aim because the step depends on the frame's delta time. Expected angles follow from
 * simple targets, such as a point on the x axis for a yaw of 90.
 */
#include "game/battle/weapons/aim/AimConstraint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "game/battle/weapons/aim/AimHelper.h"
#include "game/battle/weapons/aim/RotationResetComponent.h"

namespace Game::Weapons::AimConstraint_test {
namespace {

constexpr float Frame = 0.02f;

// The engine reads angles back in 0..360, so a pitch of -10 arrives as 350 and is turned back
// here.
float Signed(float angle) { return angle > 180.0f ? angle - 360.0f : angle; }

// A turret on a mount at the origin; the engine's pitch is positive nose down.
class AimTest : public ::testing::Test {
protected:
    AimTest() {
        mount = engine::GameObject::Create("Mount")->transform();
        turret = engine::GameObject::Create("Turret")->transform();
        turret->SetParent(mount, false);
        constraint.transform = turret;
        // Only pitch is narrowed, to 10 degrees up and 30 down; yaw keeps the full circle.
        constraint.rotationConstraints.x.RotationIntervals = {-10.0f, 30.0f};
        engine.Tick(Frame);
    }
    float Pitch() const { return Signed(turret->localEulerAngles().x); }
    float Yaw() const { return Signed(turret->localEulerAngles().y); }

    engine::Engine engine;
    engine::Transform* mount = nullptr;
    engine::Transform* turret = nullptr;
    AimConstraint constraint;
};

TEST_F(AimTest, AnInstantAimReachesThePitchLimitsInOneCall) {
    constraint.axis = {true, false};
    const engine::Vector3 below{0.0f, -100.0f, 0.0f};
    const engine::Vector3 above{0.0f, 100.0f, 0.0f};
    constraint.AimAt(below, true);
    EXPECT_NEAR(Pitch(), 30.0f, 1e-3f) << "straight down is 90 degrees, held at the upper limit";
    constraint.AimAt(below, true);
    EXPECT_NEAR(Pitch(), 30.0f, 1e-3f) << "and it stays there";
    constraint.AimAt(above, true);
    EXPECT_NEAR(Pitch(), -10.0f, 1e-3f) << "straight up is -90, held at the lower limit";

    constraint.useDamping = false;
    // About 5.7 degrees upwards, inside the limit of 10, so the result is the angle itself and not
    // a limit.
    constraint.AimAt({0.0f, 1.0f, 10.0f}, false);
    EXPECT_NEAR(Pitch(), -std::atan2(1.0f, 10.0f) * engine::Mathf::Rad2Deg, 1e-2f)
        << "without damping a free angle is reached at once";
}

// The damping heads for the unlimited 90 degrees, so the turret meets 30 while still moving and is
// held there, where a target of 30 would only be approached ever more slowly.
TEST_F(AimTest, ADampedAimClimbsAtMostTheMaximumSpeedUntilTheLimit) {
    constraint.axis = {true, false};
    float previous = Pitch();
    bool reached = false;
    for (int frame = 0; frame < 60; ++frame) {
        engine.Tick(Frame);
        constraint.AimAt({0.0f, -100.0f, 0.0f}, false);
        const float pitch = Pitch();
        // 180 degrees per second over 0.02 s allows 3.6 degrees a frame, so the climb to 30 takes
        // at least 9 of the 60 frames.
        EXPECT_LE(pitch - previous, 180.0f * Frame + 1e-3f) << "frame " << frame;
        EXPECT_GE(pitch, previous - 1e-4f) << "frame " << frame;
        if (frame == 0) {
            EXPECT_LT(pitch, 30.0f) << "damped, the first frame does not arrive";
        }
        reached = reached || std::fabs(pitch - 30.0f) < 1e-3f;
        previous = pitch;
    }
    EXPECT_TRUE(reached);
    EXPECT_NEAR(Pitch(), 30.0f, 1e-3f);
}

TEST_F(AimTest, AYawOnlyConstraintLeavesPitchAndRollAlone) {
    constraint.axis = {false, true};
    turret->SetLocalEulerAngles({5.0f, 0.0f, 7.0f});
    // The target is also well above the turret, so a pitch that was wrongly driven would move away
    // from 5.
    constraint.AimAt({10.0f, 20.0f, 0.0f}, true);
    const engine::Vector3 euler = turret->localEulerAngles();
    EXPECT_NEAR(euler.x, 5.0f, 1e-3f);
    EXPECT_NEAR(euler.z, 7.0f, 1e-3f);
    EXPECT_NEAR(Yaw(), 90.0f, 1e-2f);
}

TEST_F(AimTest, AimingAtItsOwnPositionLooksAhead) {
    constraint.axis = {true, true};
    // Turned away first, so that the zeros below can only come from the aim.
    turret->SetLocalEulerAngles({20.0f, 40.0f, 0.0f});
    constraint.AimAt(turret->position(), true);
    EXPECT_NEAR(Pitch(), 0.0f, 1e-3f);
    EXPECT_NEAR(Yaw(), 0.0f, 1e-3f);
}

TEST_F(AimTest, TheMountsTurnIsTheFrameOfTheAngles) {
    constraint.axis = {false, true};
    mount->SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    // Measured in the world's frame this target would need a yaw of 90; measured from the turned
    // mount it lies straight ahead.
    constraint.AimAt({10.0f, 0.0f, 0.0f}, true);
    EXPECT_NEAR(Yaw(), 0.0f, 1e-2f) << "the mount already faces the target";
}

TEST(RotationResetComponent, PutsBackOneAxisOrAllAndOnDisable) {
    engine::Engine engine;
    engine::GameObject* object = engine::GameObject::Create("Barrel");
    // Set before the component is added, since these are the rest angles it is expected to
    // restore.
    object->transform()->SetLocalEulerAngles({10.0f, 20.0f, 30.0f});
    auto* reset = object->AddComponent<RotationResetComponent>();
    auto near = [&](engine::Vector3 expected) {
        const engine::Vector3 euler = object->transform()->localEulerAngles();
        EXPECT_NEAR(euler.x, expected.x, 1e-3f);
        EXPECT_NEAR(euler.y, expected.y, 1e-3f);
        EXPECT_NEAR(euler.z, expected.z, 1e-3f);
    };

    object->transform()->SetLocalEulerAngles({40.0f, 50.0f, 60.0f});
    // Index 1 is yaw: only the middle angle returns to rest.
    reset->ResetRotation(1);
    near({40.0f, 20.0f, 60.0f});
    // An index past the three axes is ignored, while a negative one throws.
    reset->ResetRotation(3);
    near({40.0f, 20.0f, 60.0f});
    EXPECT_THROW(reset->ResetRotation(-1), std::out_of_range);
    reset->ResetRotation();
    near({10.0f, 20.0f, 30.0f});

    object->transform()->SetLocalEulerAngles({1.0f, 2.0f, 3.0f});
    // Deactivating the object disables the component, which restores all the angles without a
    // call.
    object->SetActive(false);
    near({10.0f, 20.0f, 30.0f});
}

// Two turrets, one per environment, each able to go back to rest.
class AimHelperTest : public ::testing::Test {
protected:
    AimHelperTest() {
        // The helper has to exist before the turrets, because Turret parents them to it.
        helper = engine::GameObject::Create("Gun")->AddComponent<AimHelper>();
        regular = Turret("Regular");
        underwater = Turret("Underwater");
        helper->aimConstraints[LevelEnvironmentType::Regular] = {Constraint(regular)};
        helper->aimConstraints[LevelEnvironmentType::Underwater] = {Constraint(underwater)};
        engine.Tick(Frame);
    }
    engine::Transform* Turret(const char* name) {
        engine::GameObject* object = engine::GameObject::Create(name);
        // Added while the new object is still unrotated, so its rest angles are zero.
        object->AddComponent<RotationResetComponent>();
        object->transform()->SetParent(helper->transform(), false);
        return object->transform();
    }
    static AimConstraint Constraint(engine::Transform* turned) {
        AimConstraint constraint;
        constraint.transform = turned;
        // Drives both axes with the default limits, so a yaw of 90 is within reach.
        constraint.axis = {true, true};
        return constraint;
    }
    static float Yaw(const engine::Transform* t) { return Signed(t->localEulerAngles().y); }

    engine::Engine engine;
    AimHelper* helper = nullptr;
    engine::Transform* regular = nullptr;
    engine::Transform* underwater = nullptr;
    const engine::Vector3 right{10.0f, 0.0f, 0.0f};
};

TEST_F(AimHelperTest, AnEnvironmentWithoutConstraintsAimsWithTheRegularOnes) {
    helper->AimAt(right, true);
    EXPECT_NEAR(Yaw(regular), 90.0f, 1e-2f) << "none chosen yet";
    EXPECT_NEAR(Yaw(underwater), 0.0f, 1e-3f);

    helper->SetLevelEnvironmentType(LevelEnvironmentType::NightVision);
    // Turned back by hand, so the 90 below has to come from the second aim and not be left over
    // from the first.
    regular->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    helper->AimAt(right, true);
    EXPECT_NEAR(Yaw(regular), 90.0f, 1e-2f);

    helper->aimConstraints.clear();
    // Straight ahead would bring the yaw to 0; the 90 that remains shows that nothing was turned.
    helper->AimAt({0.0f, 0.0f, 10.0f}, true); // nothing to aim with
    EXPECT_NEAR(Yaw(regular), 90.0f, 1e-2f);
}

TEST_F(AimHelperTest, SwitchingResetsTheEnvironmentLeftNotTheOneEntered) {
    helper->SetLevelEnvironmentType(LevelEnvironmentType::Regular);
    helper->AimAt(right, true);
    // A turn away from rest, so an unwanted reset on entering would show as 0.
    underwater->SetLocalEulerAngles({0.0f, 45.0f, 0.0f});

    helper->SetLevelEnvironmentType(LevelEnvironmentType::Underwater);
    EXPECT_NEAR(Yaw(regular), 0.0f, 1e-3f) << "left: back to rest";
    EXPECT_NEAR(Yaw(underwater), 45.0f, 1e-3f) << "entered: untouched";

    helper->AimAt(right, true);
    EXPECT_NEAR(Yaw(underwater), 90.0f, 1e-2f);
    EXPECT_NEAR(Yaw(regular), 0.0f, 1e-3f);
}

} // namespace
} // namespace Game::Weapons::AimConstraint_test
