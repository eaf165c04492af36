/*
 * Pairs each enemy gun kind with its text once, and ToString looks names up in that same table, so
 * a renamed entry changes its result as well.
 */
#include "game/battle/weapons/types/EnemyGunType.h"

#include "kit/reflect/EnumBuilder.h"
#include "kit/reflect/EnumInfo.h"
#include "kit/reflect/TypeOf.h"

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

std::string ToString(EnemyGunType type) {
    // Widened with its sign first: MidCannon is looked up as 1, while a value of -1 would become
    // 64 set bits.
    return kit::EnumOf<EnemyGunType>().ToText(static_cast<uint64_t>(static_cast<int64_t>(type)));
}

} // namespace Game::Weapons
