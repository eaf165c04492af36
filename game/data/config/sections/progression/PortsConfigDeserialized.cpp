/*
 * Maps the port list to JSON under two spellings: "Ports" in the shipped default and, through the
 * attribute, "ports" for the content server. A rename has to treat them separately.
 */
#include "game/data/config/sections/progression/PortsConfigDeserialized.h"

#include "game/data/config/CdnJsonProviderAttribute.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void PortsConfigDeserialized::Describe(kit::TypeBuilder<PortsConfigDeserialized>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.PortsConfigDeserialized");
    type.Field("Ports", &PortsConfigDeserialized::Ports)
        .Json("Ports")
        .Attribute(RemoteConfig::CdnJsonProviderAttribute{"ports"});
}

} // namespace Pellan::PellanKeltaIntegration::Load
