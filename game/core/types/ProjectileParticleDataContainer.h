#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "game/core/types/ProjectileParticleData.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::Core {

// A projectile's effect sets, one per level environment.
class ProjectileParticleDataContainer {
public:
    std::vector<ProjectileParticleData> DefaultParticleData;

    // The set of that environment, else the first set; false when there is
    // none. The lookup is built once, on the first call with sets (the first
    // set of an environment wins). A read, though it may build the lookup:
    // projectiles reach their data as const.
    bool TryGetDefaultParticleSettings(LevelEnvironmentType environment, const ProjectileParticleData*& data) const;

    static void Describe(kit::TypeBuilder<ProjectileParticleDataContainer>& type);

private:
    mutable bool _built = false;
    mutable std::unordered_map<LevelEnvironmentType, size_t> _byEnvironment;
};

} // namespace Game::Core
