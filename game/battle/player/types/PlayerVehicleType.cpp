/*
 * Gives the reflection layer the text of each vehicle kind, which is how files such as a vehicle's
 * blueprint name it.
 */
#include "game/battle/player/types/PlayerVehicleType.h"

#include "kit/reflect/EnumBuilder.h"

namespace Game::Player {

void Describe(kit::EnumBuilder<PlayerVehicleType>& e) {
    e.Name("Game.Player.PlayerVehicleType");
    // The texts match the enumerators letter for letter, the lower-case i58Submarine included. A
    // new enumerator needs its own entry, and changing a text breaks stored data that uses it.
    e.Values({{PlayerVehicleType::Undefined, "Undefined"},
              {PlayerVehicleType::VIISubmarine, "VIISubmarine"},
              {PlayerVehicleType::GatoSubmarine, "GatoSubmarine"},
              {PlayerVehicleType::HipperCruiser, "HipperCruiser"},
              {PlayerVehicleType::i58Submarine, "i58Submarine"},
              {PlayerVehicleType::HmsM1Submarine, "HmsM1Submarine"},
              {PlayerVehicleType::BalaoSubmarine, "BalaoSubmarine"},
              {PlayerVehicleType::UssTangSubmarine, "UssTangSubmarine"},
              {PlayerVehicleType::NautilusSubmarine, "NautilusSubmarine"},
              {PlayerVehicleType::VF14Submarine, "VF14Submarine"},
              {PlayerVehicleType::UssCloverfield, "UssCloverfield"},
              {PlayerVehicleType::Zeppelin, "Zeppelin"}});
}

} // namespace Game::Player
