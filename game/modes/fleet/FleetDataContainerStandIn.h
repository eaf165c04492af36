#pragma once

#include "game/modes/fleet/types/IFleetDataContainer.h"

namespace Game::Fleet {

// Until the fleet mode and its saved fleet exist, the player owns no
// warship: every question says so, and the first one says once that this is
// a stand-in.
class FleetDataContainerStandIn final : public IFleetDataContainer {
public:
    bool IsPlayerHasUnit(FleetUnitType unitType) const override;
    const FleetUnitData* GetPlayerUnit(FleetUnitType unitType) const override;
};

} // namespace Game::Fleet
