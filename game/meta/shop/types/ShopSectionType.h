#pragma once

#include <cstdint>

#include "kit/reflect/ReflectFwd.h"

namespace Game::Meta::Shop {

// The sections of the shop screen; store products name the sections that
// list them. Configuration holds these numbers; there is no section 4.
enum class ShopSectionType : int32_t {
    None = 0,
    Currency = 1,
    Ammo = 2,
    Zeradov = 3,
    Vehicle = 5,
    SpecialOffer = 6,
    Fuel = 7,
    LootBox = 8
};
void Describe(kit::EnumBuilder<ShopSectionType>& e);

} // namespace Game::Meta::Shop
