#pragma once

#include "engine/render/Animation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Ref.h"
#include "game/battle/weapons/guns/GunBase.h"

namespace Game::Weapons {

// The player's machine gun: the gatling gun's trigger and shot rules
// without the spinning barrels, with an animation while it fires.
class MachineGun : public GunBase {
public:
    engine::Ref<engine::ParticleSystem> _muzzleVfx;
    engine::Ref<engine::ParticleSystem> _bulletsVfx;
    engine::Ref<engine::Animation> _anim;

    bool IsVfxActive() const { return _isVfxActive; }

protected:
    void PreDeSpawn() override {}
    void OnTriggerStateChanged(bool isPulled) override;
    void OnFire() override;

private:
    void SetVfxActive(bool isActive);

    bool _isVfxActive = false;
};

} // namespace Game::Weapons
