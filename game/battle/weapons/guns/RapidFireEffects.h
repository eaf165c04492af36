#pragma once

#include "engine/render/ParticleSystem.h"

namespace Game::Weapons {

// What the two rapid-fire guns share: when their effects switch, and how the
// muzzle flash and the tracers start and stop (particles in flight finish).
struct RapidFireEffects {
    // Whether the effects run after a trigger change. Released: off. Pulled:
    // on when the gun can fire, else as they were (right after its first shot
    // the gun waits for its fire delay, and the effects that shot switched on
    // stay on).
    static bool ForTrigger(bool isPulled, bool canFire, bool current) {
        return isPulled && (canFire || current);
    }
    static void Play(engine::ParticleSystem* muzzle, engine::ParticleSystem* bullets) {
        if (muzzle) {
            muzzle->Play();
        }
        if (bullets) {
            bullets->Play();
        }
    }
    static void StopEmitting(engine::ParticleSystem* muzzle, engine::ParticleSystem* bullets) {
        if (muzzle) {
            muzzle->Stop(true, engine::ParticleSystemStopBehavior::StopEmitting);
        }
        if (bullets) {
            bullets->Stop(true, engine::ParticleSystemStopBehavior::StopEmitting);
        }
    }
};

} // namespace Game::Weapons
