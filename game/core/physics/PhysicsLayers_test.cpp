/*
 * Checks the layer table and its ignored pairs by their effect in a running engine. Each test
 * builds an Engine and runs PhysicsLayers::Apply on it first, because the layer names and the
 * collision matrix are set in that engine's services. The tests with moving or overlapping balls
 * then tick the engine and compare the tags that Contacts collected, so a wrong pair shows up as a
 * missing or an extra tag. The last test sends shots into the trigger boxes of TriggerSurfaces.
 */
#include "game/core/physics/PhysicsLayers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ICollisionHandler.h"
#include "engine/physics/ITriggerHandler.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Transform.h"
#include "game/core/physics/TriggerSurfaces.h"
#include "kit/core/Log.h"

namespace Game::Core::PhysicsLayers_test {
namespace {

// Writes the tag of everything it touches.
class Contacts : public engine::MonoBehaviour, public engine::ICollisionHandler, public engine::ITriggerHandler {
public:
    // Solid and trigger contacts share this one list, so comparing it exactly also rules out
    // repeats and strays of either kind.
    std::vector<std::string> touched;
    void OnCollisionEnter(const engine::Collision& c) override { touched.push_back(c.gameObject->tag()); }
    void OnTriggerEnter(engine::Collider* other) override { touched.push_back(other->gameObject()->tag()); }
};

// The ball has no Rigidbody; a test adds one to the ball whose contacts it follows. With radius
// 0.5, two balls overlap when their centres are less than 1 apart.
engine::GameObject* Ball(const char* name, const char* tag, int layer, engine::Vector3 at) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->SetTag(tag);
    go->SetLayer(layer);
    go->transform()->SetPosition(at);
    go->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
    return go;
}

TEST(PhysicsLayers, TheTableNamesTheEngineLayersAndRefusesWhatItDoesNotHave) {
    engine::Engine engine;
    PhysicsLayers::Apply(engine);
    for (const PhysicsLayer& layer : PhysicsLayers::Table()) {
        EXPECT_EQ(engine::LayerMask::NameToLayer(layer.Name), layer.Number) << layer.Name;
    }
    // The player's body is on layer 12, whatever else moves.
    EXPECT_EQ(PhysicsLayers::Layer("Player"), 12);
    // Bit 12 alone is 4096 and its complement is -4097, the mask of every layer but the player's.
    EXPECT_EQ(~PhysicsLayers::Mask({"Player"}), -4097);
    EXPECT_EQ(PhysicsLayers::Mask({"Player", "CameraCollider"}), (1 << 12) | (1 << 13));

    kit::LogCapture log;
    EXPECT_EQ(PhysicsLayers::Layer("Sky"), -1);
    EXPECT_EQ(PhysicsLayers::Mask({"Ship", "Sky"}), 1 << PhysicsLayers::Ship);
    // One error comes from the direct lookup and one from Mask, which looks names up through
    // Layer.
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "Physics layer 'Sky' is not in the game's layer table"));

    // A number the table does not name cannot be given to an object.
    engine::GameObject* stray = engine::GameObject::Create("Stray");
    stray->SetLayer(20);
    EXPECT_EQ(stray->layer(), 0);
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 3u);
}

TEST(PhysicsLayers, TheMatrixKeepsTheTablesPairsApart) {
    engine::Engine engine;
    PhysicsLayers::Apply(engine);
    for (const auto& [a, b] : PhysicsLayers::IgnoredPairs()) {
        EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(a, b));
    }
    // The player's shell sits in the player's body and in an enemy's: it
    // touches only the enemy.
    engine::GameObject* shell = Ball("Shell", "Untagged", PhysicsLayers::Projectile, {0, 0, 0});
    shell->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
    auto* heard = shell->AddComponent<Contacts>();
    // Body and hull are each 0.4 from the shell, so both overlap it and only the ignored pair can
    // keep "Player" out of the list.
    Ball("Body", "Player", PhysicsLayers::Player, {0.4f, 0, 0});
    Ball("Hull", "Enemy", PhysicsLayers::Ship, {-0.4f, 0, 0});
    engine.Tick(0.02f);
    EXPECT_EQ(heard->touched, std::vector<std::string>{"Enemy"});
}

TEST(TriggerSurfaces, ShotsMeetTheSeaAndTheLandByTheirTags) {
    engine::Engine engine;
    PhysicsLayers::Apply(engine);
    engine::GameObject* sea = TriggerSurfaces::AddOcean(0.0f);
    EXPECT_EQ(sea->layer(), PhysicsLayers::Ocean);
    engine::GameObject* island = TriggerSurfaces::AddLand("Island", engine::Bounds({100, 10, 0}, {20, 20, 20}));
    EXPECT_EQ(island->layer(), PhysicsLayers::Land);

    // A falling shell enters the water; one flying low meets the island.
    engine::GameObject* dropped = Ball("Dropped", "Untagged", PhysicsLayers::Projectile, {0, 2, 0});
    dropped->AddComponent<engine::Rigidbody>()->SetVelocity({0, -20, 0});
    auto* splash = dropped->AddComponent<Contacts>();
    engine::GameObject* skimmer = Ball("Skimmer", "Untagged", PhysicsLayers::EnemyProjectile, {80, 10, 0});
    auto* body = skimmer->AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    // This is 2 units a tick: from x = 80 the ball's front at 80.5 reaches the island's near face
    // at x = 90 on the fifth tick.
    body->SetVelocity({100, 0, 0});
    auto* crash = skimmer->AddComponent<Contacts>();
    for (int i = 0; i < 20; ++i) {
        engine.Tick(0.02f);
    }
    EXPECT_EQ(splash->touched, std::vector<std::string>{TriggerSurfaces::OceanTag});
    EXPECT_EQ(crash->touched, std::vector<std::string>{TriggerSurfaces::LandTag});
}

} // namespace
} // namespace Game::Core::PhysicsLayers_test
