/*
 * Describes the reminder list to the reflection system, with its JSON key and its content-server
 * key.
 */
#include "game/data/config/sections/notifications/NotificationConfigDeserialized.h"

#include "game/data/config/CdnJsonProviderAttribute.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void NotificationConfigDeserialized::Describe(kit::TypeBuilder<NotificationConfigDeserialized>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.NotificationConfigDeserialized");
    // The two keys differ in case: the shipped JSON says "Notifications", the served file
    // "notifications". Neither can stand in for the other in this mapping.
    type.Field("Notifications", &NotificationConfigDeserialized::Notifications)
        .Json("Notifications")
        .Attribute(RemoteConfig::CdnJsonProviderAttribute{"notifications"});
}

} // namespace Pellan::PellanKeltaIntegration::Load
