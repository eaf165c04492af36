/*
 * Reverses a particle effect whenever a collider with the ocean tag enters the trigger, reading
 * the effect's own playing state instead of keeping a flag.
 */
#include "game/battle/flow/environment/ParticleEmitByCollision.h"

#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"

namespace Game {

void ParticleEmitByCollision::OnTriggerEnter(engine::Collider* other) {
    engine::ParticleSystem* effect = _ps.Get();
    if (other == nullptr || effect == nullptr || !other->CompareTag(OceanTag)) {
        return;
    }
    if (effect->isPlaying()) {
        effect->Stop(true);
    } else {
        effect->Play(true);
    }
}

} // namespace Game
