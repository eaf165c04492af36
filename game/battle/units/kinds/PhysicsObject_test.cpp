/*
 * Checks both velocity sources of the component: measuring from the transform and reading a
 * physics body. The measuring tests share one pattern: place the object, add the component so that
 * its starting pose is taken there, tick once, then move the object and tick again. The expected
 * numbers follow from the distance moved divided by the fixed frame length. Further tests cover
 * the angle arithmetic on its own, a frame without time, and switching the component off and on.
 */
#include "game/battle/units/kinds/PhysicsObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Game::Units::PhysicsObject_test {
namespace {

// Seconds per tick; a move of 1 unit in one frame therefore reads as 50 units per second.
constexpr float Frame = 0.02f;

// One frame of motion of an object without a physics body: where it stood
// and faced, where it is and faces at the end of the frame.
struct MotionCase {
    // Also becomes the test's name suffix, so it may hold only letters and digits, without spaces.
    const char* what;
    engine::Vector3 from;
    engine::Vector3 to;
    engine::Vector3 fromEuler;
    engine::Vector3 toEuler;
    // In units per second, while the turn below is in degrees for the one frame.
    engine::Vector3 velocity;
    engine::Vector3 turn;
};

class MeasuredMotion : public ::testing::TestWithParam<MotionCase> {};

TEST_P(MeasuredMotion, IsTheFramesMovePerSecondAndItsTurnInDegrees) {
    const MotionCase& c = GetParam();
    engine::Engine engine;
    engine::GameObject* object = engine::GameObject::Create("Vehicle");
    object->transform()->SetPosition(c.from);
    object->transform()->SetEulerAngles(c.fromEuler);
    // Added after the starting pose is set, because OnEnable takes that pose as the one to measure
    // from. Added earlier, the first tick would count the placing itself as movement.
    auto* physics = object->AddComponent<PhysicsObject>();
    EXPECT_FALSE(physics->HasRigidBody());
    engine.Tick(Frame);
    EXPECT_EQ(physics->Velocity(), engine::Vector3(0.0f)) << "standing still for its first frame";

    object->transform()->SetPosition(c.to);
    object->transform()->SetEulerAngles(c.toEuler);
    engine.Tick(Frame);

    const engine::Vector3 velocity = physics->Velocity();
    const engine::Vector3 turn = physics->AngularVelocity();
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(velocity[axis], c.velocity[axis], 1e-2f) << "velocity axis " << axis;
        EXPECT_NEAR(turn[axis], c.turn[axis], 1e-3f) << "turn axis " << axis;
    }
    EXPECT_EQ(physics->Transform(), object->transform());
    EXPECT_EQ(physics->SceneObject(), object);
}

// Moving 2 units in 0.02 s gives 100, and 1 up with 1 back gives 50 and -50. The two yaw cases
// cross 0 degrees, where a plain subtraction would give -340 and 340 instead of 20 and -20.
INSTANTIATE_TEST_SUITE_P(
    Cases, MeasuredMotion,
    ::testing::Values(MotionCase{"TwoUnitsAlongX", {0, 0, 0}, {2, 0, 0}, {0, 0, 0}, {0, 0, 0}, {100, 0, 0}, {0, 0, 0}},
                      MotionCase{"BackAndUp", {10, 0, 5}, {10, 1, 4}, {0, 0, 0}, {0, 0, 0}, {0, 50, -50}, {0, 0, 0}},
                      MotionCase{"YawAcrossNorthRight", {0, 0, 0}, {0, 0, 0}, {0, 350, 0}, {0, 10, 0}, {0, 0, 0},
                                 {0, 20, 0}},
                      MotionCase{"YawAcrossNorthLeft", {0, 0, 0}, {0, 0, 0}, {0, 10, 0}, {0, 350, 0}, {0, 0, 0},
                                 {0, -20, 0}},
                      MotionCase{"PitchAndYaw", {0, 0, 0}, {0, 0, 0}, {5, 100, 0}, {20, 90, 0}, {0, 0, 0},
                                 {15, -10, 0}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(PhysicsObjectAngleChange, LiesInTheHalfOpenHalfTurnAroundZero) {
    EXPECT_FLOAT_EQ(PhysicsObject::AngleChange(0.0f, 180.0f), 180.0f);
    // The difference is -180, which wraps to 180; only values above 180 are turned negative, so a
    // half turn has the same sign in both directions.
    EXPECT_FLOAT_EQ(PhysicsObject::AngleChange(180.0f, 0.0f), 180.0f) << "a half turn reads forward";
    EXPECT_FLOAT_EQ(PhysicsObject::AngleChange(0.0f, 181.0f), -179.0f);
    EXPECT_FLOAT_EQ(PhysicsObject::AngleChange(90.0f, 90.0f), 0.0f);
    EXPECT_FLOAT_EQ(PhysicsObject::AngleChange(359.0f, 1.0f), 2.0f);
}

// A frame of no time (the game's time scale at 0) would divide the
// frame's movement by zero: the velocity of the last frame that had time
// stands, and the next frame measures only its own movement again.
TEST(PhysicsObjectZeroFrame, KeepsTheLastVelocity) {
    engine::Engine engine;
    engine::GameObject* object = engine::GameObject::Create("Vehicle");
    auto* physics = object->AddComponent<PhysicsObject>();
    engine.Tick(Frame);
    object->transform()->SetPosition(engine::Vector3(0.0f, 0.0f, 1.0f));
    engine.Tick(Frame);
    ASSERT_NEAR(physics->Velocity().z, 50.0f, 1e-2f);

    // With the scale at 0 the tick has a zero time step, although the object still moves by 0.5.
    engine::Time::SetTimeScale(0.0f);
    object->transform()->SetPosition(engine::Vector3(0.0f, 0.0f, 1.5f));
    engine.Tick(Frame);
    EXPECT_NEAR(physics->Velocity().z, 50.0f, 1e-2f) << "no time passed: nothing measured";
    EXPECT_TRUE(std::isfinite(physics->Velocity().z));

    engine::Time::SetTimeScale(1.0f);
    object->transform()->SetPosition(engine::Vector3(0.0f, 0.0f, 1.7f));
    engine.Tick(Frame);
    // From 1.5 to 1.7 in 0.02 s is 10. Had the frame without time not stored its position, the
    // distance would count from 1.0 and read as 35.
    EXPECT_NEAR(physics->Velocity().z, 10.0f, 1e-2f) << "the next frame's own 0.2 units";
}

TEST(PhysicsObjectWithABody, ReportsTheBodysVelocityAndNeverMeasures) {
    engine::Engine engine;
    engine::GameObject* object = engine::GameObject::Create("Boat");
    // The body must exist before the component is added, since Awake looks for it only once.
    engine::GameObject* hull = engine::GameObject::Create("Hull", object->transform());
    auto* body = hull->AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    body->SetVelocity(engine::Vector3(3.0f, 0.0f, 4.0f));
    body->SetAngularVelocity(engine::Vector3(0.0f, 0.5f, 0.0f));
    auto* physics = object->AddComponent<PhysicsObject>();
    ASSERT_TRUE(physics->HasRigidBody()) << "found on a child";

    // A jump that measuring would report as 25000 units per second; the body's own values have to
    // come through regardless.
    object->transform()->SetPosition(engine::Vector3(500.0f, 0.0f, 0.0f));
    engine.Tick(Frame);
    EXPECT_EQ(physics->Velocity(), body->velocity());
    EXPECT_EQ(physics->AngularVelocity(), body->angularVelocity());
}

TEST(PhysicsObjectSwitchedOff, StopsMeasuringAndStartsAfreshWhenOnAgain) {
    engine::Engine engine;
    engine::GameObject* object = engine::GameObject::Create("Vehicle");
    auto* physics = object->AddComponent<PhysicsObject>();
    engine.Tick(Frame);
    object->transform()->SetPosition(engine::Vector3(1.0f, 0.0f, 0.0f));
    engine.Tick(Frame);
    ASSERT_NEAR(physics->Velocity().x, 50.0f, 1e-2f);

    // The last measured value stays readable, and the jump to 100 goes unseen.
    physics->SetEnabled(false);
    object->transform()->SetPosition(engine::Vector3(100.0f, 0.0f, 0.0f));
    engine.Tick(Frame);
    EXPECT_NEAR(physics->Velocity().x, 50.0f, 1e-2f) << "not measured while off";

    // Switching on takes 100 as the new starting position, so it must come before the next move.
    // The step to 101 then reads 50; measured from 1 it would read 5000.
    physics->SetEnabled(true);
    object->transform()->SetPosition(engine::Vector3(101.0f, 0.0f, 0.0f));
    engine.Tick(Frame);
    EXPECT_NEAR(physics->Velocity().x, 50.0f, 1e-2f) << "from where it was switched on, not from 1";
}

} // namespace
} // namespace Game::Units::PhysicsObject_test
