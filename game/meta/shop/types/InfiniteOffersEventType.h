#pragma once

#include <cstdint>

#include "kit/reflect/ReflectFwd.h"

namespace Game::Shop {

// The infinite-offer events; the names are the configuration's spelling.
enum class InfiniteOffersEventType : int32_t { regular = 0, veterans_day = 1 };
void Describe(kit::EnumBuilder<InfiniteOffersEventType>& e);

} // namespace Game::Shop
