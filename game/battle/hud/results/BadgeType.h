#pragma once

#include <cstdint>

#include "kit/reflect/ReflectFwd.h"

namespace Game::Core::UI {

// The kinds of tile a result screen breaks its reward into. The numbers are
// the shipped look table's.
enum class BadgeType : int32_t {
    TorpedoLeft = 0,
    ShipSunk = 1,
    PerfectHit = 2,
    Planes = 3,
    PortBonus = 4,
    ShipsLeft = 5,
    PlanesLeft = 6,
    MissionMetaPoints = 7,
    MissionRankPoints = 8,
    ShellLeft = 9,
    BossSunk = 10,
    PeopleKilled = 11,
    ParatrooperPlaneDestroyed = 12,
    CargoDestroyed = 13,
};
void Describe(kit::EnumBuilder<BadgeType>& e);

} // namespace Game::Core::UI
