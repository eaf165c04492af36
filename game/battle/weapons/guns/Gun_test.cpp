/*
 * Tests the firing rules of Gun on a spawned two-barrel gun: rounds used, fire delay, recoil,
 * spread, ejecting and disabling. Step runs frames, the testbed's `fired` collects each ammunition
 * instance, and the fixture's `shotFrames` notes the frame of each shot. The two lists differ on
 * purpose, as one shot adds up to two entries to `fired` but one to `shotFrames`. Most waits are
 * chosen against the fire delay of five frames.
 */
#include "game/battle/weapons/guns/Gun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/math/Rotations.h"
#include "game/battle/weapons/testing/WeaponsTestbed.h"
#include "kit/dotnet/EngineRandom.h"

namespace Game::Weapons::Gun_test {
namespace {

// Brings an angle from 0 to 360 into the range around zero, so that its size can be compared with
// a limit: 358 becomes -2, while 180 stays as it is.
float Signed(float angle) { return angle > 180.0f ? angle - 360.0f : angle; }

class GunTest : public ::testing::Test, public Testing::WeaponsTestbed {
protected:
    // The shared generator gets a fixed seed before each test, so the spread does not depend on
    // which tests ran before.
    GunTest() {
        kit::EngineRandom::Shared().InitState(1234);
        cannon = SpawnGun();
        shots = cannon->OnFired().Subscribe([this] { shotFrames.push_back(FrameCount()); });
    }
    // Loads the `single` ammunition unless another is given, and drops whatever magazine was in
    // the gun.
    void Load(uint32_t rounds, AmmoBlueprint* blueprint = nullptr) {
        MagazineInfo ejected;
        cannon->LoadAmmo(MagazineInfo(blueprint ? blueprint : single.get(), rounds), ejected);
    }
    float Recoil() const { return cannon->RuntimeStats().CurrentRecoilAngle; }

    Gun* cannon = nullptr;
    std::vector<int64_t> shotFrames;
    // Declared after `shotFrames`, so it is destroyed before the list its callback writes to.
    kit::Disposable shots;
};

TEST_F(GunTest, EachBarrelFiresOneAmmoWhileTheMagazineLasts) {
    ASSERT_NE(cannon, nullptr);
    Load(1);
    cannon->SqueezeTriggerOnce();
    ASSERT_EQ(fired.size(), 1u) << "two barrels, one round";
    EXPECT_EQ(cannon->CurrentMagazine().Count(), 0u);
    EXPECT_TRUE(cannon->CurrentMagazine().IsValid());
    EXPECT_FALSE(cannon->HasAmmo());
    const engine::Vector3 muzzle = cannon->Barrels()[0]->position();
    const engine::Vector3 placed = fired[0].ammo->Transform()->position();
    EXPECT_NEAR(glm::length(placed - muzzle), 0.0f, 1e-4f) << "out of the first barrel";

    // Ten frames outlast the fire delay; without them the next squeeze would not fire. The shot
    // then takes two of the five rounds, which leaves 3 and brings `fired` from 1 to 3.
    Step(10);
    Load(5);
    cannon->SqueezeTriggerOnce();
    EXPECT_EQ(fired.size(), 3u) << "both barrels";
    EXPECT_EQ(cannon->CurrentMagazine().Count(), 3u);
}

TEST_F(GunTest, AnAutomaticGunRefiresAtItsRateWhileTheTriggerIsHeld) {
    Load(10);
    cannon->SetTriggerState(true);
    // The pull itself fires the first shot, and the twelve frames have room for two more. Three
    // shots from two barrels take 6 of the 10 rounds. The frames after the release must add none.
    Step(12);
    cannon->SetTriggerState(false);
    Step(20);
    // 600 rounds a minute: a shot every 0.1 s, five frames of 0.02 s.
    ASSERT_EQ(shotFrames.size(), 3u);
    EXPECT_EQ(shotFrames[1] - shotFrames[0], 5);
    EXPECT_EQ(shotFrames[2] - shotFrames[1], 5);
    EXPECT_EQ(cannon->CurrentMagazine().Count(), 4u);
}

TEST_F(GunTest, ASqueezeFiresOnceEvenOnAnAutomaticGun) {
    Load(10);
    cannon->SqueezeTriggerOnce();
    EXPECT_FALSE(cannon->IsTriggerPulled());
    EXPECT_FALSE(cannon->CanFire()) << "waiting for the fire delay";
    Step(20);
    EXPECT_EQ(shotFrames.size(), 1u);
    EXPECT_TRUE(cannon->CanFire());
}

TEST_F(GunTest, LoadingWhilePulledFiresAtOnceUnlessWaiting) {
    cannon->SetTriggerState(true);
    EXPECT_TRUE(shotFrames.empty()) << "nothing loaded";
    // The trigger is already held, so loading fires by itself and leaves 2 of the 4 rounds.
    Load(4);
    EXPECT_EQ(shotFrames.size(), 1u);

    MagazineInfo ejected;
    cannon->LoadAmmo(MagazineInfo(), ejected);
    EXPECT_FALSE(ejected.IsValid()) << "an invalid magazine ejects nothing";
    EXPECT_EQ(cannon->CurrentMagazine().Count(), 2u) << "and leaves the gun as it was";
    // A valid magazine replaces the old one even during the fire delay. The 2 rounds left come
    // back, and the 6 new ones stay unfired until Eject returns them.
    cannon->LoadAmmo(MagazineInfo(triple.get(), 6), ejected);
    EXPECT_EQ(ejected.Count(), 2u);
    EXPECT_EQ(shotFrames.size(), 1u) << "still in its fire delay";
    EXPECT_EQ(cannon->Eject().Count(), 6u);
    EXPECT_FALSE(cannon->CurrentMagazine().IsValid());
}

TEST_F(GunTest, RecoilGrowsToItsLimitWidensTheSpreadAndDecaysOnlyWhenNotFiring) {
    Load(20);
    cannon->SqueezeTriggerOnce();
    EXPECT_FLOAT_EQ(Recoil(), 5.0f) << "10 x 0.5 from rest";
    Step(10);
    cannon->SqueezeTriggerOnce();
    Step(10);
    const float beforeThird = Recoil();
    cannon->SqueezeTriggerOnce();
    EXPECT_FLOAT_EQ(Recoil(), std::fmin(beforeThird + 5.0f, 10.0f));

    // Held with rounds left: no decay; the spread of each shot stays within
    // half the recoil angle on each axis.
    cannon->SetTriggerState(true);
    // The three squeezes took 6 of the 20 rounds, and a shot every five frames takes at most 12
    // more here, so the gun still has rounds when the recoil is read.
    for (int i = 0; i < 30; ++i) {
        Step();
    }
    EXPECT_FLOAT_EQ(Recoil(), 10.0f) << "clamped, and not decaying while firing";
    // The last four instances are the last two shots. Every shot in this test fires both barrels,
    // so an even index belongs to the first barrel and an odd one to the second.
    const size_t spreadFrom = fired.size() - 4;
    for (size_t i = spreadFrom; i < fired.size(); ++i) {
        const engine::Transform* barrel = cannon->Barrels()[i % 2].Get();
        // The spread is applied on the left of the barrel's rotation, so multiplying by the
        // inverse on the right leaves the spread alone.
        const engine::Quaternion spread = fired[i].ammo->Transform()->rotation() *
                                          engine::Rotations::Inverse(barrel->rotation());
        const engine::Vector3 euler = engine::Rotations::EulerAngles(spread);
        EXPECT_LE(std::fabs(Signed(euler.x)), 5.0f + 1e-3f);
        EXPECT_LE(std::fabs(Signed(euler.y)), 5.0f + 1e-3f);
    }

    // Empty, with the trigger still held: it decays by dt/d of itself a frame.
    Step(30);
    ASSERT_FALSE(cannon->HasAmmo());
    const float start = Recoil();
    Step();
    EXPECT_NEAR(Recoil(), start * (1.0f - Frame / 1.0f), 1e-4f);
    cannon->SetTriggerState(false);
    // At 0.02 s a frame the recoil keeps 98% of itself each time. Even from the limit of 10, 200
    // frames leave about 10 x 0.0176, or 0.18.
    Step(200);
    EXPECT_LT(Recoil(), 0.2f);
}

TEST_F(GunTest, RecoveryGoesOnWhileTheGunWaitsInThePool) {
    Load(1);
    cannon->SqueezeTriggerOnce();
    cannon->DeSpawn();
    EXPECT_FALSE(cannon->gameObject()->activeSelf());
    // The object is inactive during these frames, so the recovery must not depend on the gun being
    // active.
    Step(5);
    EXPECT_LT(Recoil(), 5.0f);
}

TEST_F(GunTest, TheSpreadIsDrawnPitchThenYawFromTheSeededGenerator) {
    // Three rounds leave one after the first shot, so the second comes out of the first barrel
    // alone and `fired.back()` can be compared with that barrel.
    Load(3);
    cannon->SqueezeTriggerOnce(); // two rounds, recoil 5
    Step(10);
    // Read before the squeeze, because the spread comes from the recoil the gun has before that
    // shot adds its own.
    const float half = Recoil() / 2.0f;
    kit::EngineRandom::Shared().InitState(77);
    const float pitch = kit::EngineRandom::Shared().Range(-half, half);
    const float yaw = kit::EngineRandom::Shared().Range(-half, half);
    const engine::Quaternion expected =
        engine::Rotations::Euler(pitch, yaw, 0.0f) * cannon->Barrels()[0]->rotation();

    // Seeded again to replay the same two numbers. Drawing yaw first, or drawing anything else
    // before the pitch, would give another rotation.
    kit::EngineRandom::Shared().InitState(77);
    cannon->SqueezeTriggerOnce();
    EXPECT_NEAR(engine::Rotations::Angle(fired.back().ammo->Transform()->rotation(), expected), 0.0f, 1e-3f);
}

TEST_F(GunTest, DisablingForgetsTheFireDelayAndReleasesTheTrigger) {
    Load(10);
    cannon->SetTriggerState(true);
    EXPECT_FALSE(cannon->CanFire());
    cannon->gameObject()->SetActive(false);
    EXPECT_FALSE(cannon->IsTriggerPulled());
    cannon->gameObject()->SetActive(true);
    EXPECT_TRUE(cannon->CanFire()) << "can fire at once";
    Step(20);
    EXPECT_EQ(shotFrames.size(), 1u) << "the old delay is gone and the trigger was let go";
}

TEST_F(GunTest, AGunWithoutAmmoSpawnsNothingAndAnEmptyOneDoesNotFire) {
    cannon->SqueezeTriggerOnce();
    EXPECT_TRUE(shotFrames.empty());
    EXPECT_TRUE(cannon->CanFire() == false);
    // A valid magazine with no rounds, unlike the missing magazine above; neither may fire.
    Load(0);
    cannon->SqueezeTriggerOnce();
    EXPECT_TRUE(shotFrames.empty());
}

} // namespace
} // namespace Game::Weapons::Gun_test
