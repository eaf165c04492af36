/*
 * Flies real bombs through a small mission and checks how a blast, the water and reuse from the
 * pool change them. The fixture registers a template and a blueprint per bomb, starts the world,
 * then collects despawn signals. A case drops a bomb, advances the engine in fixed steps and
 * compares the body, effects, marker and health with that record. Bombs are pooled by the world,
 * so what a flight does to one can still show in a later case that drops the same identifier.
 */
#include "game/battle/weapons/adapter/SimpleContactBomb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/weapons/damage/DamageRegistrationRequestSignal.h"
#include "game/battle/weapons/projectiles/ProjectileBlueprint.h"
#include "game/battle/weapons/projectiles/ProjectileTemplates.h"
#include "game/battle/weapons/testing/ProjectileMission.h"
#include "game/battle/weapons/testing/TestGameUnit.h"
#include "game/battle/weapons/types/BlueprintObjectSignals.h"
#include "game/battle/weapons/types/Target.h"
#include "game/battle/weapons/types/damage/DamageOperationData.h"
#include "game/core/physics/TriggerSurfaces.h"
#include "kit/signals/SignalBus.h"

namespace Game::Weapons::SimpleContactBomb_test {
namespace {

constexpr float kStep = 0.02f;
constexpr float kSpeed = 100.0f;
constexpr float kLifeTime = 2.0f;

// Bombs of base health 1 and 3 that fly straight (no gravity) at kSpeed,
// each with its body, both effects (looping, played only when asked) and an
// off-screen marker. A blast removes the marker for good, so cases that look
// at it take bombs of their own. Every despawn is recorded.
class ContactBombs : public ::testing::Test {
protected:
    // The templates and blueprints are added before the world starts, and the bus is fetched only
    // after that.
    ContactBombs() {
        for (const char* identifier : {"Bomb1", "Hull", "Part", "Rock"}) {
            AddBomb(identifier, 1);
        }
        AddBomb("Bomb3", 3);
        world.Start();
        bus = &world.Bus();
        subscriptions.Add(bus->Subscribe<IBlueprintObjectDeSpawnedSignal>(
            [this](const IBlueprintObjectDeSpawnedSignal& s) { despawned.push_back(s.BlueprintObject()); }));
    }

    // Registers a template and the blueprint that refers to it by the same name, so a spawn by
    // identifier builds this bomb.
    void AddBomb(const std::string& identifier, int baseHealth) {
        const std::string name = "Test/" + identifier;
        // The builder copies both values, so it does not depend on the parameters outliving this
        // call.
        engine.Prefabs().Register(name, [identifier, baseHealth](engine::GameObject& root) {
            auto* bomb = ProjectileTemplates::BuildBody<SimpleContactBomb>(root, identifier, 0.2f, 1.0f);
            bomb->baseHealthPoints = baseHealth;
            engine::GameObject* children[3] = {};
            const char* names[3] = {"Body", "WaterContact", "Explosion"};
            for (int i = 0; i < 3; ++i) {
                children[i] = engine::GameObject::Create(names[i]);
                children[i]->transform()->SetParent(root.transform(), false);
            }
            bomb->_bombMesh = children[0];
            bomb->_waterContactParticle = children[1]->AddComponent<engine::ParticleSystem>();
            bomb->_explosionParticle = children[2]->AddComponent<engine::ParticleSystem>();
            // Without this an effect could start by itself, and isPlaying would no longer prove
            // that the bomb had played it.
            bomb->_waterContactParticle.Get()->main().playOnAwake = false;
            bomb->_explosionParticle.Get()->main().playOnAwake = false;
            root.AddComponent<Core::UI::Target>();
        });
        world.blueprints.push_back(std::make_shared<ProjectileBlueprint>(
            identifier, ProjectileData(false, kLifeTime), ProjectileStatData(kSpeed, 10), name));
    }

    // Spawns and launches in one go. It returns null when the spawn yields no bomb; ASSERT macros
    // cannot be used in a function that returns a value, so each caller asserts on the result
    // itself.
    SimpleContactBomb* Drop(const std::string& identifier, engine::Vector3 position,
                            engine::Vector3 forward = {0.0f, 0.0f, 1.0f}) {
        auto* bomb = dynamic_cast<SimpleContactBomb*>(world.Spawn(identifier, position, forward));
        EXPECT_NE(bomb, nullptr);
        if (bomb != nullptr) {
            bomb->Launch();
        }
        return bomb;
    }
    // Sends the damage over the bus as a request, so the bomb loses health through the damage
    // system and not by a direct call.
    void Damage(SimpleContactBomb* bomb, uint32_t amount) {
        bus->AbstractFire(DamageRegistrationRequestSignal(std::make_shared<DamageOperationInfo>(
            std::make_shared<DamageOperationData>(amount), bomb, OwnerRef::Named("Enemy"))));
    }
    bool Despawned(const SimpleContactBomb* bomb) const {
        // The record holds interface pointers. The cast turns the bomb into the same base pointer,
        // whose address may differ from the bomb's own because it has several bases.
        return std::count(despawned.begin(), despawned.end(), static_cast<const IBlueprintObject*>(bomb)) > 0;
    }
    // Both signs are required: a hidden body alone or a playing effect alone does not count as a
    // blast.
    static bool Exploded(const SimpleContactBomb* bomb) {
        return !bomb->_bombMesh.Get()->activeSelf() && bomb->_explosionParticle.Get()->isPlaying();
    }
    static bool Marked(const SimpleContactBomb* bomb) { return bomb->GetComponent<Core::UI::Target>() != nullptr; }
    // Rounds to the nearest whole step, since a float quotient may fall just short: 0.06 / 0.02
    // might give 2.9999, which plus 0.5 still truncates to 3 steps.
    void Run(float seconds) { engine.Run(static_cast<int>(seconds / kStep + 0.5f), kStep); }

    engine::Engine engine;
    Testing::ProjectileMission world;
    kit::SignalBus* bus = nullptr;
    kit::CompositeDisposable subscriptions;
    std::vector<const IBlueprintObject*> despawned;
};

TEST_F(ContactBombs, AHitOnAHealthHolderExplodesInPlaceWithoutDespawning) {
    enum class Struck { Unit, PartOfAUnit, Rock };
    struct Case {
        const char* bomb;
        Struck struck;
        bool explodes;
    };
    const Case cases[] = {{"Hull", Struck::Unit, true}, {"Part", Struck::PartOfAUnit, true},
                          {"Rock", Struck::Rock, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bomb);
        despawned.clear();
        engine::GameObject* obstacle = nullptr;
        engine::GameObject* hull = nullptr;
        if (c.struck == Struck::Rock) {
            // The rock is its own hull and holds no health, so the same collision must leave the
            // bomb whole.
            obstacle = hull = engine::GameObject::Create("Rock");
        } else {
            obstacle = Testing::MakeTestUnit("Ship", 1000)->gameObject();
            hull = obstacle;
            // The collider then sits on a child without health of its own, so the unit is found
            // only by searching the parents.
            if (c.struck == Struck::PartOfAUnit) {
                hull = engine::GameObject::Create("Turret");
                hull->transform()->SetParent(obstacle->transform(), false);
            }
        }
        obstacle->transform()->SetPosition({0.0f, 0.0f, 10.0f});
        // The box is 1 deep and centred at z 10, so its near face is at 9.5; at 100 per second the
        // bomb gets there in under 0.1 s.
        hull->AddComponent<engine::BoxCollider>()->SetSize({10.0f, 10.0f, 1.0f});

        SimpleContactBomb* bomb = Drop(c.bomb, {0, 0, 0});
        ASSERT_NE(bomb, nullptr);
        EXPECT_TRUE(bomb->_bombMesh.Get()->activeSelf());
        Run(0.2f);
        EXPECT_EQ(Exploded(bomb), c.explodes);
        EXPECT_EQ(bomb->_waterContactParticle.Get()->isPlaying(), c.explodes) << "the splash plays with the blast";
        EXPECT_EQ(Marked(bomb), !c.explodes) << "the marker goes with the blast";
        EXPECT_FALSE(Despawned(bomb)) << "the blast leaves the bomb in flight";
        // With the 0.2 s already flown this makes 2.2 s, past the lifetime of 2 s.
        Run(kLifeTime);
        EXPECT_TRUE(Despawned(bomb)) << "its lifetime still ends it";
        // Removed at once, since the next case puts its own obstacle in the same place.
        engine::Object::DestroyImmediate(obstacle);
    }
}

TEST_F(ContactBombs, TheWaterDespawnsItShortlyAfterwardsWithoutAnExplosion) {
    Core::TriggerSurfaces::AddOcean(0.0f, 1000.0f, 50.0f);
    // Down into the water at 45 degrees from 1 above it: in it within the
    // first step.
    SimpleContactBomb* bomb = Drop("Bomb1", {0, 1, 0}, {0, -1, 1});
    ASSERT_NE(bomb, nullptr);
    // One step of 0.02 s covers 2 units, about 1.4 of them downwards, so the bomb is under water
    // early in these three steps.
    Run(0.06f);
    EXPECT_TRUE(bomb->_waterContactParticle.Get()->isPlaying());
    EXPECT_TRUE(bomb->_bombMesh.Get()->activeSelf());
    EXPECT_FALSE(bomb->_explosionParticle.Get()->isPlaying());
    EXPECT_TRUE(Marked(bomb));
    // The despawn delay is 0.15 s and cannot start before the drop, so at 0.14 s in total the bomb
    // must still be there.
    Run(0.08f);
    EXPECT_FALSE(Despawned(bomb)) << "0.14 s in";
    // A timer started in the first step has run out by about 0.17 s. The lifetime of 2 s is far
    // off, so the despawn seen at 0.2 s comes from the water.
    Run(0.06f);
    EXPECT_TRUE(Despawned(bomb)) << "0.2 s in";
    // Repeated contact with the water must not report the same flight twice.
    EXPECT_EQ(std::count(despawned.begin(), despawned.end(), static_cast<const IBlueprintObject*>(bomb)), 1);
}

TEST_F(ContactBombs, LosingItsHealthExplodesItAndOnlyThat) {
    struct Case {
        const char* bomb;
        uint32_t damage;
        int remaining;
        bool explodes;
    };
    // The Bomb3 case that survives has to come before the two that explode: it expects a marker,
    // and a blast would have removed that from the pooled bomb. The hit for 5 on 3 points shows
    // that health stops at 0 and does not go negative.
    const Case cases[] = {
        {"Bomb1", 1, 0, true}, {"Bomb3", 1, 2, false}, {"Bomb3", 3, 0, true}, {"Bomb3", 5, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.bomb) + " hit for " + std::to_string(c.damage));
        despawned.clear();
        // There is no ocean or obstacle in this test, so damage is the only thing that can set the
        // bomb off.
        SimpleContactBomb* bomb = Drop(c.bomb, {0, 50, 0});
        ASSERT_NE(bomb, nullptr);
        EXPECT_EQ(bomb->CurrentHealthPoints(), bomb->BaseHealthPoints());
        Run(0.1f);
        Damage(bomb, c.damage);
        Run(0.1f);
        EXPECT_EQ(bomb->CurrentHealthPoints(), c.remaining);
        EXPECT_EQ(Exploded(bomb), c.explodes);
        EXPECT_EQ(Marked(bomb), !c.explodes);
        EXPECT_FALSE(Despawned(bomb));
        // Hands the bomb back to the pool, so that the next case starts a new flight with full
        // health.
        bomb->DeSpawn();
    }
}

TEST_F(ContactBombs, AReusedBombIsWholeAgainAndFreeOfTheLastFlightsTimer) {
    Core::TriggerSurfaces::AddOcean(0.0f, 1000.0f, 50.0f);
    SimpleContactBomb* bomb = Drop("Bomb3", {0, 1, 0}, {0, -1, 1});
    ASSERT_NE(bomb, nullptr);
    // Takes all 3 points, so the reused bomb has health, body and timer to recover from this
    // flight.
    Damage(bomb, 3);
    // Two steps are enough to enter the water and start its 0.15 s timer, but not to let it run
    // out.
    Run(0.04f);
    ASSERT_TRUE(Exploded(bomb));
    ASSERT_TRUE(bomb->_waterContactParticle.Get()->isPlaying());
    // Ended before its water timer ran out (its lifetime, a level unload).
    bomb->DeSpawn();
    // Drops the record of the despawn just made, which would otherwise be taken for one of the
    // second flight.
    despawned.clear();

    SimpleContactBomb* again = Drop("Bomb3", {0, 50, 0});
    ASSERT_EQ(again, bomb) << "the pool hands the same bomb back";
    EXPECT_EQ(again->CurrentHealthPoints(), 3);
    EXPECT_TRUE(again->_bombMesh.Get()->activeSelf());
    // Twice the water delay, so a leftover timer would have fired, yet well inside the 2 s
    // lifetime. Level flight at height 50 keeps the bomb out of the water.
    Run(0.3f);
    EXPECT_FALSE(Despawned(again)) << "no timer of the last flight is left";
}

} // namespace
} // namespace Game::Weapons::SimpleContactBomb_test
