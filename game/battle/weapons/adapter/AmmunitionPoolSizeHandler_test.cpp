/*
 * Fires the level unload signal against the weapons testbed and counts the live objects before and
 * after. The handler shares the testbed's bus and pool, so it acts on the same objects that the
 * test spawns. Counts are compared as differences, which leaves objects the testbed made
 * beforehand out of the result.
 */
#include "game/battle/weapons/adapter/AmmunitionPoolSizeHandler.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/weapons/testing/WeaponsTestbed.h"

namespace Game::Weapons::AmmunitionPoolSizeHandler_test {
namespace {

using Testing::CountingTorpedo;

class AmmunitionPoolSize : public ::testing::Test, public Testing::WeaponsTestbed {
protected:
    AmmunitionPoolSize() {
        // The signal is declared before Initialize subscribes to it.
        Bus().DeclareSignal<LevelUnloadRequestSignal>();
        handler.Initialize();
    }
    // The true argument includes inactive objects, so those resting in the pool are counted with
    // those still out.
    template <class T> static size_t Live() { return engine::Object::FindObjectsOfType<T>(true).size(); }

    AmmunitionPoolSizeHandler handler{Bus(), Pool()};
};

TEST_F(AmmunitionPoolSize, EachUnloadDestroysNineTenthsOfTheWeaponObjectsAndReturnsTheRest) {
    // Ten single torpedoes: ten Ammo and ten projectiles; four Ammo back in
    // the pool, six still out (their torpedoes with them).
    std::vector<Ammo*> out;
    for (int i = 0; i < 10; ++i) {
        out.push_back(single->GetInstance(OwnerRef::Named("Player")));
    }
    for (int i = 0; i < 4; ++i) {
        out[static_cast<size_t>(i)]->DeSpawn();
    }
    Gun* cannon = SpawnGun();
    Step();
    const size_t ammoBefore = Live<Ammo>();
    const size_t torpedoesBefore = Live<CountingTorpedo>();
    const size_t gunsBefore = Live<Gun>();

    Bus().Fire(LevelUnloadRequestSignal());
    Step();
    // Nine tenths of ten is nine. Only four Ammo were back in the pool, so at least five of those
    // still out are destroyed as well.
    EXPECT_EQ(ammoBefore - Live<Ammo>(), 9u);
    EXPECT_EQ(torpedoesBefore - Live<CountingTorpedo>(), 9u);
    EXPECT_EQ(Live<Gun>(), gunsBefore) << "guns are left alone";
    EXPECT_TRUE(Pool().SpawnedObjects().empty()) << "everything still out went back";
    EXPECT_FALSE(cannon->gameObject()->activeSelf());

    // After disposal the next unload changes nothing.
    handler.Dispose();
    single->GetInstance(OwnerRef::Named("Player"));
    Bus().Fire(LevelUnloadRequestSignal());
    EXPECT_EQ(Pool().SpawnedObjects().size(), 2u) << "the Ammo and its torpedo stay out";
}

} // namespace
} // namespace Game::Weapons::AmmunitionPoolSizeHandler_test
