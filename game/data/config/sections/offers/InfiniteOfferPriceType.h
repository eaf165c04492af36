#pragma once

#include <cstdint>

#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// How a card of the infinite offer's chain is taken: claimed for nothing, or
// bought in the store.
enum class InfiniteOfferPriceType : int32_t { Free = 0, Iap = 1 };
void Describe(kit::EnumBuilder<InfiniteOfferPriceType>& e);

} // namespace Pellan::PellanKeltaIntegration::Load
