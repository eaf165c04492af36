#pragma once

#include "game/battle/flow/LevelIdentifier.h"
#include "game/battle/flow/LevelType.h"

namespace Game::Online {

using Game::LevelIdentifier;
using Game::LevelType;

} // namespace Game::Online
