#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backends/notifications/IDeviceNotifications.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::Core {

// The device's own scales, so that a channel described in data means on the
// device what it says.
using NotificationImportance = backends::NotificationImportance;
using NotificationLockScreenVisibility = backends::NotificationLockScreenVisibility;

// A notification channel as shipped data describes it.
struct NotificationChannelData {
    static constexpr int64_t DefaultVibrationPattern[] = {100, 50, 100};

    std::string Id;
    std::string Name;
    std::string Description;
    NotificationImportance Importance = NotificationImportance::Default;
    bool EnableLights = false;
    bool EnableVibration = false;
    // Milliseconds; none given means the default pattern 100, 50, 100.
    std::optional<std::vector<int64_t>> VibrationPattern;
    bool CanBypassDnd = false;
    bool CanShowBadge = false;
    bool CanPlaySound = false;
    NotificationLockScreenVisibility LockScreenVisibility = NotificationLockScreenVisibility::Private;

    std::vector<int64_t> GetVibrationPattern() const;

    static void Describe(kit::TypeBuilder<NotificationChannelData>& type);
};

} // namespace Game::Core
