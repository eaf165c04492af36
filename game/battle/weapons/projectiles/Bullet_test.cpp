#include "game/battle/weapons/projectiles/Bullet.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/units/kinds/Ship.h"
#include "game/battle/units/world/ShipGameUnit.h"
#include "game/battle/weapons/projectiles/OnContactProjectile.h"
#include "game/battle/weapons/projectiles/ProjectileBase.h"
#include "game/battle/weapons/projectiles/Shell.h"
#include "game/battle/weapons/testing/ProjectileMission.h"

namespace Game::Weapons::Bullet_test {
namespace {

constexpr float kStep = 0.02f;

// A contact round that is no machine-gun round (a torpedo head, say).
class HeadRound final : public OnContactProjectile {
protected:
    void OnLaunched() override {}
    void OnCollision(const engine::Collision&) override {}
    void OnTriggered(engine::Collider*) override {}
    void PostDeSpawn() override {}
};

// An enemy ship across the rounds' path: a naval unit on a still body, its
// capsule hull, its hull renderer and its chain explosions, switched off.
Units::Ship* MakeShip(float z, int health) {
    engine::GameObject* root = engine::GameObject::Create("Freighter");
    root->SetActive(false);
    root->transform()->SetPosition({0.0f, 0.0f, z});
    auto* body = root->AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    body->SetIsKinematic(true);
    auto* hull = root->AddComponent<engine::CapsuleCollider>();
    hull->SetRadius(3.0f);
    hull->SetHeight(30.0f);
    hull->SetDirection(0);
    engine::GameObject* hullObject = engine::GameObject::Create("Hull", root->transform());
    auto* renderer = hullObject->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(engine::Material::Create(static_cast<engine::Shader*>(nullptr)));
    auto* unit = root->AddComponent<Units::ShipGameUnit>();
    unit->SetAuthoredParts(root->transform(), body, root->transform(), renderer, nullptr, nullptr);
    unit->SetColliders({hull});
    engine::GameObject* chain = engine::GameObject::Create("ChainExplosions", root->transform());
    chain->SetActive(false);
    Units::Ship::Parts parts;
    parts.Collider = hull;
    parts.HullRenderer = renderer;
    parts.ChainExplosions = chain;
    auto* ship = root->AddComponent<Units::Ship>();
    ship->SetParts(parts);
    ship->SetBaseHealthPoints(health);
    root->SetActive(true);
    return ship;
}

struct KillCase {
    std::string round;
    bool chainExplosions;
};

class RoundKills : public ::testing::TestWithParam<KillCase> {};

// The killing blow of a machine-gun round (a shell is one too) sets off the
// ship's chain explosions through the damage system's destroyed signal;
// another projectile's kill does not, nor does a round's hit that leaves the
// ship afloat.
TEST_P(RoundKills, SetOffTheShipsChainExplosions) {
    const KillCase& c = GetParam();
    engine::Engine engine;
    Testing::ProjectileMission world;
    world.AddRound<Bullet>("Bullet", 100.0f, 40, 0.0f);
    world.AddRound<Shell>("Shell", 100.0f, 40, 0.0f);
    world.AddRound<HeadRound>("Head", 100.0f, 40, 0.0f);
    world.Start();
    for (const int health : {100, 30}) {
        SCOPED_TRACE(health);
        Units::Ship* ship = MakeShip(10.0f, health);
        engine.Run(2, kStep);
        ProjectileBase* round = world.Spawn(c.round, {0.0f, 0.0f, 0.0f});
        ASSERT_NE(round, nullptr);
        round->Launch();
        engine.Run(10, kStep);
        const bool killed = health <= 40;
        EXPECT_EQ(ship->CurrentHealthPoints(), killed ? 0 : health - 40);
        EXPECT_EQ(ship->transform()->Find("ChainExplosions")->gameObject()->activeSelf(),
                  killed && c.chainExplosions);
        engine::Object::DestroyImmediate(ship->gameObject());
    }
}

INSTANTIATE_TEST_SUITE_P(Rounds, RoundKills,
                         ::testing::Values(KillCase{"Bullet", true}, KillCase{"Shell", true},
                                           KillCase{"Head", false}),
                         [](const auto& info) { return info.param.round; });

} // namespace
} // namespace Game::Weapons::Bullet_test
