#include "game/modes/fleet/FleetDataContainerStandIn.h"

#include "game/core/util/StandInLog.h"

namespace Game::Fleet {
namespace {

void SayStandIn() {
    Core::StandInLog::Once("FleetDataContainer",
                           "FleetDataContainer is a stand-in: the player owns no fleet unit until the fleet mode is "
                           "built");
}

} // namespace

bool FleetDataContainerStandIn::IsPlayerHasUnit(FleetUnitType unitType) const {
    static_cast<void>(unitType);
    SayStandIn();
    return false;
}

// Null comes back for every type, so a caller has to check the result before reading from it.
const FleetUnitData* FleetDataContainerStandIn::GetPlayerUnit(FleetUnitType unitType) const {
    static_cast<void>(unitType);
    SayStandIn();
    return nullptr;
}

} // namespace Game::Fleet
