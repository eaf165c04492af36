/*
 * Runs the same attack with homing and plain ammunition against a player vehicle, and checks the
 * target of the launched projectiles and the count of launch events.
 */
#include "game/battle/weapons/enemy/HomingProjectileController.h"

#include <gtest/gtest.h>

#include "game/battle/weapons/enemy/testing/EnemyAttackRig.h"
#include "game/battle/weapons/projectiles/Stinger.h"

namespace Game::Weapons::HomingProjectileController_test {
namespace {

using Testing::EnemyAttackRig;

TEST(HomingAttack, EachHomingProjectileIsSentAtThePlayersBodyThenTheLaunchEventRuns) {
    struct Case {
        const char* ammo;
        bool homing;
    };
    for (const Case& c : {Case{"Stingers", true}, Case{"FastShell", false}}) {
        SCOPED_TRACE(c.ammo);
        EnemyAttackRig rig;
        rig.Start();
        Player::PlayerVehicle* vehicle = rig.MakeVehicle({80.0f, -1.0f, 150.0f});
        Testing::TestGameUnit* unit = rig.MakeUnit();
        // At one shot per half second, the 60 steps below must yield exactly two shots, and so two
        // launch events.
        auto* attack = rig.AddAttack<HomingProjectileController>(unit, c.ammo, EnemyAttackRig::Every(0.5f));
        int launches = 0;
        kit::Disposable listener = attack->OnProjectileLaunched().Subscribe([&launches] { ++launches; });
        rig.Reveal();
        rig.Step(60);
        ASSERT_EQ(rig.shots.size(), 2u);
        EXPECT_EQ(launches, 2);
        for (const auto& shot : rig.shots) {
            auto* stinger = dynamic_cast<Stinger*>(shot.projectiles.at(0));
            // The plain shell must fail this cast; the launch event is expected for it all the
            // same, since it does not depend on homing.
            EXPECT_EQ(stinger != nullptr, c.homing);
            if (stinger != nullptr) {
                EXPECT_EQ(stinger->Guidance().Target(), vehicle->BodyTransform());
            }
        }
    }
}

} // namespace
} // namespace Game::Weapons::HomingProjectileController_test
