#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "game/core/services/particles/ProjectileParticleData.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::Core {

// A projectile's effect sets, one per level environment.
class ProjectileParticleDataContainer {
public:
    std::vector<ProjectileParticleData> DefaultParticleData;

    // The set of that environment, else the first set; false when there is
    // none. The lookup is built once, on the first call with sets (the first
    // set of an environment wins).
    bool TryGetDefaultParticleSettings(LevelEnvironmentType environment, const ProjectileParticleData*& data);

    static void Describe(kit::TypeBuilder<ProjectileParticleDataContainer>& type);

private:
    bool _built = false;
    std::unordered_map<LevelEnvironmentType, size_t> _byEnvironment;
};

} // namespace Game::Core
