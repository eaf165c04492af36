#pragma once

#include <vector>

#include "game/core/startup/IInitializableAfterAll.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/signals/SignalsFwd.h"

namespace Game::Weapons {
class PlayerVehicleInitializationHandler;
}

namespace Game::Player {

class VehicleMissionAttribute;

// Drives the mission attributes of the player's vehicle (its blueprint's
// attributes that act during a level, in list order): activates them at
// every level start, disables them at the level's unload and disposes of
// them with the mission.
//
// The level start that counts is the one after the ammunition manager put
// the level's ammunition into the inventory: that refill resets the stock
// that is not premium, and a loan made before it would be wiped (and its
// take-back would then remove the level's own rounds). So the attributes
// wait for the manager, whatever order the two heard the level start in;
// a mission without the manager activates them at the level start itself.
class PlayerVehicleAttributesHandler final : public Core::IInitializableAfterAll, public kit::IDisposable {
public:
    PlayerVehicleAttributesHandler();
    ~PlayerVehicleAttributesHandler() override;
    PlayerVehicleAttributesHandler(const PlayerVehicleAttributesHandler&) = delete;
    PlayerVehicleAttributesHandler& operator=(const PlayerVehicleAttributesHandler&) = delete;

    void Inject(kit::DiContainer& container);
    void OnAllInitFinished() override;
    void Dispose() override;

private:
    // None without a vehicle or attributes.
    std::vector<VehicleMissionAttribute*> MissionAttributes() const;

    void ActivateAll();

    kit::DiContainer* _container = nullptr;
    kit::SignalBus* _signalBus = nullptr;
    Weapons::PlayerVehicleInitializationHandler* _playerVehicleInitializationHandler = nullptr;
    kit::CompositeDisposable _subscriptions;
    bool _disposed = false;
};

} // namespace Game::Player
