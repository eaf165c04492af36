/*
 * Finds the effect set for an environment through a lookup filled on demand, and describes the
 * container's one data field for JSON. The lookup is not reflected, so loading fills only the
 * list.
 */
#include "game/core/types/ProjectileParticleDataContainer.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Core {

bool ProjectileParticleDataContainer::TryGetDefaultParticleSettings(LevelEnvironmentType environment,
                                                                    const ProjectileParticleData*& data) const {
    data = nullptr;
    if (DefaultParticleData.empty()) {
        return false;
    }
    // Comes after the empty check, so asking before the sets are loaded does not fix an empty
    // lookup.
    if (!_built) {
        _built = true;
        for (size_t i = 0; i < DefaultParticleData.size(); ++i) {
            // Holds indices, not pointers, which a growing vector would leave dangling; emplace
            // ignores a repeated environment.
            _byEnvironment.emplace(DefaultParticleData[i].EnvironmentType, i);
        }
    }
    const auto found = _byEnvironment.find(environment);
    const size_t index = found == _byEnvironment.end() ? 0 : found->second;
    // A list changed after the lookup was built is read safely.
    data = &DefaultParticleData[index < DefaultParticleData.size() ? index : 0];
    return true;
}

void ProjectileParticleDataContainer::Describe(kit::TypeBuilder<ProjectileParticleDataContainer>& type) {
    type.Name("Game.Core.ProjectileParticleDataContainer");
    type.Field("DefaultParticleData", &ProjectileParticleDataContainer::DefaultParticleData)
        .Json("DefaultParticleData");
}

} // namespace Game::Core
