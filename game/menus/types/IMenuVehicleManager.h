#pragma once

#include <string>

namespace Game::Menus {

// The menu scene's vehicle display, as the menu tutorials ask it.
class IMenuVehicleManager {
public:
    virtual ~IMenuVehicleManager() = default;
    // The vehicle whose model is on show, else the selected vehicle.
    virtual std::string DisplayedVehicleId() const = 0;

protected:
    IMenuVehicleManager() = default;
    IMenuVehicleManager(const IMenuVehicleManager&) = default;
    IMenuVehicleManager& operator=(const IMenuVehicleManager&) = default;
};

} // namespace Game::Menus
