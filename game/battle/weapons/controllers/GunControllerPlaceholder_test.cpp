/*
 * Runs a mount through two hand-outs and checks where the gun and the camera end up. The fixture
 * builds a mount with a camera child, then lets EditorInitialization find that camera as it would
 * for an authored scene. The first hand-out uses the mount itself as the parent, the second a
 * separate object.
 */
#include "game/battle/weapons/controllers/GunControllerPlaceholder.h"

#include <gtest/gtest.h>

#include "engine/render/RigCamera.h"
#include "game/battle/flow/camera/VirtualCamera.h"
#include "game/battle/weapons/controllers/IGunController.h"
#include "game/battle/weapons/testing/WeaponsTestbed.h"
#include "game/core/util/scene/LocalOrientationCache.h"

namespace Game::Weapons::GunControllerPlaceholder_test {
namespace {

class GunMount : public ::testing::Test, public Testing::WeaponsTestbed {
protected:
    GunMount() {
        mount = engine::GameObject::Create("Mount")->AddComponent<GunControllerPlaceholder>();
        // Away from the origin, so the mount's local space differs from world space.
        mount->transform()->SetPosition({5.0f, 0.0f, 0.0f});
        engine::GameObject* camera = engine::GameObject::Create("MountCamera");
        // Kept inactive until its parent, place and components are set, so that it is activated
        // with all of them in place.
        camera->SetActive(false);
        camera->transform()->SetParent(mount->transform(), false);
        camera->transform()->SetLocalPosition({0.0f, 1.0f, -2.0f});
        camera->AddComponent<engine::RigCamera>();
        camera->AddComponent<Game::VirtualCamera>();
        camera->AddComponent<Core::LocalOrientationCache>();
        camera->SetActive(true);
        mount->gunBp = gun;
        mount->availableEnvironments = LevelEnvironmentType::Underwater;
        mount->ShouldPlayerBodyBeVisible = true;
        // Needs the camera child to exist already, since it searches the children once and stores
        // the result.
        mount->EditorInitialization();
    }
    GunControllerPlaceholder* mount = nullptr;
};

TEST_F(GunMount, HandsOverTheGunUnderItWithTheCameraOnTheGun) {
    ASSERT_NE(mount->Camera.Get(), nullptr) << "found among the children, inactive ones too";
    std::unique_ptr<IGunController> controller = mount->ReturnInstance(OwnerRef::Named("Player"), nullptr);
    ASSERT_NE(controller, nullptr);
    IGun* spawned = controller->ControlledGun();
    ASSERT_NE(spawned, nullptr);
    EXPECT_EQ(spawned->Transform()->parent(), mount->transform());
    EXPECT_NEAR(glm::length(spawned->Transform()->localPosition()), 0.0f, 1e-5f);
    EXPECT_EQ(controller->Camera(), mount->Camera.Get());
    EXPECT_EQ(mount->Camera->transform()->parent(), spawned->Transform());
    // The gun sits at the mount's origin without rotation, so the camera's offset of (0, 1, -2)
    // from the mount is also its offset from the gun.
    EXPECT_NEAR(mount->Camera->transform()->localPosition().z, -2.0f, 1e-4f) << "at its cached place";
    EXPECT_TRUE(controller->ShouldEnableVehicleVisuals());
    EXPECT_EQ(controller->AvailableEnvironmentTypes(), LevelEnvironmentType::Underwater);

    // A second hand-out puts the camera back under the mount first.
    controller->Dispose();
    engine::Transform* parent = engine::GameObject::Create("Elsewhere")->transform();
    // The camera still hangs under the first gun at this point. ReturnInstance has to bring it
    // back to the mount before hanging it under the new gun.
    std::unique_ptr<IGunController> again = mount->ReturnInstance(OwnerRef::Named("Player"), parent);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->ControlledGun()->Transform()->parent(), parent);
    EXPECT_NEAR(mount->Camera->transform()->localPosition().y, 1.0f, 1e-4f);

    // Has no gunBp, so ReturnInstance stops before it looks at the camera, which is unset here
    // too.
    GunControllerPlaceholder* empty = engine::GameObject::Create("Empty")->AddComponent<GunControllerPlaceholder>();
    EXPECT_EQ(empty->ReturnInstance(OwnerRef::Named("Player"), nullptr), nullptr) << "no gun, no controller";
}

} // namespace
} // namespace Game::Weapons::GunControllerPlaceholder_test
