/*
 * Starts each effect that is set, once per shot; every reference is tested by itself, so a gun
 * without an animation still shows its flash, trail and feedback.
 */
#include "game/battle/weapons/guns/ShipArtilleryGun.h"

#include "engine/render/FeedbackPlayer.h"

namespace Game::Weapons {

void ShipArtilleryGun::SetVfx() {
    if (engine::Animation* anim = _anim.Get()) {
        anim->Play();
    }
    if (engine::ParticleSystem* muzzle = _muzzleVfx.Get()) {
        muzzle->Play(true);
    }
    if (engine::ParticleSystem* bullets = _bulletsVfx.Get()) {
        bullets->Play(true);
    }
    if (engine::FeedbackPlayer* feedback = _launchFeedback.Get()) {
        feedback->PlayFeedbacks();
    }
}

} // namespace Game::Weapons
