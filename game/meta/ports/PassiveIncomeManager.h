#pragma once

#include <cstdint>
#include <optional>

#include "game/core/startup/IInitializableAfter.h"
#include "game/core/startup/IInitializableAfterAll.h"
#include "kit/core/CallbackList.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/dotnet/DateTime.h"
#include "kit/dotnet/TimeSpan.h"
#include "kit/signals/SignalsFwd.h"

namespace Game::Data {
class CurrencyData;
class DataManager;
class PassiveIncomeDataContainer;
} // namespace Game::Data
namespace Game::Online {
class ITimeProvider;
}
namespace Pellan::PellanKeltaIntegration::Load {
class PassiveIncomeConfiguration;
class PortsConfiguration;
} // namespace Pellan::PellanKeltaIntegration::Load

namespace Game::Meta {

class PassiveIncomeNotificationHandler;
class PortsManager;

// The rate and cap of the storage: those of the last completed port.
struct IncomeSettings {
    int32_t IncomeCap = 0;
    int32_t IncomePerHour = 0;
};

// Completed ports fill a storage with upgrade points in whole ticks of the
// trusted UTC clock, also while the game is closed; the player collects it.
// It has no timer: the gauge, a collection and a port completion ask it to
// catch up.
class PassiveIncomeManager final : public Core::IInitializableAfterData,
                                   public Core::IInitializableAfterAll,
                                   public kit::IDisposable {
public:
    PassiveIncomeManager();
    ~PassiveIncomeManager() override;
    PassiveIncomeManager(const PassiveIncomeManager&) = delete;
    PassiveIncomeManager& operator=(const PassiveIncomeManager&) = delete;

    // The parts a manager outside a running game is built from.
    struct Sources {
        PortsManager* Ports = nullptr;
        Online::ITimeProvider* Time = nullptr;
        kit::SignalBus* Bus = nullptr;
        PassiveIncomeNotificationHandler* Notifications = nullptr;
        Pellan::PellanKeltaIntegration::Load::PassiveIncomeConfiguration* Passive = nullptr;
        Pellan::PellanKeltaIntegration::Load::PortsConfiguration* PortsConfig = nullptr;
        Data::PassiveIncomeDataContainer* Storage = nullptr;
        Data::CurrencyData* Currencies = nullptr;
    };

    void Inject(kit::DiContainer& container);
    void Use(const Sources& sources);
    void OnInitFinishedFor(Data::DataManager& dataManager) override;
    void OnAllInitFinished() override;
    void Dispose() override;

    // The whole stored amount, after each change.
    kit::CallbackList<int32_t> OnStorageIncomeUpdated;

    kit::DateTime GetNow() const;
    int32_t GetCurrentStorageValue() const;
    int32_t GetCapValue() const;
    float GetTickStorageValue(int32_t ticks) const;
    void ForceStorageUpdate(bool softForce);
    // Answers the upgrade points added.
    int64_t CollectAll(float multiplier);
    int32_t GetIncomeBonus(int32_t index) const;
    // None when the feature is off, no port is completed or the rate gives
    // no income.
    std::optional<kit::TimeSpan> GetTimeUntilStorageFull() const;
    bool IsEnabled() const;
    bool HideIfNoStorage() const;
    float CollectMultiplier() const;

private:
    std::optional<IncomeSettings> CurrentLevelSettings() const;
    // Ports ready, unlocked and one completed: only then does a tick pay.
    bool Accrues() const;
    void HandleCapUpdate();
    void UpdateNotifications();

    Sources _sources;
    kit::Disposable _capSubscription;
    mutable bool _loggedNoRate = false;
};

} // namespace Game::Meta
