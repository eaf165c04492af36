#pragma once

#include "engine/physics/ITriggerHandler.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class ParticleSystem;
}

namespace Game {

// Switches a particle effect (with its children) on and off each time its
// object passes through the sea's surface: a trigger contact with a collider
// tagged "Ocean".
class ParticleEmitByCollision : public engine::MonoBehaviour, public engine::ITriggerHandler {
public:
    static constexpr const char* OceanTag = "Ocean";

    // Scene data.
    engine::Ref<engine::ParticleSystem> _ps;

    void OnTriggerEnter(engine::Collider* other) override;
};

} // namespace Game
