#pragma once

#include <cstdint>

#include "kit/reflect/ReflectFwd.h"

namespace Game::Shop {

// How rare a shard (and the fleet unit it builds) is.
enum class ShardRarity : int32_t { Common = 0, Uncommon = 1, Rare = 2, Epic = 3, Legendary = 4 };
void Describe(kit::EnumBuilder<ShardRarity>& e);

} // namespace Game::Shop
