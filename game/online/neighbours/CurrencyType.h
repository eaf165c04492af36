#pragma once

#include "game/core/types/CurrencyType.h"

namespace Game::Online {

using Game::Data::CurrencyType;

} // namespace Game::Online
