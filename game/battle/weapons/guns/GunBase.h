#pragma once

#include <span>
#include <utility>
#include <vector>

#include "engine/render/FeedbackPlayer.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/battle/weapons/blueprints/BlueprintObjectBase.h"
#include "game/battle/weapons/guns/IGun.h"
#include "game/battle/weapons/guns/IGunData.h"
#include "game/battle/weapons/guns/MagazineInfo.h"
#include "kit/core/CallbackList.h"
#include "kit/core/Disposable.h"

namespace Game::Weapons {

// What changes while a gun fires: the loaded magazine, the fire-delay mark
// and the recoil angle (degrees), which widens the spread of the next shot.
struct GunRuntimeStats {
    MagazineInfo LoadedMagazineInfo;
    bool IsWaitingForFireDelay = false;
    float CurrentRecoilAngle = 0.0f;

    bool HasAmmo() const { return LoadedMagazineInfo.IsValid() && LoadedMagazineInfo.Count() > 0; }
};

// A spawned gun: fires one Ammo of its magazine out of each barrel per shot,
// then waits 60 / RoundsPerMinute seconds; an automatic gun fires again at
// the end of the wait while the trigger is held. Each shot adds
// MaxRecoilAngle x RecoilGainRatio to the recoil (up to MaxRecoilAngle),
// which decays in proportion to itself once the gun stops firing. The decay
// runs every frame from the gun's first data on, also while it waits in the
// pool, so a gun taken out again has settled.
class GunBase : public BlueprintObjectBase<IGunData>, public IGun {
public:
    // The muzzles, in firing order (authored on the template).
    std::vector<engine::Ref<engine::Transform>> barrels;
    // May be absent; the subclasses play them.
    engine::Ref<engine::FeedbackPlayer> _launchFeedback;
    engine::Ref<engine::FeedbackPlayer> _hitFeedback;

    const IGunData* ObjectData() const override { return BlueprintObjectBase::ObjectData(); }

    MagazineInfo CurrentMagazine() const final { return _runtimeStats.LoadedMagazineInfo; }
    std::span<const engine::Ref<engine::Transform>> Barrels() const final { return barrels; }
    void LoadAmmo(MagazineInfo magazineInfo, MagazineInfo& ejectedMagazine) final;
    bool IsTriggerPulled() const final { return _isTriggerPulled; }
    bool CanFire() const final { return !_runtimeStats.IsWaitingForFireDelay && _runtimeStats.HasAmmo(); }
    bool HasAmmo() const final { return _runtimeStats.HasAmmo(); }
    void SetTriggerState(bool isPulled) final;
    void SqueezeTriggerOnce() final;
    MagazineInfo Eject() final;
    kit::CallbackList<>& OnFired() final { return *_onFired; }

    const GunRuntimeStats& RuntimeStats() const { return _runtimeStats; }
    // One step of the recoil decay over `deltaTime` seconds (what the
    // per-frame recovery runs).
    void RecoverRecoil(float deltaTime);

protected:
    GunBase() = default;
    GunBase(const GunBase&) = default;

    // Starts the recoil recovery (once per gun) and readies the feedbacks.
    void DataReceived() override;
    // Drops every OnFired handler and leaves the gun empty.
    void PostDeSpawn() override;
    // Forgets the fire delay and lets go of a held trigger. Subclasses that
    // override this call it.
    void OnDisable() override;
    void OnDestroy() override;

    virtual void OnTriggerStateChanged(bool isPulled) = 0;
    virtual void OnFire() = 0;

private:
    void TryFire();
    void Fire();
    void OnFireDelayEnded();

    bool _isTriggerPulled = false;
    GunRuntimeStats _runtimeStats;
    engine::Transient<kit::CallbackList<>> _onFired;
    engine::Transient<kit::Disposable> _rpmUpdate;
    engine::Transient<kit::Disposable> _recoilRecovery;
    engine::Transient<float> _maxRecoilAtLastShot{std::in_place, 0.0f};
};

} // namespace Game::Weapons
