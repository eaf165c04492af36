/*
 * Checks loot boxes from the single lookup up to the whole section. The first tests build boxes
 * directly, from JSON or by constructor, and cover identifiers, cooldown limits and the random
 * contents. The last one starts a config testbed twice, once with the shipped list and once with a
 * list from the content server, and expects the rank-up box to be found in both. Seeded generators
 * keep the random tests repeatable.
 */
#include "game/data/config/sections/lootbox/LootBoxConfiguration.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/data/config/sections/testing/ShippedDefaults.h"
#include "kit/core/Log.h"
#include "kit/dotnet/EngineRandom.h"
#include "kit/json/Json.h"

namespace Pellan::PellanKeltaIntegration::Load::LootBoxConfiguration_test {
namespace {

using Reward = LootBoxConfigData::RandomDrawRewardConfig;

// Two boxes share "ammo-big", and the price tells them apart: 20 is the first, 30 would be the
// second. "AMMO-BIG" gets the first box of the list at price 10, because identifiers are compared
// with case.
TEST(LootBoxConfigDeserialized, FindsTheFirstBoxOfAnIdAndElseTheFirstBox) {
    LootBoxConfigDeserialized boxes;
    ASSERT_TRUE(kit::Json::Populate(R"({"LootBoxConfigDatas": [
        {"identifier": "ammo-small", "point_price": 10}, {"identifier": "ammo-big", "point_price": 20},
        {"identifier": "ammo-big", "point_price": 30}]})",
                                    boxes));
    kit::LogCapture log;
    const struct {
        const char* id;
        int32_t price;
        bool exact;
    } cases[] = {{"ammo-big", 20, true}, {"ammo-small", 10, true}, {"ammo-huge", 10, false}, {"", 10, false},
                 {"AMMO-BIG", 10, false}};
    for (const auto& c : cases) {
        const LootBoxConfigData* box = boxes.GetConfigFor(c.id);
        ASSERT_NE(box, nullptr) << c.id;
        EXPECT_EQ(box->PointPrice, c.price) << c.id;
        // An opening takes only the box it names.
        const LootBoxConfigData* exact = boxes.FindConfigFor(c.id);
        // Compares addresses, so both lookups must return the very same list element and not
        // merely an equal box.
        EXPECT_EQ(exact, c.exact ? box : nullptr) << c.id;
    }
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);

    // Comes after the error count above, because this call on an empty list logs one.
    EXPECT_EQ(LootBoxConfigDeserialized().GetConfigFor("ammo-big"), nullptr);
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "no loot boxes are configured"));
}

// Zero separates the two rules: zero free hours means never free, while zero video hours still
// allows the video, without a wait.
TEST(LootBoxConfigData, CooldownsDecideTheFreeAndTheVideoWay) {
    const struct {
        float freeHours;
        float rvHours;
        bool free;
        bool rv;
    } cases[] = {{4.0f, 1.0f, true, true}, {0.0f, 0.0f, false, true}, {-1.0f, -0.5f, false, false}};
    for (const auto& c : cases) {
        LootBoxConfigData box;
        box.FreeCooldownHrs = c.freeHours;
        box.RvCooldownHrs = c.rvHours;
        EXPECT_EQ(box.CanGetFree(), c.free) << c.freeHours;
        EXPECT_EQ(box.CanGetWithRv(), c.rv) << c.rvHours;
    }
}

// The four entries cover a certain reward with a range, an impossible one, an even chance and a
// fixed amount. Their first letters differ, so a short string can record which entries came and in
// what order.
TEST(LootBoxConfigData, EachOpeningDrawsEveryEntryByItsProbability) {
    const LootBoxConfigData box("ammo-test", {Reward{"always", 2, 4, 1.0f}, Reward{"never", 1, 1, 0.0f},
                                              Reward{"half", 7, 7, 0.5f}, Reward{"fixed", 5, 5, 1.0f}});
    // A fixed seed gives the same draws on every run, so the statistical bounds below cannot fail
    // by chance from one run to the next.
    kit::EngineRandom random(20240601);
    constexpr int Openings = 2000;
    std::map<std::string, int> seen;
    std::map<int32_t, int> alwaysAmounts;
    for (int i = 0; i < Openings; ++i) {
        std::string order;
        for (const auto& reward : box.GetRandomRewards(random)) {
            ++seen[reward->RandomDrawId];
            order += reward->RandomDrawId.substr(0, 1);
            if (reward->RandomDrawId == "always") {
                ++alwaysAmounts[reward->Amount];
            } else if (reward->RandomDrawId == "fixed") {
                EXPECT_EQ(reward->Amount, 5);
            }
        }
        // Only "half" may be missing. An "n" from the entry of probability 0, or a changed order,
        // would fail here.
        ASSERT_TRUE(order == "af" || order == "ahf") << "list order, every opening: " << order;
    }
    EXPECT_EQ(seen["always"], Openings);
    EXPECT_EQ(seen["fixed"], Openings);
    EXPECT_EQ(seen.count("never"), 0u);
    // About 1000 of 2000 openings should hold it. The bounds are 800 and 1200, some nine standard
    // deviations away, so they catch a wrong probability and not ordinary scatter.
    EXPECT_GT(seen["half"], Openings * 2 / 5);
    EXPECT_LT(seen["half"], Openings * 3 / 5);
    // Both ends of the amount range are drawn.
    EXPECT_EQ(alwaysAmounts.size(), 3u);
    // The map is sorted by amount, so its first and last keys are the smallest and largest drawn.
    // With three distinct keys, 2, 3 and 4 have all occurred.
    EXPECT_EQ(alwaysAmounts.begin()->first, 2);
    EXPECT_EQ(alwaysAmounts.rbegin()->first, 4);

    // The same seed opens the same boxes.
    kit::EngineRandom first(7);
    kit::EngineRandom second(7);
    for (int i = 0; i < 20; ++i) {
        const auto a = box.GetRandomRewards(first);
        const auto b = box.GetRandomRewards(second);
        // Stops the test on a difference in length, since the loop below indexes both lists by the
        // size of the first.
        ASSERT_EQ(a.size(), b.size());
        for (size_t k = 0; k < a.size(); ++k) {
            EXPECT_EQ(a[k]->Amount, b[k]->Amount);
        }
    }
}

// Both runs share the checks on the rank-up box; only the served run replaces the list and the
// rank-up identifier.
TEST(LootBoxConfiguration, ShipsTheRankUpBoxAndTakesTheContentServersList) {
    for (const bool served : {false, true}) {
        SCOPED_TRACE(served ? "served" : "shipped");
        RemoteConfig::testing::ConfigTestbed bed;
        testing::ShipDefault<LootBoxConfigDeserialized>(bed);
        if (served) {
            bed.PointAtServer();
            // Matches the name of the file written below, without its ending.
            bed.SetText("LootBoxConfiguration", "CdnFileName", "lootbox_v2");
            bed.SetText("LootBoxConfiguration", "RankUpLootboxIdentifier", "ammo-gold");
            bed.WriteServed("morsk_config/prod/lootbox_v2.json", R"({"lootbox_config": [
                {"identifier": "ammo-gold", "key_price": 5, "random_rewards": [
                    {"random_draw_id": "ammo_rare", "amount_min": 1, "amount_max": 3, "probability": 1}]}]})");
        }
        ASSERT_TRUE(bed.Start());
        kit::LogCapture log;
        LootBoxConfiguration& section = bed.Config().Get<LootBoxConfiguration>();
        // Neither run sets this value, so replacing the list of boxes must leave it alone.
        EXPECT_EQ(section.MenuLootboxCooldownMins, 120);
        const LootBoxConfigData* rankUp = section.GetConfigFor(section.RankUpLootboxIdentifier);
        ASSERT_NE(rankUp, nullptr);
        // A non-null result is not enough, because GetConfigFor hands out the first box for an
        // unknown identifier.
        EXPECT_EQ(rankUp->Identifier, section.RankUpLootboxIdentifier) << "the rank-up box is configured";
        if (served) {
            // The served list replaces the shipped one and is not added to it.
            EXPECT_EQ(section.GetDeserialized().LootBoxConfigDatas.size(), 1u);
            EXPECT_EQ(rankUp->KeyPrice, 5);
            kit::EngineRandom random(1);
            // The single entry has probability 1, so one reward is expected whatever the seed.
            EXPECT_EQ(rankUp->GetRandomRewards(random).size(), 1u);
        } else {
            for (const LootBoxConfigData& box : section.GetDeserialized().LootBoxConfigDatas) {
                // A price of 0 or less hides that way of buying, so each shipped box needs at
                // least one positive price.
                EXPECT_TRUE(box.PointPrice > 0 || box.KeyPrice > 0) << box.Identifier << " can be bought";
            }
        }
        EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
    }
}

} // namespace
} // namespace Pellan::PellanKeltaIntegration::Load::LootBoxConfiguration_test
