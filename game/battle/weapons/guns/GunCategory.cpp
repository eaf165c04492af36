/*
 * Gives each GunCategory value the reflection name by which a blueprint file can state a gun's
 * category.
 */
#include "game/battle/weapons/guns/GunCategory.h"

#include "kit/reflect/EnumBuilder.h"

namespace Game::Weapons {

void Describe(kit::EnumBuilder<GunCategory>& e) {
    e.Name("Game.Weapons.GunCategory");
    e.Values({{GunCategory::Launcher, "Launcher"},
              {GunCategory::MachineGun, "MachineGun"},
              {GunCategory::Cannon, "Cannon"},
              {GunCategory::AntiAir, "AntiAir"}});
}

} // namespace Game::Weapons
