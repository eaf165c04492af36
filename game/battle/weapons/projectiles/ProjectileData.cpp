#include "game/battle/weapons/projectiles/ProjectileData.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Weapons {

void ProjectileData::Describe(kit::TypeBuilder<ProjectileData>& type) {
    type.Name("Game.Weapons.ProjectileData");
}

} // namespace Game::Weapons
