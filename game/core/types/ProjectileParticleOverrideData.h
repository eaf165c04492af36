#pragma once

#include <string>

#include "game/core/types/ProjectileParticleDataContainer.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::Core {

// A player vehicle's own effects for one projectile blueprint.
class ProjectileParticleOverrideData {
public:
    // The projectile blueprint's id.
    std::string ProjectileType;
    Core::ProjectileParticleDataContainer ProjectileParticleDataContainer;

    static void Describe(kit::TypeBuilder<ProjectileParticleOverrideData>& type);
};

} // namespace Game::Core
