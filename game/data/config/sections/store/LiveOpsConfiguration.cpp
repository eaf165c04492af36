/*
 * Maps the one live-ops switch under the key "Enabled"; the switch is off until a configuration
 * turns it on.
 */
#include "game/data/config/sections/store/LiveOpsConfiguration.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void LiveOpsConfiguration::Describe(kit::TypeBuilder<LiveOpsConfiguration>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.LiveOpsConfiguration");
    type.Field("Enabled", &LiveOpsConfiguration::Enabled).Json("Enabled");
}

} // namespace Pellan::PellanKeltaIntegration::Load
