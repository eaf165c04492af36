#include "game/battle/weapons/ammo/AmmoBlueprint.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Weapons {

void AmmoBlueprint::Describe(kit::TypeBuilder<AmmoBlueprint>& type) {
    using C = AmmoBlueprint;
    type.Name("Game.Weapons.AmmoBlueprint");
    type.Json("AmmoType", &C::_ammoType);
    type.Json("ObjectData", static_cast<AmmoBlueprintData C::*>(&C::_objectData));
    type.Json("StatData", static_cast<AmmoStatData C::*>(&C::_statData));
    type.Json("Template", static_cast<std::string C::*>(&C::_template));
}

} // namespace Game::Weapons
