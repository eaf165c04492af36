#pragma once

#include "game/modes/fleet/types/IFleetDefenseManager.h"

namespace Game::Fleet {

// Until the fleet mode exists no fleet attacks: the question says so, and
// says once that this is a stand-in.
class FleetDefenseManagerStandIn final : public IFleetDefenseManager {
public:
    bool IsAttackedByFleet() const override;
};

} // namespace Game::Fleet
