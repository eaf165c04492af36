#pragma once

#include "engine/render/Animation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/battle/weapons/guns/GunBase.h"

namespace Game::Weapons {

// The player's artillery: every shot plays the barrel's animation, the
// muzzle flash and the shell trail, and the launch feedback. The trigger
// and the despawn need nothing of their own.
class ShipArtilleryGun : public GunBase {
public:
    engine::Ref<engine::ParticleSystem> _muzzleVfx;
    engine::Ref<engine::ParticleSystem> _bulletsVfx;
    engine::Ref<engine::Transform> _cannon;
    // Optional.
    engine::Ref<engine::Animation> _anim;

    engine::Transform* GetArtilleryCannon() const { return _cannon.Get(); }

protected:
    void PreDeSpawn() override {}
    void OnTriggerStateChanged(bool isPulled) override { static_cast<void>(isPulled); }
    void OnFire() override { SetVfx(); }

private:
    void SetVfx();
};

} // namespace Game::Weapons
