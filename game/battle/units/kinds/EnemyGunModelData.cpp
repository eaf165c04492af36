/*
 * Registers the gun record's four members with the reflection builder, each under a JSON key
 * spelled like the member; changing a key here changes which authored data fills it.
 */
#include "game/battle/units/kinds/EnemyGunModelData.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Units {

void EnemyGunModelData::Describe(kit::TypeBuilder<EnemyGunModelData>& type) {
    type.Name("Game.Units.EnemyGunModelData");
    type.Field("GunId", &EnemyGunModelData::GunId).Json("GunId");
    type.Field("GunType", &EnemyGunModelData::GunType).Json("GunType");
    type.Field("Position", &EnemyGunModelData::Position).Json("Position");
    type.Field("Nozzles", &EnemyGunModelData::Nozzles).Json("Nozzles");
}

} // namespace Game::Units
