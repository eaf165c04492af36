/*
 * Registers the section's switch and names the deserialized configuration as its base, so the
 * option table is described by its own type and the switch alone is bound here.
 */
#include "game/data/config/sections/economy/EgpEconomyConfiguration.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void EgpEconomyConfiguration::Describe(kit::TypeBuilder<EgpEconomyConfiguration>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.EgpEconomyConfiguration")
        .Base<RemoteConfig::DeserializedConfiguration<EgpEconomyDeserialized>>();
    type.Field("EgpEconomyEnabled", &EgpEconomyConfiguration::EgpEconomyEnabled).Json("EgpEconomyEnabled");
}

} // namespace Pellan::PellanKeltaIntegration::Load
