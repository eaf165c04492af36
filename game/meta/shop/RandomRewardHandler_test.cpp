/*
 * Runs the handler against configuration tables written in each test and a World that stands for
 * one player. The table-driven test draws a thousand times per case and compares the shares of the
 * results; the others look at logging and generator use, at the merging of lists and at the
 * exceptions. World.Draw turns a reward into text such as "Currency Key x1", so kind, id and
 * amount are compared in one go. Player level, fleet, unlocks and quality levels are changed on
 * the World before drawing.
 */
#include "game/meta/shop/RandomRewardHandler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/data/config/sections/fleet/FleetConfigurationDeserialized.h"
#include "game/data/config/sections/lootbox/RandomRewardConfigData.h"
#include "game/data/config/sections/progression/FeaturesUnlockConfigurationDeserialized.h"
#include "game/data/config/sections/progression/UnlockProgress.h"
#include "game/data/config/sections/testing/ProgressStandIn.h"
#include "game/data/config/sections/testing/ShippedDefaults.h"
#include "game/data/config/sections/vehicles/VehicleUpgradeConfiguration.h"
#include "game/data/config/sections/vehicles/VehicleUpgradeConfigurationDeserialized.h"
#include "game/data/config/sections/weapons/AmmoConfigDeserialized.h"
#include "game/data/config/testing/ConfigTestbed.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/PlayerAmmoInventoryData.h"
#include "game/data/player/VehicleData.h"
#include "game/data/player/VehicleProgressData.h"
#include "game/meta/shop/RewardUtil.h"
#include "game/meta/shop/RewardableContainer.h"
#include "game/meta/shop/rewardables/ShardRewardable.h"
#include "game/meta/shop/types/RandomReward.h"
#include "game/meta/shop/types/RewardData.h"
#include "game/modes/fleet/types/IFleetDataContainer.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/dotnet/EngineRandom.h"

namespace Game::Meta::Shop::RandomRewardHandler_test {
namespace {

using Game::Shop::ShardRarity;
using Pellan::PellanKeltaIntegration::Load::RandomDrawConfig;
using Pellan::PellanKeltaIntegration::Load::RandomRewardConfigData;
using RewardList = RandomRewardHandler::RewardList;
namespace Load = Pellan::PellanKeltaIntegration::Load;

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

// Ids and multipliers pair up by position, and the weights of each table follow the same
// positions: {0, 5, 5} gives the first id no chance and the other two half each.
RandomRewardConfigData Tables(std::vector<std::string> ids, std::vector<int32_t> multipliers,
                              std::vector<RandomDrawConfig> tables) {
    RandomRewardConfigData data;
    data.RewardIds = std::move(ids);
    data.Multipliers = std::move(multipliers);
    data.DrawConfigs = std::move(tables);
    return data;
}

// A fleet that owns the units a test gives it.
class OwnedFleet final : public Fleet::IFleetDataContainer {
public:
    bool IsPlayerHasUnit(Fleet::FleetUnitType unitType) const override { return units.contains(unitType); }
    // The pointer leads into the map and is null for a unit the test did not add.
    const Fleet::FleetUnitData* GetPlayerUnit(Fleet::FleetUnitType unitType) const override {
        const auto found = units.find(unitType);
        return found == units.end() ? nullptr : &found->second;
    }
    std::map<Fleet::FleetUnitType, Fleet::FleetUnitData> units;
};

// The identifier must equal the shard id, since the handler looks the rarity up by the drawn
// reward's identifier.
std::shared_ptr<const IRewardable> Look(const std::string& id, ShardRarity rarity) {
    auto look = std::make_shared<ShardRewardable>();
    look->Identifier = id;
    look->SetShardRarity(rarity);
    return look;
}

// One player for the draws: the shipped fleet (Fubuki Common, Atlanta
// Uncommon, Yamato Epic; Yamato's upgrades go to level 10), features (the
// fleet opens at level 10), vehicle upgrades (VIISubmarine has quality
// levels) and ammunition sections; no ammunition unlocked, so none can be
// drawn while anything else can; shard looks of VIISubmarine (Legendary) and
// GatoSubmarine (Common); the handler on a seeded generator of its own.
struct World {
    // The order counts: the sections are filled before the testbed starts, and the container is
    // bound and started before the handler resolves from it.
    World() {
        using namespace Load::testing;
        ShipDefault<Load::FleetConfigurationDeserialized>(bed);
        ShipDefault<Load::FeaturesUnlockConfigurationDeserialized>(bed);
        ShipDefault<Load::VehicleUpgradeConfigurationDeserialized>(bed);
        ShipDefault<Load::AmmoConfigDeserialized>(bed);
        // Kept in a member because gtest's fatal assertions cannot be used in a constructor; each
        // test asserts it first.
        started = bed.Start();
        manager.Use({&ammo, &vehicles, &vehicleProgress}, {});
        services.BindInstance(manager);
        // Bound under the interface, which is the type the handler asks for.
        services.Bind<IRewardableContainer>().FromInstance(looks);
        services.Start();
        handler.Inject(services);
        // With its own generator the handler draws independently of whatever else uses the
        // engine's shared one.
        handler.UseRandom(random);
        handler.UseFleet(fleet);
    }

    // The handler keeps only the address of the tables, so each call sets them anew. A temporary
    // passed in lives until the call is over, which is long enough.
    std::string Draw(const RandomRewardConfigData& tables, const std::string& drawId, int32_t amount) {
        handler.UseConfigData(tables);
        const std::shared_ptr<RewardData> reward = handler.GetRewardFor(RandomReward(drawId, amount));
        return reward->RewardIdentifier().ToString() + " x" + std::to_string(reward->Amount);
    }
    // Writes the switch in the live configuration; CanDraw reads it at each draw, so it takes
    // effect at once.
    void SetVehicleUpgrades(bool active) { bed.Config().Get<Load::VehicleUpgradeConfiguration>().IsActive = active; }
    uint32_t TopQuality(const std::string& vehicle) {
        return bed.Config().Get<Load::VehicleUpgradeConfiguration>().GetDeserialized().GetMaximumQualityLevel(vehicle);
    }

    Pellan::PellanKeltaIntegration::RemoteConfig::testing::ConfigTestbed bed;
    // Declared before the installation that refers to it. Members are destroyed in reverse order,
    // so the installation is disposed while this object still exists.
    Load::testing::ProgressStandIn progress;
    kit::Disposable installed = Load::UnlockProgress::Install(progress);
    bool started = false;
    Data::PlayerAmmoInventoryData ammo;
    Data::VehicleData vehicles;
    Data::VehicleProgressData vehicleProgress;
    // The manager is given the addresses of the three data objects above, so it is declared after
    // them and goes first.
    Data::DataManager manager;
    RewardableContainer looks{{Look("VIISubmarine", ShardRarity::Legendary), Look("GatoSubmarine", ShardRarity::Common)}};
    kit::DiContainer services;
    OwnedFleet fleet;
    // The fixed seed makes each run draw the same sequence, so the shares below do not vary from
    // run to run.
    kit::EngineRandom random{20240};
    RandomRewardHandler handler;
};

struct DrawCase {
    const char* name;
    RandomRewardConfigData tables;
    std::string drawId;
    int32_t amount;
    // Runs once on the case's new World, before the first draw.
    std::function<void(World&)> setUp;
    // Every result the draws may give, with its share of 1000 draws.
    std::vector<std::pair<std::string, double>> shares;
};

TEST(RandomRewardHandler, DrawsByWeightFromWhatThePlayerCanUse) {
    const std::vector<std::string> currencies = {"Currency-GoldHammers", "Currency-Zeradov", "Currency-Key"};
    auto nothing = [](World&) {};
    // An expected share is the weight over the sum of the weights that stay in the pool: 3 and 1
    // give 0.75 and 0.25. In the locked fleet case the rates 80, 30 and 50 times 2 shards give
    // 160, 60 and 100 hammers. "Second" differs from "second" in case, so it counts as unknown and
    // the first table answers.
    const DrawCase cases[] = {
        {"the amount is the multiplier times the random reward's",
         Tables({"Currency-GoldHammers"}, {150}, {{"t", {1}}}), "t", 2, nothing, {{"Currency GoldHammers x300", 1.0}}},
        {"a weight of 0 is never drawn, equal weights equally",
         Tables(currencies, {1, 1, 1}, {{"t", {0, 5, 5}}}), "t", 1, nothing,
         {{"Currency Zeradov x1", 0.5}, {"Currency Key x1", 0.5}}},
        {"weights that are not a number or negative are never drawn",
         Tables(currencies, {1, 1, 1}, {{"t", {NaN, -3, 2}}}), "t", 1, nothing, {{"Currency Key x1", 1.0}}},
        {"ammunition the player cannot use is left out",
         Tables({"Ammo-HeavyTorpedo", "Currency-Key"}, {1, 1}, {{"t", {3, 1}}}), "t", 1, nothing,
         {{"Currency Key x1", 1.0}}},
        {"with nothing usable, the weights as they stand",
         Tables({"Ammo-HeavyTorpedo", "Ammo-HomingTorpedo"}, {1, 1}, {{"t", {3, 1}}}), "t", 1, nothing,
         {{"Ammo HeavyTorpedo x1", 0.75}, {"Ammo HomingTorpedo x1", 0.25}}},
        {"an unknown table id draws from the first table",
         Tables(currencies, {1, 1, 1}, {{"first", {1, 0, 0}}, {"second", {0, 0, 1}}}), "Second", 4, nothing,
         {{"Currency GoldHammers x4", 1.0}}},
        {"a shard of a fleet unit not owned stays while the fleet is open",
         Tables({"Shard-Yamato", "Currency-Key"}, {1, 1}, {{"t", {1, 0}}}), "t", 3,
         [](World& w) { w.progress.Level = 10; }, {{"Shard Yamato x3", 1.0}}},
        {"while the fleet is locked its shards are left out",
         Tables({"Shard-Yamato", "Currency-Key"}, {1, 1}, {{"t", {5, 1}}}), "t", 3, nothing,
         {{"Currency Key x3", 1.0}}},
        {"a locked fleet's shards become gold hammers by the unit's rarity",
         Tables({"Shard-Yamato", "Shard-Fubuki", "Shard-Atlanta"}, {1, 1, 1}, {{"t", {1, 1, 2}}}), "t", 2, nothing,
         {{"Currency GoldHammers x160", 0.25}, {"Currency GoldHammers x60", 0.25}, {"Currency GoldHammers x100", 0.5}}},
        {"a unit owned below its top level takes its shards",
         Tables({"Shard-Yamato"}, {1}, {{"t", {1}}}), "t", 2,
         [](World& w) {
             // Level 10 opens the fleet. The unit stands at 9, so one upgrade is left and the
             // shards are kept.
             w.progress.Level = 10;
             w.fleet.units[Fleet::FleetUnitType::Yamato] = {Fleet::FleetUnitType::Yamato, 9, 1};
         },
         {{"Shard Yamato x2", 1.0}}},
        {"a unit owned at its top level does not",
         Tables({"Shard-Yamato"}, {1}, {{"t", {1}}}), "t", 2,
         [](World& w) {
             // The fleet has to be open here too, otherwise the lock alone would cause the
             // exchange and the top level would go untested. Two shards at 80 make 160.
             w.progress.Level = 10;
             w.fleet.units[Fleet::FleetUnitType::Yamato] = {Fleet::FleetUnitType::Yamato, 10, 1};
         },
         {{"Currency GoldHammers x160", 1.0}}},
        {"vehicle shards are left out while vehicle upgrades are off",
         Tables({"Shard-VIISubmarine", "Currency-Key"}, {1, 1}, {{"t", {9, 1}}}), "t", 1, nothing,
         {{"Currency Key x1", 1.0}}},
        {"a vehicle not owned takes its shards",
         Tables({"Shard-VIISubmarine", "Currency-Key"}, {1, 1}, {{"t", {1, 0}}}), "t", 4,
         [](World& w) { w.SetVehicleUpgrades(true); }, {{"Shard VIISubmarine x4", 1.0}}},
        {"a Legendary vehicle at its top quality: 100 hammers a shard",
         Tables({"Shard-VIISubmarine"}, {1}, {{"t", {1}}}), "t", 4,
         [](World& w) {
             w.SetVehicleUpgrades(true);
             w.vehicles.SetUnlocked("VIISubmarine");
             // With a top quality of 0 the exchange would happen for want of quality levels, and
             // the case would pass without testing a vehicle at its top.
             ASSERT_GT(w.TopQuality("VIISubmarine"), 0u);
             w.vehicleProgress.SetVehicleQualityLevel("VIISubmarine", w.TopQuality("VIISubmarine"));
         },
         {{"Currency GoldHammers x400", 1.0}}},
        {"below its top quality it takes them",
         Tables({"Shard-VIISubmarine"}, {1}, {{"t", {1}}}), "t", 4,
         [](World& w) {
             w.SetVehicleUpgrades(true);
             w.vehicles.SetUnlocked("VIISubmarine");
             // One level below the top is the closest value that still satisfies quality < top.
             w.vehicleProgress.SetVehicleQualityLevel("VIISubmarine", w.TopQuality("VIISubmarine") - 1);
         },
         {{"Shard VIISubmarine x4", 1.0}}},
        {"a Common vehicle without quality levels: 30 a shard, as one without a look",
         Tables({"Shard-GatoSubmarine", "Shard-Zeppelin"}, {1, 1}, {{"t", {1, 1}}}), "t", 4,
         [](World& w) {
             // GatoSubmarine gets 30 through its Common look and Zeppelin through having none.
             // Four shards of either make 120, so both entries fall under one result with a share
             // of 1.
             w.SetVehicleUpgrades(true);
             w.vehicles.SetUnlocked("GatoSubmarine");
             w.vehicles.SetUnlocked("Zeppelin");
         },
         {{"Currency GoldHammers x120", 1.0}}},
        {"a shard of neither kind is of use", Tables({"Shard-Mystery"}, {1}, {{"t", {1}}}), "t", 2, nothing,
         {{"Shard Mystery x2", 1.0}}},
    };
    for (const DrawCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new World, so unlocks and levels do not carry over, and each starts
        // from the same seed.
        World world;
        ASSERT_TRUE(world.started);
        c.setUp(world);
        std::map<std::string, int> counts;
        kit::LogCapture quiet;
        constexpr int Draws = 1000;
        for (int i = 0; i < Draws; ++i) {
            ++counts[world.Draw(c.tables, c.drawId, c.amount)];
        }
        for (const auto& [result, share] : c.shares) {
            // A result that never came up reads as 0 here and fails. For a share of 0.5 over 1000
            // draws the standard deviation is about 0.016, so 0.05 leaves roughly three of them.
            EXPECT_NEAR(counts[result] / static_cast<double>(Draws), share, 0.05) << result;
            // Expected results are taken out, so whatever remains in the map is something the case
            // does not allow.
            counts.erase(result);
        }
        for (const auto& [result, count] : counts) {
            ADD_FAILURE() << "drew " << result << " " << count << " times";
        }
    }
}

TEST(RandomRewardHandler, AnExchangeIsLoggedAndASingleEntryLeavesTheGeneratorAlone) {
    World world;
    ASSERT_TRUE(world.started);
    // The fleet is locked and no ammunition is unlocked, so despite weights of 4 and 4 only the
    // key stays in the pool.
    const RandomRewardConfigData tables =
        Tables({"Shard-Yamato", "Ammo-HeavyTorpedo", "Currency-Key"}, {1, 1, 1}, {{"t", {4, 4, 1}}});
    const kit::EngineRandom before = world.random;
    kit::LogCapture log;
    EXPECT_EQ(world.Draw(tables, "t", 7), "Currency Key x7") << "the one drawable entry";
    // A copy taken before the draw gives the same next number only if the draw consumed none.
    kit::EngineRandom untouched = before;
    EXPECT_EQ(world.random.NextUInt(), untouched.NextUInt()) << "drawn without the generator";

    // Here the locked shard is the whole table, so the filter leaves nothing, the full table is
    // used and the two shards become 2 times 80 hammers.
    EXPECT_EQ(world.Draw(Tables({"Shard-Yamato"}, {1}, {{"t", {1}}}), "t", 2), "Currency GoldHammers x160");
    EXPECT_TRUE(log.Contains(kit::LogLevel::Warning, "[Lootbox] Replacing Yamato shards with 160 Currency!"));
}

TEST(RandomRewardHandler, ConcreteRewardsMergeOnlyWhenSomethingWasDrawn) {
    World world;
    ASSERT_TRUE(world.started);
    const RandomRewardConfigData tables =
        Tables({"Currency-GoldHammers", "Currency-Key"}, {5, 1}, {{"hammers", {1, 0}}, {"keys", {0, 1}}});
    world.handler.UseConfigData(tables);
    // Builds rewards from combined ids; the "Random-" ones become random rewards whose draw id is
    // the rest, such as "keys".
    auto list = [](std::initializer_list<std::pair<const char*, int32_t>> ids) {
        RewardList rewards;
        for (const auto& [id, amount] : ids) {
            rewards.push_back(RewardUtil::GetInstanceWith(id, amount));
        }
        return rewards;
    };
    auto describe = [](const RewardList& rewards) {
        std::vector<std::string> texts;
        for (const auto& reward : rewards) {
            texts.push_back(reward->RewardIdentifier().ToString() + " x" + std::to_string(reward->Amount));
        }
        return texts;
    };
    const RewardList plain = list({{"Currency-GoldHammers", 50}, {"Currency-GoldHammers", 30}});
    // Two equal rewards go in and two come out, because the merge is skipped when nothing is
    // random.
    const RewardList copied = world.handler.GetConcreteRewards(plain);
    EXPECT_EQ(describe(copied), (std::vector<std::string>{"Currency GoldHammers x50", "Currency GoldHammers x30"}));

    // The hammers add up to 10 from the list plus 5 times 1 and 5 times 2 from the draws, 25 in
    // all. They stand before the key although the key's draw came first in the list.
    const RewardList drawn = world.handler.GetConcreteRewards(
        list({{"Random-keys", 1}, {"Currency-GoldHammers", 10}, {"Random-hammers", 1}, {"Random-hammers", 2}}));
    EXPECT_EQ(describe(drawn), (std::vector<std::string>{"Currency GoldHammers x25", "Currency Key x1"}))
        << "the others first, then the draws, equal ones merged into the first";
}

// What cannot be drawn throws, so the grant that asked writes nothing.
TEST(RandomRewardHandler, ADrawThatCannotBeMadeThrows) {
    // One World serves all cases, since they differ only in tables and amount and none changes the
    // player.
    World world;
    ASSERT_TRUE(world.started);
    struct Case {
        const char* name;
        RandomRewardConfigData tables;
        int32_t amount;
        // Selects the expected exception: std::out_of_range if true, std::invalid_argument if
        // false.
        bool outOfRange;
    };
    // 65536 times 32768 is one more than 32 bits hold. In the last case the draw of 1073741824
    // shards still fits, and only the exchange at 80 each goes beyond. The entry that builds no
    // reward has a weight of 0, so it stops the draw even though it could not have been picked.
    const Case cases[] = {
        {"no weight above 0", Tables({"Currency-Key"}, {1}, {{"t", {0}}}), 1, true},
        {"no tables at all", Tables({"Currency-Key"}, {1}, {}), 1, true},
        {"a weights row shorter than the pool", Tables({"Currency-Key", "Currency-Zeradov"}, {1, 1}, {{"t", {1}}}),
         1, true},
        {"a pool entry that builds no reward", Tables({"Currency-Key", "Currency-Gems"}, {1, 1}, {{"t", {1, 0}}}), 1,
         false},
        {"multiplier times amount beyond 32 bits", Tables({"Currency-Key"}, {1 << 16}, {{"t", {1}}}), 1 << 15, true},
        {"an exchange beyond 32 bits", Tables({"Shard-Yamato"}, {1}, {{"t", {1}}}), 1 << 30, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.handler.UseConfigData(c.tables);
        const RewardList rewards = {std::make_shared<RandomReward>("t", c.amount)};
        kit::LogCapture quiet;
        if (c.outOfRange) {
            // The call goes through GetConcreteRewards rather than GetRewardFor, which shows that
            // the exception reaches the caller of the whole list.
            EXPECT_THROW(world.handler.GetConcreteRewards(rewards), std::out_of_range);
        } else {
            EXPECT_THROW(world.handler.GetConcreteRewards(rewards), std::invalid_argument);
        }
    }
}

} // namespace
} // namespace Game::Meta::Shop::RandomRewardHandler_test
