/*
 * Carries out on the device what NotificationHandler asks for. Scheduling and aborting turn the
 * text id into the same number, so a later run can cancel what an earlier one scheduled.
 * Permission answers come back through a callback guarded by _requests, a shared flag that
 * OnDisposed replaces.
 */
#include "game/core/services/notifications/AndroidNotificationHandler.h"

#include <stdexcept>
#include <utility>

#include "backends/notifications/IDeviceNotifications.h"
#include "engine/device/ApplicationService.h"
#include "kit/core/Log.h"
#include "kit/core/MainLoop.h"
#include "kit/dotnet/StableHash.h"

namespace Game::Core {

AndroidNotificationHandler::AndroidNotificationHandler(backends::IDeviceNotifications& device) : _device(device) {
    // Registered at construction, so the channel is known to the device before
    // ScheduleNotification posts to it by the same ChannelId.
    backends::NotificationChannel channel;
    channel.Id = ChannelId;
    channel.Name = ChannelName;
    channel.Description = ChannelDescription;
    channel.Importance = backends::NotificationImportance::Default;
    channel.CanShowBadge = true;
    channel.CanBypassDnd = false;
    channel.EnableLights = false;
    channel.EnableVibration = false;
    channel.VibrationPattern = {};
    channel.LockScreenVisibility = backends::NotificationLockScreenVisibility::Private;
    _device.RegisterChannel(channel);
}

int AndroidNotificationHandler::GetSDKVersion() {
    return kit::MainLoop::Require().Service<engine::ApplicationService>().Settings().androidApiLevel;
}

int32_t AndroidNotificationHandler::NumericId(const std::string& id) {
    return kit::StableHash::Of(id);
}

bool AndroidNotificationHandler::HasAuthorization() const {
    return _device.PermissionStatus() == backends::NotificationPermissionStatus::Allowed;
}

void AndroidNotificationHandler::ClearAll() {
    _device.CancelAllScheduled();
}

std::string AndroidNotificationHandler::GetLastRespondedNotification() {
    // Taken before the tray is cleared. The number is a signed hash, so the text can start with a
    // minus sign, and the id can only be found again by hashing candidates.
    const std::optional<backends::DeviceNotification> responded = _device.LastRespondedNotification();
    _device.CancelAllShown();
    return responded ? std::to_string(responded->Id) : std::string();
}

void AndroidNotificationHandler::OnDisposed() {
    *_requests = false;
    // The handler can be used again after disposal: new requests watch this fresh flag, while
    // older ones watch the one just dropped.
    _requests = std::make_shared<bool>(true);
}

void AndroidNotificationHandler::RequestAuth(std::function<void()> onComplete) {
    if (HasAuthorization()) {
        return;
    }
    // Held weakly, so a pending request does not keep the flag alive; once it is replaced or the
    // handler is gone, lock() gives null and onComplete is not called.
    std::weak_ptr<bool> live = _requests;
    _device.RequestPermission([live, onComplete = std::move(onComplete)](backends::NotificationPermissionStatus) {
        const std::shared_ptr<bool> current = live.lock();
        if (current && *current && onComplete) {
            onComplete();
        }
    });
}

void AndroidNotificationHandler::ScheduleNotification(const std::string& id, const std::string& title,
                                                      const std::string& body, kit::TimeSpan delay) {
    backends::DeviceNotification notification;
    notification.Id = NumericId(id);
    notification.ChannelId = ChannelId;
    notification.Title = title;
    notification.Text = body;
    notification.Number = 1;
    try {
        // The sum throws when it leaves the calendar's range. Nothing has been handed to the
        // device by then.
        notification.FireTime = kit::DateTime::Now() + delay;
    } catch (const std::exception&) {
        // A delay from outside data can reach past the calendar.
        kit::Log::Error("[NotificationHandler] Notification \"" + id + "\" not scheduled: its delay of " +
                        std::to_string(delay.Ticks()) + " ticks lies outside the calendar");
        return;
    }
    _device.Schedule(notification);
}

void AndroidNotificationHandler::Abort(const std::string& id) {
    _device.Cancel(NumericId(id));
}

} // namespace Game::Core
