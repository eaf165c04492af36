/*
 * Exercises a shot from spawn to despawn, using blueprints, a signal record and a frame clock
 * inherited from the testbed. The tests spawn an Ammo, take hold of its torpedoes while they are
 * still its children, fire, and then step frames or despawn torpedoes by hand. Between them they
 * cover launch timing, the single signal per shot, the return to the pool and the pairing of
 * projectiles with launch entries.
 */
#include "game/battle/weapons/ammo/Ammo.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/math/Rotations.h"
#include "game/battle/weapons/testing/WeaponsTestbed.h"
#include "kit/core/Log.h"

namespace Game::Weapons::Ammo_test {
namespace {

using Testing::CountingTorpedo;

class AmmoTest : public ::testing::Test, public Testing::WeaponsTestbed {
protected:
    Ammo* Spawn(AmmoBlueprint& blueprint) { return blueprint.GetInstance(OwnerRef::Named("Player")); }
    // Has to be called before Fire: a launched torpedo leaves the Ammo and would no longer be
    // found among its children.
    static std::vector<CountingTorpedo*> TorpedoesOf(Ammo* carrier) {
        std::vector<CountingTorpedo*> found;
        for (engine::Transform* child : carrier->Transform()->children()) {
            if (auto* t = child->GetComponent<CountingTorpedo>()) {
                found.push_back(t);
            }
        }
        return found;
    }
};

TEST_F(AmmoTest, ATripleShotLaunchesAllThreeInTheFrameOfTheShotWithOneSignal) {
    Ammo* carrier = Spawn(*triple);
    ASSERT_NE(carrier, nullptr);
    std::vector<CountingTorpedo*> torpedoes = TorpedoesOf(carrier);
    ASSERT_EQ(torpedoes.size(), 3u) << "spawned with the Ammo, before the shot";
    // Moved after the spawn and before the shot, so the torpedoes must follow as children. A
    // quarter turn about y swaps the x and z axes, which is why a sideways offset shows up in z.
    carrier->Transform()->SetPositionAndRotation({10.0f, 0.0f, 0.0f}, engine::Rotations::Euler(0.0f, 90.0f, 0.0f));
    EXPECT_NEAR(torpedoes[0]->transform()->position().z, 2.0f, 1e-4f) << "the offset turns with the Ammo";
    EXPECT_NEAR(torpedoes[1]->transform()->position().x, 10.0f, 1e-4f);

    // Taken before Fire, so an equal launchFrame shows that no frame passed between the shot and
    // the launch.
    const int64_t shotFrame = FrameCount();
    carrier->Fire();
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0].ammo, carrier);
    EXPECT_EQ(fired[0].projectiles, 3u);
    for (CountingTorpedo* t : torpedoes) {
        EXPECT_EQ(t->launches, 1);
        EXPECT_EQ(t->launchFrame, shotFrame);
        EXPECT_EQ(t->transform()->parent(), nullptr) << "launched projectiles leave the Ammo";
    }
    // The count falls with despawns, not with launches, so it is still 3 here.
    EXPECT_EQ(carrier->ProjectileCount(), 3);
}

TEST_F(AmmoTest, LaunchDelaysRoundHalfToEvenMilliseconds) {
    const struct {
        float delay;
        bool useDelay;
        int milliseconds; // 0: at once
    } cases[] = {
        {0.0005f, true, 0}, {0.001f, true, 0}, {0.0125f, true, 12}, {0.0135f, true, 14},
        {0.0025f, true, 2}, {0.5f, false, 0},  {0.0105f, true, 10}, {0.0115f, true, 12},
    };
    for (const auto& c : cases) {
        ProjectileLaunchData entry = Entry("Torpedo");
        entry.UseDelay = c.useDelay;
        entry.FireDelay = c.delay;
        EXPECT_EQ(Ammo::LaunchDelayMilliseconds(entry), c.milliseconds) << c.delay;
    }
}

TEST_F(AmmoTest, ADelayedLaunchWaitsItsGameTimeAndEndsWithAnEarlyDespawn) {
    // Overridden before the spawn, since the projectiles are created from the launch entries at
    // that point.
    single->OverrideObjectData(Entries({Entry("Torpedo", {}, 0.1f)}));
    Ammo* carrier = Spawn(*single);
    CountingTorpedo* torpedo = TorpedoesOf(carrier).at(0);
    const int64_t shotFrame = FrameCount();
    carrier->Fire();
    EXPECT_EQ(fired.size(), 1u) << "announced at the shot";
    EXPECT_EQ(torpedo->launches, 0);
    // Four frames make 80 ms, short of the 100 ms delay; the two after them go past it, and the
    // launch falls on the fifth.
    Step(4);
    EXPECT_EQ(torpedo->launches, 0);
    Step(2);
    EXPECT_EQ(torpedo->launches, 1);
    EXPECT_EQ(torpedo->launchFrame - shotFrame, 5) << "100 ms in frames of 20 ms";

    Ammo* early = Spawn(*single);
    CountingTorpedo* waiting = TorpedoesOf(early).at(0);
    // The first torpedo's lifetime may have sent it back already, so this
    // can be the same instance, launched once before.
    const int launchesBefore = waiting->launches;
    early->Fire();
    // Despawned in the frame of the shot, while the 100 ms timer is still pending. The 20 frames
    // that follow are 400 ms, long enough for a timer that was not cancelled to show.
    early->DeSpawn();
    Step(20);
    EXPECT_EQ(waiting->launches, launchesBefore) << "cancelled with the despawn";
    EXPECT_EQ(waiting->transform()->parent(), early->Transform()) << "and left where it was";
}

TEST_F(AmmoTest, TheAmmoDespawnsInTheFrameItsLastProjectileDoes) {
    Ammo* carrier = Spawn(*triple);
    std::vector<CountingTorpedo*> torpedoes = TorpedoesOf(carrier);
    carrier->Fire();
    // First and last go before the middle one, so the count must follow which projectile despawned
    // and not their order.
    torpedoes[0]->DeSpawn();
    torpedoes[2]->DeSpawn();
    EXPECT_TRUE(carrier->gameObject()->activeSelf());
    EXPECT_EQ(carrier->ProjectileCount(), 1);
    Spawn(*single)->DeSpawn(); // someone else's projectile despawning changes nothing
    EXPECT_TRUE(carrier->gameObject()->activeSelf());
    torpedoes[1]->DeSpawn();
    EXPECT_FALSE(carrier->gameObject()->activeSelf()) << "at once, with the last one";
}

TEST_F(AmmoTest, AnAmmoWithoutProjectilesGoesBackAtOnceWithoutASignal) {
    AmmoBlueprint empty("Empty", Entries({}), AmmoStatData(1.0f));
    // This blueprint is built inside the test, so the bus and the pool are handed to it here,
    // before its first spawn.
    empty.OnInject(&Bus(), &Pool());
    empty.SetProjectileHandler(projectiles.get());
    Ammo* carrier = empty.GetInstance(OwnerRef::Named("Player"));
    ASSERT_NE(carrier, nullptr);
    carrier->Fire();
    EXPECT_TRUE(fired.empty());
    EXPECT_FALSE(carrier->gameObject()->activeSelf()) << "it would otherwise stay out of the pool";
}

TEST_F(AmmoTest, AnUnknownProjectileIsLoggedOnceAndTheOthersKeepTheirOwnEntries) {
    kit::LogCapture log;
    // The unknown entry sits in the middle, so the third entry's torpedo becomes the second child.
    // Matching by child position would give it the missing entry's offset, with x at 0 instead of
    // 2.
    triple->OverrideObjectData(Entries({Entry("Torpedo", {-2, 0, 0}, 0.1f), Entry("NoSuchTorpedo", {0, 0, 5}),
                                        Entry("Torpedo", {2, 0, 0})}));
    Ammo* carrier = Spawn(*triple);
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u);
    // The second spawn uses the list resolved by the first, so the lookup does not run again.
    Spawn(*triple);
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u) << "once, not per spawn";
    std::vector<CountingTorpedo*> torpedoes = TorpedoesOf(carrier);
    ASSERT_EQ(torpedoes.size(), 2u);
    EXPECT_NEAR(torpedoes[1]->transform()->localPosition().x, 2.0f, 1e-4f) << "its own offset, not the missing one's";
    carrier->Fire();
    EXPECT_EQ(torpedoes[0]->launches, 0) << "the first keeps its delay";
    EXPECT_EQ(torpedoes[1]->launches, 1) << "the third launches at once, as its entry says";
    // The signal counts the whole shot, including the torpedo that is still waiting for its delay.
    EXPECT_EQ(fired.back().projectiles, 2u);
}

} // namespace
} // namespace Game::Weapons::Ammo_test
