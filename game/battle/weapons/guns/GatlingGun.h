#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Transient.h"
#include "game/battle/weapons/guns/GunBase.h"
#include "kit/core/Disposable.h"

namespace Game::Weapons {

// The player's rotating machine gun: its barrel cluster spins while the
// trigger is held (even with an empty magazine), and the muzzle flash, the
// tracers and the launch feedback run while it actually fires.
class GatlingGun : public GunBase {
public:
    static constexpr float RotationSpeed = 720.0f; // degrees per second

    engine::Ref<engine::ParticleSystem> _muzzleVfx;
    engine::Ref<engine::ParticleSystem> _bulletsVfx;
    engine::Ref<engine::Transform> _gatlingObject;

    bool IsVfxActive() const { return _isVfxActive; }

protected:
    void DataReceived() override;
    void PreDeSpawn() override;
    void PostDeSpawn() override {}
    void OnTriggerStateChanged(bool isPulled) override;
    void OnFire() override;

private:
    void SetVfxActive(bool isActive);

    engine::Transient<kit::Disposable> _gatlingRotateUpdate;
    bool _isVfxActive = false;
};

} // namespace Game::Weapons
