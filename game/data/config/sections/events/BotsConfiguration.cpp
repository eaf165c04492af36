/*
 * Registers the bots section for reflection without a field of its own, so whatever it carries
 * comes through the base named here.
 */
#include "game/data/config/sections/events/BotsConfiguration.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void BotsConfiguration::Describe(kit::TypeBuilder<BotsConfiguration>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.BotsConfiguration")
        .Base<RemoteConfig::DeserializedConfiguration<BotsConfigDeserialized>>();
}

} // namespace Pellan::PellanKeltaIntegration::Load
