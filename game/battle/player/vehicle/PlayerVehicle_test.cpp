/*
 * Checks the vehicle body from its creation through the prefab registry to its visibility switch,
 * health and gun slots. The fixture instantiates a small hand-built vehicle, which wakes and is
 * enabled on the way, so its tests start from a hidden body. Tests that need another shape, or the
 * registered boat template, set up an engine of their own. Expected numbers follow from the
 * positions and stats written in the builders and tests, so a change to one needs a change to the
 * other.
 */
#include "game/battle/player/vehicle/PlayerVehicle.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/testing/ExpectVector.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/render/RigCamera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/camera/VirtualCamera.h"
#include "game/battle/player/types/PlayerVehicleBlueprint.h"
#include "game/battle/player/types/VehicleStatType.h"
#include "game/battle/player/vehicle/PlayerVehicleTemplates.h"
#include "game/battle/units/types/IPhysicsObject.h"
#include "game/battle/weapons/blueprints/OwnershipHandler.h"
#include "game/battle/weapons/player/GunSlot.h"
#include "game/battle/player/vehicle/PlayerVehicleTemplates.h"
#include "game/battle/weapons/stats/EffectData.h"
#include "game/battle/weapons/stats/StatDataContainer.h"
#include "game/battle/weapons/stats/StatHandler.h"
#include "game/battle/weapons/testing/TestStatObjects.h"
#include "game/core/physics/PhysicsLayers.h"
#include "kit/core/Log.h"
#include "kit/reactive/RecordingObserver.h"

namespace Game::Player::PlayerVehicle_test {
namespace {

using engine::Vector3;
using Weapons::StatHandler;

// A vehicle with two body parts, one on the body layer, one not, the
// third-person camera, two gun slots and one switched-off slot.
void BuildTestVehicle(engine::GameObject& root) {
    auto* vehicle = root.AddComponent<PlayerVehicle>();
    vehicle->SetIdentifier("TestSubmarine");
    engine::GameObject* body = engine::GameObject::Create("Body", root.transform());
    // The body is raised by 1 so that a position local to the body differs from one local to the
    // vehicle, which the camera test depends on.
    body->transform()->SetLocalPosition(Vector3(0, 1, 0));
    engine::GameObject* hull = engine::GameObject::Create("Hull", body->transform());
    hull->SetLayer(Core::PhysicsLayers::Player);
    hull->AddComponent<engine::MeshRenderer>();
    hull->AddComponent<engine::BoxCollider>();
    // Flag stays on the default layer: its renderer is switched with the body, but its collider
    // never joins the hittable ones.
    engine::GameObject* flag = engine::GameObject::Create("Flag", body->transform());
    flag->AddComponent<engine::MeshRenderer>();
    flag->AddComponent<engine::BoxCollider>();
    vehicle->bodyTransform = body->transform();

    engine::GameObject* camera = engine::GameObject::Create("TpsCamera", root.transform());
    camera->transform()->SetLocalPosition(Vector3(0, 10, -30));
    camera->AddComponent<engine::RigCamera>();
    vehicle->tpsCamera = camera->AddComponent<VirtualCamera>();

    for (const char* name : {"BowSlot", "DeckSlot", "SpareSlot"}) {
        engine::GameObject* slot = engine::GameObject::Create(name, body->transform());
        slot->AddComponent<GunSlot>();
        // SpareSlot is inactive in the template, so it does not wake with the vehicle and has no
        // chance to join the gun slots at creation.
        slot->SetActive(std::string_view(name) != "SpareSlot");
    }
    // This has to come last, because it collects the renderers and colliders that exist at the
    // moment of the call: two of each here.
    vehicle->EditorInitialization();
}

class PlayerVehicleTest : public ::testing::Test {
protected:
    PlayerVehicleTest() {
        // The layers must be named before the builder puts Hull on the player's layer.
        Core::PhysicsLayers::Apply(engine);
        engine.Prefabs().Register("TestVehicle", &BuildTestVehicle);
        vehicle = engine.Prefabs().Instantiate<PlayerVehicle>("TestVehicle");
    }

    std::vector<const engine::Renderer*> LitRenderers() const {
        std::vector<const engine::Renderer*> lit;
        for (const auto& renderer : vehicle->bodyRenderers) {
            if (renderer->enabled()) {
                lit.push_back(renderer.Get());
            }
        }
        return lit;
    }
    // Needs at least one collider on the body layer, as front() on an empty list is undefined. The
    // test vehicle has exactly one.
    engine::Collider* Hull() const { return vehicle->VisibleBodyColliders().front(); }

    engine::Engine engine;
    PlayerVehicle* vehicle = nullptr;
};

TEST_F(PlayerVehicleTest, AFreshlyEnabledVehicleIsHiddenBehindItsWaterLineBox) {
    ASSERT_NE(vehicle, nullptr);
    EXPECT_FALSE(vehicle->IsVisible());
    EXPECT_TRUE(LitRenderers().empty());
    ASSERT_NE(vehicle->FpsModeCollider(), nullptr);
    // Awake first lists all authored colliders; the hiding in OnEnable then replaces them with the
    // box alone, and that is the state seen here.
    EXPECT_EQ(vehicle->Colliders(), std::vector<engine::Collider*>{vehicle->FpsModeCollider()});
    EXPECT_TRUE(vehicle->FpsModeCollider()->enabled());
    engine::testing::ExpectNear(vehicle->FpsModeCollider()->size(), Vector3(PlayerVehicle::FpsBoxSize));
    ASSERT_EQ(vehicle->VisibleBodyColliders().size(), 1u) << "only the part on the body layer";
    EXPECT_EQ(Hull()->gameObject()->name(), "Hull");
    EXPECT_FALSE(Hull()->enabled());
}

TEST_F(PlayerVehicleTest, ShowingSwapsTheBoxForTheBodyUnlessTheCollidersAreLeftAlone) {
    kit::testing::RecordingObserver<bool> seen;
    auto subscription = vehicle->IsVisibleProperty().Subscribe(seen.Observe());

    // With the colliders ignored, the renderers light up while the box stays the one thing that
    // can be hit.
    vehicle->SetVisibility(true, true);
    EXPECT_EQ(LitRenderers().size(), 2u);
    EXPECT_EQ(vehicle->Colliders(), std::vector<engine::Collider*>{vehicle->FpsModeCollider()})
        << "the colliders stay as they were";
    EXPECT_TRUE(vehicle->FpsModeCollider()->enabled());

    vehicle->SetVisibility(true, false);
    EXPECT_EQ(vehicle->Colliders(), vehicle->VisibleBodyColliders());
    EXPECT_FALSE(vehicle->FpsModeCollider()->enabled());
    EXPECT_TRUE(Hull()->enabled());

    vehicle->SetVisibility(false, false);
    vehicle->SetVisibility(false, false);
    // The first false is the current value, delivered on subscribing; the other four match the
    // four SetVisibility calls, including the two that repeat the value already held.
    EXPECT_EQ(seen.values, (std::vector<bool>{false, true, true, false, false})) << "every call is told";
    EXPECT_EQ(vehicle->Colliders(), std::vector<engine::Collider*>{vehicle->FpsModeCollider()});
}

// The shipped boat's water-line box stands for it while its body is hidden:
// enemy fire strikes it, the boat's own torpedoes (launched right above it
// and put down on the water line) pass it by.
TEST(PlayerVehicle, TheShippedBoatsWaterLineBoxIsHitByEnemyFireOnly) {
    engine::Engine engine;
    PlayerVehicleTemplates::Register(engine);
    auto* vehicle = engine.Prefabs().Instantiate<PlayerVehicle>(std::string(PlayerVehicleTemplates::VIISubmarine));
    ASSERT_NE(vehicle, nullptr);
    ASSERT_NE(vehicle->FpsModeCollider(), nullptr);
    // The box is added to the vehicle's own object, so it takes the layer the template gave the
    // root, not that of Hull or Tower.
    const int layer = vehicle->FpsModeCollider()->gameObject()->layer();
    EXPECT_EQ(layer, Core::PhysicsLayers::Player);
    // True means the pair of layers is ignored, so the player's projectiles pass through; the
    // false for enemy projectiles below means they collide.
    EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(Core::PhysicsLayers::Projectile, layer));
    EXPECT_FALSE(engine::Physics::GetIgnoreLayerCollision(Core::PhysicsLayers::EnemyProjectile, layer));
}

TEST(PlayerVehicle, WithNoPartOnTheBodyLayerNothingCanBeHitWhileShown) {
    engine::Engine engine;
    engine.Prefabs().Register("Raft", [](engine::GameObject& root) {
        auto* vehicle = root.AddComponent<PlayerVehicle>();
        // Deck is left on the default layer, so it is collected as an authored collider but
        // filtered out in Awake.
        engine::GameObject::Create("Deck", root.transform())->AddComponent<engine::BoxCollider>();
        vehicle->EditorInitialization();
    });
    auto* vehicle = engine.Prefabs().Instantiate<PlayerVehicle>("Raft");
    ASSERT_NE(vehicle, nullptr);
    EXPECT_EQ(vehicle->colliders.size(), 1u);
    vehicle->SetVisibility(true, false);
    // Showing copies the empty body list over the box, and the box itself is switched off.
    EXPECT_TRUE(vehicle->Colliders().empty());
    EXPECT_FALSE(vehicle->FpsModeCollider()->enabled());
    EXPECT_TRUE(vehicle->GunSlots().empty());
    EXPECT_EQ(vehicle->TpsCamera(), nullptr);
}

TEST_F(PlayerVehicleTest, TheBoxSitsOnTheWaterLineWhereverTheVehicleRides) {
    vehicle->transform()->SetPosition(Vector3(10, 4, 0));
    // The box's centre is worked out in Awake, so moving the existing vehicle would not change it.
    // The copy wakes at height 4 and needs a local centre of -4 to reach world height 0; the x of
    // 10 is not carried into the centre.
    auto* copy = engine::Object::Instantiate(vehicle->gameObject())->GetComponent<PlayerVehicle>();
    engine::testing::ExpectNear(copy->FpsModeCollider()->center(), Vector3(0, -4, 0));
}

TEST_F(PlayerVehicleTest, TheThirdPersonCameraFollowsATargetOnTheBodyWhereTheCameraWasAuthored) {
    auto* camera = dynamic_cast<VirtualCamera*>(vehicle->TpsCamera());
    ASSERT_NE(camera, nullptr);
    engine::Transform* target = camera->VCam()->follow.Get();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->gameObject()->name(), "TpCamera-FollowTarget");
    EXPECT_EQ(target->parent(), vehicle->BodyTransform());
    // The comparison is in world space. Under a body at height 1 the target's local height is 9,
    // so a target that had copied the camera's local position would end up at 11 and fail.
    engine::testing::ExpectNear(target->position(), Vector3(0, 10, -30));
}

TEST_F(PlayerVehicleTest, TheGunSlotsAreTheActiveOnesAtCreationInHierarchyOrder) {
    ASSERT_EQ(vehicle->GunSlots().size(), 2u);
    EXPECT_EQ(vehicle->GunSlots()[0]->gameObject()->name(), "BowSlot");
    EXPECT_EQ(vehicle->GunSlots()[1]->gameObject()->name(), "DeckSlot");
    // Switched on later: not the vehicle's.
    engine::Transform* spare = vehicle->BodyTransform()->Find("SpareSlot");
    ASSERT_NE(spare, nullptr);
    // The tick moves the frame count past the creation frame. Without it the spare slot would wake
    // in the same frame as the vehicle and be accepted.
    engine.Tick(0.02f);
    spare->gameObject()->SetActive(true);
    EXPECT_EQ(vehicle->GunSlots().size(), 2u);
}

TEST_F(PlayerVehicleTest, HealthComesFromTheStatTruncated) {
    kit::SignalBus bus;
    Weapons::Testing::DeclareBlueprintSignals(bus);
    Weapons::OwnershipHandler ownership(&bus);
    auto blueprint = std::make_shared<PlayerVehicleBlueprint>("TestSubmarine", PlayerVehicleBlueprintData{},
                                                              VehicleStatData(1000));
    // The container is initialized before the stat handler is built on it, and the blueprint's
    // identifier matches the vehicle's, "TestSubmarine".
    Weapons::StatDataContainer statData({blueprint});
    statData.Initialize();
    StatHandler stats(ownership, statData);
    vehicle->OnInject(&bus, nullptr, &stats);
    const Weapons::OwnerRef player = Weapons::OwnerRef::Named("Player");
    // Announces the vehicle as spawned for the player, the same owner the two effects below are
    // applied to.
    Weapons::Testing::FireSpawned(bus, player, vehicle);
    // An upgrade of 20 % and a booster of 34.9 on the base of 1000.
    stats.ApplyStatBasedEffect(player, Weapons::StatNames::Of(VehicleStatType::HealthPoints), "Upgrade", 34.9f);
    stats.ApplyContainerBasedEffect(player, *blueprint, Weapons::StatNames::Of(VehicleStatType::HealthPoints),
                                    Weapons::EffectData("Armour", Weapons::EffectData::EffectType::Percentage, 0.2f));
    // The percentage works on the base and the flat amount is added unscaled: 1000 * 1.2 + 34.9 =
    // 1234.9, cut to 1234. Scaling both would give 1241, and rounding would give 1235, so the
    // value tells these cases apart.
    EXPECT_EQ(vehicle->BaseHealthPoints(), 1234);

    // Receiving the data sets current health from the stat, so the effects have to be in place
    // before this call for 1234 to appear below.
    ASSERT_TRUE(vehicle->SetData(&blueprint->ObjectData()));
    EXPECT_EQ(vehicle->CurrentHealthPoints(), 1234) << "full health at every spawn";
    vehicle->SetCurrentHealth(300);
    EXPECT_EQ(vehicle->CurrentHealthPoints(), 300);
}

TEST(PlayerVehicleTemplates, TheDefaultVehiclesTemplateHasItsBodyCameraLauncherAndDeckGun) {
    engine::Engine engine;
    // Capturing starts before registration, so that a message from registering or from
    // instantiating would show up in the final check.
    kit::LogCapture log;
    PlayerVehicleTemplates::Register(engine);
    auto* vehicle = engine.Prefabs().Instantiate<PlayerVehicle>(PlayerVehicleTemplates::VIISubmarine);
    ASSERT_NE(vehicle, nullptr);
    EXPECT_EQ(vehicle->Identifier(), "VIISubmarine");
    // Hull and Tower, both put on the player's layer by the template.
    EXPECT_EQ(vehicle->VisibleBodyColliders().size(), 2u);
    EXPECT_NE(vehicle->TpsCamera(), nullptr);
    ASSERT_EQ(vehicle->GunSlots().size(), 2u);
    // The launcher comes first because its slot is created under the body before the deck gun's.
    const GunSlot& launcher = *vehicle->GunSlots().front();
    EXPECT_EQ(launcher.Category(), Weapons::GunCategory::Launcher);
    EXPECT_NE(launcher.Camera(), nullptr);
    EXPECT_TRUE(launcher.RegularRotationConstraint().has_value());
    EXPECT_TRUE(launcher.UnderwaterRotationConstraint().has_value());
    const GunSlot& deck = *vehicle->GunSlots()[1];
    EXPECT_EQ(deck.Category(), Weapons::GunCategory::MachineGun);
    EXPECT_NE(deck.Camera(), nullptr);
    EXPECT_TRUE(log.Entries().empty());
}

// The vehicle measures its own motion (it has no physics body), and what it
// fires from its launcher finds that motion among its parents, as a
// projectile does at its launch.
TEST(PlayerVehicleTemplates, TheDefaultVehicleMeasuresItsMotionForWhatItFires) {
    engine::Engine engine;
    PlayerVehicleTemplates::Register(engine);
    auto* vehicle = engine.Prefabs().Instantiate<PlayerVehicle>(PlayerVehicleTemplates::VIISubmarine);
    ASSERT_NE(vehicle, nullptr);
    engine::Transform* launcher = vehicle->GunSlots().front()->transform();
    engine::GameObject* shot = engine::GameObject::Create("Shot", launcher);
    // The search climbs from the shot through the launcher slot and the body to the vehicle's
    // root, where the motion component sits.
    auto* carrier = shot->GetComponentInParent<Units::IPhysicsObject>(true);
    ASSERT_NE(carrier, nullptr);
    EXPECT_EQ(carrier->SceneObject(), vehicle->gameObject());
    for (int i = 1; i <= 3; ++i) {
        // Each frame moves the vehicle by -0.2 along z in 0.02 seconds, which is -10 units per
        // second. The equal steps keep the speed constant over the three frames.
        vehicle->transform()->SetPosition(engine::Vector3(0.0f, 0.0f, -0.2f * static_cast<float>(i)));
        engine.Tick(0.02f);
    }
    EXPECT_NEAR(carrier->Velocity().z, -10.0f, 1e-3f);
    EXPECT_NEAR(carrier->Velocity().x, 0.0f, 1e-3f);
}

} // namespace
} // namespace Game::Player::PlayerVehicle_test
