/*
 * Pins down what combined ids turn into and how lists are merged. Two parameterised tests feed
 * tables of ids to RewardUtil::GetInstanceWith, one with ids that give a reward and one with ids
 * that throw, so another id form needs only another row. A plain test covers merging: the sums,
 * the order, the untouched input and the limit of a sum.
 */
#include "game/meta/shop/RewardUtil.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/meta/shop/types/AmmoReward.h"
#include "game/meta/shop/types/CalendarPassReward.h"
#include "game/meta/shop/types/CurrencyReward.h"
#include "game/meta/shop/types/LootBoxReward.h"
#include "game/meta/shop/types/OtherReward.h"
#include "game/meta/shop/types/RandomReward.h"
#include "game/meta/shop/types/ShardReward.h"
#include "game/meta/shop/types/VehicleReward.h"
#include "kit/core/Log.h"

namespace Game::Meta::Shop::RewardUtil_test {
namespace {

using Data::CurrencyType;

// Being valid is separate from being built: an id can give a reward that IsValid then turns down,
// as "Shard-" and "Random" do.
struct CombinedCase {
    const char* combinedId;
    RewardIdentifier identifier;
    bool valid;
};

class CombinedIds : public ::testing::TestWithParam<CombinedCase> {};

TEST_P(CombinedIds, NameTheRewardOfTheirKindWhateverTheLetterCase) {
    const CombinedCase& c = GetParam();
    // The amount 3 differs from the 1 that GetRewardIdentifier builds with, and the identifier has
    // to be the same for both.
    const std::shared_ptr<RewardData> reward = RewardUtil::GetInstanceWith(c.combinedId, 3);
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->RewardIdentifier(), c.identifier) << reward->RewardIdentifier().ToString();
    EXPECT_EQ(reward->RewardType(), c.identifier.RewardType());
    EXPECT_EQ(reward->Amount, 3);
    EXPECT_EQ(reward->IsValid(), c.valid);
    EXPECT_EQ(RewardUtil::GetRewardIdentifier(c.combinedId), c.identifier);
}

// Kind and currency may each be given by number: "1-MapFuel" splits into kind 1, which is
// Currency, and "Currency-5" leaves the rest "5", which is Key. "Submarine-u-47" splits at the
// first "-" alone and keeps "u-47". "Random" has no "-", so its rest is empty and the reward is
// not valid.
INSTANTIATE_TEST_SUITE_P(
    RewardUtil, CombinedIds,
    ::testing::Values(CombinedCase{"Currency-GoldHammers", RewardIdentifier(CurrencyType::GoldHammers), true},
                      CombinedCase{"currency-goldhammers", RewardIdentifier(CurrencyType::GoldHammers), true},
                      CombinedCase{"CURRENCY-Zeradov", RewardIdentifier(CurrencyType::Zeradov), true},
                      CombinedCase{"Currency-5", RewardIdentifier(CurrencyType::Key), true},
                      CombinedCase{"1-MapFuel", RewardIdentifier(CurrencyType::MapFuel), true},
                      CombinedCase{"Ammo-torpedo_mk2", RewardIdentifier(RewardType::Ammo, "torpedo_mk2"), true},
                      // The rest keeps every further "-".
                      CombinedCase{"Submarine-u-47", RewardIdentifier(RewardType::Submarine, "u-47"), true},
                      CombinedCase{"other-additionaltorpedoes", RewardIdentifier(OtherRewardType::AdditionalTorpedoes),
                                   true},
                      // Ammunition boxes are configured by size alone.
                      CombinedCase{"LootBox-Small", RewardIdentifier(RewardType::LootBox, "ammo-small"), true},
                      CombinedCase{"LootBox-ammo-small", RewardIdentifier(RewardType::LootBox, "ammo-small"), true},
                      CombinedCase{"lootbox-Event-Chest", RewardIdentifier(RewardType::LootBox, "Event-Chest"), true},
                      CombinedCase{"CalendarPass-premium", RewardIdentifier(RewardType::CalendarPass, "premium"), true},
                      CombinedCase{"Random-box_draw", RewardIdentifier(RewardType::Random, "box_draw"), true},
                      // An empty shard id is a reward, but not a valid one.
                      CombinedCase{"Shard-", RewardIdentifier(RewardType::Shard, ""), false},
                      CombinedCase{"Random", RewardIdentifier(RewardType::Random, ""), false}));

struct FailingCase {
    const char* combinedId;
    const char* error;
    // Also logged: a kind without a class.
    bool logged;
};

class FailingCombinedIds : public ::testing::TestWithParam<FailingCase> {};

TEST_P(FailingCombinedIds, AreAnInvalidArgument) {
    const FailingCase& c = GetParam();
    kit::LogCapture log;
    try {
        (void)RewardUtil::GetInstanceWith(c.combinedId, 1);
        // Reached only if nothing was thrown. An exception of an unrelated type is not caught here
        // and fails the test by itself.
        ADD_FAILURE() << c.combinedId << " made a reward";
    } catch (const std::invalid_argument& error) {
        EXPECT_EQ(std::string(error.what()), c.error);
    }
    // Checked in both directions: a rest the kind cannot take must throw without this error being
    // logged.
    EXPECT_EQ(log.Contains(kit::LogLevel::Error, c.error), c.logged);
}

// Two stages can fail. "Gems-5" and "4-x" stop at the class lookup, where an unknown word becomes
// None but a number keeps its digits. "Currency" gets past it with an empty rest, which is why its
// message has two spaces in a row.
INSTANTIATE_TEST_SUITE_P(RewardUtil, FailingCombinedIds,
                         ::testing::Values(FailingCase{"Currency", "Currency type  not found", false},
                                           FailingCase{"Currency-Gems", "Currency type Gems not found", false},
                                           // A number no currency has is no currency.
                                           FailingCase{"Currency-42", "Currency type 42 not found", false},
                                           FailingCase{"Other-Skipit", "OtherRewardType type Skipit not found", false},
                                           FailingCase{"Gems-5", "Could not find class for type None", true},
                                           FailingCase{"None-x", "Could not find class for type None", true},
                                           FailingCase{"4-x", "Could not find class for type 4", true}));

// Eight entries go in and five come out: the null is skipped, 50 + 30 GoldHammers become 80, and
// the boxes' 1 + 2 become 3. The two shells differ in letter case, so their identifiers differ and
// they stay apart.
TEST(RewardUtil, AggregateRewardsSumsEqualRewardsInTheOrderFirstSeen) {
    const std::vector<std::shared_ptr<RewardData>> rewards{
        std::make_shared<CurrencyReward>(CurrencyType::GoldHammers, 50),
        nullptr,
        std::make_shared<CurrencyReward>(CurrencyType::Zeradov, 10),
        std::make_shared<CurrencyReward>(CurrencyType::GoldHammers, 30),
        // The same box, configured once by size and once by its full id.
        std::make_shared<LootBoxReward>("Small", 1),
        std::make_shared<LootBoxReward>("ammo-small", 2),
        std::make_shared<AmmoReward>("Shell", 4),
        std::make_shared<AmmoReward>("shell", 5),
    };
    const std::vector<std::shared_ptr<RewardData>> merged = RewardUtil::AggregateRewards(rewards);
    ASSERT_EQ(merged.size(), 5u);
    const std::vector<std::pair<RewardIdentifier, int32_t>> expected{
        {RewardIdentifier(CurrencyType::GoldHammers), 80},
        {RewardIdentifier(CurrencyType::Zeradov), 10},
        {LootBoxReward::AmmoSmall(), 3},
        {RewardIdentifier(RewardType::Ammo, "Shell"), 4},
        {RewardIdentifier(RewardType::Ammo, "shell"), 5},
    };
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(merged[i]->RewardIdentifier(), expected[i].first) << i;
        EXPECT_EQ(merged[i]->Amount, expected[i].second) << i;
    }
    // Both spellings share one identifier, so the clone of the first one seen keeps its own
    // RawIdentifier while taking on the amount of the second.
    EXPECT_EQ(dynamic_cast<const LootBoxReward&>(*merged[2]).RawIdentifier, "Small") << "the first reward's form";
    EXPECT_EQ(rewards[0]->Amount, 50) << "the rewards handed in are left as they are";
    // Compares pointers: the merged reward must be another object than the one handed in.
    EXPECT_NE(merged[0], rewards[0]);

    EXPECT_TRUE(RewardUtil::AggregateRewards({}).empty());
    const auto huge =
        RewardUtil::AggregateRewards({std::make_shared<CurrencyReward>(CurrencyType::Key, 2'000'000'000),
                                      std::make_shared<CurrencyReward>(CurrencyType::Key, 2'000'000'000)});
    EXPECT_EQ(huge[0]->Amount, INT32_MAX) << "a sum past the range holds at its end";
}

} // namespace
} // namespace Game::Meta::Shop::RewardUtil_test
