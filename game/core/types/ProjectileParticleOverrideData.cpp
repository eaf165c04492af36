/*
 * Maps a projectile's id and its effect sets to two JSON keys; the object under particle_data is
 * read through the container's own Describe.
 */
#include "game/core/types/ProjectileParticleOverrideData.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Core {

void ProjectileParticleOverrideData::Describe(kit::TypeBuilder<ProjectileParticleOverrideData>& type) {
    type.Name("Game.Core.ProjectileParticleOverrideData");
    type.Field("ProjectileType", &ProjectileParticleOverrideData::ProjectileType).Json("projectile_type");
    type.Field("ProjectileParticleDataContainer", &ProjectileParticleOverrideData::ProjectileParticleDataContainer)
        .Json("particle_data");
}

} // namespace Game::Core
