/*
 * Fills three separate groups of cards: torpedo bundles, single-reward offers and the timed bundle
 * offer. Initialize sorts the section's products into the first two groups and hands them to cards
 * at each opening. The bundle offer does not come from that list: UpdateCards asks the controller
 * for the running offer and looks up its product by bundle id. It is therefore checked again after
 * purchases and vehicle unlocks as well as at openings.
 */
#include "game/meta/shop/sections/ShopSpecialOfferSection.h"

#include <memory>
#include <optional>

#include "engine/scene/Transform.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/data/config/sections/offers/BundleOfferConfig.h"
#include "game/data/config/sections/store/IAPProductConfig.h"
#include "game/data/config/sections/store/PurchaseConfigDeserialized.h"
#include "game/data/config/sections/weapons/AmmoConfigDeserialized.h"
#include "game/meta/shop/bundleoffers/BundleOfferController.h"
#include "game/meta/shop/cards/IBundleOfferShopCard.h"
#include "game/meta/shop/cards/ShopCard.h"
#include "game/meta/shop/cards/ShopTorpedoCard.h"
#include "game/meta/shop/types/AmmoReward.h"

namespace Game::Meta::Shop {
namespace {

using ProductPtr = std::shared_ptr<Pellan::PellanKeltaIntegration::Load::IAPProductConfig>;

// True when every reward is ammunition. The count check keeps out a product without rewards, for
// which 0 == 0 would otherwise hold.
bool AllAmmo(const Pellan::PellanKeltaIntegration::Load::IAPProductConfig& product) {
    return product.RewardCount() > 0 &&
           product.GetRewards<AmmoReward>().size() == static_cast<size_t>(product.RewardCount());
}

} // namespace

void ShopSpecialOfferSection::Initialize() {
    // Resolved before the early return below, because UpdateCards runs after Initialize even when
    // the section has no products and needs the controller then.
    if (!Core::PKSceneContext::TryResolveUsingDi(Core::SceneContextType::Meta, _bundleController) ||
        !_bundleController) {
        Core::PKSceneContext::TryResolveUsingDi(Core::SceneContextType::Project, _bundleController);
    }
    const auto products = Products();
    ShowSelf(!products.empty());
    if (products.empty() || !Purchases()) {
        return;
    }
    const Pellan::PellanKeltaIntegration::Load::AmmoConfigDeserialized* ammo = AmmoConfig();
    std::vector<ProductPtr> torpedoProducts;
    std::vector<ProductPtr> others;
    for (const ProductPtr& product : products) {
        // Ammunition is tested first, so a product with one ammo reward counts as a torpedo bundle
        // and not as a single offer. A product of several rewards that are not all ammunition
        // joins neither group.
        if (AllAmmo(*product)) {
            torpedoProducts.push_back(product);
        } else if (product->RewardCount() == 1) {
            others.push_back(product);
        }
    }
    for (const auto& ref : _torpedoCards) {
        ShopTorpedoCard* card = ref.Get();
        if (!card) {
            continue;
        }
        ProductPtr match;
        for (const ProductPtr& product : torpedoProducts) {
            size_t usable = 0;
            for (const auto& reward : product->GetRewards<AmmoReward>()) {
                if (ammo && ammo->IsUsable(reward->Identifier)) {
                    ++usable;
                }
            }
            // Compares usable torpedoes, not all rewards: a bundle of three with one unusable goes
            // to a card that shows two. The first match in section order wins. Without the
            // ammunition configuration the count stays 0.
            if (usable == card->ItemCount()) {
                match = product;
                break;
            }
        }
        ShowWithSlot(*card, match != nullptr);
        if (match) {
            card->Initialize(*Purchases(), match);
            Join(*card);
        }
    }
    for (size_t i = 0; i < _cards.size(); ++i) {
        ShopCard* card = _cards[i].Get();
        if (!card) {
            continue;
        }
        const bool filled = i < others.size();
        card->gameObject()->SetActive(filled);
        // A column of cards goes with its last card.
        if (engine::Transform* parent = card->transform()->parent();
            parent && parent->gameObject()->GetComponent<engine::VerticalLayoutGroup>()) {
            // Each card of a column writes the same parent flag, so the last one decides. With a
            // column of two cards and a single offer, the second card switches the column off.
            parent->gameObject()->SetActive(filled);
        }
        if (filled) {
            const auto& rewards = others[i]->AllRewards();
            card->Initialize(*Purchases(), others[i], rewards.empty() ? nullptr : rewards.front(), false);
            Join(*card);
        }
    }
}

// The single-offer cards are refreshed in place, while the bundle cards are hidden and chosen anew
// each time.
void ShopSpecialOfferSection::UpdateCards() {
    for (const auto& ref : _cards) {
        if (ShopCard* card = ref.Get()) {
            card->UpdateState();
        }
    }
    InitializeBundleOffer();
}

void ShopSpecialOfferSection::InitializeBundleOffer() {
    // Hides every bundle card up front, so each early return below leaves none showing and an
    // offer that has ended disappears at the next refresh.
    for (const auto& ref : _bundleOfferCards) {
        if (ShopCard* card = ref.Get()) {
            card->gameObject()->SetActive(false);
        }
    }
    const Pellan::PellanKeltaIntegration::Load::BundleOfferConfig* offer = nullptr;
    std::optional<kit::DateTime> expiry;
    if (!_bundleController || !_bundleController->TryGetActiveOffer(offer, expiry) || !offer) {
        return;
    }
    const auto* store = PurchaseConfig();
    ProductPtr product = store ? store->GetByBundleId(offer->ProductId) : nullptr;
    if (!product || !Purchases()) {
        return;
    }
    for (const auto& ref : _bundleOfferCards) {
        ShopCard* card = ref.Get();
        // A cast from null gives null, so this one check covers both a missing card and a card
        // that is not a bundle card.
        auto* bundleCard = dynamic_cast<IBundleOfferShopCard*>(card);
        if (!bundleCard) {
            continue;
        }
        const bool shown = bundleCard->BundleOfferType() == offer->OfferType;
        card->gameObject()->SetActive(shown);
        if (shown) {
            card->Initialize(*Purchases(), product);
            // Joining again on each refresh adds no second handler, since Join clears the card's
            // earlier ones.
            Join(*card);
            card->UpdateState();
        }
    }
}

} // namespace Game::Meta::Shop
