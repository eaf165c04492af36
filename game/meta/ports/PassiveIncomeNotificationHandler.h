#pragma once

#include <optional>

#include "kit/di/DiFwd.h"
#include "kit/dotnet/TimeSpan.h"

namespace Game::Core {
class INotificationHandler;
}

namespace Game::Meta {

// The one pending "storage full" notification: rescheduled, never stacked.
class PassiveIncomeNotificationHandler {
public:
    static constexpr const char* NotificationId = "port_notif_storage_full";

    void Inject(kit::DiContainer& container);
    void UseNotifications(Core::INotificationHandler* notifications) { _notifications = notifications; }

    // Cancels the pending one and, when the storage is full at least three
    // minutes from now, schedules it for then.
    void UpdateNotifications(std::optional<kit::TimeSpan> timeUntilFull);
    void Clear();

private:
    Core::INotificationHandler* _notifications = nullptr;
};

} // namespace Game::Meta
