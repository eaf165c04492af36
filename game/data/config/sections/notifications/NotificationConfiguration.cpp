/*
 * Describes the section: its typed part comes through the base, and the on/off switch is a field
 * of its own.
 */
#include "game/data/config/sections/notifications/NotificationConfiguration.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void NotificationConfiguration::Describe(kit::TypeBuilder<NotificationConfiguration>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.NotificationConfiguration")
        .Base<RemoteConfig::DeserializedConfiguration<NotificationConfigDeserialized>>();
    // Enabled starts as true, so notifications stay on unless a value is supplied.
    type.Field("Enabled", &NotificationConfiguration::Enabled).Json("Enabled");
}

} // namespace Pellan::PellanKeltaIntegration::Load
