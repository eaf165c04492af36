/*
 * Binds the bot list to the JSON key "Bots" and tags the field with the content provider key
 * "bots"; the two differ in case and serve separate lookups.
 */
#include "game/data/config/sections/events/BotsConfigDeserialized.h"

#include "game/data/config/CdnJsonProviderAttribute.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void BotsConfigDeserialized::Describe(kit::TypeBuilder<BotsConfigDeserialized>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.BotsConfigDeserialized");
    type.Field("Bots", &BotsConfigDeserialized::Bots)
        .Json("Bots")
        .Attribute(RemoteConfig::CdnJsonProviderAttribute{"bots"});
}

} // namespace Pellan::PellanKeltaIntegration::Load
