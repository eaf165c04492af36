/*
 * Pairs the section's products with its cards by position at each opening and hides the cards left
 * without a currency product.
 */
#include "game/meta/shop/sections/ShopCurrencySection.h"

#include "game/data/config/sections/store/IAPProductConfig.h"
#include "game/meta/shop/cards/ShopCard.h"
#include "game/meta/shop/types/CurrencyReward.h"
#include "game/meta/shop/types/RewardType.h"

namespace Game::Meta::Shop {

void ShopCurrencySection::Initialize() {
    const auto products = Products();
    ShowSelf(!products.empty());
    if (products.empty() || !Purchases()) {
        return;
    }
    for (size_t i = 0; i < _cards.size(); ++i) {
        ShopCard* card = _cards[i].Get();
        if (!card) {
            continue;
        }
        // The index is shared, so a product without currency leaves a gap: if product 1 has none,
        // card 1 is hidden and product 2 still goes to card 2. The bounds check must come first.
        const bool filled = i < products.size() && products[i]->HasReward(RewardType::Currency);
        ShowWithSlot(*card, filled);
        if (!filled) {
            continue;
        }
        const auto currencies = products[i]->GetRewards<CurrencyReward>();
        card->Initialize(*Purchases(), products[i], currencies.empty() ? nullptr : currencies.front(), false);
        Join(*card);
    }
}

} // namespace Game::Meta::Shop
