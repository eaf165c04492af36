/*
 * Checks the three parts of a bomb drop: the release condition on a table of player positions, the
 * velocity formula on worked values, and whole falls simulated in the attack rig. The simulated
 * falls use fixed seeds and several launch speeds, and compare where the bomb ends with the close
 * disc and the ring round the player. The last test covers the case with no fall time.
 */
#include "game/battle/weapons/enemy/PlaneBombController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/math/Vectors.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "game/battle/weapons/enemy/testing/EnemyAttackRig.h"
#include "game/battle/weapons/types/IProjectile.h"
#include "kit/dotnet/EngineRandom.h"

namespace Game::Weapons::PlaneBombController_test {
namespace {

using Testing::EnemyAttackRig;

// Makes the protected CanFire callable, so the condition can be asked directly without waiting for
// a shot.
class OpenBombs : public PlaneBombController {
public:
    using PlaneBombController::CanFire;
};

float Horizontal(engine::Vector3 v) { return std::sqrt(v.x * v.x + v.z * v.z); }

// Reveals the player, steps until the attack's first bomb is out and removes
// the attack, so that bomb falls alone; null when none came.
IProjectile* FirstBomb(EnemyAttackRig& rig, EnemyAttackController* attack) {
    rig.Reveal();
    // The frame limit ends the loop when the attack does not fire; the caller then gets null and
    // its assertion fails instead of the test hanging.
    while (rig.shots.empty() && rig.FrameCount() < 50) {
        rig.Step();
    }
    engine::Object::Destroy(attack);
    // Exactly one shot is required: with a second one out, it would be unclear which bomb is
    // measured.
    return rig.shots.size() == 1 ? rig.shots[0].projectiles.at(0) : nullptr;
}

// The cases sit just inside and just outside both limits, 500 units and 22.5 degrees; the one 5000
// below shows that height is ignored.
TEST(PlaneBombs, TheyGoOnlyWithThePlayerCloseAheadOnTheHorizontalPlane) {
    struct Case {
        const char* name;
        float distance;
        float offDegrees;
        float below;
        bool canFire;
    };
    // The plane flies at 100 along +z.
    const Case cases[] = {
        {"499.9 ahead", 499.9f, 0.0f, 100.0f, true},
        {"500.1 ahead", 500.1f, 0.0f, 100.0f, false},
        {"22.4 degrees off", 300.0f, 22.4f, 100.0f, true},
        {"22.6 degrees off", 300.0f, 22.6f, 100.0f, false},
        {"straight below", 0.0f, 0.0f, 100.0f, true},
        {"far below but close on the map", 250.0f, 10.0f, 5000.0f, true},
        {"behind", 200.0f, 180.0f, 100.0f, false},
    };
    EnemyAttackRig rig;
    rig.Start();
    Player::PlayerVehicle* vehicle = rig.MakeVehicle({0.0f, 0.0f, 0.0f});
    Testing::TestGameUnit* plane = rig.MakeUnit({0.0f, 100.0f, 0.0f});
    // The long interval keeps the attack's own firing out of the way while CanFire is called by
    // hand.
    auto* bombs = rig.AddAttack<OpenBombs>(plane, "Bombs", EnemyAttackRig::Every(100.0f));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const float radians = c.offDegrees * engine::Mathf::Deg2Rad;
        // Zero degrees is the plane's heading, +z: 300 units at 22.4 degrees gives x = 114.3 and z
        // = 277.4. The height is counted down from the plane's 100.
        const engine::Vector3 body(c.distance * std::sin(radians), 100.0f - c.below, c.distance * std::cos(radians));
        // The body sits one unit above the vehicle's root, so the root goes one unit below the
        // wanted body position.
        vehicle->transform()->SetPosition(body - engine::Vector3(0.0f, 1.0f, 0.0f));
        EXPECT_EQ(bombs->CanFire(), c.canFire);
    }
}

// Four times the height doubles the fall time and so halves the velocity, as the first two cases
// show; the last two have no usable fall time and expect zero.
TEST(PlaneBombs, TheDropVelocityReachesTheLandingPointInTheFallTimeOfTheHeight) {
    const engine::Vector3 g(0.0f, -9.81f, 0.0f);
    struct Case {
        const char* name;
        engine::Vector3 from;
        engine::Vector3 landing;
        engine::Vector3 gravity;
        engine::Vector3 velocity;
    };
    // 100 units of fall take sqrt(200 / 9.81) = 4.5152 s.
    const Case cases[] = {
        {"from 100 up", {0, 100, 0}, {30, 0, 40}, g, {6.6442f, 0, 8.8589f}},
        {"from 400 up: twice the time", {0, 400, 0}, {30, 0, 40}, g, {3.3221f, 0, 4.4294f}},
        {"the same height: straight down", {0, 0, 0}, {30, 0, 40}, g, {0, 0, 0}},
        {"no gravity: straight down", {0, 100, 0}, {30, 0, 40}, {0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::Vector3 velocity = PlaneBombController::DropVelocity(c.from, c.landing, c.gravity);
        // A division by a zero fall time would give infinity or NaN, which this reports plainly.
        EXPECT_TRUE(std::isfinite(velocity.x) && std::isfinite(velocity.z));
        EXPECT_NEAR(velocity.x, c.velocity.x, 1e-3f);
        EXPECT_FLOAT_EQ(velocity.y, 0.0f);
        EXPECT_NEAR(velocity.z, c.velocity.z, 1e-3f);
    }
}

// A plane 80 above the player's body drops one bomb; where is it when its
// fall time has passed?
TEST(PlaneBombs, ABombLandsNearThePlayerAfterTheFallTimeWhateverItsLaunchSpeed) {
    int close = 0;
    int ring = 0;
    // With and without a launch speed the outcome must be the same, because the controller
    // overwrites the velocity the launch gave.
    for (const uint32_t launchSpeed : {0u, 250u}) {
        for (int seed = 1; seed <= 6; ++seed) {
            SCOPED_TRACE("launched at " + std::to_string(launchSpeed) + ", seed " + std::to_string(seed));
            EnemyAttackRig rig;
            rig.Start();
            // Seeded per run, so the landing points repeat from one test run to the next while the
            // six seeds spread them over both bands.
            kit::EngineRandom::Shared().InitState(seed);
            // Nothing to hit on the way down: the fall alone is measured.
            if (engine::BoxCollider* box = rig.MakeVehicle({20.0f, -1.0f, 60.0f})->FpsModeCollider()) {
                box->SetEnabled(false);
            }
            // The vehicle's root is at -1, which puts the body, and so the landing height, at 0.
            const engine::Vector3 target(20.0f, 0.0f, 60.0f);
            Testing::TestGameUnit* plane = rig.MakeUnit({0.0f, 80.0f, 0.0f});
            AttackConfiguration configuration = EnemyAttackRig::Every(0.1f);
            configuration.projectileSpeedOverride = launchSpeed;
            auto* bombs = rig.AddAttack<PlaneBombController>(plane, "Bombs", configuration);
            // Turned towards the player at the plane's own height, so the heading condition holds
            // and the plane stays level.
            plane->transform()->LookAt(engine::Vector3(20.0f, 80.0f, 60.0f));
            IProjectile* bomb = FirstBomb(rig, bombs);
            ASSERT_NE(bomb, nullptr);
            const engine::Vector3 from = bomb->Transform()->position();
            EXPECT_FLOAT_EQ(bomb->Rigidbody()->velocity().y, 0.0f) << "it starts its fall from rest";
            // Taken from the bomb's real starting height, as the controller does. From 80 up it is
            // sqrt(160 / 9.81), about 4.04 s.
            const float fallTime = std::sqrt(2.0f * from.y / 9.81f);
            // Rounded to whole frames, so the bomb is read slightly before or after the exact
            // landing moment; the tolerances below allow for it.
            rig.Step(static_cast<int>(std::lround(fallTime / EnemyAttackRig::Frame)));
            const engine::Vector3 landed = bomb->Transform()->position();
            EXPECT_NEAR(landed.y, 0.0f, 1.0f) << "at the body's height";
            const float radius = Horizontal(landed - target);
            // The 0.3 of slack leaves the bands apart, 4.05 against 7.2, so no landing can count
            // as both, and one in the gap between them fails.
            const bool isClose = radius <= PlaneBombController::CloseRadius + 0.3f;
            const bool isRing = radius >= PlaneBombController::RingInnerRadius - 0.3f &&
                                radius <= PlaneBombController::RingOuterRadius + 0.3f;
            EXPECT_TRUE(isClose || isRing) << radius;
            (isClose ? close : ring) += 1;
            const engine::Vector3 spin = bomb->Rigidbody()->angularVelocity();
            // Both tumble rates are a random share of MaxTumble and so not negative; the
            // controller sets none about z.
            EXPECT_TRUE(spin.x >= 0.0f && spin.y >= 0.0f && spin.z == 0.0f);
        }
    }
    // Each band must come up at least once over the twelve drops, or one branch of the radius draw
    // would go untested.
    EXPECT_GT(close, 0);
    EXPECT_GT(ring, 0);
}

TEST(PlaneBombs, ABombAlreadyAtItsTargetsHeightDropsStraightDown) {
    EnemyAttackRig rig;
    rig.Start();
    // The body one unit above the root: level with the bomb hatch's muzzle.
    rig.MakeVehicle({0.0f, -1.0f, 50.0f});
    Testing::TestGameUnit* plane = rig.MakeUnit({0.0f, 0.0f, 0.0f});
    IProjectile* bomb =
        FirstBomb(rig, rig.AddAttack<PlaneBombController>(plane, "Bombs", EnemyAttackRig::Every(0.1f)));
    ASSERT_NE(bomb, nullptr);
    const engine::Vector3 from = bomb->Transform()->position();
    // With no height between bomb and landing point the fall time is zero, and DropVelocity
    // answers with a zero vector instead of dividing.
    EXPECT_EQ(bomb->Rigidbody()->velocity(), engine::Vector3(0.0f));
    rig.Step(25);
    const engine::Vector3 now = bomb->Transform()->position();
    // Unchanged x and z after the steps show that the bomb got no sideways speed, though the
    // player is 50 units ahead.
    EXPECT_FLOAT_EQ(now.x, from.x);
    EXPECT_FLOAT_EQ(now.z, from.z);
    EXPECT_LT(now.y, from.y - 1.0f) << "falling";
}

} // namespace
} // namespace Game::Weapons::PlaneBombController_test
