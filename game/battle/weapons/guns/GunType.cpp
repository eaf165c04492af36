/*
 * Gives reflection the type name of GunType and a text for each of its values.
 */
#include "game/battle/weapons/guns/GunType.h"

#include "kit/reflect/EnumBuilder.h"

namespace Game::Weapons {

void Describe(kit::EnumBuilder<GunType>& e) {
    e.Name("Game.Weapons.GunType");
    // Each text matches its enumerator's spelling. A value added to the enum needs its own pair
    // here too.
    e.Values({{GunType::Undefined, "Undefined"},
              {GunType::ArtilleryGun, "ArtilleryGun"},
              {GunType::BombHatch, "BombHatch"},
              {GunType::BraunM2, "BraunM2"},
              {GunType::FlakGun, "FlakGun"},
              {GunType::GatlingGun, "GatlingGun"},
              {GunType::HeavyCannon, "HeavyCannon"},
              {GunType::StingerLauncher, "StingerLauncher"},
              {GunType::TorpedoLauncher, "TorpedoLauncher"}});
}

} // namespace Game::Weapons
