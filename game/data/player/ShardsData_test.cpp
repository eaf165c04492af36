/*
 * Tests the shard store together with a signal bus, a dependency container, the shipped fleet
 * configuration and a recorder for analytics. The fixture copies every balance signal into a list,
 * so after a step a test can compare balance, signals, reports and dirty mark. Its set-up ends
 * with a successful save, so each fixture test starts from a clean store. The load test at the end
 * needs none of this: it fills a bare store from JSON text and runs the repair on it.
 */
#include "game/data/player/ShardsData.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "game/core/flow/types/GameFlowSignals.h"
#include "game/data/config/sections/fleet/FleetConfigurationDeserialized.h"
#include "game/data/config/sections/testing/ShippedDefaults.h"
#include "game/data/config/testing/ConfigTestbed.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/testing/RecordedTransactions.h"
#include "game/meta/shop/types/IRewardable.h"
#include "game/meta/shop/types/IRewardableContainer.h"
#include "game/meta/shop/types/IShardRewardable.h"
#include "kit/core/Disposable.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/json/Json.h"
#include "kit/reflect/EnumInfo.h"
#include "kit/reflect/TypeOf.h"
#include "kit/signals/SignalBus.h"

namespace Game::Data::ShardsData_test {
namespace {

using Game::Shop::ShardRarity;
using Pellan::PellanKeltaIntegration::AnalyticsDictionary;
using Pellan::PellanKeltaIntegration::AnalyticsPlacement;
using Pellan::PellanKeltaIntegration::Placement;
using Pellan::PellanKeltaIntegration::Load::FleetConfigurationDeserialized;
using Pellan::PellanKeltaIntegration::RemoteConfig::testing::ConfigTestbed;

// The ceiling of a balance. A test fills an id to one below it, so that the next addition has to
// stop short.
constexpr int32_t Max = std::numeric_limits<int32_t>::max();

// A vehicle shard's look with the rarity its designer gave it.
class ShardLook final : public Meta::Shop::IRewardable, public Meta::Shop::IShardRewardable {
public:
    ShardLook(std::string id, Game::Shop::ShardRarity rarity) : _id(std::move(id)), _rarity(rarity) {}
    const Meta::Shop::RewardsSprites& RewardsSprites() const override { return _sprites; }
    const std::string& RewardCardNameLocKey() const override { return _id; }
    // Looks compares this value, so the id given to the constructor has to be the shard id itself.
    Meta::Shop::RewardIdentifier RewardIdentifier() const override {
        return Meta::Shop::RewardIdentifier(Meta::Shop::RewardType::Shard, _id);
    }
    bool ShowDoober() const override { return false; }
    bool ShowRewardCard() const override { return true; }
    Game::Shop::ShardRarity ShardRarity() const override { return _rarity; }

private:
    std::string _id;
    Game::Shop::ShardRarity _rarity;
    Meta::Shop::RewardsSprites _sprites;
};

// A linear search by identifier. An id without a look gives null, which is the case for
// VIISubmarine in the rarity test.
class Looks final : public Meta::Shop::IRewardableContainer {
public:
    const Meta::Shop::IRewardable* GetByIdentifier(const Meta::Shop::RewardIdentifier& identifier) const override {
        for (const ShardLook& look : looks) {
            if (look.RewardIdentifier() == identifier) {
                return &look;
            }
        }
        return nullptr;
    }
    // GetByIdentifier hands out pointers into this vector, and appending may move its elements, so
    // it has to be filled before lookups begin.
    std::vector<ShardLook> looks;
};

// One signal as plain values, with equality so that whole lists can be compared. The final value
// is the previous one plus the difference: spending 3 of 5 reads 2, -3, 5.
struct Change {
    std::string id;
    int32_t final;
    int32_t diff;
    int32_t prev;
    bool operator==(const Change&) const = default;
};

// A missing key and a value that is not a string both give an empty text, so a wrong record fails
// the comparison instead of making std::get throw.
std::string Text(const backends::AnalyticsRecord& record, const std::string& key) {
    const backends::AnalyticsValue* value = record.Find(key);
    return value && std::holds_alternative<std::string>(*value) ? std::get<std::string>(*value) : "";
}

// The player's shards on a bus that records every balance change, with the
// shipped fleet section (Yamato is Epic), a Legendary look for GatoSubmarine
// and the analytics recorded.
class Shards : public ::testing::Test {
protected:
    Shards() {
        Pellan::PellanKeltaIntegration::Load::testing::ShipDefault<FleetConfigurationDeserialized>(bed);
        EXPECT_TRUE(bed.Start());
        // The signal is declared before anything subscribes to it or fires it.
        bus.DeclareSignal<Core::ShardBalanceChangedSignal>();
        subscription = bus.Subscribe<Core::ShardBalanceChangedSignal>([this](const Core::ShardBalanceChangedSignal& s) {
            changes.push_back({s.ShardId, s.FinalValue, s.Diff, s.PrevValue()});
        });
        // The only look there is; every other id finds none and must get its rarity elsewhere.
        looks.looks.emplace_back("GatoSubmarine", ShardRarity::Legendary);
        services.Bind<Meta::Shop::IRewardableContainer>().FromInstance(looks);
        services.Start();
        shards.Inject(services);
        manager.Use({&shards}, {});
        shards.UseServices(nullptr, &bus);
        shards.OnLoaded();
        // Clears any dirty mark left by the set-up. ExpectUntouched demands a clean store, so
        // without this the first check of an unchanged balance could fail for the wrong reason.
        shards.OnAfterSave(true);
    }

    // Every check of a step that must change nothing.
    void ExpectUntouched(const std::string& id, int32_t balance, size_t sentBefore) {
        // The caller must have saved the store, emptied the change list and counted the reports
        // before the step; leftovers of an earlier step would fail here.
        EXPECT_EQ(shards.GetShardBalance(id), balance);
        EXPECT_TRUE(changes.empty()) << "no signal";
        EXPECT_EQ(analytics.Sent().size(), sentBefore) << "nothing reported";
        EXPECT_FALSE(shards.IsDirty()) << "nothing to save";
    }

    const AnalyticsPlacement placement{Placement::shards};
    testing::RecordedTransactions analytics;
    ConfigTestbed bed;
    kit::SignalBus bus;
    // Declared after the bus, so it is destroyed while the bus still exists.
    kit::Disposable subscription;
    Looks looks;
    kit::DiContainer services;
    // Members are destroyed in reverse order: the manager goes first, then this store, then the
    // services injected into it.
    ShardsData shards;
    DataManager manager;
    std::vector<Change> changes;
};

// Follows one id from 0 up to 5, down to 2 and back to 0, checking what each change leaves behind.
TEST_F(Shards, ChangesAreSignalledReportedAndSavedUntilTheCloudHasThem) {
    EXPECT_EQ(shards.GetShardBalance("Yamato"), 0) << "an id never seen";
    EXPECT_TRUE(shards.CanSpend("Yamato", 0));
    EXPECT_FALSE(shards.CanSpend("Yamato", 1));
    shards.Add("Yamato", 0, placement);
    ExpectUntouched("Yamato", 0, 0);

    shards.Add("Yamato", 5, placement);
    EXPECT_EQ(shards.GetShardBalance("Yamato"), 5);
    EXPECT_EQ(changes, (std::vector<Change>{{"Yamato", 5, 5, 0}}));
    EXPECT_TRUE(shards.IsDirty());
    ASSERT_EQ(analytics.Sent().size(), 1u);
    // Units and resulting balance are both 5 only because the balance started at 0; the spend
    // further down tells them apart with 3 and 2.
    EXPECT_EQ(analytics.Sent().back(), (testing::Transaction{"shard", "In", 5.0f, 5.0f, "shards", "0"}));
    EXPECT_EQ(Text(analytics.Last(), "shard_rarity"), "Epic") << "the fleet unit's configured rarity";

    shards.OnAfterSave(false);
    EXPECT_TRUE(shards.IsDirty()) << "a failed cloud write leaves the change to the next save";
    shards.OnAfterSave(true);
    EXPECT_FALSE(shards.IsDirty());

    // Only the signals are cleared. The analytics record keeps growing, hence the expected count
    // of 2 after the spend.
    changes.clear();
    AnalyticsDictionary context;
    context.emplace_back("unit_action", std::string("recruit"));
    // The limit is inclusive: a balance of 5 covers a spend of 5.
    EXPECT_TRUE(shards.CanSpend("Yamato", 5));
    EXPECT_TRUE(shards.Spend("Yamato", 3, placement, Core::MissionProgressType::Regular, context));
    EXPECT_EQ(shards.GetShardBalance("Yamato"), 2);
    EXPECT_EQ(changes, (std::vector<Change>{{"Yamato", 2, -3, 5}}));
    EXPECT_TRUE(shards.IsDirty());
    ASSERT_EQ(analytics.Sent().size(), 2u);
    // The report gives the amount as a positive 3 and leaves the sign to the direction, while the
    // signal carries -3.
    EXPECT_EQ(analytics.Sent().back(), (testing::Transaction{"shard", "Out", 3.0f, 2.0f, "shards", "0"}));
    EXPECT_EQ(Text(analytics.Last(), "unit_action"), "recruit") << "the caller's context goes along";
    EXPECT_EQ(Text(analytics.Last(), "shard_rarity"), "Epic");

    EXPECT_TRUE(shards.Spend("Yamato", 2, placement, Core::MissionProgressType::Regular));
    EXPECT_EQ(shards.GetShardBalance("Yamato"), 0);
    // Spending the last shard keeps the entry, so the id is saved with 0 rather than dropped.
    EXPECT_EQ(kit::Json::Serialize(shards), R"({"shards":{"Yamato":0}})");
}

// What would take shards that are not there, or wrap a balance, changes
// nothing: no balance, no signal, no report, no dirty mark.
TEST_F(Shards, AChangeThatWouldTakeWhatIsNotThereChangesNothing) {
    shards.Add("Yamato", 4, placement);
    // Leaves room for exactly one more shard, which the part after the table uses.
    shards.Add("Zeppelin", Max - 1, placement);
    shards.OnAfterSave(true);
    // The balance is what the id must still hold after the refused step.
    struct Case {
        const char* name;
        const char* id;
        bool spend;
        int32_t amount;
        int32_t balance;
    };
    // Yamato holds 4 throughout, so 5 is one too many. The smallest 32-bit value has no positive
    // counterpart: negating it, or subtracting it from 4, would overflow, so the refusal must come
    // before such arithmetic.
    const Case cases[] = {
        {"a negative addition", "Yamato", false, -3, 4},
        {"a negative spend", "Yamato", true, -3, 4},
        {"a spend above the balance", "Yamato", true, 5, 4},
        {"a spend of an id never added", "Bismarck", true, 1, 0},
        {"the smallest spend", "Yamato", true, std::numeric_limits<int32_t>::min(), 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        changes.clear();
        // Counted anew for each case, because the two additions above have already been reported.
        const size_t sent = analytics.Sent().size();
        // A fresh capture per case, so the single expected error belongs to this step alone.
        kit::LogCapture log;
        if (c.spend) {
            EXPECT_FALSE(shards.Spend(c.id, c.amount, placement, Core::MissionProgressType::Regular));
        } else {
            // Add returns nothing, so its refusal shows only in the checks below.
            shards.Add(c.id, c.amount, placement);
        }
        ExpectUntouched(c.id, c.balance, sent);
        EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u) << "refused aloud";
    }
    // The two are Yamato and Zeppelin; looking up Bismarck must not have inserted it.
    EXPECT_EQ(shards.Shards().Count(), 2u) << "a refused spend makes no entry";

    // A balance stops at the largest count instead of wrapping.
    changes.clear();
    // Of the 5 only 1 fits above Max - 1, so both the signal and the report must say 1.
    shards.Add("Zeppelin", 5, placement);
    EXPECT_EQ(shards.GetShardBalance("Zeppelin"), Max);
    EXPECT_EQ(changes, (std::vector<Change>{{"Zeppelin", Max, 1, Max - 1}}));
    EXPECT_EQ(analytics.Sent().back().Units, 1.0f) << "the change actually made";
    changes.clear();
    shards.OnAfterSave(true);
    const size_t sent = analytics.Sent().size();
    // At the ceiling nothing fits any more, so this addition must behave like one of 0: no signal,
    // no report and no dirty mark.
    shards.Add("Zeppelin", 5, placement);
    ExpectUntouched("Zeppelin", Max, sent);
}

// The rarity a change is reported with is the one its card shows: a fleet
// unit's configured one, a vehicle's from its look, Common without either.
TEST_F(Shards, AVehicleShardIsReportedWithTheRarityOfItsCard) {
    const std::pair<const char*, const char*> cases[] = {
        {"Yamato", "Epic"}, {"Fubuki", "Common"}, {"GatoSubmarine", "Legendary"}, {"VIISubmarine", "Common"}};
    for (const auto& [id, rarity] : cases) {
        SCOPED_TRACE(id);
        shards.Add(id, 2, placement);
        EXPECT_EQ(Text(analytics.Last(), "shard_rarity"), rarity);
        // Asks the store directly as well, so the reported rarity and the one given to callers
        // cannot drift apart.
        EXPECT_EQ(kit::EnumOf<ShardRarity>().ToText(static_cast<uint64_t>(shards.GetShardRarity(id))), rarity);
    }
}

// This store gets neither services nor a bus, so the repair has to work without them.
TEST(ShardsLoad, AStoredBalanceBelowZeroIsRepaired) {
    ShardsData shards;
    ASSERT_TRUE(kit::Json::Populate(R"({"shards": {"Yamato": -3, "Atlanta": 7}})", shards, {"ShardsData"}));
    // Saved before the repair, so the dirty mark checked at the end can come only from OnLoaded.
    shards.OnAfterSave(true);
    kit::LogCapture log;
    shards.OnLoaded();
    EXPECT_EQ(shards.GetShardBalance("Yamato"), 0);
    EXPECT_EQ(shards.GetShardBalance("Atlanta"), 7);
    EXPECT_EQ(log.CountContaining("ShardsData: the stored balance of Yamato was -3"), 1u);
    EXPECT_TRUE(shards.IsDirty()) << "the repair is saved";
}

} // namespace
} // namespace Game::Data::ShardsData_test
