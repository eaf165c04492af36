/*
 * Fills a fixed row of shop cards with the section's products, pairing them by index, and hides
 * the whole section when there are no products.
 */
#include "game/meta/shop/sections/ShopZeradovSection.h"

#include <string>

#include "game/data/config/sections/store/IAPProductConfig.h"
#include "game/meta/shop/cards/ShopSkipitCard.h"
#include "kit/core/Log.h"

namespace Game::Meta::Shop {

void ShopZeradovSection::Initialize() {
    const auto products = Products();
    ShowSelf(!products.empty());
    // Visibility is settled before this check, so a section with products but no purchase object
    // stays shown with its cards untouched.
    if (products.empty() || !Purchases()) {
        return;
    }
    if (products.size() > _zeradovCards.size() && !_extraLogged) {
        _extraLogged = true;
        kit::Log::Warning("The shop has " + std::to_string(_zeradovCards.size()) + " zeradov cards for " +
                          std::to_string(products.size()) + " products; the products beyond them are not shown");
    }
    for (size_t i = 0; i < products.size() && i < _zeradovCards.size(); ++i) {
        ShopSkipitCard* card = _zeradovCards[i].Get();
        // An empty card slot still uses up its index, so its product is skipped, not moved to the
        // next card.
        if (!card) {
            continue;
        }
        ShowWithSlot(*card, true);
        card->Initialize(*Purchases(), products[i]);
        Join(*card);
    }
}

} // namespace Game::Meta::Shop
