/*
 * Switches the machine gun's flash, tracers, animation and feedback on and off as one. Trigger
 * changes and shots both end in SetVfxActive, which acts only when the wanted state differs from
 * `_isVfxActive`.
 */
#include "game/battle/weapons/guns/MachineGun.h"

#include "game/battle/weapons/guns/RapidFireEffects.h"

namespace Game::Weapons {

void MachineGun::OnTriggerStateChanged(bool isPulled) {
    SetVfxActive(RapidFireEffects::ForTrigger(isPulled, CanFire(), _isVfxActive));
}

// The last round leaves a count of 0, so the effects stop even with the trigger still held.
void MachineGun::OnFire() { SetVfxActive(CurrentMagazine().Count() > 0); }

void MachineGun::SetVfxActive(bool isActive) {
    // Without this, every shot of a held trigger would start the particles again.
    if (_isVfxActive == isActive) {
        return;
    }
    _isVfxActive = isActive;
    engine::ParticleSystem* muzzle = _muzzleVfx.Get();
    engine::ParticleSystem* bullets = _bulletsVfx.Get();
    engine::Animation* anim = _anim.Get();
    engine::FeedbackPlayer* feedback = _launchFeedback.Get();
    if (isActive) {
        RapidFireEffects::Play(muzzle, bullets);
        if (anim && !anim->isPlaying()) {
            anim->Play();
        }
        if (feedback && !feedback->IsPlaying()) {
            feedback->PlayFeedbacks();
        }
        return;
    }
    if (anim && anim->isPlaying()) {
        anim->Stop();
    }
    RapidFireEffects::StopEmitting(muzzle, bullets);
    if (feedback) {
        feedback->StopFeedbacks();
    }
}

} // namespace Game::Weapons
