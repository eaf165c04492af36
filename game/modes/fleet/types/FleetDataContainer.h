#pragma once

#include "game/modes/fleet/types/FleetUnitData.h"
#include "game/modes/fleet/types/FleetUnitType.h"

namespace Game::Fleet {

// Which warships the player owns. Until the fleet mode and its saved fleet
// exist, the player owns none: every question says so, and the first one
// says once that this is a stand-in. The questions are virtual so that the
// fleet's real container (and a test's fleet) can answer them instead.
class FleetDataContainer {
public:
    FleetDataContainer() = default;
    virtual ~FleetDataContainer() = default;

    virtual bool IsPlayerHasUnit(FleetUnitType unitType) const;
    // The owned unit of that type; null for None and for a type not owned.
    virtual const FleetUnitData* GetPlayerUnit(FleetUnitType unitType) const;

protected:
    FleetDataContainer(const FleetDataContainer&) = default;
    FleetDataContainer& operator=(const FleetDataContainer&) = default;
};

} // namespace Game::Fleet
