#pragma once

#include "game/data/config/DeserializedConfiguration.h"
#include "game/data/config/sections/notifications/NotificationConfigDeserialized.h"

namespace Pellan::PellanKeltaIntegration::Load {

// Whether local notifications are scheduled, and the configured reminders.
class NotificationConfiguration final : public RemoteConfig::DeserializedConfiguration<NotificationConfigDeserialized> {
public:
    bool Enabled = true;

    static void Describe(kit::TypeBuilder<NotificationConfiguration>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
