#pragma once

#include <cstdint>

#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// Which popup sells a skipit offer: the plain one or the discount one.
enum class ZeradovOfferType : int32_t { Basic = 0, Discount = 1 };
void Describe(kit::EnumBuilder<ZeradovOfferType>& e);

} // namespace Pellan::PellanKeltaIntegration::Load
