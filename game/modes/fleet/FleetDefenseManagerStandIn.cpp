#include "game/modes/fleet/FleetDefenseManagerStandIn.h"

#include "game/core/util/StandInLog.h"

namespace Game::Fleet {

bool FleetDefenseManagerStandIn::IsAttackedByFleet() const {
    Core::StandInLog::Once("FleetDefenseManager",
                           "FleetDefenseManager is a stand-in: no fleet attacks until the fleet mode is built");
    return false;
}

} // namespace Game::Fleet
