#pragma once

#include "game/data/player/types/CurrencyType.h"

namespace Game::Online {

using Game::Data::CurrencyType;

} // namespace Game::Online
