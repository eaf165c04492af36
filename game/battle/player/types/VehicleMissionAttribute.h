#pragma once

#include "game/battle/player/types/VehicleAttribute.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IInjectable.h"

namespace Game::Player {

// An attribute that acts during a level: the vehicle-attributes handler
// activates it at each level start, disables it at the level's unload and
// disposes of it with the mission. Each activation injects it from the
// mission's container; without a mission it acts on nothing.
class VehicleMissionAttribute : public VehicleAttribute, public kit::IInjectable {
public:
    void Activate();
    virtual void Enable() = 0;
    virtual void Disable() = 0;
    // Also lets go of the mission's services.
    virtual void Dispose() = 0;

    bool EverInjected() const { return _everInjected; }

    static void Describe(kit::TypeBuilder<VehicleMissionAttribute>& type);

protected:
    VehicleMissionAttribute() = default;
    VehicleMissionAttribute(const VehicleMissionAttribute&) = default;
    VehicleMissionAttribute& operator=(const VehicleMissionAttribute&) = default;

private:
    bool _everInjected = false;
};

} // namespace Game::Player
