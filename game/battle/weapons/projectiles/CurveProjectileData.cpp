/*
 * Maps the object data's one field, the firing gun's kind, to the JSON key it is stored under.
 */
#include "game/battle/weapons/projectiles/CurveProjectileData.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Weapons {

void CurveProjectileData::Describe(kit::TypeBuilder<CurveProjectileData>& type) {
    type.Name("Game.Weapons.CurveProjectileData");
    type.Json("SourceGunType", &CurveProjectileData::SourceGunType);
}

} // namespace Game::Weapons
