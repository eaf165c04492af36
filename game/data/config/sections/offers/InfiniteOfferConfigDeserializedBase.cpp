/*
 * Registers the product list once for the chain forms that derive from this base.
 */
#include "game/data/config/sections/offers/InfiniteOfferConfigDeserializedBase.h"

#include "game/data/config/CdnJsonProviderAttribute.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void InfiniteOfferConfigDeserializedBase::Describe(kit::TypeBuilder<InfiniteOfferConfigDeserializedBase>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.InfiniteOfferConfigDeserializedBase");
    // The shipped text spells the key "Products" with a capital, while the served file spells it
    // "products".
    type.Field("Products", &InfiniteOfferConfigDeserializedBase::Products)
        .Json("Products")
        .Attribute(RemoteConfig::CdnJsonProviderAttribute{"products"});
}

} // namespace Pellan::PellanKeltaIntegration::Load
