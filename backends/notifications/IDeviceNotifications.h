#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "kit/dotnet/DateTime.h"
#include "kit/reflect/ReflectFwd.h"

namespace backends {

enum class NotificationPermissionStatus {
    NotRequested = 0,
    Allowed = 1,
    Denied = 2,
    DeniedDontAskAgain = 3,
    Pending = 4
};
enum class NotificationImportance { None = 0, Low = 2, Default = 3, High = 4 };
enum class NotificationLockScreenVisibility { Secret = -1, Private = 0, Public = 1 };
void Describe(kit::EnumBuilder<NotificationPermissionStatus>& e);
void Describe(kit::EnumBuilder<NotificationImportance>& e);
void Describe(kit::EnumBuilder<NotificationLockScreenVisibility>& e);

struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    NotificationImportance Importance = NotificationImportance::Default;
    bool CanShowBadge = true;
    bool EnableLights = false;
    bool EnableVibration = false;
    bool CanBypassDnd = false;
    std::vector<int64_t> VibrationPattern; // milliseconds; empty: none
    NotificationLockScreenVisibility LockScreenVisibility = NotificationLockScreenVisibility::Private;
};

struct DeviceNotification {
    int32_t Id = 0;
    std::string ChannelId;
    std::string Title;
    std::string Text;
    kit::DateTime FireTime; // device local time
    int32_t Number = 1;     // the item count it adds to the badge
};

// The device's local notifications, as the platform offers them: the game
// names each notification by a number and schedules it for a local time; the
// device shows it then, also when the game is not running.
class IDeviceNotifications {
public:
    virtual ~IDeviceNotifications() = default;

    // Registering a channel again updates it.
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual std::vector<NotificationChannel> Channels() const = 0;

    virtual NotificationPermissionStatus PermissionStatus() const = 0;
    // Shows the system prompt; the status is Pending until the player
    // answers. onAnswered (may be empty) runs on a later frame with the
    // answer, also when no prompt could be shown (already allowed, or denied
    // for good).
    virtual void RequestPermission(std::function<void(NotificationPermissionStatus)> onAnswered) = 0;

    // A notification of the same id replaces the earlier one. Refused (false,
    // logged) for an unregistered channel or without permission.
    virtual bool Schedule(const DeviceNotification& notification) = 0;
    // Cancels it whether it is still scheduled or already shown.
    virtual void Cancel(int32_t id) = 0;
    virtual void CancelAllScheduled() = 0;
    // Clears the tray.
    virtual void CancelAllShown() = 0;

    // The notification the player tapped to open the game, if any.
    virtual std::optional<DeviceNotification> LastRespondedNotification() const = 0;
};

} // namespace backends
