/*
 * Switches the nozzle's effect object on, waits FlashDuration and switches it off again through a
 * tween sequence; a flag held between the two callbacks turns away further calls.
 */
#include "game/battle/weapons/enemy/GunNozzleParticle.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "kit/tween/Tweens.h"

namespace Game::Weapons {

GunNozzleParticle::GunNozzleParticle(const GunNozzleParticle& other) = default;
GunNozzleParticle::~GunNozzleParticle() = default;

void GunNozzleParticle::PlayFireParticle() {
    if (*_fireParticlePlaying) {
        return;
    }
    // The callbacks run later, from the tween, so they reach the component through a Ref and do
    // nothing once it is gone.
    engine::Ref<GunNozzleParticle> self(this);
    auto show = [self](bool on) {
        GunNozzleParticle* nozzle = self.Get();
        if (nozzle == nullptr) {
            return;
        }
        *nozzle->_fireParticlePlaying = on;
        // The flag is already set here, so a nozzle without an effect still times its flash.
        if (engine::ParticleSystem* particle = nozzle->fireParticle.Get()) {
            particle->gameObject()->SetActive(on);
        }
    };
    kit::Sequence flash = kit::Tweens::Sequence();
    flash.SetTarget(this);
    flash.AppendCallback([show] { show(true); });
    flash.AppendInterval(FlashDuration);
    flash.AppendCallback([show] { show(false); });
    *_flash = flash;
}

void GunNozzleParticle::OnDestroy() { _flash->Kill(); }

} // namespace Game::Weapons
