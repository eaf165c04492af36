/*
 * Ties each field of an effect set to its reflected name and its JSON key. The two often differ,
 * and data files depend on the key, so renaming a member must leave the key as it is.
 */
#include "game/core/types/ProjectileParticleData.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Core {

void ProjectileParticleData::Describe(kit::TypeBuilder<ProjectileParticleData>& type) {
    type.Name("Game.Core.ProjectileParticleData");
    // Written in JSON as the enum's number, for example 2, not as its name.
    type.Field("EnvironmentType", &ProjectileParticleData::EnvironmentType).Json("environment_type").EnumAsNumber();
    type.Field("TrailParticleTypes", &ProjectileParticleData::TrailParticleTypes).Json("trail_ids");
    type.Field("CinematicTrailParticleTypes", &ProjectileParticleData::CinematicTrailParticleTypes)
        .Json("cinematic_trail_ids");
    type.Field("TrailParticleTierTypes", &ProjectileParticleData::TrailParticleTierTypes).Json("trail_tier_ids");
    // The JSON speaks of explosions where the code says collision.
    type.Field("CollisionParticleTypes", &ProjectileParticleData::CollisionParticleTypes).Json("explosion_ids");
    type.Field("CinematicCollisionParticleTypes", &ProjectileParticleData::CinematicCollisionParticleTypes)
        .Json("cinematic_explosion_ids");
    type.Field("PrecisionShotParticleTypes", &ProjectileParticleData::PrecisionShotParticleTypes)
        .Json("precision_shot_ids");
}

} // namespace Game::Core
