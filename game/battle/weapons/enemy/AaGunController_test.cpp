/*
 * Builds an anti-aircraft gun prefab in code, obtains the gun through the arsenal, and fires it
 * twice to check its effects, its recoil restart and its magazine. The prefab and its blueprint
 * share the path "Test/AaGun", which is how the arsenal's instance comes to be this controller.
 * The steps depend on each other: the second shot needs the recoil already advanced, and the final
 * count needs both shots.
 */
#include "game/battle/weapons/enemy/AaGunController.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/AnimationClip.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/weapons/ammo/AmmoBlueprint.h"
#include "game/battle/weapons/blueprints/AmmoHandler.h"
#include "game/battle/weapons/blueprints/Arsenal.h"
#include "game/battle/weapons/blueprints/GunHandler.h"
#include "game/battle/weapons/enemy/testing/EnemyAttackRig.h"

namespace Game::Weapons::AaGunController_test {
namespace {

using Testing::EnemyAttackRig;

TEST(AaGun, EachShotPlaysTheCannonsEffectsFromTheStart) {
    EnemyAttackRig rig;
    rig.engine.Prefabs().Register("Test/AaGun", [](engine::GameObject& root) {
        auto* gun = root.AddComponent<AaGunController>();
        gun->SetIdentifier("AaGun");
        engine::GameObject* cannon = engine::GameObject::Create("Cannon", root.transform());
        gun->_cannon = cannon;
        engine::GameObject* barrel = engine::GameObject::Create("Barrel", cannon->transform());
        gun->barrels.emplace_back(barrel->transform());
        auto* animation = cannon->AddComponent<engine::Animation>();
        // Kept from starting by itself, so a playing animation after the trigger is due to the
        // shot.
        animation->playAutomatically = false;
        animation->clip = engine::AnimationClip::Create("Recoil", 0.5f, engine::WrapMode::Once);
        animation->AddClip(animation->clip.Get(), "Recoil");
        gun->_animationCtrl = animation;
        gun->_postShotEffects = engine::GameObject::Create("Smoke", root.transform())->AddComponent<engine::ParticleSystem>();
        gun->_feedbackCtrl = root.AddComponent<engine::FeedbackPlayer>();
        // Long enough for the feedback to be still running when it is checked right after the
        // first shot.
        gun->_feedbackCtrl->duration = 1.0f;
    });
    // The last argument must match the name the prefab was registered under.
    rig.blueprints.push_back(std::make_shared<GunBlueprint>(
        "AaGun", GunData{}, GunStatData(120, 10, 1.0f, 0.0f, 1.0f, 0.5f), "Test/AaGun"));
    rig.Start();
    Arsenal& arsenal = rig.Resolve<Arsenal>();
    GunBase* gun = arsenal.GunHandler().GetBlueprint("AaGun")->GetInstance(OwnerRef::Named("Enemy"));
    // The handler returns a GunBase; the cast proves the prefab's own controller came back and
    // gives access to its parts.
    auto* aa = dynamic_cast<AaGunController*>(gun);
    ASSERT_NE(aa, nullptr);
    MagazineInfo ejected;
    // Five rounds, of which the test fires two.
    aa->LoadAmmo(MagazineInfo(arsenal.AmmoHandler().GetBlueprint("FastShell"), 5), ejected);
    // Stopped and checked beforehand, so that the effects playing later can only come from OnFire.
    aa->_postShotEffects->Stop(true);
    EXPECT_FALSE(aa->_postShotEffects->isPlaying());
    aa->SqueezeTriggerOnce();
    ASSERT_EQ(rig.shots.size(), 1u);
    EXPECT_TRUE(aa->_postShotEffects->isPlaying());
    EXPECT_TRUE(aa->_animationCtrl->isPlaying());
    EXPECT_TRUE(aa->_feedbackCtrl->IsPlaying());
    rig.Step(20);
    // Shows the recoil has moved well into its 0.5 second clip, which makes the return to zero
    // below meaningful.
    EXPECT_GT(aa->_animationCtrl->GetState("Recoil")->time, 0.2f);
    // Lets more time pass so the gun is ready to fire again.
    rig.Step(20);
    aa->SqueezeTriggerOnce();
    ASSERT_EQ(rig.shots.size(), 2u);
    EXPECT_FLOAT_EQ(aa->_animationCtrl->GetState("Recoil")->time, 0.0f) << "rewound for the new shot";

    aa->SetActive(false);
    EXPECT_FALSE(aa->_cannon->activeSelf());
    aa->SetActive(true);
    EXPECT_TRUE(aa->_cannon->activeSelf());

    // After the despawn the magazine still reads 5 - 2 = 3, since the controller's despawn hooks
    // do nothing.
    gun->DeSpawn();
    EXPECT_EQ(aa->CurrentMagazine().Count(), 3u) << "like the plain gun, it keeps its magazine";
}

} // namespace
} // namespace Game::Weapons::AaGunController_test
