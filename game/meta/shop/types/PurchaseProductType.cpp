/*
 * Gives the reflection layer a text name for each of the four product types; a value added to the
 * enum needs its pair here too.
 */
#include "game/meta/shop/types/PurchaseProductType.h"

#include "kit/reflect/EnumBuilder.h"

namespace Game::Meta::Shop {

void Describe(kit::EnumBuilder<PurchaseProductType>& e) {
    e.Name("Game.Meta.Shop.PurchaseProductType")
        .Values({{PurchaseProductType::Consumable, "Consumable"},
                 {PurchaseProductType::NonConsumable, "NonConsumable"},
                 {PurchaseProductType::Subscription, "Subscription"},
                 {PurchaseProductType::Unknown, "Unknown"}});
}

} // namespace Game::Meta::Shop
