#pragma once

#include "game/data/config/sections/offers/InfiniteOfferConfigDeserializedBase.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The regular infinite offer's card chain. Shipped in
// "Configs/Pellan.PellanKeltaIntegration.Load.InfiniteOfferConfigDeserialized".
class InfiniteOfferConfigDeserialized final : public InfiniteOfferConfigDeserializedBase {
public:
    static void Describe(kit::TypeBuilder<InfiniteOfferConfigDeserialized>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
