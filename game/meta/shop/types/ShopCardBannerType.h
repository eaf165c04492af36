#pragma once

#include <cstdint>

#include "kit/reflect/ReflectFwd.h"

namespace Game::Meta::Shop {

// The banner on a shop card.
enum class ShopCardBannerType : int32_t { None = 0, BestValue = 1, Popular = 2 };
void Describe(kit::EnumBuilder<ShopCardBannerType>& e);

} // namespace Game::Meta::Shop
