/*
 * Pairs the projectile types with the text names that reflection uses for them. Each text repeats
 * its enumerator's spelling.
 */
#include "game/battle/weapons/projectiles/ProjectileType.h"

#include "kit/reflect/EnumBuilder.h"

namespace Game::Weapons {

void Describe(kit::EnumBuilder<ProjectileType>& e) {
    e.Name("Game.Weapons.ProjectileType");
    // A new enumerator needs a pair here as well. These texts are not template identifiers: value
    // 2 is "Pellet_203cmSKC34" here, while its round's template is registered with
    // "20.3cmSKC-34Pellet".
    e.Values({{ProjectileType::Undefined, "Undefined"},
              {ProjectileType::Pellet_762x51mm, "Pellet_762x51mm"},
              {ProjectileType::Pellet_203cmSKC34, "Pellet_203cmSKC34"},
              {ProjectileType::Pellet_305mmCannon, "Pellet_305mmCannon"},
              {ProjectileType::BasicTorpedoHead, "BasicTorpedoHead"},
              {ProjectileType::HomingTorpedoHead, "HomingTorpedoHead"},
              {ProjectileType::GuidedTorpedoHead, "GuidedTorpedoHead"},
              {ProjectileType::HeavyTorpedoHead, "HeavyTorpedoHead"},
              {ProjectileType::DoubleTorpedoHead, "DoubleTorpedoHead"},
              {ProjectileType::TripleTorpedoHead, "TripleTorpedoHead"},
              {ProjectileType::ScatteredTorpedoHead, "ScatteredTorpedoHead"},
              {ProjectileType::SimpleBombProjectile, "SimpleBombProjectile"},
              {ProjectileType::ExplosiveAABullet, "ExplosiveAABullet"},
              {ProjectileType::StingerRocketHead, "StingerRocketHead"}});
}

} // namespace Game::Weapons
