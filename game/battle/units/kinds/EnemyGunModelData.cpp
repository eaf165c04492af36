#include "game/battle/units/kinds/EnemyGunModelData.h"

#include "game/battle/flow/types/LevelVector.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Units {

void EnemyGunModelData::Describe(kit::TypeBuilder<EnemyGunModelData>& type) {
    using LevelSystem::LevelVector;
    type.Name("Game.Units.EnemyGunModelData");
    type.Field("GunId", &EnemyGunModelData::GunId).Json("GunId");
    type.Field("GunType", &EnemyGunModelData::GunType).Json("GunType");
    LevelVector::Member(type, "Position", "Position", &EnemyGunModelData::Position);
    LevelVector::ListMember(type, "Nozzles", "Nozzles", &EnemyGunModelData::Nozzles);
}

} // namespace Game::Units
