/*
 * Fires spawn signals for guns and projectiles over a bare bus and checks the physics layer each
 * object ends up on. The layering handler works together with the ownership handler, so a case is
 * set up purely through the owners given and the order of the spawns. No physics step runs; the
 * layers are read straight after the signals.
 */
#include "game/battle/weapons/adapter/ProjectileLayeringHandler.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/battle/player/types/PlayerConstants.h"
#include "game/battle/weapons/blueprints/OwnershipHandler.h"
#include "game/battle/weapons/testing/FakeProjectile.h"
#include "game/battle/weapons/testing/TestStatObjects.h"
#include "game/core/physics/PhysicsLayers.h"

namespace Game::Weapons::ProjectileLayeringHandler_test {
namespace {

class ProjectileLayers : public ::testing::Test {
protected:
    ProjectileLayers() { Core::PhysicsLayers::Apply(engine); }

    template <class T> T* Make(const char* name) { return engine::GameObject::Create(name)->AddComponent<T>(); }
    void Spawn(const OwnerRef& owner, IBlueprintObject* object) { Testing::FireSpawned(bus, owner, object); }

    // Members are built in this order and destroyed in reverse, so the bus exists before the two
    // handlers that take it and outlives them.
    engine::Engine engine;
    Testing::BlueprintSignalBus bus;
    // The ownership handler hears the spawn first, as it is bound first.
    OwnershipHandler ownership{&bus};
    ProjectileLayeringHandler layering{bus, ownership};
};

TEST_F(ProjectileLayers, EachSideGetsItsLayerAndTheUnknownCountAsEnemies) {
    auto* gun = Make<Testing::TestGun>("Gun");
    auto* enemyGun = Make<Testing::TestGun>("EnemyGun");
    auto* players = Make<Testing::FakeProjectile>("Players");
    auto* enemies = Make<Testing::FakeProjectile>("Enemies");
    auto* stray = Make<Testing::FakeProjectile>("Stray");
    Spawn(Player::PlayerConstants::PlayerOwnershipKey, gun);
    // The owner given is the gun, not the player, so the side has to come from the gun's own
    // owner; the gun must therefore be spawned first.
    Spawn(gun, players);
    Spawn(OwnerRef::Named("Destroyer"), enemyGun);
    Spawn(enemyGun, enemies);
    Spawn(OwnerRef(), stray);

    EXPECT_EQ(players->gameObject()->layer(), Core::PhysicsLayers::Projectile);
    EXPECT_EQ(enemies->gameObject()->layer(), Core::PhysicsLayers::EnemyProjectile);
    EXPECT_EQ(stray->gameObject()->layer(), Core::PhysicsLayers::EnemyProjectile);
    EXPECT_EQ(gun->gameObject()->layer(), 0) << "only projectiles change layers";
}

TEST_F(ProjectileLayers, DisposingEndsTheSubscription) {
    layering.Dispose();
    auto* late = Make<Testing::FakeProjectile>("Late");
    Spawn(Player::PlayerConstants::PlayerOwnershipKey, late);
    // Layer 0 is what the object started with, although a player's projectile would otherwise
    // change layers.
    EXPECT_EQ(late->gameObject()->layer(), 0);
}

} // namespace
} // namespace Game::Weapons::ProjectileLayeringHandler_test
