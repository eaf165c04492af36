#include "game/battle/weapons/projectiles/CurveProjectileBlueprint.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Weapons {

void CurveProjectileBlueprint::Describe(kit::TypeBuilder<CurveProjectileBlueprint>& type) {
    using C = CurveProjectileBlueprint;
    type.Name("Game.Weapons.CurveProjectileBlueprint");
    type.Json("ObjectData", static_cast<CurveProjectileData C::*>(&C::_objectData));
    type.Json("StatData", static_cast<CurveProjectileStatData C::*>(&C::_statData));
    type.Json("Template", static_cast<std::string C::*>(&C::_template));
}

} // namespace Game::Weapons
