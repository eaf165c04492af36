/*
 * Steps bodies through an Engine and compares their motion with values worked out by hand. Each
 * test creates objects through the fixture, sets or pushes a body, advances time with Run or Tick
 * and reads the body back. Order matters: forces and kinematic moves wait for a step, so checks
 * before a Tick expect the old state and checks after it the new one. Gravity is on by default, so
 * tests of a single push switch it off first.
 */
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "kit/core/Log.h"

namespace engine::Rigidbody_test {
namespace {

// Seconds per step, so 50 steps make one second. The expected values count one physics step for
// each Tick of this length.
constexpr float kStep = 0.02f;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class RigidbodyTest : public ::testing::Test {
protected:
    // The transform is placed before the Rigidbody is added, so the body starts out at `position`.
    // It has no collider until a test adds one.
    Rigidbody* Body(const char* name, Vector3 position) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(position);
        return go->AddComponent<Rigidbody>();
    }

    // GoogleTest constructs a new fixture for each test, so bodies are stepped by that test's own
    // Engine.
    Engine engine;
};

TEST_F(RigidbodyTest, FallsUnderGravityStepByStep) {
    Rigidbody* body = Body("ball", {0, 100, 0});
    engine.Run(50, kStep);
    // Semi-implicit Euler: v_n = g n dt, y_n = y_0 + g dt^2 n (n + 1) / 2.
    ExpectNear(body->velocity(), {0, -9.81f, 0});
    // 100 - 9.81 * 0.0004 * 1275 = 94.997. The exact parabola would give 95.095, far outside the
    // tolerance, so this pins the order: velocity first, then position.
    EXPECT_NEAR(body->position().y, 100.0f - 9.81f * kStep * kStep * 50 * 51 / 2, 1e-3f);
}

TEST_F(RigidbodyTest, DragScalesTheVelocityEveryStep) {
    Rigidbody* body = Body("boat", {0, 0, 0});
    body->SetUseGravity(false);
    body->SetDrag(1.0f);
    body->SetVelocity({10, 0, 0});
    engine.Run(50, kStep);
    // v_n = v_0 (1 - drag dt)^n; x_n sums v_k dt for k = 1..n.
    const float factor = std::pow(0.98f, 50.0f);
    EXPECT_NEAR(body->velocity().x, 10.0f * factor, 1e-3f);
    // A geometric sum: the divisor 0.02 is 1 - 0.98, which only happens to equal the step. With
    // factor 0.364 the speed ends near 3.64 and the distance near 6.23.
    EXPECT_NEAR(body->position().x, 10.0f * kStep * 0.98f * (1.0f - factor) / 0.02f, 1e-3f);
}

struct ForceCase {
    ForceMode mode;
    // The continuous modes scale with the step and the instant ones do not: Force 0.1,
    // Acceleration 0.2, Impulse 5, VelocityChange 10.
    float expectedSpeed; // after one step, mass 2, a push of 10
};

TEST_F(RigidbodyTest, ForceModesGatherUntilTheNextStep) {
    const ForceCase cases[] = {
        {ForceMode::Force, 10.0f / 2 * kStep},
        {ForceMode::Acceleration, 10.0f * kStep},
        {ForceMode::Impulse, 10.0f / 2},
        {ForceMode::VelocityChange, 10.0f},
    };
    for (const ForceCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Rigidbody* body = Body("crate", {0, 0, 0});
        body->SetUseGravity(false);
        body->SetMass(2.0f);
        body->AddForce({10, 0, 0}, c.mode);
        EXPECT_EQ(body->velocity(), Vector3(0.0f));
        engine.Tick(kStep);
        EXPECT_NEAR(body->velocity().x, c.expectedSpeed, 1e-5f);
        // Gathered forces are spent by the step.
        engine.Tick(kStep);
        // Drag is 0 by default, so the speed must hold exactly. A Force that was not cleared would
        // add another 0.1 here.
        EXPECT_NEAR(body->velocity().x, c.expectedSpeed, 1e-5f);
        Object::DestroyImmediate(body->gameObject());
    }
}

TEST_F(RigidbodyTest, RelativeForceFollowsTheBody) {
    Rigidbody* body = Body("torpedo", {0, 0, 0});
    body->SetUseGravity(false);
    // A yaw of 90 degrees turns the body's +z onto world +x, so the local push (0, 0, 5) must come
    // out as (5, 0, 0).
    body->transform()->SetEulerAngles({0, 90, 0});
    body->AddRelativeForce({0, 0, 5}, ForceMode::VelocityChange);
    engine.Tick(kStep);
    ExpectNear(body->velocity(), {5, 0, 0});
}

TEST_F(RigidbodyTest, TorqueTurnsThroughTheHullsInertiaUpToTheMaximumSpin) {
    Rigidbody* body = Body("ship", {0, 0, 0});
    body->SetUseGravity(false);
    // The default angular drag of 0.05 would scale the spin by 0.999 each step, an error of 2e-5
    // on 0.02, which the 1e-6 tolerance would reject.
    body->SetAngularDrag(0.0f);
    BoxCollider* hull = body->gameObject()->AddComponent<BoxCollider>();
    hull->SetSize({10, 3, 40});
    // A solid box: I_y = m (x^2 + z^2) / 12.
    const float inertiaY = (100.0f + 1600.0f) / 12.0f;
    EXPECT_NEAR(body->inertiaTensor().y, inertiaY, 1e-3f);

    // A torque equal to the inertia (about 141.67) gives 1 radian per second squared, so one step
    // adds exactly kStep of spin.
    body->AddTorque({0, inertiaY, 0});
    engine.Tick(kStep);
    EXPECT_NEAR(body->angularVelocity().y, kStep, 1e-6f);

    body->SetMaxAngularVelocity(0.1f);
    // Without the clamp, 21 steps in all would reach 0.42, well past the limit of 0.1.
    for (int i = 0; i < 20; ++i) {
        body->AddTorque({0, inertiaY, 0});
        engine.Tick(kStep);
    }
    EXPECT_NEAR(body->angularVelocity().y, 0.1f, 1e-6f);
    // Positive spin about y turns the bow to the right (+x).
    EXPECT_GT(body->transform()->forward().x, 0.0f);

    // The torque is queued before the spin is zeroed, so this also shows that setting the angular
    // velocity keeps queued torques. The result, 0.04, stays below the 0.1 limit still in force.
    body->AddTorque({0, 2, 0}, ForceMode::Acceleration);
    body->SetAngularVelocity(Vector3(0.0f));
    engine.Tick(kStep);
    EXPECT_NEAR(body->angularVelocity().y, 2 * kStep, 1e-6f);
}

TEST_F(RigidbodyTest, KinematicBodiesMoveOnlyWhereTheyAreSent) {
    Rigidbody* body = Body("plane", {0, 50, 0});
    body->SetIsKinematic(true);
    body->AddForce({100, 0, 0}, ForceMode::VelocityChange);
    engine.Run(5, kStep);
    ExpectNear(body->position(), {0, 50, 0});

    body->MovePosition({3, 50, 4});
    body->MoveRotation(Quaternion(glm::angleAxis(1.0f, Vector3(0, 1, 0))));
    ExpectNear(body->position(), {0, 50, 0});
    engine.Tick(kStep);
    ExpectNear(body->position(), {3, 50, 4});
    EXPECT_NEAR(body->transform()->eulerAngles().y, 57.2958f, 1e-2f);

    // Back to dynamic: it falls from where it is; the old move is forgotten.
    body->MovePosition({100, 0, 0});
    // The switch must drop the queued move, or x would jump to 100. The push of 100 given earlier
    // must not return either: it would add 2 to x in one step.
    body->SetIsKinematic(false);
    engine.Tick(kStep);
    EXPECT_NEAR(body->position().x, 3.0f, 1e-5f);
    EXPECT_LT(body->position().y, 50.0f);
}

struct ExplosionCase {
    const char* name;
    float radius;
    float upwards;
    Vector3 expected; // velocity change of a ball of radius 1 at (0, 0, 10)
};

// In the lifted case the blast point drops to (0, -10, 0) for the direction only, which becomes
// (0, 1, 1) / sqrt(2). The fall-off still uses the true point, so the strength stays 55, about
// 38.9 on each axis.
TEST_F(RigidbodyTest, ExplosionsPushAwayAndFadeWithDistance) {
    const ExplosionCase cases[] = {
        // The ball's surface is 9 from the blast: 1 - 9/20 of the force.
        {"within reach", 20, 0, {0, 0, 55}},
        {"lifted", 20, 10, Vector3(0, 1, 1) * (55 / std::sqrt(2.0f))},
        {"out of reach", 5, 0, {0, 0, 0}},
        {"no fall-off", 0, 0, {0, 0, 100}},
    };
    for (const ExplosionCase& c : cases) {
        SCOPED_TRACE(c.name);
        Rigidbody* body = Body("crew", {0, 0, 10});
        body->SetUseGravity(false);
        // The ball puts the nearest surface at z = 9. Measured from the centre, the fall-off would
        // leave 50 instead of 55.
        body->gameObject()->AddComponent<SphereCollider>();
        body->gameObject()->GetComponent<SphereCollider>()->SetRadius(1.0f);
        body->AddExplosionForce(100, {0, 0, 0}, c.radius, c.upwards, ForceMode::VelocityChange);
        engine.Tick(kStep);
        ExpectNear(body->velocity(), c.expected, 1e-3f);
        Object::DestroyImmediate(body->gameObject());
    }
}

TEST_F(RigidbodyTest, ACopyKeepsTheSettingsAndStartsAtRest) {
    Rigidbody* body = Body("shell", {0, 0, 0});
    body->SetMass(3.0f);
    body->SetDrag(0.5f);
    body->SetCollisionDetectionMode(CollisionDetectionMode::Continuous);
    body->SetVelocity({1, 2, 3});
    Rigidbody* copy = Object::Instantiate(body);
    EXPECT_EQ(copy->mass(), 3.0f);
    EXPECT_EQ(copy->drag(), 0.5f);
    EXPECT_EQ(copy->collisionDetectionMode(), CollisionDetectionMode::Continuous);
    // Velocity is runtime state, so it is not carried over as the settings are, while the copy
    // still gets its own place in the simulation.
    EXPECT_EQ(copy->velocity(), Vector3(0.0f));
    EXPECT_TRUE(copy->InSimulation());
}

// A boat frozen on the water neither sinks under gravity nor rides up a
// wreck it is pressed into; it still sails and is pushed aside, and its
// owner may still move it up or down.
TEST_F(RigidbodyTest, FrozenAxesAreLeftAloneBySteppingAndByContacts) {
    Rigidbody* boat = Body("boat", {0, 0, 0});
    boat->SetConstraints(RigidbodyConstraints::FreezePositionY);
    // Gravity stays on, so the step has to remove both its pull and this starting -3. The
    // comparisons with 0 are exact because y must not drift even by rounding.
    boat->SetVelocity({5, -3, 0});
    boat->gameObject()->AddComponent<BoxCollider>()->SetSize({4, 4, 4});
    engine.Run(10, kStep);
    EXPECT_NEAR(boat->position().x, 5.0f * kStep * 10, 1e-3f);
    EXPECT_EQ(boat->position().y, 0.0f);
    EXPECT_EQ(boat->velocity().y, 0.0f);

    // A fixed wreck below and behind it, overlapping its corner: the push
    // out of it points up and forward.
    GameObject* wreck = GameObject::Create("wreck");
    const float before = boat->position().x;
    // The sphere's centre lies 0.5 beyond the box's edge on both x and y, 0.71 away, so a radius
    // of 2 overlaps by about 1.29.
    wreck->transform()->SetPosition(boat->position() + Vector3(-2.5f, -2.5f, 0.0f));
    wreck->AddComponent<SphereCollider>()->SetRadius(2.0f);
    // With no speed of its own, the boat can gain x only from the contact.
    boat->SetVelocity({0, 0, 0});
    engine.Run(5, kStep);
    EXPECT_EQ(boat->position().y, 0.0f) << "not pushed up out of the contact";
    EXPECT_GT(boat->position().x, before + 0.1f) << "pushed forward";

    // At this depth the box spans y from -15 to -11, clear of the wreck, whose lowest point is
    // -4.5, so no contact disturbs the check.
    boat->transform()->SetPosition({0, -13, 0});
    engine.Tick(kStep);
    EXPECT_EQ(boat->position().y, -13.0f) << "its owner dives it";
    EXPECT_EQ(Rigidbody(*boat).constraints(), RigidbodyConstraints::FreezePositionY) << "copies keep it";
}

TEST_F(RigidbodyTest, AnInactiveBodyHangsWhereItIs) {
    Rigidbody* body = Body("cargo", {0, 10, 0});
    body->gameObject()->SetActive(false);
    // Deactivating the object takes the body out of the world, and activating it again below puts
    // it back, after which gravity acts on it.
    EXPECT_FALSE(body->InSimulation());
    engine.Run(10, kStep);
    ExpectNear(body->position(), {0, 10, 0});
    body->gameObject()->SetActive(true);
    engine.Tick(kStep);
    EXPECT_LT(body->position().y, 10.0f);
}

TEST_F(RigidbodyTest, BadNumbersAreLoggedAndIgnored) {
    kit::LogCapture log;
    Rigidbody* body = Body("hull", {0, 0, 0});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    body->SetMass(0.0f);
    body->SetMass(nan);
    body->SetDrag(-1.0f);
    body->SetVelocity({nan, 0, 0});
    body->AddForce({0, std::numeric_limits<float>::infinity(), 0});
    // One error for each refused call: two masses, one drag, one velocity and one force.
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 5u);
    EXPECT_EQ(body->mass(), 1.0f);
    EXPECT_EQ(body->drag(), 0.0f);
    body->SetUseGravity(false);
    // A refused value could still have been queued, so a step is run before the velocity is
    // checked. With gravity off, anything but zero, NaN included, fails the comparison.
    engine.Tick(kStep);
    EXPECT_EQ(body->velocity(), Vector3(0.0f));
    EXPECT_TRUE(log.Contains("Rigidbody on 'hull': mass 0.000000 must be positive; ignored"));
}

TEST_F(RigidbodyTest, ASecondBodyOnOneObjectIsRefused) {
    kit::LogCapture log;
    Rigidbody* first = Body("barge", {0, 0, 0});
    // The second component is still created and returned; it just never joins the world, and the
    // first keeps its place.
    Rigidbody* second = first->gameObject()->AddComponent<Rigidbody>();
    EXPECT_TRUE(first->InSimulation());
    EXPECT_FALSE(second->InSimulation());
    EXPECT_TRUE(log.Contains("'barge' already has a Rigidbody; the second one is left out of the physics"));
}

} // namespace
} // namespace engine::Rigidbody_test
