#pragma once

#include <string_view>

#include "game/modes/fleet/types/FleetUnitType.h"

namespace Game::Online {

using Game::Fleet::FleetUnitType;

// The member's name; a number without one gives an empty text.
std::string_view FleetUnitTypeName(FleetUnitType type);

} // namespace Game::Online
