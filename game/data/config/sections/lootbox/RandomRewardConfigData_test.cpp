/*
 * Exercises the draw tables along the routes by which they arrive: shipped defaults, a served JSON
 * file and the authoring sheet. The configuration tests start a ConfigTestbed and read the section
 * through it, counting logged errors to tell an accepted file from a refused one. The others build
 * the data or the sheet by hand and check exact results. Because GetDrawConfig falls back to the
 * first table, checks that a table exists also compare its id.
 */
#include "game/data/config/sections/lootbox/RandomRewardConfigData.h"

#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "game/data/config/sections/lootbox/LootBoxConfigDeserialized.h"
#include "game/data/config/sections/lootbox/RandomRewardConfigDeserialized.h"
#include "game/data/config/sections/lootbox/RandomRewardConfiguration.h"
#include "game/data/config/sections/lootbox/RandomRewardsConfigCsvConverter.h"
#include "game/data/config/sections/testing/ShippedDefaults.h"
#include "game/data/config/sheets/ConversionUtil.h"
#include "game/data/config/testing/ConfigTestbed.h"
#include "kit/core/Log.h"
#include "kit/json/Json.h"
#include "kit/json/JsonDocument.h"
#include "kit/json/JsonValue.h"
#include "kit/reflect/TypeInfo.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load::RandomRewardConfigData_test {
namespace {

using Game::Meta::Shop::RewardIdentifier;
using Game::Meta::Shop::RewardType;
using RemoteConfig::testing::ConfigTestbed;

// Reduces items to their combined ids, keeping order, so that one comparison covers both which
// entries were drawn and their sequence.
std::vector<std::string> Ids(const std::vector<RandomDrawItem>& items) {
    std::vector<std::string> ids;
    for (const RandomDrawItem& item : items) {
        ids.push_back(item.CombinedId);
    }
    return ids;
}

// Every table a shipped loot box draws from is shipped, under its own id,
// with something to draw.
TEST(RandomRewardConfigData, TheShippedTablesServeEveryLootBoxDraw) {
    ConfigTestbed bed;
    testing::ShipDefault<RandomRewardConfigDeserialized>(bed);
    // Capturing begins before Start, so errors logged during startup count against the check at
    // the end too.
    kit::LogCapture log;
    ASSERT_TRUE(bed.Start());
    const RandomRewardConfigData& tables =
        bed.Config().Get<RandomRewardConfiguration>().GetDeserialized().RandomRewardConfigData;
    EXPECT_EQ(tables.FindFault(), "");
    const kit::JsonDocument boxes = kit::JsonDocument::Parse(testing::ShippedDefaultText<LootBoxConfigDeserialized>());
    ASSERT_TRUE(boxes.Ok());
    // A set, since several boxes may name the same table and one check for each id is enough.
    std::set<std::string> drawIds;
    const kit::JsonValue list = boxes.Root().FindExact("LootBoxConfigDatas");
    for (size_t box = 0; box < list.Size(); ++box) {
        const kit::JsonValue rewards = list.At(box).FindExact("random_rewards");
        for (size_t reward = 0; reward < rewards.Size(); ++reward) {
            drawIds.insert(rewards.At(reward).FindExact("random_draw_id").GetString());
        }
    }
    // Without this, a loot box file in which no ids were found would pass, as the loop below would
    // have nothing to run on.
    ASSERT_FALSE(drawIds.empty());
    for (const std::string& id : drawIds) {
        SCOPED_TRACE(id);
        ASSERT_NE(tables.GetDrawConfig(id), nullptr);
        // A pointer that isn't null proves little, since an unknown id gets the first table; the
        // matching id shows that the table really is shipped.
        EXPECT_EQ(tables.GetDrawConfig(id)->RandomDrawId, id);
        EXPECT_FALSE(tables.GetDrawItemsFor(id).empty());
    }
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
}

TEST(RandomRewardConfigData, ATableYieldsItsEntriesOfAWeightAboveZeroInPoolOrder) {
    RandomRewardConfigData data;
    data.RewardIds = {"Currency-GoldHammers", "Shard-Yamato", "Ammo-HeavyTorpedo", "Currency-Key"};
    data.Multipliers = {150, 2, 1, 7};
    // The first "a" skips 0 and not-a-number, leaving index 1 (2.5) and index 3 (1). The second
    // "a" would yield all four entries, so a result of two shows which table was used. In "b", -1
    // and the zeros drop out and index 2 remains.
    data.DrawConfigs = {{"a", {0, 2.5f, std::nanf(""), 1}}, {"a", {1, 1, 1, 1}}, {"b", {-1, 0, 3, 0}}};
    const std::vector<RandomDrawItem> a = data.GetDrawItemsFor("a");
    EXPECT_EQ(Ids(a), (std::vector<std::string>{"Shard-Yamato", "Currency-Key"})) << "the first table of the id";
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0].RewardIdentifier, RewardIdentifier(RewardType::Shard, "Yamato"));
    EXPECT_FLOAT_EQ(a[0].Weight, 2.5f);
    EXPECT_EQ(a[0].Multiplier, 2);
    EXPECT_EQ(Ids(data.GetDrawItemsFor("b")), (std::vector<std::string>{"Ammo-HeavyTorpedo"}));
    // "B" differs from "b" only in case; it matches nothing and gets the first table, which is
    // "a".
    EXPECT_EQ(data.GetDrawConfig("B"), &data.DrawConfigs.front()) << "exact ids; else the first table";
}

// A served file whose tables could never be drawn from is one error, and the
// shipped tables stay; a sound one replaces them.
TEST(RandomRewardConfigData, AServedFileThatCannotBeDrawnFromLeavesTheShippedTables) {
    // The fault is a piece of the expected error text; an empty one marks a file that must be
    // accepted.
    struct Case {
        const char* name;
        const char* served;
        const char* fault;
    };
    // The bad files break one rule at a time, in the pool, the weights or the multipliers. The one
    // with too few multipliers has no tables at all, so its fault can't come from a weights row.
    const Case cases[] = {
        {"a pool entry that builds no reward",
         R"({"reward_ids": ["Currency-Gems"], "multipliers": [1], "draw_configs": [{"random_draw_id": "x", "weights": [1]}]})",
         "the pool entry \"Currency-Gems\" builds no reward"},
        {"a pool entry of no kind",
         R"({"reward_ids": ["Gems-Red"], "multipliers": [1], "draw_configs": [{"random_draw_id": "x", "weights": [1]}]})",
         "names no reward kind"},
        {"a weights row shorter than the pool",
         R"({"reward_ids": ["Currency-Key", "Currency-Zeradov"], "multipliers": [1, 1], "draw_configs": [{"random_draw_id": "x", "weights": [1]}]})",
         "the weights of the table \"x\" hold 1 values for the 2 rewards"},
        {"fewer multipliers than rewards",
         R"({"reward_ids": ["Currency-Key", "Currency-Zeradov"], "multipliers": [1], "draw_configs": []})",
         "the multipliers hold 1 values for the 2 rewards"},
        {"a sound file", R"({"reward_ids": ["Currency-Key"], "multipliers": [3], "draw_configs": [{"random_draw_id": "x", "weights": [1]}]})",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh testbed for each case keeps one served file from affecting the next.
        ConfigTestbed bed;
        testing::ShipDefault<RandomRewardConfigDeserialized>(bed);
        bed.PointAtServer();
        // This name has to match the file written below, random_v2.json, or the served tables
        // would not be found.
        bed.SetText("RandomRewardConfiguration", "CdnFileName", "random_v2");
        // The tables sit under "random_reward_config", the key that the section's
        // CdnJsonProviderAttribute names.
        bed.WriteServed("morsk_config/prod/random_v2.json",
                        std::string(R"({"random_reward_config": )") + c.served + "}");
        ASSERT_TRUE(bed.Start());
        // Capturing begins after Start, so the error expected below has to be logged while the
        // section is fetched.
        kit::LogCapture log;
        const RandomRewardConfigData& tables =
            bed.Config().Get<RandomRewardConfiguration>().GetDeserialized().RandomRewardConfigData;
        if (std::string(c.fault).empty()) {
            EXPECT_EQ(tables.RewardIds, (std::vector<std::string>{"Currency-Key"}));
            EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
            continue;
        }
        // Together the two counts say that the single error is the expected one, with no follow-up
        // errors for the same file.
        EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u);
        EXPECT_EQ(log.CountContaining(c.fault), 1u);
        // The refused files hold a table "x" or none, so finding "ammo_common" under its own id
        // means the shipped tables are still in place.
        ASSERT_NE(tables.GetDrawConfig("ammo_common"), nullptr) << "the shipped tables stay";
        EXPECT_EQ(tables.GetDrawConfig("ammo_common")->RandomDrawId, "ammo_common");
    }
}

// The authoring sheet, one row per pool reward: notes, the type column, the
// combined ids, the multipliers, then one column per table.
TEST(RandomRewardsConfigCsvConverter, ASheetBecomesThePoolAndItsTables) {
    // Covers the irregular cells at once: a row whose type word is "notes", a comment column, an
    // empty weight, a multiplier that is a word, and a last row that stops after its reward id.
    const RemoteConfig::Conversion::CsvSheet sheet = {
        {"notes", "type", "reward", "multiplier", "// balance", "ammo_common", "shards_rare"},
        {"", "string", "ids", "mult", "", "ammo_common", "shards_rare"},
        {"pool", "int", "Ammo-BasicTorpedo", "2", "keep", "5", "0"},
        {"", "float", "Currency-GoldHammers", "lots", "x", "", "1.5"},
        {"old", "notes", "Currency-Key", "9", "", "4", "4"},
        {"", "bool", "Shard-Yamato"},
    };
    RandomRewardsConfigCsvConverter converter;
    const RandomRewardConfigData data = converter.Convert<RandomRewardConfigData>(sheet);
    EXPECT_EQ(data.RewardIds, (std::vector<std::string>{"Ammo-BasicTorpedo", "Currency-GoldHammers", "Shard-Yamato"}))
        << "the row without a type word is dropped";
    // The 2 is read as written; "lots" and the cell missing from the Shard-Yamato row both become
    // 1.
    EXPECT_EQ(data.Multipliers, (std::vector<int32_t>{2, 1, 1})) << "a multiplier that is no whole number is 1";
    ASSERT_EQ(data.DrawConfigs.size(), 2u) << "the comment column is dropped";
    EXPECT_EQ(data.DrawConfigs[0].RandomDrawId, "ammo_common");
    // The 5 is followed by an empty cell and a missing one, both read as 0. The 4 belongs to the
    // dropped Currency-Key row.
    EXPECT_EQ(data.DrawConfigs[0].Weights, (std::vector<float>{5, 0, 0})) << "a weight that is no number is 0";
    EXPECT_EQ(data.DrawConfigs[1].RandomDrawId, "shards_rare");
    EXPECT_EQ(data.DrawConfigs[1].Weights, (std::vector<float>{0, 1.5f, 0}));
    EXPECT_EQ(data.FindFault(), "") << "padded rows give every table a weight per reward";

    // The section's field names this converter for its sheet.
    const std::vector<const kit::FieldInfo*> fields = kit::TypeOf<RandomRewardConfigDeserialized>().GetFields();
    // The checks below use fields[0], which is the tables' field only while the section has a
    // single one.
    ASSERT_EQ(fields.size(), 1u);
    // Compares addresses, so the attribute must hold the very same TypeInfo object that TypeOf
    // returns.
    EXPECT_EQ(&RemoteConfig::Conversion::ConversionUtil::GetConverterType(*fields[0]),
              &kit::TypeOf<RandomRewardsConfigCsvConverter>());
    // Runs the sheet through the converter obtained from the field, not the one constructed above,
    // so the lookup is tested as well.
    const auto viaField = RemoteConfig::Conversion::ConversionUtil::GetConverter(*fields[0])
                              ->Convert<RandomRewardConfigData>(sheet);
    EXPECT_EQ(viaField.RewardIds, data.RewardIds);

    // Discarding the notes column leaves the type and the reward ids, two turned rows where the
    // converter needs at least three.
    EXPECT_THROW(converter.Convert<RandomRewardConfigData>(RemoteConfig::Conversion::CsvSheet{
                     {"notes", "type", "reward"}, {"", "string", "ids"}, {"", "int", "Currency-Key"}}),
                 std::runtime_error)
        << "no multipliers column";
}

} // namespace
} // namespace Pellan::PellanKeltaIntegration::Load::RandomRewardConfigData_test
