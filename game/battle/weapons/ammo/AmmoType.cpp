/*
 * Gives reflection the name of the ammunition kind enum and a string for each of its values.
 */
#include "game/battle/weapons/ammo/AmmoType.h"

#include "kit/reflect/EnumBuilder.h"

namespace Game::Weapons {

void Describe(kit::EnumBuilder<AmmoType>& e) {
    e.Name("Game.Weapons.AmmoType");
    // The strings are written by hand: a value added to the enum needs a row here as well, and
    // renaming an enumerator does not change its string.
    e.Values({{AmmoType::Undefined, "Undefined"},
              {AmmoType::Shell_762x51mm, "Shell_762x51mm"},
              {AmmoType::Shell_203cmSKC34, "Shell_203cmSKC34"},
              {AmmoType::Shell_305mmCannon, "Shell_305mmCannon"},
              {AmmoType::BasicTorpedo, "BasicTorpedo"},
              {AmmoType::HomingTorpedo, "HomingTorpedo"},
              {AmmoType::GuidedTorpedo, "GuidedTorpedo"},
              {AmmoType::HeavyTorpedo, "HeavyTorpedo"},
              {AmmoType::DoubleTorpedo, "DoubleTorpedo"},
              {AmmoType::TripleTorpedo, "TripleTorpedo"},
              {AmmoType::ScatteredTorpedo, "ScatteredTorpedo"},
              {AmmoType::SimpleBomb, "SimpleBomb"},
              {AmmoType::ExplosiveAAShell, "ExplosiveAAShell"},
              {AmmoType::StingerRocket, "StingerRocket"}});
}

} // namespace Game::Weapons
