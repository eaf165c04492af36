#pragma once

#include "engine/render/Animation.h"
#include "engine/render/FeedbackPlayer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/battle/weapons/guns/GunBase.h"

namespace Game::Weapons {

// An enemy's anti-aircraft gun: a plain gun whose every shot plays the
// cannon's effects, its recoil animation from the start and its feedback.
// Like the plain gun it keeps its handlers and magazine across a despawn.
class AaGunController : public GunBase {
public:
    // Authored; any may be absent.
    engine::Ref<engine::GameObject> _cannon;
    engine::Ref<engine::Animation> _animationCtrl;
    engine::Ref<engine::ParticleSystem> _postShotEffects;
    engine::Ref<engine::FeedbackPlayer> _feedbackCtrl;

    // Shows or hides the cannon.
    void SetActive(bool value);

protected:
    void PreDeSpawn() override {}
    void PostDeSpawn() override {}
    void OnTriggerStateChanged(bool isPulled) override { static_cast<void>(isPulled); }
    void OnFire() override;
};

} // namespace Game::Weapons
