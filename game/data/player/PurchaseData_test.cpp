/*
 * Checks the purchase container from recording to reading back a saved copy. Most cases record the
 * same bundle, one vehicle and 50 zeradov, so that owned-once rewards and summed currency can be
 * told apart in one purchase. The remaining case records a pack to check the lookup by pack type.
 */
#include "game/data/player/PurchaseData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/data/config/sections/store/IAPPackConfig.h"
#include "game/data/config/sections/store/IAPProductConfig.h"
#include "game/meta/shop/types/CurrencyReward.h"
#include "game/meta/shop/types/RewardIdentifier.h"
#include "game/meta/shop/types/VehicleReward.h"
#include "kit/json/Json.h"

namespace Game::Data::PurchaseData_test {
namespace {

using Game::Meta::Shop::CurrencyReward;
using Game::Meta::Shop::RewardIdentifier;
using Game::Meta::Shop::VehicleReward;
using Pellan::PellanKeltaIntegration::Load::IAPPackConfig;
using Pellan::PellanKeltaIntegration::Load::IAPPackType;
using Pellan::PellanKeltaIntegration::Load::IAPProductConfig;

// A product giving a vehicle (non-consumable) and 50 zeradov.
std::shared_ptr<IAPProductConfig> VehicleBundle() {
    // Each call builds new objects, so two purchases share no reward pointer and the owned-once
    // check has to work by identifier.
    return std::make_shared<IAPProductConfig>(
        "bundle.vehicle", IAPProductConfig::RewardList{std::make_shared<VehicleReward>("sub_b", 1),
                                                       std::make_shared<CurrencyReward>(CurrencyType::Zeradov, 50)});
}

TEST(PurchaseData, ARestoredNonConsumableIsOwnedOnceButBothPurchasesAreRecorded) {
    PurchaseData data;
    // Cleared first, so that the dirty mark seen below can only come from the recorded purchases.
    data.SetIsDirty(false);
    EXPECT_FALSE(data.AnyProductPurchased());
    data.ProductPurchased(IAPSaveData(VehicleBundle(), int64_t{1000}));
    data.ProductPurchased(IAPSaveData(VehicleBundle(), int64_t{2000}));
    EXPECT_TRUE(data.IsDirty());
    EXPECT_EQ(data.Purchases().size(), 2u);
    EXPECT_EQ(data.NonConsumables().size(), 1u) << "the restore gives the same vehicle";
    EXPECT_EQ(data.TotalZeradovPurchased, 100) << "consumable zeradov counts every time";
    // The identifier comes from a separately built reward, which shows that equal content is
    // enough for a match.
    const RewardIdentifier vehicle = std::make_shared<VehicleReward>("sub_b", 1)->RewardIdentifier();
    EXPECT_TRUE(data.IsNonConsumablePurchased(vehicle));
    EXPECT_EQ(data.GetNonConsumableRewards<VehicleReward>().size(), 1u);
    EXPECT_EQ(data.GetNonConsumableRewards<CurrencyReward>().size(), 0u);
    EXPECT_EQ(data.GetPurchasesWith(vehicle).size(), 2u);
    EXPECT_TRUE(data.IsProductPurchased("bundle.vehicle"));
    EXPECT_FALSE(data.IsProductPurchased("bundle.other"));

    // A consumable reward is never kept as owned.
    data.AddNonConsumable(std::make_shared<CurrencyReward>(CurrencyType::GoldHammers, 5));
    EXPECT_EQ(data.NonConsumables().size(), 1u);
}

TEST(PurchaseData, ABlankTransactionIdNeverMatchesEvenAPurchaseWithoutOne) {
    PurchaseData data;
    data.ProductPurchased(IAPSaveData(VehicleBundle(), int64_t{1000})); // no transaction id
    // The argument's type picks the constructor: an int64_t gives a time and no transaction id, a
    // std::string gives the id.
    data.ProductPurchased(IAPSaveData(VehicleBundle(), std::string("T-42")));
    // The empty text is the important case: by plain comparison it could equal the missing id of
    // the first purchase.
    for (const char* blank : {"", " ", "\t "}) {
        EXPECT_FALSE(data.HasPurchaseWithTransactionId(blank)) << "'" << blank << "'";
    }
    EXPECT_TRUE(data.HasPurchaseWithTransactionId("T-42"));
    EXPECT_FALSE(data.HasPurchaseWithTransactionId("T-43"));
}

TEST(PurchaseData, PacksAreToldApartByTheirType) {
    PurchaseData data;
    // The bundle id and pack type are set by hand and no rewards are added, so only the pack type
    // decides the result.
    auto pack = std::make_shared<IAPPackConfig>();
    pack->BundleId = "pack.submarine";
    pack->PackType = IAPPackType::Submarine;
    data.ProductPurchased(IAPSaveData(pack, int64_t{5}));
    EXPECT_TRUE(data.IsPackPurchased(IAPPackType::Submarine));
    EXPECT_FALSE(data.IsPackPurchased(IAPPackType::Welcome));
}

TEST(PurchaseData, ASavedCopyReadsBackWithItsProductsAndRewards) {
    PurchaseData data;
    data.ProductPurchased(IAPSaveData(VehicleBundle(), std::string("T-1")));
    data.SetDidGetFreeSkipit(true);
    const std::string json = kit::Json::Serialize(data);
    // The key names are checked as text because a round trip alone would still pass if a key were
    // renamed on both sides.
    for (const char* key : {"\"zeradov_purchased\"", "\"did_get_free_zeradov\"", "\"iap_save_datas\"",
                            "\"non_consumables\"", "\"product\"", "\"time_utc\"", "\"transaction_id\""}) {
        EXPECT_NE(json.find(key), std::string::npos) << key;
    }
    PurchaseData loaded;
    ASSERT_TRUE(kit::Json::Populate(json, loaded));
    EXPECT_TRUE(loaded.DidGetFreeSkipit());
    // One bundle gives 50; a load that recorded the purchase again on top of the saved sum would
    // show 100.
    EXPECT_EQ(loaded.TotalZeradovPurchased, 50);
    EXPECT_TRUE(loaded.HasPurchaseWithTransactionId("T-1"));
    EXPECT_TRUE(loaded.IsProductPurchased("bundle.vehicle"));
    // The reward must come back as a VehicleReward, since the typed getter drops entries whose
    // cast fails.
    ASSERT_EQ(loaded.GetNonConsumableRewards<VehicleReward>().size(), 1u);
}

} // namespace
} // namespace Game::Data::PurchaseData_test
