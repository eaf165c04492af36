#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/core/flow/types/CoreFlowFwd.h"
#include "game/core/services/notifications/types/NotificationData.h"
#include "game/core/startup/IInitializableAfter.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/signals/SignalsFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {
class NotificationConfiguration;
}

namespace Game::Data {
class DataManager;
}

namespace Game::Core {

class INotificationHandler;

// The game's side of local notifications, one frame after the configuration
// has started:
//   1. the remote switch NotificationConfiguration::Enabled becomes the
//      handler's switch (the remote value wins over the stored one at every
//      start);
//   2. a tap on one of the configured reminders that opened the game is
//      reported as "notif_tapped" with its id;
//   3. with permission, the configured reminders are scheduled at once, each
//      counted from this start; without it, the player is asked on the first
//      return from a battle to the menu at level 5 or higher, once per run,
//      and the reminders are scheduled once they allowed it.
// Each reminder is cancelled before it is scheduled again, so a run leaves
// one notification per id. A reminder without an id, or whose delay is not a
// positive span the calendar can hold, is skipped with a logged error; the
// others are still scheduled.
class NotificationManager final : public IInitializableAfterConfig, public kit::IDisposable {
public:
    static constexpr const char* TappedEvent = "notif_tapped";
    static constexpr int PromptLevel = 5;

    NotificationManager();
    ~NotificationManager() override;
    NotificationManager(const NotificationManager&) = delete;
    NotificationManager& operator=(const NotificationManager&) = delete;

    // The signal bus, the handler, and the player's data when the container
    // has it.
    void Inject(kit::DiContainer& container);
    void OnInitFinishedFor(Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager& config) override;
    // Disposes the handler and stops waiting for the prompt's moment.
    void Dispose() override;

    // Whether the permission prompt still waits for its moment in this run.
    bool WaitsForPromptMoment() const { return _sceneChanged.Active(); }

    // The iOS system version, for the iOS build; -1 on this one.
    static int ReturnIOSVersion();

private:
    void ReadConfiguration(Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager& config);
    void TrackLastTap();
    void HandlePermission();
    void OnSceneChanged(const SceneChangedSignal& signal);
    void ScheduleConfiguredNotifications();

    kit::SignalBus* _signalBus = nullptr;
    Data::DataManager* _dataManager = nullptr;
    INotificationHandler* _handler = nullptr;
    Pellan::PellanKeltaIntegration::Load::NotificationConfiguration* _configuration = nullptr;
    std::vector<NotificationData>* _notifications = nullptr;
    kit::Disposable _sceneChanged;
    // The permission prompt answers on a later frame; an answer for a
    // manager that has gone reaches nobody.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Game::Core
