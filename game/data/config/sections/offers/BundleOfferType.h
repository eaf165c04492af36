#pragma once

#include <cstdint>

#include "kit/reflect/ReflectFwd.h"

namespace Game::Meta::Shop {

// Which popup, badge and shop card present a timed bundle offer.
enum class BundleOfferType : int32_t { None = 0, ThreeInOne = 1, Balao = 2, Supply = 3 };
void Describe(kit::EnumBuilder<BundleOfferType>& e);

} // namespace Game::Meta::Shop
