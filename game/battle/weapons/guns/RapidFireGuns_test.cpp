/*
 * Tests when the gatling gun and the machine gun switch their effects, and when the gatling's
 * barrel cluster turns. Guns are spawned from the testbed's blueprints, then driven through
 * LoadAmmo, SetTriggerState and Step. The tests read both the gun's own flag and the state of the
 * particles and feedback, since the flag alone would not show that the effects followed it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Rotations.h"
#include "game/battle/weapons/guns/GatlingGun.h"
#include "game/battle/weapons/guns/MachineGun.h"
#include "game/battle/weapons/testing/WeaponsTestbed.h"

namespace Game::Weapons::RapidFireGuns_test {
namespace {

class RapidFireGuns : public ::testing::Test, public Testing::WeaponsTestbed {
protected:
    template <class TGun> TGun* Spawn(GunBlueprint& blueprint) {
        return dynamic_cast<TGun*>(blueprint.GetInstance(OwnerRef::Named("Player")));
    }
    static void Load(GunBase& gun, AmmoBlueprint& ammo, uint32_t rounds) {
        MagazineInfo ejected;
        gun.LoadAmmo(MagazineInfo(&ammo, rounds), ejected);
    }
    // True only when flash, tracers and feedback all run. A false result doesn't tell which one is
    // off, so the checks for stopped effects ask each one by itself.
    template <class TGun> static bool EffectsOn(const TGun& gun) {
        return gun._muzzleVfx->isEmitting() && gun._bulletsVfx->isEmitting() && gun._launchFeedback->IsPlaying();
    }
    // The turn away from the unrotated pose, without a direction. It suits short spins only, as an
    // angle between two rotations can't exceed 180 degrees.
    static float ClusterTurn(const GatlingGun& gun) {
        return engine::Rotations::Angle(gun._gatlingObject->localRotation(), engine::Rotations::identity);
    }
};

TEST_F(RapidFireGuns, TheGatlingFiresWithItsEffectsAndStopsThemWhenEmptyOrReleased) {
    GatlingGun* gun = Spawn<GatlingGun>(*gatling);
    ASSERT_NE(gun, nullptr);
    Load(*gun, *single, 3);
    gun->SetTriggerState(true);
    EXPECT_TRUE(gun->IsVfxActive());
    EXPECT_TRUE(EffectsOn(*gun));
    Step(20);
    EXPECT_EQ(gun->CurrentMagazine().Count(), 0u);
    EXPECT_FALSE(gun->IsVfxActive()) << "off with the last round";
    EXPECT_FALSE(gun->_muzzleVfx->isEmitting());
    EXPECT_FALSE(gun->_launchFeedback->IsPlaying());

    Load(*gun, *single, 50);
    EXPECT_TRUE(gun->IsVfxActive()) << "loaded while held: it fires at once";
    gun->SetTriggerState(false);
    EXPECT_FALSE(gun->IsVfxActive());
    // Loading fired a shot and started the delay, and the release switched the effects off. The
    // gun can't fire and nothing was running, so ForTrigger gives false. Ten frames later the same
    // pull succeeds.
    gun->SetTriggerState(true);
    EXPECT_FALSE(gun->IsVfxActive()) << "still in its fire delay";
    gun->SetTriggerState(false);
    Step(10);
    gun->SetTriggerState(true);
    EXPECT_TRUE(gun->IsVfxActive());
    gun->SetTriggerState(false);
    EXPECT_FALSE(gun->IsVfxActive());
}

TEST_F(RapidFireGuns, AnEmptyGatlingShowsNoEffectsButSpinsWhileHeld) {
    GatlingGun* gun = Spawn<GatlingGun>(*gatling);
    gun->SetTriggerState(true);
    EXPECT_FALSE(gun->IsVfxActive());
    Step(2);
    const float turned = ClusterTurn(*gun);
    EXPECT_GT(turned, 0.0f);
    // At most 720 degrees a second: 14.4 in a frame of 0.02 s, so 28.8 for the two frames.
    EXPECT_LE(turned, 720.0f * Frame * 2.0f + 1e-2f);
    gun->SetTriggerState(false);
    const engine::Quaternion stopped = gun->_gatlingObject->localRotation();
    Step(3);
    EXPECT_NEAR(engine::Rotations::Angle(gun->_gatlingObject->localRotation(), stopped), 0.0f, 1e-4f);

    gun->DeSpawn();
    gun->SetTriggerState(true); // pooled: the spin has ended with the despawn
    Step(3);
    EXPECT_NEAR(engine::Rotations::Angle(gun->_gatlingObject->localRotation(), stopped), 0.0f, 1e-4f);
}

TEST_F(RapidFireGuns, TheMachineGunAnimatesWhileFiringAndASameStateTriggerChangesNothing) {
    MachineGun* gun = Spawn<MachineGun>(*machineGun);
    ASSERT_NE(gun, nullptr);
    Load(*gun, *single, 50);
    gun->SetTriggerState(true);
    EXPECT_TRUE(gun->IsVfxActive());
    EXPECT_TRUE(EffectsOn(*gun));
    // No frame runs between the two counts, so a difference would come from the second pull
    // itself.
    const int particles = gun->_muzzleVfx->particleCount();
    gun->SetTriggerState(true);
    EXPECT_TRUE(EffectsOn(*gun)) << "pulled again: neither restarted nor stopped";
    EXPECT_EQ(gun->_muzzleVfx->particleCount(), particles);
    gun->SetTriggerState(false);
    EXPECT_FALSE(gun->IsVfxActive());
    EXPECT_FALSE(gun->_bulletsVfx->isEmitting());
    gun->SetTriggerState(false);
    EXPECT_FALSE(gun->IsVfxActive());
}

} // namespace
} // namespace Game::Weapons::RapidFireGuns_test
