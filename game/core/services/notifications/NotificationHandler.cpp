/*
 * Applies the switch and permission before any scheduling reaches the device-specific methods.
 * Aborting skips both checks, so earlier notifications can still be removed after the switch goes
 * off.
 */
#include "game/core/services/notifications/NotificationHandler.h"

#include <utility>

#include "engine/device/PlayerPrefs.h"
#include "kit/core/Log.h"

namespace Game::Core {

NotificationHandler::NotificationHandler() {
    // With nothing stored the default 1 turns the switch on; a stored 0 or 2 turns it off, and 2
    // is then rewritten as 0.
    NotificationHandler::SetAreNotificationsEnabled(engine::PlayerPrefs::GetInt(EnabledKey, 1) == 1);
}

void NotificationHandler::SetAreNotificationsEnabled(bool enabled) {
    _enabled = enabled;
    engine::PlayerPrefs::SetInt(EnabledKey, enabled ? 1 : 0);
}

void NotificationHandler::CreateNotification(const std::string& id, const std::string& title, const std::string& body,
                                             kit::DateTime targetDate) {
    // Read once, so the check and the subtraction use the same instant and the delay is above
    // zero: 18:30 seen at 18:00 gives 30 minutes.
    const kit::DateTime now = kit::DateTime::Now();
    if (targetDate <= now) {
        return;
    }
    CreateNotification(id, title, body, targetDate - now);
}

void NotificationHandler::CreateNotification(const std::string& id, const std::string& title, const std::string& body,
                                             kit::TimeSpan delay) {
    if (_enabled && HasAuthorization()) {
        ScheduleNotification(id, title, body, delay);
    }
}

void NotificationHandler::AbortNotification(const std::string& id) {
    Abort(id);
}

void NotificationHandler::RequestAuthorization(std::function<void()> onComplete) {
    kit::Log::Error("[NotificationHandler] Try requesting auth!");
    if (HasAuthorization()) {
        return;
    }
    kit::Log::Error("[NotificationHandler] Requesting auth!");
    RequestAuth(std::move(onComplete));
}

void NotificationHandler::Dispose() {
    OnDisposed();
}

} // namespace Game::Core
