#include "game/battle/weapons/guns/GunBase.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Rotations.h"
#include "game/battle/weapons/ammo/Ammo.h"
#include "game/battle/weapons/ammo/AmmoBlueprint.h"
#include "game/battle/weapons/guns/GunStatType.h"
#include "kit/dotnet/EngineRandom.h"
#include "kit/reactive/Observables.h"
#include "kit/reactive/StreamScheduler.h"

namespace Game::Weapons {
namespace {

// Far below one frame, so the wait of a gun without a rate ends on the next
// timer pass.
constexpr double ShortestFireDelay = 1e-9;

} // namespace

void GunBase::DataReceived() {
    if (!_recoilRecovery->Active()) {
        *_recoilRecovery =
            kit::Observables::EveryLateUpdate().Subscribe([this](int64_t) { RecoverRecoil(engine::Time::deltaTime()); });
    }
    if (engine::FeedbackPlayer* hit = _hitFeedback.Get()) {
        hit->Initialization();
    }
    if (engine::FeedbackPlayer* launch = _launchFeedback.Get()) {
        launch->Initialization();
    }
}

void GunBase::PostDeSpawn() {
    _onFired->Clear();
    _runtimeStats.LoadedMagazineInfo = MagazineInfo();
}

void GunBase::OnDisable() {
    _rpmUpdate->Dispose();
    _runtimeStats.IsWaitingForFireDelay = false;
    if (_isTriggerPulled) {
        _isTriggerPulled = false;
        OnTriggerStateChanged(false);
    }
}

void GunBase::OnDestroy() {
    BlueprintObjectBase::OnDestroy();
    _rpmUpdate->Dispose();
    _recoilRecovery->Dispose();
}

void GunBase::SetTriggerState(bool isPulled) {
    _isTriggerPulled = isPulled;
    if (isPulled) {
        TryFire();
    }
    OnTriggerStateChanged(isPulled);
}

void GunBase::SqueezeTriggerOnce() {
    _isTriggerPulled = true;
    TryFire();
    OnTriggerStateChanged(true);
    _isTriggerPulled = false;
    OnTriggerStateChanged(false);
}

void GunBase::LoadAmmo(MagazineInfo magazineInfo, MagazineInfo& ejectedMagazine) {
    ejectedMagazine = MagazineInfo();
    if (!magazineInfo.IsValid()) {
        return;
    }
    ejectedMagazine = _runtimeStats.LoadedMagazineInfo;
    _runtimeStats.LoadedMagazineInfo = magazineInfo;
    if (_isTriggerPulled) {
        TryFire();
    }
}

MagazineInfo GunBase::Eject() {
    const MagazineInfo ejected = _runtimeStats.LoadedMagazineInfo;
    _runtimeStats.LoadedMagazineInfo = MagazineInfo();
    return ejected;
}

void GunBase::TryFire() {
    if (_isTriggerPulled && !_runtimeStats.IsWaitingForFireDelay && _runtimeStats.HasAmmo()) {
        Fire();
    }
}

void GunBase::Fire() {
    MagazineInfo& magazine = _runtimeStats.LoadedMagazineInfo;
    for (const engine::Ref<engine::Transform>& barrelRef : barrels) {
        if (!_runtimeStats.HasAmmo()) {
            break;
        }
        Ammo* ammo = magazine.AmmoBlueprint()->GetInstance(OwnerRef(this));
        if (ammo == nullptr) {
            continue;
        }
        const float half = _runtimeStats.CurrentRecoilAngle / 2.0f;
        kit::EngineRandom& random = kit::EngineRandom::Shared();
        const float pitch = random.Range(-half, half);
        const float yaw = random.Range(-half, half);
        if (const engine::Transform* barrel = barrelRef.Get()) {
            ammo->Transform()->SetPositionAndRotation(barrel->position(),
                                                      engine::Rotations::Euler(pitch, yaw, 0.0f) * barrel->rotation());
        }
        magazine.SetCount(magazine.Count() - 1);
        ammo->Fire();
    }

    const float roundsPerMinute = GetStatValue(GunStatType::RoundsPerMinute);
    const double delay = roundsPerMinute > 0.0f ? 60.0 / roundsPerMinute : ShortestFireDelay;
    // Straight on the loop's stream timers: the observable form would add
    // two allocations to every shot.
    if (kit::MainLoop* loop = kit::MainLoop::Current()) {
        *_rpmUpdate = loop->Service<kit::StreamScheduler>().Timer(
            delay, -1.0, kit::StreamTime::Scaled, kit::Observer<int64_t>([this](const int64_t&) { OnFireDelayEnded(); }));
    }
    _runtimeStats.IsWaitingForFireDelay = true;

    const float maxRecoil = GetStatValue(GunStatType::MaxRecoilAngle);
    *_maxRecoilAtLastShot = maxRecoil;
    _runtimeStats.CurrentRecoilAngle =
        engine::Mathf::Clamp(_runtimeStats.CurrentRecoilAngle + maxRecoil * GetStatValue(GunStatType::RecoilGainRatio),
                             0.0f, maxRecoil);

    OnFire();
    _onFired->Invoke();
}

void GunBase::OnFireDelayEnded() {
    _runtimeStats.IsWaitingForFireDelay = false;
    const IGunData* data = ObjectData();
    if (data != nullptr && data->IsAutomatic && _isTriggerPulled) {
        TryFire();
    }
}

void GunBase::RecoverRecoil(float deltaTime) {
    if (_isTriggerPulled && _runtimeStats.HasAmmo()) {
        return;
    }
    // At rest the decay cannot move the angle: skip the two stat reads,
    // which every idle pooled gun would otherwise pay each frame.
    if (_runtimeStats.CurrentRecoilAngle == 0.0f) {
        return;
    }
    const float duration =
        std::max(GetStatValue(GunStatType::RecoilRecoveryDuration), engine::Mathf::Epsilon);
    const float angle = _runtimeStats.CurrentRecoilAngle;
    // The decay only lowers an angle that the last shot clamped to its
    // maximum, so the clamp takes the maximum that shot read: one stat read
    // a frame instead of two for every recovering gun, pooled ones included.
    _runtimeStats.CurrentRecoilAngle =
        engine::Mathf::Clamp(angle - deltaTime * angle / duration, 0.0f, *_maxRecoilAtLastShot);
}

} // namespace Game::Weapons
