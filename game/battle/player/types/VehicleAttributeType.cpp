/*
 * Gives the reflection layer the texts by which an attribute's "type" is recognised.
 */
#include "game/battle/player/types/VehicleAttributeType.h"

#include "kit/reflect/EnumBuilder.h"

namespace Game::Player {

void Describe(kit::EnumBuilder<VehicleAttributeType>& e) {
    e.Name("Game.Player.VehicleAttributeType");
    // Unidentified and DamageReduction are listed though they have no class: a "type" naming them
    // then parses, and the entry is dropped without a logged error.
    e.Values({{VehicleAttributeType::Unidentified, "Unidentified"},
              {VehicleAttributeType::ExtraAmmunition, "ExtraAmmunition"},
              {VehicleAttributeType::XpGain, "XpGain"},
              {VehicleAttributeType::DamageReduction, "DamageReduction"},
              {VehicleAttributeType::Ramming, "Ramming"},
              {VehicleAttributeType::Diving, "Diving"},
              {VehicleAttributeType::Charm, "Charm"},
              {VehicleAttributeType::RocketBarrage, "RocketBarrage"},
              {VehicleAttributeType::Zeppelin, "Zeppelin"}});
}

} // namespace Game::Player
