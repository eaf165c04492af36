#pragma once

#include "game/core/flow/types/MissionProgressType.h"

namespace Game::Online {

using Game::Core::MissionProgressType;

} // namespace Game::Online
