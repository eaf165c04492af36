#include "game/battle/weapons/guns/GatlingGun.h"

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

// Pulled right after its first shot the gun waits for its fire delay: the
// effects that shot switched on stay on.
void GatlingGun::OnTriggerStateChanged(bool isPulled) {
    if (!isPulled) {
        SetVfxActive(false);
    } else if (CanFire()) {
        SetVfxActive(true);
    }
}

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
        if (muzzle) {
            muzzle->Play();
        }
        if (bullets) {
            bullets->Play();
        }
        if (feedback) {
            feedback->PlayFeedbacks();
        }
        return;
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
