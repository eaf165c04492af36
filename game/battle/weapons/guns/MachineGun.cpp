#include "game/battle/weapons/guns/MachineGun.h"

namespace Game::Weapons {

// Pulled right after its first shot the gun waits for its fire delay: the
// effects that shot switched on stay on.
void MachineGun::OnTriggerStateChanged(bool isPulled) {
    if (!isPulled) {
        SetVfxActive(false);
    } else if (CanFire()) {
        SetVfxActive(true);
    }
}

void MachineGun::OnFire() { SetVfxActive(CurrentMagazine().Count() > 0); }

void MachineGun::SetVfxActive(bool isActive) {
    if (_isVfxActive == isActive) {
        return;
    }
    _isVfxActive = isActive;
    engine::ParticleSystem* muzzle = _muzzleVfx.Get();
    engine::ParticleSystem* bullets = _bulletsVfx.Get();
    engine::Animation* anim = _anim.Get();
    engine::FeedbackPlayer* feedback = _launchFeedback.Get();
    if (isActive) {
        if (muzzle) {
            muzzle->Play();
        }
        if (bullets) {
            bullets->Play();
        }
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
    if (muzzle) {
        muzzle->Stop(true, engine::ParticleSystemStopBehavior::StopEmitting);
    }
    if (bullets) {
        bullets->Stop(true, engine::ParticleSystemStopBehavior::StopEmitting);
    }
    if (feedback) {
        feedback->StopFeedbacks();
    }
}

} // namespace Game::Weapons
