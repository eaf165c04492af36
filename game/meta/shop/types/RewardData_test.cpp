/*
 * Pins down rules that the reward classes share or differ in, without any JSON. The first test
 * goes through the kinds for validity and product type, the second covers equality and hashing of
 * RewardIdentifier, which IsIdentifiedBy and IsSameType rely on, and the third covers building a
 * loot box from an identifier.
 */
#include "game/meta/shop/types/RewardData.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_set>

#include "game/meta/shop/types/AmmoReward.h"
#include "game/meta/shop/types/CalendarPassReward.h"
#include "game/meta/shop/types/CurrencyReward.h"
#include "game/meta/shop/types/LootBoxReward.h"
#include "game/meta/shop/types/OtherReward.h"
#include "game/meta/shop/types/RandomReward.h"
#include "game/meta/shop/types/ShardReward.h"
#include "game/meta/shop/types/VehicleReward.h"

namespace Game::Meta::Shop::RewardData_test {
namespace {

using Data::CurrencyType;

// All calls go through the base pointer, so the virtual overrides are what is tested.
TEST(RewardKinds, KnowTheirValidityAndHowTheStoreTreatsThem) {
    struct Case {
        std::shared_ptr<RewardData> reward;
        bool valid;
        PurchaseProductType productType;
    };
    // Amounts count for some kinds only: currency with 0 is invalid, while a vehicle is valid even
    // with -3. OtherReward shows both sides, as 0 is invalid for AdditionalTorpedoes but fine for
    // None. The random draw fails on its blank id despite amount 5.
    const Case cases[] = {
        {std::make_shared<CurrencyReward>(CurrencyType::GoldHammers, 1), true, PurchaseProductType::Consumable},
        {std::make_shared<CurrencyReward>(CurrencyType::GoldHammers, 0), false, PurchaseProductType::Consumable},
        {std::make_shared<AmmoReward>("shell", 0), false, PurchaseProductType::Consumable},
        {std::make_shared<VehicleReward>("cruiser", 0), true, PurchaseProductType::NonConsumable},
        {std::make_shared<VehicleReward>("cruiser", -3), true, PurchaseProductType::NonConsumable},
        {std::make_shared<OtherReward>(OtherRewardType::AdditionalTorpedoes, 0), false,
         PurchaseProductType::NonConsumable},
        {std::make_shared<OtherReward>(OtherRewardType::None, 0), true, PurchaseProductType::NonConsumable},
        {std::make_shared<LootBoxReward>("Big", 1), true, PurchaseProductType::Consumable},
        {std::make_shared<CalendarPassReward>("premium", 0), false, PurchaseProductType::NonConsumable},
        {std::make_shared<RandomReward>(" \t", 5), false, PurchaseProductType::NonConsumable},
        {std::make_shared<ShardReward>("shard_yamato", 0), true, PurchaseProductType::NonConsumable},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.reward->IsValid(), c.valid) << c.reward->RewardIdentifier().ToString() << " " << c.reward->Amount;
        EXPECT_EQ(c.reward->ProductType(), c.productType) << c.reward->RewardIdentifier().ToString();
    }
}

TEST(RewardIdentifier, EqualsFieldByFieldAndHashesAlike) {
    // A nullptr picks the const char* constructor, which then leaves the text unset instead of
    // storing an empty one.
    const RewardIdentifier noText(RewardType::Random, nullptr);
    const RewardIdentifier emptyText(RewardType::Random, "");
    EXPECT_NE(noText, emptyText) << "no text differs from the empty text";
    // The two sides use different constructors, one for a C string and one for an optional string,
    // and must still be equal.
    EXPECT_EQ(RewardIdentifier(RewardType::Ammo, "Shell"), RewardIdentifier(RewardType::Ammo, std::string("Shell")));
    EXPECT_NE(RewardIdentifier(RewardType::Ammo, "Shell"), RewardIdentifier(RewardType::Ammo, "shell"));
    EXPECT_NE(RewardIdentifier(RewardType::Ammo, "x"), RewardIdentifier(RewardType::Shard, "x"));
    // The number 1 and the flag true are kept in separate fields, so they do not compare equal
    // although they convert to each other.
    EXPECT_NE(RewardIdentifier(RewardType::None, 1), RewardIdentifier(RewardType::None, true));
    EXPECT_EQ(RewardIdentifier(CurrencyType::Zeradov).RewardType(), RewardType::Currency);
    EXPECT_EQ(RewardIdentifier(OtherRewardType::AdditionalTorpedoes).RewardType(), RewardType::Other);

    const std::unordered_set<RewardIdentifier> set{noText,
                                                   emptyText,
                                                   RewardIdentifier(RewardType::Random, ""),
                                                   RewardIdentifier(CurrencyType::Zeradov),
                                                   RewardIdentifier(CurrencyType::Zeradov),
                                                   RewardIdentifier(CurrencyType::Key)};
    // Six entries go in; the second empty text and the second Zeradov are duplicates, which leaves
    // 4. This needs equal identifiers to hash alike.
    EXPECT_EQ(set.size(), 4u);
}

TEST(LootBoxReward, IsMadeOnlyFromALootBoxIdentifierWithText) {
    const LootBoxReward big(LootBoxReward::AmmoBig(), 2);
    EXPECT_EQ(big.RewardIdentifier(), LootBoxReward::AmmoBig());
    EXPECT_EQ(big.Amount, 2);
    // Each entry breaks one condition: the wrong kind, no text, and text of white space only.
    for (const RewardIdentifier& wrong :
         {RewardIdentifier(RewardType::Ammo, "ammo-big"), RewardIdentifier(RewardType::LootBox, nullptr),
          RewardIdentifier(RewardType::LootBox, "  ")}) {
        try {
            LootBoxReward reward(wrong, 1);
            // Reached only when the constructor did not throw; without it, a wrongly accepted
            // identifier would pass unnoticed.
            ADD_FAILURE() << wrong.ToString() << " made a loot box";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), "Trying to create LootboxReward with invalid identifier");
        }
    }
}

} // namespace
} // namespace Game::Meta::Shop::RewardData_test
