#include "game/battle/weapons/guns/EnemyGunsController.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Game::Weapons {
namespace {

constexpr float Dt = 1.0f / 60.0f;

// The controller lists every gun below the ship, switched-off ones too, and
// hides them all for a sinking ship; a listed gun destroyed meanwhile is
// passed over. The units reach it only through their own interface.
TEST(EnemyGunsController, FindsEveryGunBelowTheShipAndHidesThemPassingOverLostOnes) {
    engine::Engine engine;
    engine::GameObject* ship = engine::GameObject::Create("Ship");
    std::vector<engine::GameObject*> guns;
    for (const char* name : {"BowGun", "SternGun", "SpareGun"}) {
        guns.push_back(engine::GameObject::Create(name, ship->transform()));
        guns.back()->AddComponent<EnemyGunBase>();
    }
    guns.back()->SetActive(false);
    auto* controller = ship->AddComponent<EnemyGunsController>();
    EXPECT_EQ(ship->GetComponent<Units::IEnemyGunsController>(), controller);

    controller->FindGuns();
    ASSERT_EQ(controller->gunInfoList.size(), 3u) << "inactive guns are listed too";
    for (const GunInfo& info : controller->gunInfoList) {
        EXPECT_TRUE(info.GunId().empty());
    }
    engine::GameObject* lost = engine::GameObject::Create("LostGun", ship->transform());
    controller->gunInfoList.emplace_back(lost->AddComponent<EnemyGunBase>(), "lost");
    engine::Object::Destroy(lost);
    engine.Tick(Dt);

    controller->HideAllGuns();
    for (engine::GameObject* gun : guns) {
        EXPECT_FALSE(gun->activeSelf()) << gun->name();
    }
    EXPECT_TRUE(ship->activeSelf());
}

} // namespace
} // namespace Game::Weapons
