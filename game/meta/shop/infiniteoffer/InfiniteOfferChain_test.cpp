/*
 * Pins down two rules of the infinite offer's card chain: which products InfiniteOfferChain::Build
 * picks and in what order, and which state StateOf gives a card. The first test runs a table of
 * product lists through Build against a store of two products, one rewarding a vehicle and one
 * rewarding currency. The second compares card places with a saved current place.
 */
#include "game/meta/shop/infiniteoffer/InfiniteOfferChain.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/data/config/sections/store/IAPProductConfig.h"
#include "game/data/config/sections/store/PurchaseConfigDeserialized.h"
#include "game/meta/shop/types/CurrencyReward.h"
#include "game/meta/shop/types/VehicleReward.h"

namespace Game::Meta::Shop::InfiniteOfferChain_test {
namespace {

using Pellan::PellanKeltaIntegration::Load::IAPProductConfig;
using Pellan::PellanKeltaIntegration::Load::InfiniteOfferPriceType;
using Pellan::PellanKeltaIntegration::Load::OfferProductConfig;
using Pellan::PellanKeltaIntegration::Load::PurchaseConfigDeserialized;

// The price type follows from the bundle id: without one the card is free, with one it is a store
// purchase.
OfferProductConfig Card(int32_t place, const std::string& bundleId = "") {
    OfferProductConfig product;
    product.Place = place;
    product.PriceType = bundleId.empty() ? InfiniteOfferPriceType::Free : InfiniteOfferPriceType::Iap;
    product.BundleId = bundleId;
    return product;
}

TEST(InfiniteOfferChain, TheFinalCardIsTheVehicleWhileItCanBeBoughtElseTheLastProduct) {
    PurchaseConfigDeserialized store;
    store.ActiveProducts = {
        std::make_shared<IAPProductConfig>(
            "com.navalgame.gato", IAPProductConfig::RewardList{std::make_shared<VehicleReward>("Gato", 1)}),
        std::make_shared<IAPProductConfig>(
            "com.navalgame.hammers",
            IAPProductConfig::RewardList{std::make_shared<CurrencyReward>(Data::CurrencyType::GoldHammers, 100)}),
    };
    struct Case {
        const char* name;
        std::vector<OfferProductConfig> products;
        bool vehicleOnSale;
        // The Place of each card in the built chain, in order. In the second case places 1 to 4
        // with the vehicle at 2 give 1, 3, 2: the vehicle leaves its spot and takes the end from
        // place 4. Once owned, it drops out and 4 stays last.
        std::vector<int32_t> places;
    };
    const Case cases[] = {
        {"no vehicle: list order", {Card(1), Card(2, "com.navalgame.hammers"), Card(3)}, true, {1, 2, 3}},
        {"vehicle on sale moves to the end, the last product drops",
         {Card(1), Card(2, "com.navalgame.gato"), Card(3), Card(4, "com.navalgame.hammers")},
         true,
         {1, 3, 2}},
        {"vehicle owned: the last product ends the chain",
         {Card(1), Card(2, "com.navalgame.gato"), Card(3), Card(4, "com.navalgame.hammers")},
         false,
         {1, 3, 4}},
        {"a store product missing from the store holds no vehicle",
         {Card(1), Card(2, "com.navalgame.unknown"), Card(3)},
         true,
         {1, 2, 3}},
        {"one product", {Card(1)}, true, {1}},
        {"none", {}, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The predicate can refuse the vehicle's bundle alone; other ids stay purchasable, so the
        // flag affects nothing but the vehicle card.
        const auto chain = InfiniteOfferChain::Build(
            c.products, store, [&c](const std::string& id) { return c.vehicleOnSale || id != "com.navalgame.gato"; });
        std::vector<int32_t> places;
        for (const OfferProductConfig* product : chain) {
            places.push_back(product->Place);
        }
        EXPECT_EQ(places, c.places);
    }
}

// A place below the saved one is purchased, an equal one current, a higher one locked.
TEST(InfiniteOfferChain, ACardsStateFollowsTheSavedCurrentCard) {
    EXPECT_EQ(InfiniteOfferChain::StateOf(1, 3), CardState::Purchased);
    EXPECT_EQ(InfiniteOfferChain::StateOf(3, 3), CardState::Current);
    EXPECT_EQ(InfiniteOfferChain::StateOf(4, 3), CardState::Locked);
    // A fresh save's card 0: every card locked until a run sets card 1.
    EXPECT_EQ(InfiniteOfferChain::StateOf(1, 0), CardState::Locked);
}

} // namespace
} // namespace Game::Meta::Shop::InfiniteOfferChain_test
