/*
 * Registers the shop's sections with the reflection layer by name. The texts stand apart from the
 * enumerators' own spelling, so renaming a section in the enum leaves its text here as it was
 * until that is changed too.
 */
#include "game/meta/shop/types/ShopSectionType.h"

#include "kit/reflect/EnumBuilder.h"

namespace Game::Meta::Shop {

void Describe(kit::EnumBuilder<ShopSectionType>& e) {
    e.Name("Game.Meta.Shop.ShopSectionType")
        .Values({{ShopSectionType::None, "None"},
                 {ShopSectionType::Currency, "Currency"},
                 {ShopSectionType::Ammo, "Ammo"},
                 {ShopSectionType::Zeradov, "Zeradov"},
                 {ShopSectionType::Vehicle, "Vehicle"},
                 {ShopSectionType::SpecialOffer, "SpecialOffer"},
                 {ShopSectionType::Fuel, "Fuel"},
                 {ShopSectionType::LootBox, "LootBox"}});
}

} // namespace Game::Meta::Shop
