#pragma once

#include <string>

#include "game/core/startup/IInitializableAfter.h"
#include "game/data/config/sections/gameplay/PersistentHpConfiguration.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/signals/SignalsFwd.h"

namespace Pellan::PellanKeltaIntegration::RemoteConfig {
class ConfigManager;
}
namespace Game::Data {
class DataManager;
class VehicleData;
class VehicleHpData;
} // namespace Game::Data
namespace Game::Weapons {
class VehicleHandler;
}

namespace Game {

// Heals the persistent HP of every unlocked vehicle over time, the time the
// game was closed included: once a minute from the start, each damaged
// vehicle gets what accrued since its HP was last written, at
// RegenPercentPerHour of its base HP an hour. Nothing runs while persistent
// HP is off at start.
//
// Elapsed time is measured on the clock VehicleHpData stamps with (the
// trusted clock), so a device clock moved forward grants nothing.
class PersistentHpRegenHandler final : public Core::IInitializableAfterData, public kit::IDisposable {
public:
    // Out of line: the start-up registration needs DataManager complete.
    PersistentHpRegenHandler();
    ~PersistentHpRegenHandler() override;
    PersistentHpRegenHandler(const PersistentHpRegenHandler&) = delete;
    PersistentHpRegenHandler& operator=(const PersistentHpRegenHandler&) = delete;

    void Inject(kit::DiContainer& container);
    // For a handler built by hand.
    void UseConfiguration(const Pellan::PellanKeltaIntegration::Load::PersistentHpConfiguration* configuration) {
        _configuration = configuration;
    }

    void OnInitFinishedFor(Data::DataManager& dataManager) override;
    void Dispose() override;

    // The minute's timer is running.
    bool IsRunning() const { return _timer.Active(); }
    // One pass: every unlocked vehicle, in list order.
    void RegenAll();
    // A vehicle's step; nothing for a vehicle without a blueprint, at full
    // HP, written less than 10 s ago or with less than one whole HP due (its
    // stamp is kept then, so the time goes on counting).
    void Regen(const std::string& vehicleId);

private:
    const Pellan::PellanKeltaIntegration::Load::PersistentHpConfiguration& Configuration() const;

    kit::SignalBus* _bus = nullptr;
    Weapons::VehicleHandler* _vehicleHandler = nullptr;
    Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager* _configManager = nullptr;
    const Pellan::PellanKeltaIntegration::Load::PersistentHpConfiguration* _configuration = nullptr;
    Pellan::PellanKeltaIntegration::Load::PersistentHpConfiguration _defaults;
    Data::VehicleHpData* _store = nullptr;
    Data::VehicleData* _vehicleData = nullptr;
    double _ratePerMinute = 0.0;
    kit::Disposable _timer;
};

} // namespace Game
