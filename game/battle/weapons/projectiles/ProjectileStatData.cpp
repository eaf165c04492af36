/*
 * Turns the two typed projectile stats into the generic stat map, and names the JSON keys they are
 * stored under.
 */
#include "game/battle/weapons/projectiles/ProjectileStatData.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Weapons {

ProjectileStatData::StatMap ProjectileStatData::PopulateStatDictionary() const {
    StatMap stats(5);
    stats.Add(ProjectileStatType::MuzzleVelocity,
              Stat<ProjectileStatType>(ProjectileStatType::MuzzleVelocity, static_cast<float>(_muzzleVelocity)));
    // Damage is a whole number but the map holds floats, so values stay exact up to 16,777,216
    // (2^24) and may round above that.
    stats.Add(ProjectileStatType::Damage,
              Stat<ProjectileStatType>(ProjectileStatType::Damage, static_cast<float>(_damage)));
    return stats;
}

void ProjectileStatData::Describe(kit::TypeBuilder<ProjectileStatData>& type) {
    using C = ProjectileStatData;
    type.Name("Game.Weapons.ProjectileStatData");
    type.Json("muzzleVelocity", &C::_muzzleVelocity);
    type.Json("damage", &C::_damage);
}

} // namespace Game::Weapons
