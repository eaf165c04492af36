#include "game/battle/weapons/types/EnemyGunType.h"

#include "kit/reflect/EnumBuilder.h"

namespace Game::Weapons {

void Describe(kit::EnumBuilder<EnemyGunType>& e) {
    e.Name("Game.Weapons.EnemyGunType")
        .Values({{EnemyGunType::SmallCannon, "SmallCannon"},
                 {EnemyGunType::MidCannon, "MidCannon"},
                 {EnemyGunType::BigCannon, "BigCannon"},
                 {EnemyGunType::Torpedo, "Torpedo"},
                 {EnemyGunType::Missile, "Missile"},
                 {EnemyGunType::CruiseMissileAmmo, "CruiseMissileAmmo"},
                 {EnemyGunType::MediumAmmo, "MediumAmmo"},
                 {EnemyGunType::HeavyAmmo, "HeavyAmmo"},
                 {EnemyGunType::TorpedoAmmo, "TorpedoAmmo"},
                 {EnemyGunType::MachineGunAmmo, "MachineGunAmmo"}});
}

} // namespace Game::Weapons
