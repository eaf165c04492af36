/*
 * Builds small scenes, advances them in fixed steps and checks which contact callbacks arrive, in
 * what order, and where the bodies end up. A listener component writes its callbacks as text lines
 * into a list the fixture owns, so a test can compare a whole step with an expected sequence.
 * Colliders, bodies and listeners are attached through fixture helpers, and the order in which
 * objects are made matters, because it decides which side of a pair hears first. Some tests build
 * an engine of their own for each variant, so that one variant's objects and settings don't reach
 * the next, while the lines still go to the fixture's list.
 */
#include "engine/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ICollisionHandler.h"
#include "engine/physics/ITriggerHandler.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Transform.h"
#include "kit/core/Log.h"

namespace engine::PhysicsWorld_test {
namespace {

// Seconds per step, also passed as the frame time, so the tests count on one physics step per
// tick. Distances follow from it: 500 units per second is 10 units a step.
constexpr float kStep = 0.02f;
using Lines = std::vector<std::string>;

// Compares axis by axis, so a failure shows which component is off. The tolerance applies to each
// axis, not to the length of the difference.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Writes "<object> <callback> <other object>" for every contact callback,
// and keeps the collision records it was handed.
class Journal : public MonoBehaviour, public ITriggerHandler, public ICollisionHandler {
public:
    // Borrowed from the fixture and null until Listen sets it. A journal without it writes no text
    // but still fills `entered`.
    Lines* lines = nullptr;
    // Copies of the enter records only, so a size of 1 after many steps shows that a lasting
    // contact entered once and was not reported as new again.
    std::vector<Collision> entered;
    // Optional reaction of a test, run after the line is written, so the callback is on record
    // even if the reaction destroys or disables an object.
    std::function<void(Collider*)> onTriggerEnter;
    std::function<void(const Collision&)> onCollisionEnter;

    void OnTriggerEnter(Collider* other) override {
        Note("TriggerEnter", other);
        if (onTriggerEnter) {
            onTriggerEnter(other);
        }
    }
    void OnTriggerStay(Collider* other) override { Note("TriggerStay", other); }
    void OnTriggerExit(Collider* other) override { Note("TriggerExit", other); }
    void OnCollisionEnter(const Collision& collision) override {
        Note("CollisionEnter", collision.collider);
        entered.push_back(collision);
        if (onCollisionEnter) {
            onCollisionEnter(collision);
        }
    }
    void OnCollisionStay(const Collision& collision) override { Note("CollisionStay", collision.collider); }
    void OnCollisionExit(const Collision& collision) override { Note("CollisionExit", collision.collider); }

private:
    // Names the object that carries the other collider, not the object of its body. A collider on
    // a child of a ship is therefore noted under the child's name.
    void Note(const char* what, const Collider* other) {
        if (lines) {
            lines->push_back(gameObject()->name() + " " + what + " " + other->gameObject()->name());
        }
    }
};

// Shared scene helpers. Objects made first come first in the expected lines, so moving a Make call
// within a test can change the sequence it has to expect.
class Contacts : public ::testing::Test {
protected:
    GameObject* Make(const char* name, Vector3 position, Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        go->transform()->SetPosition(position);
        return go;
    }
    SphereCollider* Ball(GameObject* go, float radius, bool trigger = false) {
        auto* c = go->AddComponent<SphereCollider>();
        c->SetRadius(radius);
        c->SetIsTrigger(trigger);
        return c;
    }
    BoxCollider* Block(GameObject* go, Vector3 size, bool trigger = false) {
        auto* c = go->AddComponent<BoxCollider>();
        c->SetSize(size);
        c->SetIsTrigger(trigger);
        return c;
    }
    // Gravity is off unless asked for, so a body keeps exactly the velocity a test gives it until
    // something touches it, and the expected numbers stay simple.
    Rigidbody* Body(GameObject* go, bool kinematic, bool gravity = false) {
        auto* b = go->AddComponent<Rigidbody>();
        b->SetIsKinematic(kinematic);
        b->SetUseGravity(gravity);
        return b;
    }
    Journal* Listen(GameObject* go) {
        auto* j = go->AddComponent<Journal>();
        j->lines = &lines;
        return j;
    }
    // The journal of one step.
    Lines Step() {
        // Cleared before the tick, so the result holds this step alone. Tests that call Tick or
        // Run directly let lines pile up over several steps and clear them by hand.
        lines.clear();
        engine.Tick(kStep);
        return lines;
    }

    Engine engine;
    Lines lines;
};

// One shot at a hull. Speeds are in units per second; `continuous` chooses swept collision
// detection for the shell, and `hits` is the expected outcome.
struct ShotCase {
    const char* name;
    float shellSpeed;
    float shipSpeed; // across the shell's path
    bool continuous;
    bool hits;
};

// A hull only 1 thick, crossing the path; at 1000 units per second the shell
// moves 20 in one step.
TEST_F(Contacts, FastShellsStopAtAMovingHull) {
    const ShotCase cases[] = {
        {"slow shell, still hull", 100, 0, true, true},
        {"fast shell, crossing hull", 300, 20, true, true},
        {"very fast shell, crossing hull", 1000, 20, true, true},
        {"fast shell, hull coming the other way", 600, -30, true, true},
        {"very fast shell without sweeps", 1000, 20, false, false},
    };
    for (const ShotCase& c : cases) {
        SCOPED_TRACE(c.name);
        const float distance = 50.0f;
        // Time the shell needs to reach z = 0. The ship starts that far back along x, so both
        // arrive at the origin together: at speed 1000 the flight is 0.05 s, and a ship moving at
        // 20 starts at x = -1.
        const float flight = distance / c.shellSpeed;
        GameObject* ship = Make("ship", {-c.shipSpeed * flight, 0, 0});
        Block(ship, {10, 4, 1});
        Rigidbody* hull = Body(ship, false);
        // Heavy against the shell's mass of 1, so the blow barely moves it, yet the shared speed
        // afterwards can still be measured.
        hull->SetMass(1000.0f);
        hull->SetVelocity({c.shipSpeed, 0, 0});
        Journal* shipJournal = Listen(ship);

        GameObject* shell = Make("shell", {0, 0, -distance});
        Ball(shell, 0.1f);
        Rigidbody* body = Body(shell, false);
        body->SetVelocity({0, 0, c.shellSpeed});
        if (c.continuous) {
            body->SetCollisionDetectionMode(CollisionDetectionMode::Continuous);
        }
        Journal* shellJournal = Listen(shell);

        // Whole steps of the flight plus 10 to spare, so the contact has happened and settled
        // before the checks. At speed 1000 that is 2 + 10 steps.
        engine.Run(static_cast<int>(flight / kStep) + 10, kStep);
        if (c.hits) {
            // Exactly one enter on each side: the shell stays against the hull after the hit, and
            // later steps must not report the pair as new.
            ASSERT_EQ(shellJournal->entered.size(), 1u);
            ASSERT_EQ(shipJournal->entered.size(), 1u);
            EXPECT_EQ(shellJournal->entered[0].gameObject, ship);
            // Stopped at the near face, not inside or beyond; the blow
            // nudged the heavy hull, and the two move on together.
            EXPECT_NEAR(hull->position().z - body->position().z, 0.5f + 0.1f, 0.01f);
            EXPECT_NEAR(body->velocity().z, hull->velocity().z, 0.01f);
            // Momentum is kept and shared by both masses: a shell at 1000 leaves the pair moving
            // at 1000 / (1 + 1000), about 0.999.
            EXPECT_NEAR(hull->velocity().z, c.shellSpeed / 1001.0f, 0.01f);
        } else {
            // Unswept, the shell is tested only where each step leaves it: z = -50, -30, -10, 10.
            // The hull covers -0.5 to 0.5, so no step ends in it.
            EXPECT_TRUE(shellJournal->entered.empty());
            EXPECT_GT(body->position().z, 1.0f);
        }
        // The cases share the fixture's engine, so both objects must be gone at once; otherwise
        // the next shell could meet an old hull.
        Object::DestroyImmediate(ship);
        Object::DestroyImmediate(shell);
    }
}

// The gates cover x from 0 to 2 and from 3 to 5, and the boat has radius 0.25, so it is clear of
// both at -5 and at 10 and never touches both together. The gates are made before the boat and so
// hear first.
TEST_F(Contacts, TriggerEnterStayAndExitInOrder) {
    GameObject* gateA = Make("gateA", {1, 0, 0});
    Block(gateA, {2, 2, 2}, true);
    Listen(gateA);
    GameObject* gateB = Make("gateB", {4, 0, 0});
    Block(gateB, {2, 2, 2}, true);
    Listen(gateB);
    // A static collider inside the gate: static pairs never report.
    Ball(Make("buoy", {1, 0, 0}), 0.5f);
    GameObject* boat = Make("boat", {-5, 0, 0});
    Ball(boat, 0.25f);
    // Kinematic, so the solid buoy it overlaps inside the gate neither pushes it nor makes a
    // contact; only the triggers can report.
    Body(boat, true);
    Listen(boat);

    EXPECT_EQ(Step(), Lines{});
    boat->transform()->SetPosition({1, 0, 0});
    EXPECT_EQ(Step(), (Lines{"gateA TriggerEnter boat", "boat TriggerEnter gateA"}));
    boat->transform()->SetPosition({1.2f, 0, 0});
    EXPECT_EQ(Step(), (Lines{"gateA TriggerStay boat", "boat TriggerStay gateA"}));
    // Leaving one gate and entering the next in the same step: exit first.
    boat->transform()->SetPosition({4, 0, 0});
    EXPECT_EQ(Step(), (Lines{"gateA TriggerExit boat", "boat TriggerExit gateA", "gateB TriggerEnter boat",
                             "boat TriggerEnter gateB"}));
    boat->transform()->SetPosition({10, 0, 0});
    EXPECT_EQ(Step(), (Lines{"gateB TriggerExit boat", "boat TriggerExit gateB"}));
    EXPECT_EQ(Step(), Lines{});
}

TEST_F(Contacts, AFastBodyEntersTheTriggersItCrosses) {
    GameObject* sensor = Make("sensor", {0, 0, 0});
    Block(sensor, {4, 4, 0.5f}, true);
    Listen(sensor);
    // The first step ends at z = -0.5, where the ball reaches to -0.4, short of the sensor's face
    // at -0.25. The second ends at 9.5, well past it, so only the sweep can find the crossing.
    GameObject* torpedo = Make("torpedo", {0, 0, -10.5f});
    Ball(torpedo, 0.1f);
    Rigidbody* body = Body(torpedo, false);
    body->SetCollisionDetectionMode(CollisionDetectionMode::Continuous);
    body->SetVelocity({0, 0, 500}); // 10 per step: from short of the sensor to past it
    EXPECT_EQ(Step(), Lines{});
    EXPECT_EQ(Step(), Lines{"sensor TriggerEnter torpedo"});
    // The crossing counts as a contact for the step that made it. The next step finds no overlap,
    // so the exit follows without a stay.
    EXPECT_EQ(Step(), Lines{"sensor TriggerExit torpedo"});
    // A trigger takes no speed away, even when the sweep finds it.
    EXPECT_NEAR(body->velocity().z, 500.0f, 1e-3f);
}

// The ship has the body, its grandchild has the collider, and the deck in between has neither.
// Contacts go to the collider's object and to the body's object; the deck's journal must stay
// silent.
TEST_F(Contacts, TheBodysObjectHearsTheContactsOfItsChildren) {
    GameObject* ship = Make("ship", {0, 0, 0});
    Body(ship, true);
    Listen(ship);
    GameObject* deck = Make("deck", {0, 0, 0}, ship->transform());
    Listen(deck);
    GameObject* hull = Make("hull", {0, 0, 0}, deck->transform());
    BoxCollider* hullCollider = Block(hull, {4, 2, 10});
    Listen(hull);
    GameObject* mine = Make("mine", {0, 0, 5});
    Ball(mine, 1.0f, true);
    Listen(mine);

    // The ship hears as the owner of the body, but the mine is handed the collider that touched
    // it, so its line names the hull.
    EXPECT_EQ(Step(), (Lines{"hull TriggerEnter mine", "ship TriggerEnter mine", "mine TriggerEnter hull"}));

    // A shell dropping on the hull: each side names the other's body.
    GameObject* shell = Make("shell", {0, 1.5f, -3});
    Ball(shell, 0.5f);
    Rigidbody* shellBody = Body(shell, false, true);
    Journal* shellJournal = Listen(shell);
    Journal* shipJournal = ship->GetComponent<Journal>();
    shipJournal->entered.clear();
    // Ends at the first hit, with a limit so that a missing contact fails the check below instead
    // of looping forever. The ball starts with its underside at y = 1, level with the hull's top.
    for (int i = 0; i < 10 && shellJournal->entered.empty(); ++i) {
        Step();
    }
    ASSERT_EQ(shellJournal->entered.size(), 1u);
    const Collision& seenByShell = shellJournal->entered[0];
    EXPECT_EQ(seenByShell.collider, hullCollider);
    EXPECT_EQ(seenByShell.rigidbody, ship->GetComponent<Rigidbody>());
    // With a body on the other side, the record's object and transform are the body's, while
    // `collider` stays the child's part that was hit.
    EXPECT_EQ(seenByShell.gameObject, ship);
    EXPECT_EQ(seenByShell.transform, ship->transform());
    ASSERT_EQ(shipJournal->entered.size(), 1u);
    EXPECT_EQ(shipJournal->entered[0].gameObject, shell);
    EXPECT_EQ(shipJournal->entered[0].rigidbody, shellBody);
    // The journal sits on the ship, yet its own side of the contact is still the child's collider,
    // not something on the ship itself.
    EXPECT_EQ(shipJournal->entered[0].GetContact(0).thisCollider, hullCollider);
}

TEST_F(Contacts, ASolidHitStopsTheApproachAndReportsIt) {
    GameObject* wall = Make("wall", {0, 0, 0});
    Block(wall, {10, 10, 1});
    Journal* wallJournal = Listen(wall);
    GameObject* ball = Make("ball", {0, 0, -5});
    Ball(ball, 0.5f);
    Rigidbody* body = Body(ball, false);
    body->SetMass(2.0f);
    body->SetCollisionDetectionMode(CollisionDetectionMode::Continuous);
    body->SetVelocity({3, 0, 10});
    Journal* ballJournal = Listen(ball);
    // The ball has 4 units to go before its surface meets the wall at z = -0.5, which is 20 steps
    // at 0.2 each. The other 10 let it slide while touching.
    engine.Run(30, kStep);

    ASSERT_EQ(ballJournal->entered.size(), 1u);
    const Collision& hit = ballJournal->entered[0];
    ASSERT_EQ(hit.contactCount(), 1);
    // Each side gets the normal pointing from the other towards itself, so the wall's copy below
    // has the opposite sign.
    ExpectNear(hit.GetContact(0).normal, {0, 0, -1});
    EXPECT_NEAR(hit.GetContact(0).point.z, -0.5f, 1e-3f);
    // Mass 2 times the 10 units per second of lost approach speed. The sideways 3 takes no part,
    // as the contact acts only along the normal.
    ExpectNear(hit.impulse, {0, 0, -20}, 1e-3f);
    // The other side's velocity minus one's own: the wall's zero minus (3, 0, 10).
    ExpectNear(hit.relativeVelocity, {-3, 0, -10}, 1e-3f);
    // The wall has a collider but no body, so there is none to report.
    EXPECT_EQ(hit.rigidbody, nullptr);
    ASSERT_EQ(wallJournal->entered.size(), 1u);
    ExpectNear(wallJournal->entered[0].GetContact(0).normal, {0, 0, 1});
    ExpectNear(wallJournal->entered[0].impulse, {0, 0, 20}, 1e-3f);
    // It keeps sliding along the wall.
    ExpectNear(body->velocity(), {3, 0, 0}, 1e-3f);
    // The wall's face at -0.5 less the ball's radius of 0.5.
    EXPECT_NEAR(body->position().z, -1.0f, 1e-3f);

    kit::LogCapture log;
    // An index past the last contact gives an empty contact and logs one error; the capture has to
    // exist before the call to count it.
    EXPECT_EQ(hit.GetContact(1).thisCollider, nullptr);
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u);
}

TEST_F(Contacts, DynamicBodiesShareTheImpactByMass) {
    GameObject* light = Make("light", {0, 0, 0});
    Ball(light, 0.5f);
    Rigidbody* a = Body(light, false);
    a->SetVelocity({0, 0, 4});
    // The gap between the surfaces is 0.05 and the light ball covers 0.08 in the step, so they
    // overlap by 0.03 and have to be both slowed and pushed apart.
    GameObject* heavy = Make("heavy", {0, 0, 1.05f});
    Ball(heavy, 0.5f);
    Rigidbody* b = Body(heavy, false);
    b->SetMass(3.0f);
    engine.Tick(kStep);
    // No bounce: after the hit they move together, and momentum is kept.
    EXPECT_NEAR(a->velocity().z, 1.0f, 1e-4f);
    EXPECT_NEAR(b->velocity().z, 1.0f, 1e-4f);
    // The centres end at least two radii apart, so the overlap is gone within the same step.
    EXPECT_GE(b->position().z - a->position().z, 1.0f - 1e-4f);
}

TEST_F(Contacts, KinematicBodiesPushButAreNotPushed) {
    GameObject* paddle = Make("paddle", {0, 0, 0});
    Block(paddle, {4, 4, 1});
    Rigidbody* kinematic = Body(paddle, true);
    GameObject* crate = Make("crate", {0, 0, 1.2f});
    Block(crate, {1, 1, 1});
    Rigidbody* dynamic = Body(crate, false);
    GameObject* pier = Make("pier", {0, 0, -3});
    Block(pier, {4, 4, 1});
    GameObject* buoy = Make("buoy", {0, 0, -6});
    Ball(buoy, 1.0f, true);
    Listen(buoy);

    for (int i = 1; i <= 10; ++i) {
        // A move target 0.1 further on each step acts as a speed of 0.1 / 0.02 = 5, which the
        // crate takes over once the paddle reaches it.
        kinematic->MovePosition({0, 0, 0.1f * static_cast<float>(i)});
        engine.Tick(kStep);
    }
    ExpectNear(kinematic->position(), {0, 0, 1});
    // The paddle's centre at 1, plus half the paddle and half the crate: the crate has been pushed
    // ahead rather than passed through.
    EXPECT_GE(dynamic->position().z, 1.0f + 0.5f + 0.5f - 1e-3f);
    EXPECT_NEAR(dynamic->velocity().z, 5.0f, 1e-3f);

    // Against static colliders a kinematic body touches triggers only.
    lines.clear();
    kinematic->MovePosition({0, 0, -3});
    engine.Tick(kStep);
    EXPECT_EQ(lines, Lines{});
    // Now the paddle covers z from -6.5 to -5.5, inside the buoy's ball. At -3 it reached only to
    // -3.5, clear of the buoy, which begins at -5.
    kinematic->MovePosition({0, 0, -6});
    engine.Tick(kStep);
    EXPECT_EQ(lines, Lines{"buoy TriggerEnter paddle"});
}

TEST_F(Contacts, ABodyRestsOnTheGround) {
    GameObject* ground = Make("ground", {0, -1, 0});
    Block(ground, {20, 2, 20});
    GameObject* crate = Make("crate", {0, 0.6f, 0});
    Block(crate, {1, 1, 1});
    Rigidbody* body = Body(crate, false, true);
    Listen(crate);
    // The crate falls 0.1 in about seven steps, which leaves over 90 of the 100 for stays. One
    // enter and no exit show that resting does not flicker between touching and apart.
    engine.Run(100, kStep);
    EXPECT_NEAR(body->position().y, 0.5f, 0.01f);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "crate CollisionEnter ground"), 1);
    EXPECT_GE(std::count(lines.begin(), lines.end(), "crate CollisionStay ground"), 90);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "crate CollisionExit ground"), 0);
}

TEST_F(Contacts, ARemovedColliderEndsItsContactsSilently) {
    GameObject* zone = Make("zone", {0, 0, 0});
    Block(zone, {4, 4, 4}, true);
    Listen(zone);
    GameObject* boat = Make("boat", {0, 0, 0});
    SphereCollider* hull = Ball(boat, 0.5f);
    Body(boat, true);
    Listen(boat);
    GameObject* raft = Make("raft", {1, 0, 0});
    Ball(raft, 0.5f);
    Body(raft, true);
    Step();

    // Switched off and on: no exit, then a fresh enter.
    hull->SetEnabled(false);
    // The raft stays in the zone throughout to show that removing the boat leaves other pairs
    // alone. It has no journal, so only the zone's side appears.
    EXPECT_EQ(Step(), Lines{"zone TriggerStay raft"});
    hull->SetEnabled(true);
    // The pair was forgotten while the collider was off, so it counts as new. Its enter comes
    // before the raft's stay because enters run first.
    EXPECT_EQ(Step(), (Lines{"zone TriggerEnter boat", "boat TriggerEnter zone", "zone TriggerStay raft"}));

    // Destroyed: neither side hears an exit, and nothing reaches the dead.
    Object::Destroy(boat);
    // The boat still exists during this tick's physics, so the lines of this step are not checked;
    // the next step is the first without it.
    engine.Tick(kStep); // destroyed at the end of this frame
    EXPECT_EQ(Step(), Lines{"zone TriggerStay raft"});
    raft->SetActive(false);
    EXPECT_EQ(Step(), Lines{});
    EXPECT_EQ(engine.Service<PhysicsWorld>().ContactCount(), 0u);
}

TEST_F(Contacts, AHandlerMayDestroyTheOtherSide) {
    GameObject* mine = Make("mine", {0, 0, 0});
    Ball(mine, 1.0f, true);
    Journal* trap = Listen(mine);
    GameObject* boat = Make("boat", {0, 0, 0.5f});
    Ball(boat, 0.5f);
    Body(boat, true);
    Listen(boat);
    // The mine is made first and hears first, so the boat is already gone when its own turn comes.
    // Its enter is dropped, and the mine gets no exit in the next step.
    trap->onTriggerEnter = [](Collider* other) { Object::DestroyImmediate(other->gameObject()); };
    EXPECT_EQ(Step(), Lines{"mine TriggerEnter boat"});
    EXPECT_EQ(Step(), Lines{});
}

// A shell that switches itself off at its hit (back to its pool) does not
// hide the hit from the hull, whichever of the two hears the contact first
// (the side made first does).
TEST_F(Contacts, ASideThatSwitchesItselfOffStillLetsTheOtherHearTheContact) {
    for (const bool shellFirst : {false, true}) {
        SCOPED_TRACE(shellFirst ? "the shell made first" : "the hull made first");
        // Objects made from here on live in this engine, which is why the loop runs `local` and
        // not the fixture's engine.
        Engine local;
        lines.clear();
        GameObject* shell = nullptr;
        GameObject* hull = nullptr;
        const auto makeShell = [&] {
            shell = Make("shell", {0, 0, -1.2f});
            Ball(shell, 0.5f);
            Body(shell, false)->SetVelocity({0, 0, 10});
            // Switches the shell off while the contact is still being delivered. When the shell
            // hears first, the hull's turn comes after that and must still happen.
            Listen(shell)->onCollisionEnter = [&shell](const Collision&) { shell->SetActive(false); };
        };
        const auto makeHull = [&] {
            hull = Make("hull", {0, 0, 0});
            Block(hull, {2, 2, 1});
            Body(hull, false);
            Listen(hull);
        };
        if (shellFirst) {
            makeShell();
            makeHull();
        } else {
            makeHull();
            makeShell();
        }
        // The gap between the surfaces is 0.2, which the shell covers in about one step; the rest
        // show that the pair is not reported again.
        local.Run(10, kStep);
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "shell CollisionEnter hull"), 1);
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "hull CollisionEnter shell"), 1);
        EXPECT_FALSE(shell->activeSelf());
    }
}

TEST_F(Contacts, AFailingHandlerIsLoggedAndTheOthersStillHear) {
    // Throws from a callback. The world has to catch it, log its message and go on to the journal,
    // which is added to the same object after it.
    struct Faulty : MonoBehaviour, ITriggerHandler {
        void OnTriggerEnter(Collider*) override { throw std::runtime_error("sensor broke"); }
    };
    GameObject* sensor = Make("sensor", {0, 0, 0});
    Ball(sensor, 1.0f, true);
    sensor->AddComponent<Faulty>();
    Listen(sensor);
    GameObject* boat = Make("boat", {0, 0, 0});
    Ball(boat, 0.5f);
    Body(boat, true);
    kit::LogCapture log;
    EXPECT_EQ(Step(), Lines{"sensor TriggerEnter boat"});
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "sensor broke"));
}

// One way to change a touching pair before its only step. `a` is the boat, with the body and the
// journal; `b` is the reef, which has only a collider.
struct Filter {
    const char* name;
    std::function<void(Contacts&, GameObject* a, GameObject* b)> set;
    bool reported;
};

// What keeps a touching pair from being reported at all.
TEST_F(Contacts, FiltersThatKeepAPairApart) {
    const Filter filters[] = {
        {"nothing", [](Contacts&, GameObject*, GameObject*) {}, true},
        {"ignored layers",
         [](Contacts&, GameObject* a, GameObject* b) {
             a->SetLayer(8);
             b->SetLayer(9);
             // The layers are given in the reverse order of the objects' own, since the setting
             // holds for the pair whichever way round it is named.
             Physics::IgnoreLayerCollision(9, 8);
         },
         false},
        {"one layer ignored with another",
         [](Contacts&, GameObject* a, GameObject* b) {
             a->SetLayer(8);
             b->SetLayer(8);
             // Ignoring 8 against 9 says nothing about 8 against 8, so two objects on layer 8
             // still touch.
             Physics::IgnoreLayerCollision(8, 9);
         },
         true},
        {"detection off",
         [](Contacts&, GameObject* a, GameObject*) { a->GetComponent<Rigidbody>()->SetDetectCollisions(false); },
         false},
        {"collider disabled", [](Contacts&, GameObject*, GameObject* b) { b->GetComponent<Collider>()->SetEnabled(false); },
         false},
        {"object inactive", [](Contacts&, GameObject*, GameObject* b) { b->SetActive(false); }, false},
        {"listener disabled",
         [](Contacts&, GameObject* a, GameObject*) { a->GetComponent<Journal>()->SetEnabled(false); }, true},
    };
    for (const Filter& f : filters) {
        SCOPED_TRACE(f.name);
        // Layer settings belong to one engine's physics, so a new engine keeps an ignored pair of
        // layers from leaking into the next filter.
        Engine local;
        LayerMask::SetLayerName(8, "Boat");
        LayerMask::SetLayerName(9, "Reef");
        GameObject* boat = Make("boat", {0, 0, 0});
        Ball(boat, 0.5f);
        Body(boat, false);
        Listen(boat);
        GameObject* reef = Make("reef", {0, 0, 0.8f});
        // Covers z from -0.2 to 1.8 and so overlaps the ball at the origin from the start; one
        // step is enough to report the pair.
        Block(reef, {2, 2, 2});
        f.set(*this, boat, reef);
        lines.clear();
        local.Tick(kStep);
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "boat CollisionEnter reef"), f.reported ? 1 : 0);
    }
}

// Turns its body's collision detection off at its first contact, as a
// projectile does so that it damages once.
class OneHit : public MonoBehaviour, public ICollisionHandler, public ITriggerHandler {
public:
    int hits = 0;
    void OnCollisionEnter(const Collision&) override { Hit(); }
    void OnTriggerEnter(Collider*) override { Hit(); }

private:
    void Hit() {
        ++hits;
        GetComponent<Rigidbody>()->SetDetectCollisions(false);
    }
};

// The contact contract: a body that switches its detection off inside a
// contact callback gets no further contact in that step, nor later until it
// switches it on again.
TEST_F(Contacts, DetectionSwitchedOffInACallbackEndsTheBodysContactsForTheStep) {
    for (const bool trigger : {false, true}) {
        SCOPED_TRACE(trigger ? "triggers" : "solid hulls");
        Engine local;
        GameObject* shell = Make("shell", {0, 0, 0});
        Ball(shell, 0.5f);
        Rigidbody* body = Body(shell, false);
        auto* once = shell->AddComponent<OneHit>();
        // Two hulls the shell already overlaps: two enters due in one step.
        GameObject* first = Make("first", {0.6f, 0, 0});
        Block(first, {1, 1, 1}, trigger);
        Journal* firstHears = Listen(first);
        GameObject* second = Make("second", {-0.6f, 0, 0});
        Block(second, {1, 1, 1}, trigger);
        Journal* secondHears = Listen(second);
        lines.clear();
        local.Tick(kStep);
        EXPECT_EQ(once->hits, 1);
        // The one contact that happened is heard on both sides; the other
        // by neither.
        const size_t heardByHulls = (firstHears->entered.size() + secondHears->entered.size()) +
                                    static_cast<size_t>(std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
                                        return l.find("TriggerEnter shell") != std::string::npos;
                                    }));
        EXPECT_EQ(heardByHulls, 1u);

        lines.clear();
        local.Run(3, kStep);
        EXPECT_EQ(once->hits, 1);
        // The contact that was heard ends without a stay or an exit for the hull while detection
        // is off.
        EXPECT_TRUE(lines.empty());

        // Switched on again while still inside: contacts come back.
        body->SetDetectCollisions(true);
        local.Tick(kStep);
        // The pair enters anew, and the callback switches detection off again at once, so the
        // count rises by just one.
        EXPECT_EQ(once->hits, 2);
    }
}

TEST_F(Contacts, CapsulesAndBoxesMeet) {
    GameObject* torpedo = Make("torpedo", {0, 0, -4});
    auto* capsule = torpedo->AddComponent<CapsuleCollider>();
    // Lays the capsule along z, its direction of flight. A height of 2 includes the round ends, so
    // the nose is 1 ahead of the centre.
    capsule->SetDirection(2);
    capsule->SetRadius(0.2f);
    capsule->SetHeight(2.0f);
    Rigidbody* body = Body(torpedo, false);
    body->SetCollisionDetectionMode(CollisionDetectionMode::ContinuousDynamic);
    // 4 units per step: unswept, the first step would leave the centre in the middle of the ship.
    body->SetVelocity({0, 0, 200});
    Journal* journal = Listen(torpedo);
    GameObject* ship = Make("ship", {0, 0, 0});
    Block(ship, {6, 3, 2});
    ship->transform()->SetEulerAngles({0, 30, 0});
    // Stops at the first contact, because the speed along the slanted face remains and would carry
    // the torpedo on in later steps.
    for (int i = 0; i < 5 && journal->entered.empty(); ++i) {
        engine.Tick(kStep);
    }
    ASSERT_EQ(journal->entered.size(), 1u);
    // The nose stops at the turned hull's face.
    const Vector3 nose = body->position() + Vector3(0, 0, 1);
    // The round end meets the turned face beside its tip, not at it. With radius 0.2 and 30
    // degrees the tip stays 0.2 x (1 - cos 30), about 0.027, off the face, which the tolerance has
    // to allow.
    EXPECT_NEAR(ship->GetComponent<Collider>()->GetWorldShape().SignedDistance(nose), 0.0f, 0.05f);
}

} // namespace
} // namespace engine::PhysicsWorld_test
