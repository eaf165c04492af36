/*
 * Fires level and shot signals on a real bus and reads the shakes back from the journal of the
 * engine's camera impulse service. The fixture builds one gun at a known place with known impulse
 * values, so a test can tell where a recorded shake came from. The first test walks through the
 * level's life in order, each step adding to the same journal; the second covers shots that must
 * leave it empty.
 */
#include "game/battle/player/shakes/WeaponCameraShakesHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/camera/CameraImpulses.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/camera/CameraShakeHandler.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/weapons/controllers/GunController.h"
#include "game/battle/weapons/testing/FakeGun.h"
#include "game/battle/weapons/testing/WeaponsTestbed.h"
#include "game/battle/weapons/types/AmmoFiredSignal.h"
#include "game/battle/weapons/types/PlayerSystemSignals.h"

namespace Game::Player::WeaponCameraShakesHandler_test {
namespace {

using namespace Game::Weapons;

// Base classes are destroyed after the members, so the testbed that supplies the bus and the gun
// blueprints outlasts the handler, which keeps pointers to both.
class WeaponShakes : public ::testing::Test, public ::Game::Weapons::Testing::WeaponsTestbed {
protected:
    WeaponShakes() {
        // The signals are declared before the handler is built, because its constructor already
        // subscribes to two of them.
        Bus().DeclareSignal<LevelStartedSignal>();
        Bus().DeclareSignal<LevelUnloadRequestSignal>();
        Bus().DeclareSignalWithInterfaces<PlayerFiredSignal, IPlayerRevealedSignal>();
        // These values are checked in the recorded shake, which proves that the definition came
        // from this blueprint.
        gun->FireImpulseDefinition.amplitudeGain = 2.5f;
        gun->FireImpulseDefinition.duration = 0.4f;
        handler = std::make_unique<WeaponCameraShakesHandler>(Bus(), *guns, shakeHandler);
        cannon = SpawnGun();
        cannon->transform()->SetPosition({3.0f, 4.0f, 5.0f});
        controller = std::make_unique<GunController>(nullptr, cannon, nullptr, true, LevelEnvironmentType::Regular,
                                                     LevelType::Regular);
        // Drops whatever the setup recorded, so that the tests count from zero.
        shakes().ClearJournal();
    }
    ~WeaponShakes() override {
        handler.reset();
        controller.reset();
    }

    engine::CameraImpulses& shakes() { return engine.Service<engine::CameraImpulses>(); }
    void Shoot(IGunController* from) {
        // The player's signal carries only a pointer to this one, so it has to live until the fire
        // call returns.
        const AmmoFiredSignal fired(nullptr, {});
        Bus().AbstractFire(PlayerFiredSignal(from, &fired));
    }

    CameraShakeHandler shakeHandler;
    std::unique_ptr<WeaponCameraShakesHandler> handler;
    Gun* cannon = nullptr;
    std::unique_ptr<GunController> controller;
};

TEST_F(WeaponShakes, EachShotOfALevelShakesWithTheGunsImpulseAtTheGun) {
    Shoot(controller.get());
    EXPECT_TRUE(shakes().Journal().empty()) << "no level has started";

    Bus().Fire(LevelStartedSignal());
    Shoot(controller.get());
    // One shot, one entry: the shot fired before the start was neither recorded nor kept for
    // later.
    ASSERT_EQ(shakes().Journal().size(), 1u);
    const engine::CameraImpulseEvent& shake = shakes().Journal().back();
    EXPECT_EQ(shake.definition.amplitudeGain, 2.5f);
    EXPECT_EQ(shake.definition.duration, 0.4f);
    EXPECT_EQ(shake.position, engine::Vector3(3.0f, 4.0f, 5.0f));
    EXPECT_EQ(shake.velocity, engine::Vector3(1.0f));

    Bus().Fire(LevelUnloadRequestSignal());
    Shoot(controller.get());
    EXPECT_EQ(shakes().Journal().size(), 1u) << "unloading ends it";

    // Two starts without an unload between them: the count must go from 1 to 2, while a listener
    // left over from the first start would make it 3.
    Bus().Fire(LevelStartedSignal());
    Bus().Fire(LevelStartedSignal());
    Shoot(controller.get());
    EXPECT_EQ(shakes().Journal().size(), 2u) << "one shake a shot, however often a level started";
}

TEST_F(WeaponShakes, AGunNoBlueprintNamesDoesNotShake) {
    // This gun is created outside the testbed's blueprints, so the handler's lookup by identifier
    // finds nothing.
    auto* stranger = engine::GameObject::Create("Stranger")->AddComponent<::Game::Weapons::Testing::FakeGun>();
    GunController strangers(nullptr, stranger, nullptr, true, LevelEnvironmentType::Regular, LevelType::Regular);
    Bus().Fire(LevelStartedSignal());
    Shoot(&strangers);
    // A signal without a controller takes the other early return, before any gun is asked for its
    // identifier.
    Shoot(nullptr);
    EXPECT_TRUE(shakes().Journal().empty());
}

} // namespace
} // namespace Game::Player::WeaponCameraShakesHandler_test
