/*
 * Registers the torpedo kinds with the reflection layer, which gives TorpedoTypeConverter the
 * names it parses and compares.
 */
#include "game/battle/weapons/types/TorpedoType.h"

#include "kit/reflect/EnumBuilder.h"

namespace Game::Weapons {

void Describe(kit::EnumBuilder<TorpedoType>& e) {
    e.Name("Game.Weapons.TorpedoType");
    // The compiler does not check this list against the enum, so a kind added in the header needs
    // its pair here too, spelled exactly as the inventory keys it.
    e.Values({{TorpedoType::BasicTorpedo, "BasicTorpedo"},
              {TorpedoType::HomingTorpedo, "HomingTorpedo"},
              {TorpedoType::GuidedTorpedo, "GuidedTorpedo"},
              {TorpedoType::HeavyTorpedo, "HeavyTorpedo"},
              {TorpedoType::DoubleTorpedo, "DoubleTorpedo"},
              {TorpedoType::TripleTorpedo, "TripleTorpedo"},
              {TorpedoType::ScatteredTorpedo, "ScatteredTorpedo"}});
}

} // namespace Game::Weapons
