/*
 * Gives each GunStatType value its reflection name, spelled exactly like the enumerator. A value
 * added to the enum needs its own entry here, or it has no name to be found by.
 */
#include "game/battle/weapons/guns/GunStatType.h"

#include "kit/reflect/EnumBuilder.h"

namespace Game::Weapons {

void Describe(kit::EnumBuilder<GunStatType>& e) {
    e.Name("Game.Weapons.GunStatType");
    e.Values({{GunStatType::MagazineCapacity, "MagazineCapacity"},
              {GunStatType::RoundsPerMinute, "RoundsPerMinute"},
              {GunStatType::MaxRecoilAngle, "MaxRecoilAngle"},
              {GunStatType::RecoilGainRatio, "RecoilGainRatio"},
              {GunStatType::RecoilRecoveryDuration, "RecoilRecoveryDuration"},
              {GunStatType::ReloadDuration, "ReloadDuration"}});
}

} // namespace Game::Weapons
