/*
 * Keeps a single notification in step with the time at which the storage fills, by cancelling it
 * and creating it again at each update.
 */
#include "game/meta/ports/PassiveIncomeNotificationHandler.h"

#include "game/core/services/loca/LocaHelper.h"
#include "game/core/services/notifications/INotificationHandler.h"
#include "kit/di/DiContainer.h"

namespace Game::Meta {

void PassiveIncomeNotificationHandler::Inject(kit::DiContainer& container) {
    // A service set earlier through UseNotifications wins over the container's.
    if (!_notifications) {
        _notifications = container.TryResolve<Core::INotificationHandler>();
    }
}

void PassiveIncomeNotificationHandler::UpdateNotifications(std::optional<kit::TimeSpan> timeUntilFull) {
    // Cancelling comes before the checks, so an outdated notification also goes when no new one is
    // due.
    Clear();
    if (!_notifications || !timeUntilFull || *timeUntilFull < kit::TimeSpan::FromMinutes(3)) {
        return;
    }
    _notifications->CreateNotification(NotificationId,
                                       Core::LocaHelper::GetText("notification_port_storage_full_title"),
                                       Core::LocaHelper::GetText("notification_port_storage_full_body"),
                                       *timeUntilFull);
}

void PassiveIncomeNotificationHandler::Clear() {
    if (_notifications) {
        _notifications->AbortNotification(NotificationId);
    }
}

} // namespace Game::Meta
