/*
 * Gives the enum and its single value the names that reflection knows them by.
 */
#include "game/battle/weapons/ammo/AmmoStatType.h"

#include "kit/reflect/EnumBuilder.h"

namespace Game::Weapons {

void Describe(kit::EnumBuilder<AmmoStatType>& e) {
    e.Name("Game.Weapons.AmmoStatType");
    e.Values({{AmmoStatType::Cooldown, "Cooldown"}});
}

} // namespace Game::Weapons
