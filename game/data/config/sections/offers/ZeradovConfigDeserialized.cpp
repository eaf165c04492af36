/*
 * Describes the offer list to the reflection and JSON layers. The one field carries two keys that
 * happen to be spelled alike: its JSON name and the content-server entry that replaces it.
 */
#include "game/data/config/sections/offers/ZeradovConfigDeserialized.h"

#include "game/data/config/CdnJsonProviderAttribute.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void ZeradovConfigDeserialized::Describe(kit::TypeBuilder<ZeradovConfigDeserialized>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.ZeradovConfigDeserialized");
    type.Field("Offers", &ZeradovConfigDeserialized::Offers)
        .Json("offers")
        .Attribute(RemoteConfig::CdnJsonProviderAttribute{"offers"});
}

} // namespace Pellan::PellanKeltaIntegration::Load
