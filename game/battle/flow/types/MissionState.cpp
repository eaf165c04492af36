/*
 * Registers MissionState with the reflection builder, pairing each state's value with the text
 * name it is known by there.
 */
#include "game/battle/flow/types/MissionState.h"

#include "kit/reflect/EnumBuilder.h"

namespace Game {

void Describe(kit::EnumBuilder<MissionState>& e) {
    e.Name("Game.MissionState");
    e.Values({{MissionState::PreLevel, "PreLevel"},
              {MissionState::Ongoing, "Ongoing"},
              {MissionState::LoseScreen, "LoseScreen"},
              {MissionState::Finished, "Finished"}});
}

} // namespace Game
