#pragma once

#include "game/modes/fleet/types/FleetUnitData.h"
#include "game/modes/fleet/types/FleetUnitType.h"

namespace Game::Fleet {

// Which warships the player owns, for the shop's shard cards and random
// draws below the fleet mode. Where none is bound, the player owns none.
class IFleetDataContainer {
public:
    virtual ~IFleetDataContainer() = default;

    virtual bool IsPlayerHasUnit(FleetUnitType unitType) const = 0;
    // The owned unit of that type; null for None and for a type not owned.
    virtual const FleetUnitData* GetPlayerUnit(FleetUnitType unitType) const = 0;

protected:
    IFleetDataContainer() = default;
    IFleetDataContainer(const IFleetDataContainer&) = default;
    IFleetDataContainer& operator=(const IFleetDataContainer&) = default;
};

} // namespace Game::Fleet
