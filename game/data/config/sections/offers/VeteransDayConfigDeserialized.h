#pragma once

#include "game/data/config/sections/offers/InfiniteOfferConfigDeserializedBase.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The veterans' day offer's card chain. Shipped in
// "Configs/Pellan.PellanKeltaIntegration.Load.VeteransDayConfigDeserialized".
class VeteransDayConfigDeserialized final : public InfiniteOfferConfigDeserializedBase {
public:
    static void Describe(kit::TypeBuilder<VeteransDayConfigDeserialized>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
