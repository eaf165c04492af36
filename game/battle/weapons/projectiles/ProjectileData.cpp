/*
 * Binds the data's three private fields to their JSON keys and gives the type its reflected name;
 * a renamed key stops matching existing JSON.
 */
#include "game/battle/weapons/projectiles/ProjectileData.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Weapons {

void ProjectileData::Describe(kit::TypeBuilder<ProjectileData>& type) {
    using C = ProjectileData;
    type.Name("Game.Weapons.ProjectileData");
    type.Json("UseGravity", &C::_useGravity);
    type.Json("LifeTime", &C::_lifeTime);
    type.Json("ProjectileParticleDataContainer", &C::_projectileParticleDataContainer);
}

} // namespace Game::Weapons
