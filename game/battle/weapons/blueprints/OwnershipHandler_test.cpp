/*
 * Tests the ownership records through the signals that feed them: the fixture fires spawned and
 * despawned signals on a bus, and the handler on that bus is then queried. The cases cover walking
 * a chain, the order inside an owner's list, the reuse of objects, the remembered root owner,
 * spawn times and disposal. Scene objects are made in an engine that each test gets afresh, so
 * neither records nor the shared front and back flag carry over from one test to the next.
 */
#include "game/battle/weapons/blueprints/OwnershipHandler.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/battle/weapons/testing/TestStatObjects.h"
#include "kit/signals/SignalBus.h"

namespace Game::Weapons::OwnershipHandler_test {
namespace {

using Testing::TestAmmo;
using Testing::TestBlueprintObject;
using Testing::TestGun;
using Testing::TestProjectile;

// A named owner stands for someone without a scene object, so it can be made before any engine
// exists, and chains end at it.
const OwnerRef Player = OwnerRef::Named("Player");

// Member order matters: the handler takes the address of the bus, so the bus is built before it
// and destroyed after it.
class OwnershipHandlerTest : public ::testing::Test {
protected:
    template <class T> T* Make(const std::string& name) { return engine::GameObject::Create(name)->AddComponent<T>(); }
    // Recording is private to the handler, so the tests reach it only by firing the signal.
    void Spawn(const OwnerRef& owner, IBlueprintObject* object) { Testing::FireSpawned(bus, owner, object); }
    void DeSpawn(IBlueprintObject* object) { Testing::FireDeSpawned(bus, object); }

    engine::Engine engine;
    Testing::BlueprintSignalBus bus;
    OwnershipHandler ownership{&bus};
};

TEST_F(OwnershipHandlerTest, WalksFromAProjectileUpToWhoeverSpawnedTheGun) {
    auto* vehicle = Make<TestBlueprintObject>("Vehicle");
    auto* gun = Make<TestGun>("Gun");
    auto* ammo = Make<TestAmmo>("Ammo");
    auto* projectile = Make<TestProjectile>("Projectile");
    Spawn(Player, vehicle);
    Spawn(vehicle, gun);
    Spawn(gun, ammo);
    Spawn(ammo, projectile);

    OwnerRef owner;
    ASSERT_TRUE(ownership.TryGetOwner(projectile, owner));
    EXPECT_EQ(owner, OwnerRef(ammo));
    // The walk goes ammo, gun, vehicle, Player and stops there, because a name has no record.
    ASSERT_TRUE(ownership.TryGetRootOwner(projectile, owner));
    EXPECT_EQ(owner, Player);
    // The string is put together at run time, so equality has to come from the text and not from a
    // shared literal.
    EXPECT_EQ(owner, OwnerRef::Named(std::string("Play") + "er")) << "a named owner is equal by its name";

    // Reached through another of its interfaces, an object is the same owner.
    const IHaveStats* gunStats = gun;
    EXPECT_TRUE(ownership.IsOwnedBy(projectile, OwnerRef::KeyOf(gunStats)));
    EXPECT_TRUE(ownership.IsOwnedBy(projectile, ammo));
    EXPECT_TRUE(ownership.IsOwnedBy(projectile, Player));
    EXPECT_FALSE(ownership.IsOwnedBy(projectile, projectile)) << "an object does not own itself";
    EXPECT_FALSE(ownership.IsOwnedBy(gun, ammo)) << "ownership points up only";
    EXPECT_FALSE(ownership.IsOwnedBy(projectile, OwnerRef::Named("Enemy")));

    TestAmmo* ammoOwner = nullptr;
    ASSERT_TRUE(ownership.TryGetOwnerOfType(projectile, ammoOwner));
    EXPECT_EQ(ammoOwner, ammo);
    TestGun* gunOwner = nullptr;
    ASSERT_TRUE(ownership.TryGetOwnerOfType(projectile, gunOwner)) << "the nearest one up the chain";
    EXPECT_EQ(gunOwner, gun);
    // Above the gun are only the vehicle and Player. The variable still holds the ammo from
    // before, so the null check below shows that a failed search clears it.
    EXPECT_FALSE(ownership.TryGetOwnerOfType(gun, ammoOwner));
    EXPECT_EQ(ammoOwner, nullptr);

    // Four objects were recorded, and their owners are four different ones: Player, vehicle, gun
    // and ammo.
    EXPECT_EQ(ownership.ActiveObjectCount(), 4);
    EXPECT_EQ(ownership.ActiveOwnerCount(), 4);
}

TEST_F(OwnershipHandlerTest, AnObjectWithoutOwnerHasNoChain) {
    auto* gun = Make<TestGun>("Gun");
    Spawn(OwnerRef(), gun);

    // Starts as Player so that the none found afterwards must have been written by the failed
    // lookup.
    OwnerRef owner = Player;
    EXPECT_FALSE(ownership.TryGetOwner(gun, owner));
    EXPECT_TRUE(owner.IsNone());
    EXPECT_FALSE(ownership.TryGetRootOwner(gun, owner));
    EXPECT_FALSE(ownership.IsOwnedBy(gun, OwnerRef()));
    EXPECT_FALSE(ownership.TryGetOwner(OwnerRef(), owner));
    EXPECT_EQ(ownership.ActiveObjectCount(), 0) << "a spawn without owner is not recorded";
    double time = -1;
    EXPECT_FALSE(ownership.TryGetSpawnTime(gun, time));
}

TEST_F(OwnershipHandlerTest, AnOwnersObjectsAlternateBetweenTheEndsOfItsList) {
    std::vector<IBlueprintObject*> made;
    for (const char* name : {"a", "b", "c", "d", "e"}) {
        made.push_back(Make<TestAmmo>(name));
        Spawn(Player, made.back());
    }
    // Front and back take turns, front first: a, then a b, then c a b, then c a b d, then e c a b
    // d.
    const std::vector<IBlueprintObject*> expected = {made[4], made[2], made[0], made[1], made[3]};
    EXPECT_EQ(ownership.ReturnObjectsOwnedBy(Player), expected);

    // The flag is shared: the next owner's first object goes to the back.
    auto* gun = Make<TestGun>("Gun");
    // Five flips have left the flag true, so `first` is appended and `second` goes in front of it.
    auto* first = Make<TestAmmo>("f");
    auto* second = Make<TestAmmo>("g");
    Spawn(gun, first);
    Spawn(gun, second);
    EXPECT_EQ(ownership.ReturnObjectsOwnedBy(gun), (std::vector<IBlueprintObject*>{second, first}));

    std::array<IBlueprintObject*, 2> two{};
    EXPECT_EQ(ownership.ReturnObjectsOwnedByNonAlloc(Player, two), 2);
    EXPECT_EQ(two[0], made[4]);
    EXPECT_EQ(two[1], made[2]);

    std::array<IBlueprintObject*, 7> seven{};
    // The gun is not among Player's objects, so a slot that still holds it was not written.
    seven.fill(gun);
    EXPECT_EQ(ownership.ReturnObjectsOwnedByNonAlloc(Player, seven), 5);
    EXPECT_EQ(seven[5], gun) << "slots behind the copied ones keep what they held";
    EXPECT_EQ(ownership.ReturnObjectsOwnedByNonAlloc(Player, std::span<IBlueprintObject*>()), 0);
    EXPECT_EQ(ownership.ReturnObjectsOwnedByNonAlloc(OwnerRef::Named("Nobody"), seven), 0);
    EXPECT_TRUE(ownership.ReturnObjectsOwnedBy(OwnerRef::Named("Nobody")).empty());

    std::array<OwnerRef, 1> oneOwner;
    EXPECT_EQ(ownership.ReturnOwnersNonAlloc(oneOwner), 1);
    EXPECT_EQ(oneOwner[0], Player);
    // The gun was never spawned itself, yet it is listed as an owner because it owns two objects.
    EXPECT_EQ(ownership.ReturnOwners(), (std::vector<OwnerRef>{Player, OwnerRef(gun)}));
    std::array<IBlueprintObject*, 3> active{};
    EXPECT_EQ(ownership.ReturnActiveObjectsNonAlloc(active), 3);
    // Five objects of Player and two of the gun; the gun has no record and is not counted.
    EXPECT_EQ(ownership.ReturnActiveObjects().size(), 7u);
}

TEST_F(OwnershipHandlerTest, AnOwnerLeavesWithItsLastObjectAndItsListIsUsedAgain) {
    auto* gun = Make<TestGun>("Gun");
    auto* a = Make<TestAmmo>("a");
    auto* b = Make<TestAmmo>("b");
    Spawn(Player, gun);
    Spawn(gun, a);
    Spawn(gun, b);
    ASSERT_EQ(ownership.ActiveOwnerCount(), 2);

    // The gun still owns b, so it stays listed as an owner; only the next despawn empties its
    // list.
    DeSpawn(a);
    EXPECT_EQ(ownership.ReturnObjectsOwnedBy(gun), (std::vector<IBlueprintObject*>{b}));
    DeSpawn(b);
    // Player remains, since the gun itself is still recorded as its object.
    EXPECT_EQ(ownership.ActiveOwnerCount(), 1);
    EXPECT_EQ(ownership.ReturnOwners(), (std::vector<OwnerRef>{Player}));
    OwnerRef owner;
    EXPECT_FALSE(ownership.TryGetOwner(a, owner));
    double time = -1;
    EXPECT_FALSE(ownership.TryGetSpawnTime(a, time));

    DeSpawn(a); // a second despawn, and one of an object never recorded, change nothing
    DeSpawn(Make<TestAmmo>("never spawned"));
    EXPECT_EQ(ownership.ActiveObjectCount(), 1);

    // The same instance comes back from its pool for another owner.
    Spawn(Player, a);
    ASSERT_TRUE(ownership.TryGetOwner(a, owner));
    EXPECT_EQ(owner, Player);
    EXPECT_EQ(ownership.ReturnObjectsOwnedBy(Player).size(), 2u);
}

TEST_F(OwnershipHandlerTest, AnObjectKeepsItsFirstOwnerUntilItDespawns) {
    auto* gun = Make<TestGun>("Gun");
    Spawn(Player, gun);
    Spawn(OwnerRef::Named("Enemy"), gun);
    OwnerRef owner;
    ASSERT_TRUE(ownership.TryGetOwner(gun, owner));
    EXPECT_EQ(owner, Player);
    DeSpawn(gun);
    EXPECT_EQ(ownership.ActiveObjectCount(), 0);
}

TEST_F(OwnershipHandlerTest, TheRootOwnerFollowsEveryChangeOfTheChain) {
    auto* gun = Make<TestGun>("Gun");
    auto* ammo = Make<TestAmmo>("Ammo");
    Spawn(Player, gun);
    Spawn(gun, ammo);
    // The two spawns brought the version from 1 to 3. This lookup walks and stores its result
    // under 3, so the repeated one below returns the same pointer without walking.
    const OwnerRef* root = ownership.FindRootOwner(ammo);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(*root, Player);
    EXPECT_EQ(ownership.FindRootOwner(ammo), root) << "asked again, the same record";

    DeSpawn(gun); // the Ammo is still in flight
    // The pointer is fetched again after each change, because the old one is valid only until the
    // records change. The walk now stops at the gun, which has no record any more.
    root = ownership.FindRootOwner(ammo);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(*root, OwnerRef(gun)) << "the gun has no owner now";

    Spawn(OwnerRef::Named("Enemy"), gun);
    // The ammo's own record did not change; its root did, because the walk passes through the
    // gun's new record. A remembered root must therefore expire on any change, not just on one of
    // its own object.
    root = ownership.FindRootOwner(ammo);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(*root, OwnerRef::Named("Enemy"));

    DeSpawn(ammo);
    EXPECT_EQ(ownership.FindRootOwner(ammo), nullptr);
}

TEST_F(OwnershipHandlerTest, SpawnTimesReadTheEnginesRealTime) {
    auto* early = Make<TestAmmo>("early");
    auto* late = Make<TestAmmo>("late");
    // Both ticks come before the spawn they time, giving 0.5 and 0.5 + 0.25 = 0.75. These
    // fractions are exact in binary, so no rounding enters the comparison.
    engine.Tick(0.5f);
    Spawn(Player, early);
    engine.Tick(0.25f);
    Spawn(Player, late);

    double earlyTime = 0;
    double lateTime = 0;
    ASSERT_TRUE(ownership.TryGetSpawnTime(early, earlyTime));
    ASSERT_TRUE(ownership.TryGetSpawnTime(late, lateTime));
    EXPECT_DOUBLE_EQ(earlyTime, 0.5);
    EXPECT_DOUBLE_EQ(lateTime, 0.75);
}

TEST_F(OwnershipHandlerTest, AskingForAnOwnerOfAClassNeverReachesADestroyedOwner) {
    auto* ammo = Make<TestAmmo>("Ammo");
    auto* projectile = Make<TestProjectile>("Projectile");
    Spawn(ammo, projectile);
    // The ammo is destroyed without a despawned signal, so the projectile's record still names it
    // as owner. The typed search has to pass over it, and finds nothing further up.
    engine::Object::DestroyImmediate(ammo->gameObject());

    TestAmmo* found = nullptr;
    EXPECT_FALSE(ownership.TryGetOwnerOfType(projectile, found));
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(ownership.ActiveObjectCount(), 1) << "the record stays until the projectile despawns";
}

TEST_F(OwnershipHandlerTest, StopsListeningWhenDisposedAndWithoutABusRecordsNothing) {
    auto* gun = Make<TestGun>("Gun");
    ownership.Dispose();
    Spawn(Player, gun);
    EXPECT_EQ(ownership.ActiveObjectCount(), 0);

    OwnershipHandler withoutBus(nullptr);
    // This handler hears the same signal, so its count of 1 proves that the signal was fired while
    // the handler without a bus stayed at 0.
    OwnershipHandler listening(&bus);
    Spawn(Player, gun);
    EXPECT_EQ(withoutBus.ActiveObjectCount(), 0);
    EXPECT_EQ(listening.ActiveObjectCount(), 1);
}

} // namespace
} // namespace Game::Weapons::OwnershipHandler_test
