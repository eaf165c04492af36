/*
 * Checks reading and writing of rewards through the public JSON calls, with lists of reward
 * pointers as the target, so that the pointer converter and RewardDataConverter are exercised
 * together. The parameterized cases cover input that leaves the list readable, whether the reward
 * is built or skipped. A second test covers input that must fail the whole list, and the last one
 * writes each of the eight reward classes and reads them back. Captured logs tell a skipped reward
 * from a clean read.
 */
#include "game/meta/shop/types/RewardDataConverter.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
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
#include "kit/json/Json.h"

namespace Game::Meta::Shop::RewardDataConverter_test {
namespace {

using Data::CurrencyType;
using Rewards = std::vector<std::shared_ptr<RewardData>>;

// One reward object with what its reading should give. The text holds the object alone; the test
// adds the list around it.
struct ReadCase {
    const char* json;
    // None: read as nothing (null).
    std::optional<RewardIdentifier> identifier;
    // Compared only when an identifier is expected, since a null reward has no amount.
    int32_t amount;
    // Logged, not a read error: the rest of the list still reads.
    const char* logged;
};

class RewardObjects : public ::testing::TestWithParam<ReadCase> {};

TEST_P(RewardObjects, ReadAsTheKindTheyName) {
    const ReadCase& c = GetParam();
    Rewards rewards;
    kit::LogCapture log;
    // A skipped reward must still leave a readable list with one null entry, which is why success
    // and size are asserted before the entry is looked at.
    ASSERT_TRUE(kit::Json::Populate("[" + std::string(c.json) + "]", rewards));
    ASSERT_EQ(rewards.size(), 1u);
    if (!c.identifier) {
        EXPECT_EQ(rewards[0], nullptr);
    } else {
        // Has to be an ASSERT: the next lines dereference the pointer, and an EXPECT would carry
        // on into a null one.
        ASSERT_NE(rewards[0], nullptr);
        EXPECT_EQ(rewards[0]->RewardIdentifier(), *c.identifier) << rewards[0]->RewardIdentifier().ToString();
        EXPECT_EQ(rewards[0]->Amount, c.amount);
    }
    if (*c.logged) {
        // Only part of the message has to match, so a case can leave out the JSON dump that
        // ReadJson appends to some messages.
        EXPECT_TRUE(log.Contains(kit::LogLevel::Error, c.logged)) << c.json;
    } else {
        // A case without an expected message must log no error at all, so a reward that reads
        // correctly but with a complaint fails here.
        EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u) << c.json;
    }
}

// Numbers and names are mixed on purpose in the kinds: 5 with "other_reward_type" 1 is Other with
// AdditionalTorpedoes, and the text "1" is Currency. Kind 4 has no class, so its message carries
// the bare number. The object without an amount expects 0, the field's default.
INSTANTIATE_TEST_SUITE_P(
    RewardDataConverter, RewardObjects,
    ::testing::Values(
        ReadCase{R"({"combined_id": "Currency-GoldHammers", "amount": 100})",
                 RewardIdentifier(CurrencyType::GoldHammers), 100, ""},
        ReadCase{R"({"combined_id": "currency-goldhammers", "amount": 100})",
                 RewardIdentifier(CurrencyType::GoldHammers), 100, ""},
        ReadCase{R"({"reward_type": "Shard", "identifier": "shard_bismarck", "amount": 3})",
                 RewardIdentifier(RewardType::Shard, "shard_bismarck"), 3, ""},
        ReadCase{R"({"reward_type": 5, "other_reward_type": 1, "amount": 2})",
                 RewardIdentifier(OtherRewardType::AdditionalTorpedoes), 2, ""},
        ReadCase{R"({"reward_type": "1", "currency_type": "Zeradov", "amount": 7})",
                 RewardIdentifier(CurrencyType::Zeradov), 7, ""},
        ReadCase{R"({"reward_type": "LootBox", "identifier": "Medium", "amount": 1})", LootBoxReward::AmmoMedium(), 1,
                 ""},
        // The combined id wins over "reward_type" and over the kind's own key.
        ReadCase{R"({"reward_type": "Currency", "combined_id": "Ammo-shell_he", "currency_type": "Key", "amount": 4})",
                 RewardIdentifier(RewardType::Ammo, "shell_he"), 4, ""},
        ReadCase{R"({"combined_id": "Currency-Zeradov", "currency_type": "GoldHammers", "amount": 4})",
                 RewardIdentifier(CurrencyType::Zeradov), 4, ""},
        ReadCase{R"({"reward_type": "Submarine", "identifier": "zeppelin"})",
                 RewardIdentifier(RewardType::Submarine, "zeppelin"), 0, ""},
        ReadCase{"null", std::nullopt, 0, ""},
        ReadCase{R"({"reward_type": "None", "amount": 1})", std::nullopt, 0,
                 "Could not find reward class for type None, add it to RewardUtil"},
        ReadCase{R"({"reward_type": 4, "amount": 1})", std::nullopt, 0,
                 "Could not find reward class for type 4, add it to RewardUtil"},
        // "reward_type" names its kind in the exact letter case.
        ReadCase{R"({"reward_type": "currency", "currency_type": "GoldHammers", "amount": 1})", std::nullopt, 0,
                 "A reward names neither a \"combined_id\" nor a known \"reward_type\" and is skipped"},
        ReadCase{R"({"amount": 5})", std::nullopt, 0,
                 "A reward names neither a \"combined_id\" nor a known \"reward_type\" and is skipped"},
        ReadCase{R"({"combined_id": "Gems-5", "reward_type": "Currency", "amount": 1})", std::nullopt, 0,
                 "Could not find reward class for combined id \"Gems-5\"; the reward is skipped"}));

// These inputs go to the read context instead of only to the log, so Populate itself must report
// failure.
TEST(RewardDataConverter, AnIdTheKindCannotTakeIsAReadErrorOfTheList) {
    struct Case {
        const char* json;
        const char* error;
    };
    // In the first case a good reward stands before the bad one, which shows that one bad id fails
    // the list as a whole. The last case fails in the class's own mapping, because 2.5 does not
    // fit a whole-number amount, and not in the converter's own checks.
    const Case cases[] = {
        {R"([{"combined_id": "Currency-GoldHammers", "amount": 1}, {"combined_id": "Currency-Gems", "amount": 2}])",
         "Currency type Gems not found"},
        {R"([{"combined_id": "Other-Skipit", "amount": 2}])", "OtherRewardType type Skipit not found"},
        {R"([{"combined_id": 12, "amount": 2}])", "A reward's \"combined_id\" is not a text"},
        {R"(["Currency-GoldHammers"])", "A reward is not an object"},
        {R"([{"combined_id": "Currency-GoldHammers", "amount": 2.5}])", "2.5"},
    };
    for (const Case& c : cases) {
        Rewards rewards;
        kit::LogCapture log;
        const kit::JsonResult result = kit::Json::Populate(c.json, rewards);
        EXPECT_FALSE(result.Ok()) << c.json;
        // Searches for a part of the first error, since the full text may hold more, such as a
        // preview of the value.
        EXPECT_NE(result.FirstError().find(c.error), std::string::npos) << result.FirstError();
    }
}

// The list holds one reward of each class and a null at the end, so both branches of the pointer
// converter's Write are used.
TEST(RewardDataConverter, RewardsAreWrittenAsTheirOwnClassAndReadBack) {
    Rewards rewards{std::make_shared<CurrencyReward>(CurrencyType::GoldHammers, 100),
                    std::make_shared<AmmoReward>("shell_he", 12),
                    std::make_shared<VehicleReward>("cruiser", 0),
                    std::make_shared<OtherReward>(OtherRewardType::AdditionalTorpedoes, 3),
                    std::make_shared<LootBoxReward>("Big", 1),
                    std::make_shared<CalendarPassReward>("premium", 1),
                    std::make_shared<RandomReward>("box_draw", 2),
                    std::make_shared<ShardReward>("shard_yamato", 9),
                    nullptr};
    const std::string text = kit::Json::Serialize(rewards);
    // The exact text fixes the key order as well: the base class's keys come first, then the
    // kind's own. The cruiser has amount 0 and therefore no "amount" key.
    EXPECT_EQ(text, R"([{"reward_type":"Currency","amount":100,"currency_type":"GoldHammers"},)"
                    R"({"reward_type":"Ammo","amount":12,"identifier":"shell_he"},)"
                    R"({"reward_type":"Submarine","identifier":"cruiser"},)"
                    R"({"reward_type":"Other","amount":3,"other_reward_type":"AdditionalTorpedoes"},)"
                    R"({"reward_type":"LootBox","amount":1,"identifier":"Big"},)"
                    R"({"reward_type":"CalendarPass","amount":1,"identifier":"premium"},)"
                    R"({"reward_type":"Random","amount":2,"identifier":"box_draw"},)"
                    R"({"reward_type":"Shard","amount":9,"identifier":"shard_yamato"},null])");

    Rewards back;
    ASSERT_TRUE(kit::Json::Populate(text, back));
    ASSERT_EQ(back.size(), rewards.size());
    // The bound i + 1 leaves out the last entry: with nine entries the loop covers 0 to 7, and the
    // null at 8 is checked after it.
    for (size_t i = 0; i + 1 < rewards.size(); ++i) {
        ASSERT_NE(back[i], nullptr) << i;
        // On a dereferenced polymorphic object typeid gives the class it really has. IsSameType
        // compares identifiers only, so the class needs this check of its own.
        EXPECT_EQ(typeid(*back[i]), typeid(*rewards[i])) << i;
        EXPECT_TRUE(back[i]->IsSameType(*rewards[i])) << i;
        EXPECT_EQ(back[i]->Amount, rewards[i]->Amount) << i;
    }
    EXPECT_EQ(back.back(), nullptr);
}

} // namespace
} // namespace Game::Meta::Shop::RewardDataConverter_test
