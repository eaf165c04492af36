#pragma once

#include "game/core/flow/types/MissionProgressType.h"
#include "kit/di/DiFwd.h"

namespace Game::Data {

// The progression the game flow of this container is in, for the analytics
// of the player data; Regular when there is no game flow (a container built
// by hand). The game flow is asked at the time of the question: it is built
// after the player data.
Core::MissionProgressType CurrentMissionProgression(kit::DiContainer* container);

} // namespace Game::Data
