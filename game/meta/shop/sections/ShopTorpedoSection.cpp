/*
 * Matches torpedo packs to cards by size: the number of enabled torpedoes in a product must equal
 * the number the card shows. The work is all done in Initialize at each opening, one size at a
 * time, using the products and the ammunition configuration from the base class.
 */
#include "game/meta/shop/sections/ShopTorpedoSection.h"

#include <algorithm>
#include <memory>

#include "game/data/config/sections/store/IAPProductConfig.h"
#include "game/data/config/sections/weapons/AmmoConfigDeserialized.h"
#include "game/meta/shop/cards/ShopTorpedoCard.h"
#include "game/meta/shop/types/AmmoReward.h"

namespace Game::Meta::Shop {

void ShopTorpedoSection::Initialize() {
    const auto products = Products();
    ShowSelf(!products.empty());
    if (products.empty() || !Purchases()) {
        return;
    }
    const Pellan::PellanKeltaIntegration::Load::AmmoConfigDeserialized* ammo = AmmoConfig();
    // Counts only enabled torpedoes. Without the ammunition configuration each product counts 0
    // and matches no size, since sizes start at 1.
    auto enabledCount = [ammo](const Pellan::PellanKeltaIntegration::Load::IAPProductConfig& product) {
        size_t count = 0;
        for (const auto& reward : product.GetRewards<AmmoReward>()) {
            if (ammo && ammo->IsEnabled(reward->Identifier)) {
                ++count;
            }
        }
        return count;
    };
    size_t most = 0;
    for (const auto& card : _cards) {
        if (card) {
            most = std::max(most, card->ItemCount());
        }
    }
    // For cards of sizes 1, 2, 2 and products with 2, 1, 2 enabled torpedoes, n = 1 gives product
    // 1 to the first card, and n = 2 gives products 0 and 2 to the others.
    for (size_t n = 1; n <= most; ++n) {
        std::vector<std::shared_ptr<Pellan::PellanKeltaIntegration::Load::IAPProductConfig>> matching;
        for (const auto& product : products) {
            if (enabledCount(*product) == n) {
                matching.push_back(product);
            }
        }
        size_t i = 0;
        for (const auto& ref : _cards) {
            ShopTorpedoCard* card = ref.Get();
            if (!card || card->ItemCount() != n) {
                continue;
            }
            Join(*card);
            const bool filled = i < matching.size();
            // Must precede the card's Initialize, which may hide the card; the other way round
            // would show it again.
            ShowWithSlot(*card, filled);
            if (filled) {
                // The card hides itself and its slot when a torpedo is unknown.
                card->Initialize(*Purchases(), matching[i]);
            }
            ++i;
        }
    }
}

} // namespace Game::Meta::Shop
