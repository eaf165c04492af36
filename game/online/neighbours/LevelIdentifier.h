#pragma once

#include "game/battle/flow/types/LevelIdentifier.h"
#include "game/battle/flow/types/LevelType.h"

namespace Game::Online {

using Game::LevelIdentifier;
using Game::LevelType;

} // namespace Game::Online
