#pragma once

#include <cstdint>

#include "kit/reflect/ReflectFwd.h"

namespace Game {

// Where the running mission stands. Units that must not act before the
// player can (enemy ships, planes) wait for Ongoing.
enum class MissionState : uint8_t {
    PreLevel = 0,   // a mission (or its restart) is loading
    Ongoing = 1,    // a level is being played
    LoseScreen = 2, // the loss screen is up, and stays so through an abort
    Finished = 3,   // the mission is won
};
void Describe(kit::EnumBuilder<MissionState>& e);

} // namespace Game
