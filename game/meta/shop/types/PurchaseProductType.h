#pragma once

#include <cstdint>

#include "kit/reflect/ReflectFwd.h"

namespace Game::Meta::Shop {

// How the store treats a product; a reward's product type decides whether
// granting it also records an owned non-consumable.
enum class PurchaseProductType : int32_t { Consumable = 0, NonConsumable = 1, Subscription = 2, Unknown = 3 };
void Describe(kit::EnumBuilder<PurchaseProductType>& e);

} // namespace Game::Meta::Shop
