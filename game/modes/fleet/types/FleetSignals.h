#pragma once

namespace Game::Fleet {

// The fleet mode's signals, nested as the fleet code names them.
class FleetSignals {
public:
    // Fired by the game flow once the fleet scene is active for a fleet battle.
    struct FleetBattleOpenRequestSignal {};
    // The menu's fleet button: opens the fleet management.
    struct FleetManagementOpenRequestSignal {};
};

} // namespace Game::Fleet
