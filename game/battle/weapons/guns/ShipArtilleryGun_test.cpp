/*
 * Tests that the artillery's effects follow its shots and not its trigger, and that the shipped
 * template carries the right component with its parts. The first test builds a gun by hand and
 * calls the protected steps through a small subclass. The second looks only at the registered
 * template.
 */
#include "game/battle/weapons/guns/ShipArtilleryGun.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/FeedbackPlayer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "game/battle/weapons/guns/GunTemplates.h"

namespace Game::Weapons::ShipArtilleryGun_test {
namespace {

// Reaches the fire step a shot runs.
class FiringArtillery : public ShipArtilleryGun {
public:
    void Shoot() { OnFire(); }
    void Trigger(bool pulled) { OnTriggerStateChanged(pulled); }
};

TEST(ShipArtilleryGun, EveryShotPlaysTheBarrelsEffectsAndTheTriggerNothing) {
    engine::Engine engine;
    // The animation and the cannon are left unset, so the shot also has to cope with a missing
    // animation.
    auto* gun = engine::GameObject::Create("Artillery")->AddComponent<FiringArtillery>();
    gun->_muzzleVfx = engine::GameObject::Create("Muzzle")->AddComponent<engine::ParticleSystem>();
    gun->_bulletsVfx = engine::GameObject::Create("Shell")->AddComponent<engine::ParticleSystem>();
    auto* feedback = gun->gameObject()->AddComponent<engine::FeedbackPlayer>();
    feedback->duration = 1.0f;
    gun->_launchFeedback = feedback;
    // Stopped and cleared first, so that particles found playing later were started by the shot.
    gun->_muzzleVfx->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    gun->_bulletsVfx->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);

    gun->Trigger(true);
    EXPECT_FALSE(gun->_muzzleVfx->isPlaying());
    gun->Shoot();
    EXPECT_TRUE(gun->_muzzleVfx->isPlaying());
    EXPECT_TRUE(gun->_bulletsVfx->isPlaying());
    EXPECT_TRUE(feedback->IsPlaying());
    EXPECT_EQ(gun->GetArtilleryCannon(), nullptr) << "no barrel given";
}

TEST(ShipArtilleryGun, TheShippedArtilleryTemplateIsOne) {
    engine::Engine engine;
    GunTemplates::Register(engine.Prefabs());
    // Reads the registered template itself; no copy is spawned, as only its component and
    // references matter here.
    engine::GameObject* root = engine.Prefabs().Get("Guns/ArtilleryGun");
    ASSERT_NE(root, nullptr);
    auto* gun = root->GetComponent<ShipArtilleryGun>();
    ASSERT_NE(gun, nullptr);
    EXPECT_NE(gun->GetArtilleryCannon(), nullptr);
    EXPECT_NE(gun->_muzzleVfx.Get(), nullptr);
    EXPECT_NE(gun->_bulletsVfx.Get(), nullptr);
}

} // namespace
} // namespace Game::Weapons::ShipArtilleryGun_test
