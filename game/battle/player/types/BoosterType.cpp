/*
 * Gives the reflection layer the text name of each booster, so that values can be matched with
 * names.
 */
#include "game/battle/player/types/BoosterType.h"

#include "kit/reflect/EnumBuilder.h"

namespace Game {

void Describe(kit::EnumBuilder<BoosterType>& e) {
    e.Name("Game.BoosterType");
    // Each row carries its own value, so the gapped numbers need no filler rows: 70 is
    // BiggerLoadOut and 75 GenerousLoadOut.
    e.Values({{BoosterType::Undefined, "Undefined"},
              {BoosterType::AirSupport, "AirSupport"},
              {BoosterType::ThermalVision, "ThermalVision"},
              {BoosterType::DoubleTorpedoes, "DoubleTorpedoes"},
              {BoosterType::InstantReload, "InstantReload"},
              {BoosterType::MaxTorpedoSpeed, "MaxTorpedoSpeed"},
              {BoosterType::Armor, "Armor"},
              {BoosterType::BiggerLoadOut, "BiggerLoadOut"},
              {BoosterType::GenerousLoadOut, "GenerousLoadOut"}});
}

} // namespace Game
