#include "game/battle/weapons/guns/GunData.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Weapons {

void GunData::Describe(kit::TypeBuilder<GunData>& type) {
    type.Name("Game.Weapons.GunData");
    type.Field("AvailableAmmunitionTypes", &GunData::AvailableAmmunitionIds).Json("AvailableAmmunitionTypes");
    type.Field("IsAutomatic", &GunData::IsAutomatic).Json("IsAutomatic");
}

} // namespace Game::Weapons
