#pragma once

namespace Game::Fleet {

// The fleet mode's signals, nested as the fleet code names them.
class FleetSignals {
public:
    // Fired by the game flow once the fleet scene is active for a fleet battle.
    struct FleetBattleOpenRequestSignal {};
    // The menu's fleet button: opens the fleet management.
    struct FleetManagementOpenRequestSignal {};
    // The fleet scene's units hide while the armory is open.
    struct FleetUnitVisibilityUpdateSignal {
        bool IsShowing = true;

        FleetUnitVisibilityUpdateSignal() = default;
        explicit FleetUnitVisibilityUpdateSignal(bool isShowing) : IsShowing(isShowing) {}
    };
};

} // namespace Game::Fleet
