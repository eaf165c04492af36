/*
 * Gives the two projectile stats their reflected text names, spelled like the enumerators; a new
 * stat needs its pair here too.
 */
#include "game/battle/weapons/projectiles/ProjectileStatType.h"

#include "kit/reflect/EnumBuilder.h"

namespace Game::Weapons {

void Describe(kit::EnumBuilder<ProjectileStatType>& e) {
    e.Name("Game.Weapons.ProjectileStatType");
    e.Values({{ProjectileStatType::MuzzleVelocity, "MuzzleVelocity"}, {ProjectileStatType::Damage, "Damage"}});
}

} // namespace Game::Weapons
