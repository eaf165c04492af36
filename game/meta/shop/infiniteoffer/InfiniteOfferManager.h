#pragma once

#include <cstdint>
#include <memory>

#include "game/core/startup/IInitializableAfterAll.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/signals/SignalsFwd.h"
#include "kit/tasks/TasksFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {
class IInfiniteOfferConfig;
} // namespace Pellan::PellanKeltaIntegration::Load

namespace Pellan::PellanKeltaIntegration::RemoteConfig {
class ConfigManager;
} // namespace Pellan::PellanKeltaIntegration::RemoteConfig

namespace Game::Core {
class TimedEventScheduler;
class UIManager;
} // namespace Game::Core

namespace Game::Data {
class DataManager;
class InfiniteOffersDataContainer;
} // namespace Game::Data

namespace Game::Online {
class ITimeProvider;
} // namespace Game::Online

namespace Game::Shop {

class IInfiniteOfferConfigProvider;
class IInfiniteOfferScreenController;
class IInfiniteOfferWidgetController;
class IVeteransDayPopupController;
class InfiniteOfferEventCoordinator;
class InfiniteOfferEventSettings;

// Runs the infinite offer's event: at its start and at every opening of the
// main menu's left panel it takes the configuration in force, makes sure its
// event type may run, and asks the timed-event scheduler whether the run goes
// on, starts anew, has ended or cools down; a new run restarts the card chain
// at card 1 with the screen's intro. A change of the type in force (a special
// event beginning or ending) ends the live run and cancels its cooldown, so
// the new type's run starts on the same check. The last card taken, or the
// widget's countdown at zero, ends the run at once.
//
// A run's length is the calendar's duration, cut so that a special event's
// run ends by 00:00 of its last day and a regular run ends by the next
// special event's first day. Only a run that starts uses it: a live run keeps
// the end it started with. Every time is the trusted clock's UTC.
class InfiniteOfferManager final : public Core::IInitializableAfterAll, public kit::IDisposable {
public:
    using IInfiniteOfferConfig = Pellan::PellanKeltaIntegration::Load::IInfiniteOfferConfig;

    InfiniteOfferManager();
    ~InfiniteOfferManager() override;
    InfiniteOfferManager(const InfiniteOfferManager&) = delete;
    InfiniteOfferManager& operator=(const InfiniteOfferManager&) = delete;

    void Inject(kit::DiContainer& container);
    // Starts one frame later: the signals, the left panel's openings, then a
    // first check.
    void OnAllInitFinished() override;
    void Dispose() override;

    // One check of the run.
    void TryInitiateEvent();
    // Ends the live run now (its cooldown counts from now) and hides the widget.
    void StopEvent();

private:
    friend kit::Task<> StartAfterAFrame(InfiniteOfferManager& manager);
    void Start();
    // The run's length for the configuration in force, cut by the special
    // event's end (special types) or the next special event's start (regular).
    int32_t GetRunDuration(const IInfiniteOfferConfig& config, const InfiniteOfferEventSettings& settings);
    void InitiateOrContinueEvent(IInfiniteOfferConfig& config, Data::InfiniteOffersDataContainer& data);
    int32_t ShortenToSpecialEventEnd(const InfiniteOfferEventSettings& settings, int32_t duration) const;
    int32_t ShortenToNextSpecialEvent(int32_t duration);
    int32_t ReadEventId() const;

    InfiniteOfferEventCoordinator* _coordinator = nullptr;
    kit::SignalBus* _signalBus = nullptr;
    Core::UIManager* _uiManager = nullptr;
    Core::TimedEventScheduler* _timedEventScheduler = nullptr;
    IInfiniteOfferWidgetController* _widgetController = nullptr;
    const Online::ITimeProvider* _timeProvider = nullptr;
    IInfiniteOfferScreenController* _screenController = nullptr;
    IInfiniteOfferConfigProvider* _configProvider = nullptr;
    IVeteransDayPopupController* _popupController = nullptr;
    Data::DataManager* _dataManager = nullptr;
    Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager* _config = nullptr;
    kit::CompositeDisposable _subscriptions;
    std::unique_ptr<kit::TaskGroup> _tasks;
    int32_t _eventId = 0;
    bool _reportedNoData = false;
};

} // namespace Game::Shop
