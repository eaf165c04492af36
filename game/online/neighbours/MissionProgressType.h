#pragma once

#include "game/core/flow/MissionProgressType.h"

namespace Game::Online {

using Game::Core::MissionProgressType;

} // namespace Game::Online
