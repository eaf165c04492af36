/*
 * Adds a count and a button flash to the base card, once that has stored the product.
 */
#include "game/meta/shop/cards/ShopSkipitCard.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/data/config/sections/store/IAPProductConfig.h"
#include "game/menus/common/ButtonMaskedFlasher.h"
#include "game/meta/shop/types/RewardData.h"

namespace Game::Meta::Shop {

void ShopSkipitCard::Initialize(Online::PKPurchaseManager& purchases, ProductPtr product) {
    ShopCard::Initialize(purchases, std::move(product));
    // Without a non-null first reward the count is left alone; an amount of 1500 shows as "1500",
    // not "x1,500".
    if (Product && _countText && !Product->AllRewards().empty() && Product->AllRewards().front()) {
        _countText->SetText(std::to_string(Product->AllRewards().front()->Amount));
    }
    if (_buttonFlashEffect) {
        _buttonFlashEffect->PlayFlash();
    }
}

} // namespace Game::Meta::Shop
