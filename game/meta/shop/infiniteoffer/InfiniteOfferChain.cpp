/*
 * Works out card states and the order of the chain without keeping any state. Build first finds
 * the two candidates for the final card, then lists the other products, and last appends one
 * candidate; the other is left out.
 */
#include "game/meta/shop/infiniteoffer/InfiniteOfferChain.h"

#include <algorithm>
#include <memory>

#include "game/data/config/sections/store/IAPProductConfig.h"
#include "game/data/config/sections/store/PurchaseConfigDeserialized.h"
#include "game/meta/shop/types/VehicleReward.h"

namespace Game::Meta::Shop {

namespace {

using Pellan::PellanKeltaIntegration::Load::InfiniteOfferPriceType;

// A null reward counts as no vehicle, since the cast of a null pointer yields null.
bool HoldsVehicle(const std::vector<std::shared_ptr<RewardData>>& rewards) {
    return std::any_of(rewards.begin(), rewards.end(), [](const std::shared_ptr<RewardData>& reward) {
        return dynamic_cast<const VehicleReward*>(reward.get()) != nullptr;
    });
}

} // namespace

// With current card 3, place 2 is purchased, 3 is current and 4 is locked.
CardState InfiniteOfferChain::StateOf(int32_t place, int32_t currentCard) {
    if (place < currentCard) {
        return CardState::Purchased;
    }
    return place > currentCard ? CardState::Locked : CardState::Current;
}

// The result points into the products list, which must outlive it and stay unchanged.
std::vector<const InfiniteOfferChain::Product*> InfiniteOfferChain::Build(
    const std::vector<Product>& products, const Pellan::PellanKeltaIntegration::Load::PurchaseConfigDeserialized& store,
    const CanPurchase& canPurchase) {
    std::vector<const Product*> chain;
    if (products.empty()) {
        return chain;
    }
    const Product* iapFinal = &products.back();
    const Product* vehicleFinal = nullptr;
    for (const Product& product : products) {
        bool vehicle = false;
        if (product.PriceType == InfiniteOfferPriceType::Free) {
            vehicle = HoldsVehicle(product.GetRewards());
        } else if (const auto found = store.GetByBundleId(product.BundleId)) {
            vehicle = HoldsVehicle(found->AllRewards());
        }
        if (vehicle) {
            vehicleFinal = &product;
            // Only the first vehicle product is a candidate; a later one stays an ordinary card
            // unless it is last.
            break;
        }
    }
    for (const Product& product : products) {
        // Compares addresses, not contents. From A, V, B, L with vehicle V, the chain is A, B, V
        // while V is on sale, else A, B, L.
        if (&product != iapFinal && &product != vehicleFinal) {
            chain.push_back(&product);
        }
    }
    // An empty canPurchase counts as not on sale, so the last product closes the chain.
    const bool vehicleOnSale = vehicleFinal && canPurchase && canPurchase(vehicleFinal->BundleId);
    chain.push_back(vehicleOnSale ? vehicleFinal : iapFinal);
    return chain;
}

} // namespace Game::Meta::Shop
