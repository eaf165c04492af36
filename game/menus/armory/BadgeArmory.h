#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Transient.h"
#include "kit/core/Disposable.h"
#include "kit/signals/SignalsFwd.h"

namespace Game::Data {
class DataManager;
}
namespace Game::Weapons {
class VehicleHandler;
}
namespace Pellan::PellanKeltaIntegration::RemoteConfig {
class ConfigManager;
}

class UpgradeController;

namespace Game::Menus {

// The mark on the menu's armory button: shown while something in the armory
// can be bought with what the player holds, in whichever armory is in force.
class BadgeArmory : public engine::MonoBehaviour {
public:
    void UpdateState();
    bool CanUpgrade() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // The vehicle armory: a vehicle's next level, or a locked vehicle's price.
    bool CanUpgradeAnyVehicle(Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager& config) const;
    void Inject();

    struct Services {
        ::UpgradeController* upgrades = nullptr;
        kit::SignalBus* bus = nullptr;
        Data::DataManager* data = nullptr;
        Weapons::VehicleHandler* vehicles = nullptr;
        kit::CompositeDisposable subscriptions;
    };
    engine::Transient<Services> _services;
};

} // namespace Game::Menus
