/*
 * Holds a table of effect shapes and registers one prefab builder per row. When a builder runs, it
 * adds the controller and a particle system to the root object and sets that system up as a
 * looping trail or a single burst.
 */
#include "game/core/services/particles/ParticleTemplates.h"

#include <array>
#include <string>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "game/core/services/particles/ParticleControllerComponent.h"

namespace Game::Core {

namespace {

using Kind = ParticleTemplates::Kind;

// For a trail, lifetime times amount gives the particles alive once it runs steadily: TorpedoTrail
// has 1.5 s * 40 per second, about 60. A burst never has more than its amount.
constexpr std::array<ParticleTemplates::Template, 15> Shipped{{
    {"TorpedoTrail", Kind::Trail, 1.5f, 40},
    {"TorpedoBubbles", Kind::Trail, 1.0f, 20},
    {"TorpedoTrailTier1", Kind::Trail, 1.0f, 20},
    {"TorpedoTrailTier2", Kind::Trail, 1.0f, 20},
    {"TorpedoTrailTier3", Kind::Trail, 1.0f, 20},
    {"TorpedoTrailTier4", Kind::Trail, 1.0f, 20},
    {"CinematicTorpedoTrail", Kind::Trail, 2.0f, 60},
    {"ShellTrail", Kind::Trail, 0.5f, 30},
    {"UnderwaterTrail", Kind::Trail, 2.0f, 30},
    {"TorpedoExplosion", Kind::Burst, 1.5f, 40},
    {"CinematicExplosion", Kind::Burst, 2.5f, 80},
    {"ShellExplosion", Kind::Burst, 1.0f, 25},
    {"WaterSplash", Kind::Burst, 0.8f, 20},
    {"PrecisionShot", Kind::Burst, 1.0f, 30},
    {"Explosion_AA", Kind::Burst, 1.0f, 30},
}};

void Build(engine::GameObject& root, const ParticleTemplates::Template& shape) {
    root.AddComponent<ParticleControllerComponent>();
    auto* system = root.AddComponent<engine::ParticleSystem>();
    system->main().startLifetime = shape.lifetime;
    if (shape.kind == Kind::Trail) {
        system->main().loop = true;
        system->emission().rateOverTime = static_cast<float>(shape.amount);
    } else {
        system->main().loop = false;
        // Emission is over almost at once; the burst's particles live on for their own lifetime.
        system->main().duration = 0.1f;
        system->emission().rateOverTime = 0.0f;
        // The whole amount is emitted at time zero, and the zero rate above adds nothing to it.
        system->emission().bursts = {{0.0f, shape.amount}};
    }
}

} // namespace

void ParticleTemplates::Register(engine::PrefabRegistry& prefabs) {
    for (const Template& shape : Shipped) {
        const std::string name(shape.id);
        if (!prefabs.Contains(name)) {
            // The lambda keeps its own copy of the row.
            prefabs.Register(name, [shape](engine::GameObject& root) { Build(root, shape); });
        }
    }
}

} // namespace Game::Core
