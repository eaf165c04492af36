/*
 * Turns the barrel cluster every frame while the trigger is held and switches muzzle, tracer and
 * launch effects as one unit. GunBase calls the trigger and fire hooks, and both go through
 * SetVfxActive, which acts only on a change.
 */
#include "game/battle/weapons/guns/GatlingGun.h"

#include "game/battle/weapons/guns/RapidFireEffects.h"

#include "engine/core/Time.h"
#include "kit/reactive/Observables.h"

namespace Game::Weapons {

void GatlingGun::DataReceived() {
    GunBase::DataReceived();
    *_gatlingRotateUpdate = kit::Observables::EveryUpdate().Subscribe([this](int64_t) {
        engine::Transform* cluster = _gatlingObject.Get();
        if (cluster != nullptr && IsTriggerPulled()) {
            cluster->Rotate(engine::Vector3(0.0f, 0.0f, 1.0f), RotationSpeed * engine::Time::deltaTime());
        }
    });
}

void GatlingGun::PreDeSpawn() { _gatlingRotateUpdate->Dispose(); }

// On a pull GunBase has already tried to fire, so CanFire() is false right after a shot; the
// current effect state is passed along too.
void GatlingGun::OnTriggerStateChanged(bool isPulled) {
    SetVfxActive(RapidFireEffects::ForTrigger(isPulled, CanFire(), _isVfxActive));
}

// The round is already deducted here: firing the last one leaves a count of 0 and stops the
// effects.
void GatlingGun::OnFire() { SetVfxActive(CurrentMagazine().Count() > 0); }

void GatlingGun::SetVfxActive(bool isActive) {
    if (_isVfxActive == isActive) {
        return;
    }
    _isVfxActive = isActive;
    engine::ParticleSystem* muzzle = _muzzleVfx.Get();
    engine::ParticleSystem* bullets = _bulletsVfx.Get();
    engine::FeedbackPlayer* feedback = _launchFeedback.Get();
    if (isActive) {
        RapidFireEffects::Play(muzzle, bullets);
        if (feedback) {
            feedback->PlayFeedbacks();
        }
        return;
    }
    RapidFireEffects::StopEmitting(muzzle, bullets);
    if (feedback) {
        feedback->StopFeedbacks();
    }
}

} // namespace Game::Weapons
