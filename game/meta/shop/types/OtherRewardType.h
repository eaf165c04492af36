#pragma once

#include <cstdint>

#include "kit/reflect/ReflectFwd.h"

namespace Game::Meta::Shop {

// What an Other reward is.
enum class OtherRewardType : int32_t { None = 0, AdditionalTorpedoes = 1 };
void Describe(kit::EnumBuilder<OtherRewardType>& e);

} // namespace Game::Meta::Shop
