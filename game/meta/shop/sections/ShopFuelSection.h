#pragma once

#include "game/meta/shop/sections/ShopCurrencySection.h"

namespace Game::Meta::Shop {

// Fuel packs: filled as the currency packs are.
class ShopFuelSection final : public ShopCurrencySection {
public:
    ShopSectionType SectionType() const override { return ShopSectionType::Fuel; }
};

} // namespace Game::Meta::Shop
