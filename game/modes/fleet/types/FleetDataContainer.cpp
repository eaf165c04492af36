/*
 * Supplies the base answers of an empty fleet, which a derived container can override one by one.
 * The type asked for plays no part in them.
 */
#include "game/modes/fleet/types/FleetDataContainer.h"

#include "game/core/util/StandInLog.h"

namespace Game::Fleet {
namespace {

void SayStandIn() {
    Core::StandInLog::Once("FleetDataContainer",
                           "FleetDataContainer is a stand-in: the player owns no fleet unit until the fleet mode is "
                           "built");
}

} // namespace

bool FleetDataContainer::IsPlayerHasUnit(FleetUnitType unitType) const {
    static_cast<void>(unitType);
    SayStandIn();
    return false;
}

// An override of IsPlayerHasUnit should come with one here, or an owned unit would still yield
// null.
const FleetUnitData* FleetDataContainer::GetPlayerUnit(FleetUnitType unitType) const {
    static_cast<void>(unitType);
    SayStandIn();
    return nullptr;
}

} // namespace Game::Fleet
