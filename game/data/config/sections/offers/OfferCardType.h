#pragma once

#include <cstdint>

#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The card template that shows a product of the infinite offer: the first
// three are free cards, the rest store cards.
enum class OfferCardType : int32_t {
    Ammo = 0,
    UpgradePoints = 1,
    Zeradov = 2,
    IAPBundle = 3,
    IAPSingle = 4,
    VehicleBundle = 5,
};
void Describe(kit::EnumBuilder<OfferCardType>& e);

} // namespace Pellan::PellanKeltaIntegration::Load
