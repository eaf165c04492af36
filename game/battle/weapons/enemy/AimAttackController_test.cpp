/*
 * Checks the aim attack's firing condition at its range and angle limits, then its behaviour
 * before and after a player vehicle exists. The first test calls the condition directly for a
 * table of positions, while the second also lets the rig run and counts the shots.
 */
#include "game/battle/weapons/enemy/AimAttackController.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/scene/Transform.h"
#include "game/battle/weapons/enemy/testing/EnemyAttackRig.h"

namespace Game::Weapons::AimAttackController_test {
namespace {

using Testing::EnemyAttackRig;

// The using-declaration makes the protected CanFire public, so a test can ask for the answer
// without waiting for a shot.
class OpenAim : public AimAttackController {
public:
    using AimAttackController::CanFire;
};

TEST(AimAttack, ItFiresAtTheTargetItFacesWithinRange) {
    struct Case {
        const char* name;
        float distance;
        float offDegrees;
        bool canFire;
    };
    // The range limit is inclusive, so exactly 1350 passes. The angle limit is strict, and both
    // signs are tried because the measured angle has none.
    const Case cases[] = {
        {"1350 units, 4.9 degrees off", 1350.0f, 4.9f, true},
        {"1351 units, dead ahead", 1351.0f, 0.0f, false},
        {"100 units, just past 5 degrees off", 100.0f, 5.01f, false},
        {"100 units, just past 5 degrees off the other way", 100.0f, -5.01f, false},
        {"on the muzzle itself", 0.0f, 0.0f, true},
    };
    EnemyAttackRig rig;
    rig.Start();
    Player::PlayerVehicle* vehicle = rig.MakeVehicle({0.0f, 0.0f, 0.0f});
    Testing::TestGameUnit* unit = rig.MakeUnit({0.0f, 10.0f, 0.0f});
    auto* aim = rig.AddAttack<OpenAim>(unit, "FastShell", EnemyAttackRig::Every(100.0f));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const float radians = c.offDegrees * engine::Mathf::Deg2Rad;
        // The body, one unit above the vehicle's root, is what it aims at.
        const engine::Vector3 body(c.distance * std::sin(radians), 10.0f, c.distance * std::cos(radians));
        // The root goes one unit lower, which puts the body exactly at the computed point.
        vehicle->transform()->SetPosition(body - engine::Vector3(0.0f, 1.0f, 0.0f));
        EXPECT_EQ(aim->CanFire(), c.canFire);
    }
}

TEST(AimAttack, WithoutAVehicleThereIsNothingToAimAt) {
    EnemyAttackRig rig;
    rig.Start();
    Testing::TestGameUnit* unit = rig.MakeUnit();
    auto* aim = rig.AddAttack<OpenAim>(unit, "FastShell", EnemyAttackRig::Every(0.1f));
    EXPECT_EQ(aim->TargetTransform(), nullptr);
    EXPECT_FALSE(aim->CanFire());
    // From here the attack could fire on its 0.1 interval, so the empty shot list shows that the
    // missing target is what holds it back.
    rig.Reveal();
    rig.Step(30);
    EXPECT_TRUE(rig.shots.empty());
    // The vehicle announced later becomes the target.
    Player::PlayerVehicle* vehicle = rig.MakeVehicle({0.0f, -1.0f, 200.0f});
    // The same controller picks up the new vehicle without being set up again.
    EXPECT_EQ(aim->TargetTransform(), vehicle->BodyTransform());
    rig.Step(10);
    EXPECT_FALSE(rig.shots.empty());
}

} // namespace
} // namespace Game::Weapons::AimAttackController_test
