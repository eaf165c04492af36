#pragma once

#include <string_view>

#include "engine/scene/SceneFwd.h"

namespace Game::Core {

// The shipped effect templates, registered with the engine's templates under
// the names the shipped ParticleContainer lists. Trails loop (they end when
// their projectile stops feeding them and the last particle fades); bursts
// play once.
class ParticleTemplates {
public:
    enum class Kind { Trail, Burst };
    struct Template {
        std::string_view id;
        Kind kind;
        // Seconds each particle lives.
        float lifetime;
        // Trails: particles per second; bursts: particles at once.
        int amount;
    };

    // Names already registered are left as they are.
    static void Register(engine::PrefabRegistry& prefabs);
};

} // namespace Game::Core
