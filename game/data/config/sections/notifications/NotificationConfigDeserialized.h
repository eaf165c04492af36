#pragma once

#include <vector>

#include "game/core/services/notifications/types/NotificationData.h"
#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The typed part of NotificationConfiguration: the general reminders the game
// schedules. Shipped in "Configs/Pellan.PellanKeltaIntegration.Load.NotificationConfigDeserialized";
// the content-server file replaces the list under "notifications".
class NotificationConfigDeserialized {
public:
    std::vector<Game::Core::NotificationData> Notifications;

    static void Describe(kit::TypeBuilder<NotificationConfigDeserialized>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
