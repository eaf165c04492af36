/*
 * Checks where a slot's camera, its follow target and its guns end up as the slot is created,
 * filled, emptied and switched off and on. The fixture registers a small vehicle prefab and
 * instantiates it, which runs the slot's start-up code, so each test begins with a detached camera
 * and an empty slot. The expected positions follow from two offsets in that prefab: the slot's
 * place under the root and the camera's place under the slot.
 */
#include "game/battle/weapons/player/GunSlot.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/math/testing/ExpectVector.h"
#include "engine/render/RigCamera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/camera/VirtualCamera.h"
#include "game/battle/weapons/testing/FakeGun.h"

namespace Game::Player::GunSlot_test {
namespace {

using engine::Vector3;
using Weapons::Testing::FakeGun;

constexpr float Dt = 0.02f;

// A vehicle with one launcher slot two units forward of its root, whose
// camera the template places one up and three back of the slot.
class GunSlotTest : public ::testing::Test {
protected:
    // The camera object has to sit under the slot before the slot wakes, because its local
    // position there becomes the default pose of the follow target.
    GunSlotTest() {
        engine.Prefabs().Register("Vehicle", [](engine::GameObject& root) {
            auto* slotObject = engine::GameObject::Create("LauncherSlot", root.transform());
            slotObject->transform()->SetLocalPosition(Vector3(0, 0, 2));
            auto* cameraObject = engine::GameObject::Create("LauncherCamera", slotObject->transform());
            cameraObject->transform()->SetLocalPosition(Vector3(0, 1, -3));
            cameraObject->AddComponent<engine::RigCamera>();
            auto* slot = slotObject->AddComponent<GunSlot>();
            slot->camera = cameraObject->AddComponent<VirtualCamera>();
        });
        vehicle = engine.Prefabs().Instantiate("Vehicle");
        slot = vehicle->GetComponentInChildren<GunSlot>();
    }

    // Each gun starts as a root object, so a parent found later can only come from the slot.
    FakeGun* Gun(const char* name) { return engine::GameObject::Create(name)->AddComponent<FakeGun>(); }
    engine::RigCamera* Rig() const { return slot->Camera()->VCam(); }

    engine::Engine engine;
    engine::GameObject* vehicle = nullptr;
    GunSlot* slot = nullptr;
};

TEST_F(GunSlotTest, TheCameraLeavesTheSlotAndFollowsATargetWhereTheTemplatePlacedIt) {
    ASSERT_NE(slot, nullptr);
    engine::Transform* target = slot->CameraFollowTarget();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->gameObject()->name(), "LauncherCamera-FollowTarget");
    EXPECT_EQ(target->parent(), slot->transform());
    // The target has taken over the camera's template offset, which the camera itself no longer
    // has as a local one once it is detached.
    engine::testing::ExpectNear(target->localPosition(), Vector3(0, 1, -3));
    EXPECT_EQ(slot->Camera()->transform()->parent(), nullptr) << "detached when enabled";
    EXPECT_EQ(Rig()->follow.Get(), target);
    EXPECT_FALSE(slot->IsOccupied());
}

TEST_F(GunSlotTest, InsertingAndEjectingMoveTheGunAndTheCamerasTarget) {
    FakeGun* first = Gun("First");
    first->transform()->SetPosition(Vector3(50, 0, 50));
    // Starts out non-null on purpose: the check for null then proves that InsertGun clears the
    // output even when it is given no gun.
    Weapons::IGun* ejected = first;
    slot->InsertGun(nullptr, ejected);
    EXPECT_EQ(ejected, nullptr);
    EXPECT_FALSE(slot->IsOccupied()) << "inserting none changes nothing";

    slot->InsertGun(first, ejected);
    EXPECT_EQ(ejected, nullptr);
    EXPECT_EQ(slot->OccupyingGun(), first);
    EXPECT_EQ(first->transform()->parent(), slot->transform());
    // The gun came from (50, 0, 50), so this shows that it was moved to the slot and not merely
    // parented to it.
    engine::testing::ExpectNear(first->transform()->position(), Vector3(0, 0, 2));
    engine::Transform* target = slot->CameraFollowTarget();
    EXPECT_EQ(target->parent(), first->transform()) << "the camera turns with the gun";
    // Slot (0, 0, 2) plus camera offset (0, 1, -3) gives (0, 1, -1).
    engine::testing::ExpectNear(target->position(), Vector3(0, 1, -1));

    FakeGun* second = Gun("Second");
    slot->InsertGun(second, ejected);
    EXPECT_EQ(ejected, first) << "the previous gun comes back";
    EXPECT_EQ(slot->OccupyingGun(), second);
    // The target pointer was fetched before the swap; the same object is expected to move on to
    // the new gun.
    EXPECT_EQ(target->parent(), second->transform());

    slot->EjectCurrent(ejected);
    EXPECT_EQ(ejected, second);
    EXPECT_FALSE(slot->IsOccupied());
    EXPECT_EQ(target->parent(), slot->transform());
    engine::testing::ExpectNear(target->localPosition(), Vector3(0, 1, -3));
    // Ejecting from an empty slot reports null, overwriting the gun left in the variable by the
    // call before.
    slot->EjectCurrent(ejected);
    EXPECT_EQ(ejected, nullptr);
    EXPECT_EQ(slot->CameraFollowTarget(), target) << "one target for the slot's life";
}

TEST_F(GunSlotTest, ASwitchedOffSlotLeavesItsCameraWhereTheTargetWas) {
    FakeGun* gun = Gun("Gun");
    slot->InsertGun(gun);
    // Moves the gun off the slot's origin, which carries the target from (0, 1, -1) to (1, 1, -1).
    // The camera must then be left at the moved place, not at the template's.
    gun->transform()->SetLocalPosition(Vector3(1, 0, 0));
    slot->gameObject()->SetActive(false);
    EXPECT_EQ(Rig()->follow.Get(), nullptr);
    engine::testing::ExpectNear(slot->Camera()->transform()->position(), slot->CameraFollowTarget()->position());
    slot->gameObject()->SetActive(true);
    EXPECT_EQ(Rig()->follow.Get(), slot->CameraFollowTarget());
    engine.Tick(Dt);
}

} // namespace
} // namespace Game::Player::GunSlot_test
