#pragma once

#include "engine/render/RenderFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "kit/tween/Sequence.h"

namespace Game::Weapons {

// The muzzle flash of one nozzle of an enemy gun: its effect's object is
// switched on for half a second per shot; a shot while it shows adds none.
class GunNozzleParticle : public engine::MonoBehaviour {
public:
    static constexpr float FlashDuration = 0.5f;

    engine::Ref<engine::ParticleSystem> fireParticle;

    GunNozzleParticle() = default;
    GunNozzleParticle(const GunNozzleParticle& other);
    ~GunNozzleParticle() override;

    void PlayFireParticle();
    bool IsFireParticlePlaying() const { return *_fireParticlePlaying; }

protected:
    void OnDestroy() override;

private:
    engine::Transient<bool> _fireParticlePlaying;
    engine::Transient<kit::Sequence> _flash;
};

} // namespace Game::Weapons
