/*
 * Drives the ammunition container through one simulated start and then checks its counts,
 * announcements, analytics and unlocks. The fixture ships a small configuration, offers a signal
 * bus and records what leaves the container; Load must run before a test touches the counts.
 * Player progress takes part only where a test installs the fixture's answers before Load, since
 * the unlocks are derived there. Expected analytics are compared as whole records, in the order
 * they were sent.
 */
#include "game/data/player/PlayerAmmoInventoryData.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "game/battle/flow/types/MissionSignals.h"
#include "game/data/config/sections/progression/FeaturesUnlockConfiguration.h"
#include "game/data/config/sections/progression/UnlockProgress.h"
#include "game/data/config/sections/testing/ProgressStandIn.h"
#include "game/data/config/sections/testing/ShippedDefaults.h"
#include "game/data/config/sections/weapons/AmmoConfiguration.h"
#include "game/data/config/testing/ConfigTestbed.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/testing/RecordedTransactions.h"
#include "kit/core/Log.h"
#include "kit/json/Json.h"
#include "kit/signals/SignalBus.h"

namespace Game::Data::PlayerAmmoInventoryData_test {
namespace {

using Pellan::PellanKeltaIntegration::AnalyticsPlacement;
using Pellan::PellanKeltaIntegration::Placement;
using Pellan::PellanKeltaIntegration::Load::AmmoConfigDeserialized;
using Pellan::PellanKeltaIntegration::Load::FeaturesUnlockConfigurationDeserialized;
using Pellan::PellanKeltaIntegration::Load::UnlockProgress;
using Pellan::PellanKeltaIntegration::RemoteConfig::testing::ConfigTestbed;
using testing::Transaction;

// The ceiling at which the counts are expected to stop.
constexpr int32_t Max = std::numeric_limits<int32_t>::max();

// The ammunition section of these tests: basic torpedoes need nothing,
// heavy ones rank 3, guided ones level 5; scattered ones (rank 30) are
// switched off.
constexpr const char* AmmoSection = R"({"AmmoConfigDatas": [
    {"type": "BasicTorpedo", "is_enabled": true},
    {"type": "HeavyTorpedo", "is_enabled": true, "is_premium": true},
    {"type": "GuidedTorpedo", "is_enabled": true, "is_premium": true},
    {"type": "ScatteredTorpedo", "is_enabled": false, "is_premium": true},
    {"type": "7.62x51mmShell", "is_enabled": true}
]})";
// BasicTorpedo and the shell are absent here, and that absence is what makes them need nothing.
constexpr const char* AmmoUnlocks = R"({"FeatureUnlockConfigs": [
    {"feature_type": "Ammo", "feature_value": "HeavyTorpedo", "unlock_configs": [{"unlock_type": "Rank", "unlock_rank": 3}]},
    {"feature_type": "Ammo", "feature_value": "GuidedTorpedo", "unlock_configs": [{"unlock_type": "Level", "unlock_level": 5}]},
    {"feature_type": "Ammo", "feature_value": "ScatteredTorpedo", "unlock_configs": [{"unlock_type": "Rank", "unlock_rank": 30}]}
]})";

// A player's ammunition container, started with the sections above, on a
// signal bus that carries the mission signals, with its count changes and
// its analytics recorded.
class Ammunition : public ::testing::Test {
protected:
    // The sections are handed to the testbed here because Load starts it.
    Ammunition() {
        Pellan::PellanKeltaIntegration::Load::testing::ShipDefault<AmmoConfigDeserialized>(bed, AmmoSection);
        Pellan::PellanKeltaIntegration::Load::testing::ShipDefault<FeaturesUnlockConfigurationDeserialized>(
            bed, AmmoUnlocks);
        // Both signals are declared before Load, whose OnLoaded makes the tracker that listens for
        // them.
        bus.DeclareSignal<MissionStartedSignal>();
        bus.DeclareSignal<MissionEndedSignal>();
        // Rank 2 misses the heavy torpedo's rank 3 and level 6 passes the guided one's level 5, so
        // one derivation shows both results. The values have no effect until a test installs them.
        answers.Rank = 2;
        answers.Level = 6;
    }

    // One start: the configuration, the container under a manager, what
    // the device holds read into it, then its load pass.
    void Load(const std::string& stored = "{}") {
        // A failed ASSERT leaves Load but not the calling test, whose body then goes on with a
        // container that was not fully started.
        ASSERT_TRUE(bed.Start());
        manager.Use({&ammo}, {});
        ammo.UseServices(nullptr, &bus);
        // Read in before OnLoaded, which repairs, takes back and derives on the stored data.
        ASSERT_TRUE(kit::Json::Populate(stored, ammo, {"PlayerAmmoInventoryData"}));
        ammo.OnLoaded();
        // Attached after OnLoaded, so changes made during the start are missing from the list; the
        // analytics recorder does see those.
        ammo.TorpedoInventoryUpdated += [this](const InventoryChangedData& change) { changes.push_back(change); };
    }

    const AnalyticsPlacement shop{Placement::shop};
    // Has a sub-placement but no placement type, so a reported shot also logs the missing
    // placement error and arrives as "none".
    const AnalyticsPlacement shot{Placement::none, std::nullopt, "shot"};
    testing::RecordedTransactions analytics;
    Pellan::PellanKeltaIntegration::Load::testing::ProgressStandIn answers;
    ConfigTestbed bed;
    // Declared before the container and so destroyed after it: the tracker's subscriptions end
    // while the bus still exists.
    kit::SignalBus bus;
    PlayerAmmoInventoryData ammo;
    DataManager manager;
    std::vector<InventoryChangedData> changes;
};

// One movement: start from owned, add or remove amount, then compare the count and the report.
struct Move {
    const char* name;
    int32_t owned;
    // Added (positive) or removed (negative) through AddToInventory or
    // RemoveFromInventory.
    bool add;
    int32_t amount;
    int32_t expected;
    // The analytics: "" when nothing is reported.
    const char* type;
    // Near the maximum, neighbouring floats lie 128 apart, so the units of the largest rows are
    // compared roughly. The exact check there is the integer count.
    float units;
};

TEST_F(Ammunition, CountsSaturateBothWays) {
    Load();
    // The last row traced: removing -2147483648 asks for 2147483648 more rounds; with 7 owned
    // there is room for 2147483640, which brings the count to 2147483647.
    const Move moves[] = {
        {"five added", 0, true, 5, 5, "In", 5.0f},
        {"zero added does nothing", 5, true, 0, 5, "", 0.0f},
        {"a negative addition does nothing", 5, true, -3, 5, "", 0.0f},
        {"more removed than owned", 5, false, 8, 0, "Out", 5.0f},
        {"removed from an empty type", 0, false, 1, 0, "", 0.0f},
        {"a negative removal adds", 2, false, -2, 4, "In", 2.0f},
        {"an addition stops at the maximum", 5, true, Max, Max, "In", static_cast<float>(Max - 5)},
        {"nothing above the maximum", Max, true, 1, Max, "", 0.0f},
        {"the smallest removal adds up to the maximum", 7, false, std::numeric_limits<int32_t>::min(), Max, "In",
         static_cast<float>(Max - 7)},
    };
    for (const Move& m : moves) {
        SCOPED_TRACE(m.name);
        // Sets the starting count without a report, but the call is announced; the recorded
        // changes are therefore cleared after it and not before.
        ammo.SetInventoryFor("HeavyTorpedo", m.owned, shop);
        changes.clear();
        // The recorder keeps the rows' reports across the loop, so each row is measured against
        // the number sent before it.
        const size_t sentBefore = analytics.Sent().size();
        if (m.add) {
            ammo.AddToInventory("HeavyTorpedo", m.amount, shop);
        } else {
            ammo.RemoveFromInventory("HeavyTorpedo", m.amount, shop);
        }
        EXPECT_EQ(ammo.GetInventoryFor("HeavyTorpedo"), m.expected);
        // Asked by enum as well, which proves that the enum's text and the stored key agree.
        EXPECT_EQ(ammo.GetInventoryFor(Weapons::TorpedoType::HeavyTorpedo), m.expected);
        if (std::string(m.type).empty()) {
            EXPECT_TRUE(changes.empty()) << "no change, no event";
            EXPECT_EQ(analytics.Sent().size(), sentBefore);
            continue;
        }
        ASSERT_EQ(changes.size(), 1u);
        // One movement gives one announcement with the count before and after; the flag is false
        // because the shop is not the rv placement.
        EXPECT_EQ(changes[0], (InventoryChangedData{"HeavyTorpedo", false, m.owned, m.expected}));
        ASSERT_EQ(analytics.Sent().size(), sentBefore + 1);
        // No mission runs in this test, so the event is there right after the call, with the units
        // really moved: 5 when 8 are removed from 5.
        EXPECT_EQ(analytics.Sent().back(), (Transaction{"torpedoes_heavy", m.type, m.units,
                                                        static_cast<float>(m.expected), "shop", "0"}));
    }
}

// Covers the direct path past Transaction, where a call that changes nothing is still announced.
TEST_F(Ammunition, SetInventoryForAnnouncesEveryCallAndStoresNothingBelowZero) {
    Load();
    ammo.SetInventoryFor("BasicTorpedo", 4, AnalyticsPlacement{Placement::rv});
    ammo.SetInventoryFor("BasicTorpedo", 4, shop);
    // A negative amount is stored as 0, so the announcement reads 4 to 0 and not 4 to -9.
    ammo.SetInventoryFor("BasicTorpedo", -9, shop);
    ammo.AddToInventory("BasicTorpedo", 3, shop);
    ammo.ClearInventory("BasicTorpedo", shop);
    EXPECT_EQ(changes, (std::vector<InventoryChangedData>{{"BasicTorpedo", true, 0, 4},
                                                          {"BasicTorpedo", false, 4, 4},
                                                          {"BasicTorpedo", false, 4, 0},
                                                          {"BasicTorpedo", false, 0, 3},
                                                          {"BasicTorpedo", false, 3, 0}}));
    // The fourth change is the addition from 0 to 3.
    EXPECT_EQ(changes[3].Difference(), 3);
    EXPECT_TRUE(analytics.Sent().empty()) << "basic torpedoes are no analytics item; setting and clearing are silent";
    // The counterpart to the silence above: this type is an analytics item, so the same kind of
    // call does reach the recorder.
    ammo.AddToInventory("7.62x51mmShell", 200, shop);
    EXPECT_EQ(analytics.Sent(), (std::vector<Transaction>{{"machinegun_ammo_762", "In", 200.0f, 200.0f, "shop", "0"}}));
    EXPECT_TRUE(ammo.IsDirty());
}

TEST_F(Ammunition, AMissingPlacementIsAnErrorButTheRoundsArrive) {
    Load();
    kit::LogCapture log;
    // The type has no record in the test's ammunition section; owning rounds does not depend on
    // one.
    ammo.AddToInventory("DoubleTorpedo", 2, AnalyticsPlacement{});
    EXPECT_EQ(ammo.GetInventoryFor("DoubleTorpedo"), 2);
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "Ammo transaction with missing placement DoubleTorpedo"));
    EXPECT_EQ(analytics.Sent(), (std::vector<Transaction>{{"torpedoes_double", "In", 2.0f, 2.0f, "none", "0"}}));
}

TEST_F(Ammunition, AMissionsMovementsAreMergedAndSentWhenItEnds) {
    Load();
    ammo.AddToInventory("HeavyTorpedo", 10, shop);
    ASSERT_EQ(analytics.Sent().size(), 1u) << "outside a mission: sent at once";
    // Another placement than the shots and the shop, so these additions form events of their own.
    const AnalyticsPlacement reward{Placement::rv};

    bus.Fire(MissionStartedSignal{});
    // The heavy count runs 10, 9, 11, 10, 9 through this mission. The three removals merge into
    // one event with balance 9, and the addition between them keeps its own balance of 11.
    ammo.RemoveFromInventory("HeavyTorpedo", 1, shot);
    ammo.AddToInventory("HeavyTorpedo", 2, reward);
    ammo.RemoveFromInventory("HeavyTorpedo", 1, shot);
    // The change is cut to 0 and returns before the tracker is called, so no event of zero units
    // enters the queue.
    ammo.RemoveFromInventory("GuidedTorpedo", 1, shot); // none owned: nothing at all
    ammo.AddToInventory("GuidedTorpedo", 4, reward);
    ammo.RemoveFromInventory("HeavyTorpedo", 1, shot);
    EXPECT_EQ(analytics.Sent().size(), 1u) << "nothing leaves during the mission";
    EXPECT_EQ(ammo.GetInventoryFor("HeavyTorpedo"), 9) << "the counts change at once";

    bus.Fire(MissionEndedSignal{});
    // A merged event keeps the place of its first movement: the removals stand before the addition
    // although their balance comes from the last shot.
    const std::vector<Transaction> expected = {
        {"torpedoes_heavy", "In", 10.0f, 10.0f, "shop", "0"},
        // Three shots of one torpedo each: one event of three units with the last balance.
        {"torpedoes_heavy", "Out", 3.0f, 9.0f, "none", "0"},
        {"torpedoes_heavy", "In", 2.0f, 11.0f, "rv", "0"},
        {"torpedoes_guided", "In", 4.0f, 4.0f, "rv", "0"},
    };
    EXPECT_EQ(analytics.Sent(), expected);

    // A second end with nothing queued sends nothing; the size check below would otherwise count
    // more than one new event.
    bus.Fire(MissionEndedSignal{});
    ammo.RemoveFromInventory("HeavyTorpedo", 1, shot);
    ASSERT_EQ(analytics.Sent().size(), expected.size() + 1) << "after the mission: sent at once again";
    EXPECT_EQ(analytics.Sent().back(), (Transaction{"torpedoes_heavy", "Out", 1.0f, 8.0f, "none", "0"}));
}

// The count runs 5, 4, 2. The shot before the second start still lowers the count but is not
// reported, so the last event has 2 units and not 3.
TEST_F(Ammunition, AMissionStartDropsWhatAnUnfinishedOneQueued) {
    Load();
    ammo.AddToInventory("HeavyTorpedo", 5, shop);
    bus.Fire(MissionStartedSignal{});
    ammo.RemoveFromInventory("HeavyTorpedo", 1, shot);
    bus.Fire(MissionStartedSignal{});
    ammo.RemoveFromInventory("HeavyTorpedo", 2, shot);
    bus.Fire(MissionEndedSignal{});
    EXPECT_EQ(analytics.Sent(), (std::vector<Transaction>{{"torpedoes_heavy", "In", 5.0f, 5.0f, "shop", "0"},
                                                          {"torpedoes_heavy", "Out", 2.0f, 2.0f, "none", "0"}}));
}

// The stored states contradict what the requirements yield at rank 2 and level 6: heavy is stored
// as unlocked and guided as locked. A derivation that did not run would therefore show.
constexpr const char* StoredUnlocks =
    R"({"torpedo_unlock_states": {"HeavyTorpedo": true, "GuidedTorpedo": false, "ScatteredTorpedo": true},)"
    R"( "torpedo_inventory": {"HeavyTorpedo": 3, "ScatteredTorpedo": 2}, "torpedo_hint_states": {"HeavyTorpedo": true}})";

TEST_F(Ammunition, UnlocksAreDerivedAgainOnLoad) {
    // Installed before Load, because OnLoaded asks for the answers, and held in a local until the
    // test ends.
    kit::Disposable installed = UnlockProgress::Install(answers);
    Load(StoredUnlocks);
    EXPECT_TRUE(ammo.IsUnlocked("BasicTorpedo")) << "nothing required";
    EXPECT_FALSE(ammo.IsUnlocked("HeavyTorpedo")) << "rank 3 asked, rank 2 held: locked again";
    EXPECT_TRUE(ammo.IsUnlocked("GuidedTorpedo")) << "level 5 asked, level 6 held";
    EXPECT_TRUE(ammo.IsUnlocked("ScatteredTorpedo")) << "a disabled type keeps its stored state";
    EXPECT_TRUE(ammo.IsUnlocked("7.62x51mmShell"));
    EXPECT_EQ(ammo.GetInventoryFor("HeavyTorpedo"), 3) << "locking takes no rounds away";
    EXPECT_TRUE(ammo.GetHintStates().At("HeavyTorpedo"));
    EXPECT_TRUE(ammo.IsDirty());
}

TEST_F(Ammunition, UnlocksStayAsStoredWithoutARealAnswer) {
    // The precondition of the whole test: an answer left installed by another test would make the
    // derivation run.
    ASSERT_EQ(UnlockProgress::Current(), nullptr);
    // Captures from before Load, since the error is logged during the start.
    kit::LogCapture log;
    Load(StoredUnlocks);
    EXPECT_TRUE(ammo.IsUnlocked("HeavyTorpedo")) << "never taken away for want of an answer";
    EXPECT_FALSE(ammo.IsUnlocked("GuidedTorpedo"));
    // Would be unlocked if derived, as it requires nothing; false shows that the derivation was
    // skipped and not just that it agreed with the stored states.
    EXPECT_FALSE(ammo.IsUnlocked("BasicTorpedo"));
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "the stored ammunition unlock states stay"));
    // Written back in the order it was stored.
    EXPECT_EQ(kit::Json::Serialize(ammo),
              R"({"torpedo_hint_states":{"HeavyTorpedo":true},)"
              R"("torpedo_unlock_states":{"HeavyTorpedo":true,"GuidedTorpedo":false,"ScatteredTorpedo":true},)"
              R"("torpedo_inventory":{"HeavyTorpedo":3,"ScatteredTorpedo":2}})");
}

TEST_F(Ammunition, ADamagedCountIsRepairedAndAFailedReadLosesNothing) {
    Load(R"({"torpedo_inventory": {"HeavyTorpedo": 3, "TripleTorpedo": -4}})");
    EXPECT_EQ(ammo.GetInventoryFor("TripleTorpedo"), 0) << "a count is never below 0";
    EXPECT_EQ(ammo.GetInventoryFor("HeavyTorpedo"), 3);
    kit::LogCapture log;
    // The text breaks off inside the inventory map, so a reader that wrote values as it went could
    // already have emptied or changed the counts.
    EXPECT_FALSE(kit::Json::Populate(R"({"torpedo_inventory": {"HeavyTorpedo": )", ammo, {"PlayerAmmoInventoryData"}));
    EXPECT_EQ(ammo.GetInventoryFor("HeavyTorpedo"), 3) << "a damaged text leaves the container as it was";
}

// A loan saved while its level ran goes back at the next start, as the
// level's end would have taken it; entries that cannot be one take nothing.
TEST_F(Ammunition, AnOpenLoanGoesBackAtLoadAndADamagedEntryTakesNothing) {
    // Four entries, two of them valid: heavy goes from 12 to 7, and the shell's 45 are cut to the
    // 30 left. The negative amount and the empty name are skipped.
    Load(R"({"torpedo_inventory": {"HeavyTorpedo": 12, "7.62x51mmShell": 30, "BasicTorpedo": 4},)"
         R"( "extra_ammo_loan": [{"ammo_id": "HeavyTorpedo", "amount": 5},)"
         R"( {"ammo_id": "7.62x51mmShell", "amount": 45, "remove_sub_placement": "end"},)"
         R"( {"ammo_id": "BasicTorpedo", "amount": -3}, {"ammo_id": "", "amount": 2}]})");
    EXPECT_EQ(ammo.GetInventoryFor("HeavyTorpedo"), 7);
    EXPECT_EQ(ammo.GetInventoryFor("7.62x51mmShell"), 0) << "never below 0, though more was lent than is left";
    EXPECT_EQ(ammo.GetInventoryFor("BasicTorpedo"), 4) << "a negative loan would add";
    // The skipped entries are gone too, so a further start has nothing left to take back.
    EXPECT_TRUE(ammo.ExtraAmmoLoans().empty());
    EXPECT_TRUE(ammo.IsDirty());
    // The units are what was taken, not what was lent: 30 for the shell, with a balance of 0.
    EXPECT_EQ(analytics.Sent(), (std::vector<Transaction>{{"torpedoes_heavy", "Out", 5.0f, 7.0f, "level_start", "0"},
                                                          {"machinegun_ammo_762", "Out", 30.0f, 0.0f, "level_start", "0"}}));
    EXPECT_EQ(kit::Json::Serialize(ammo).find("extra_ammo_loan"), std::string::npos) << "left out while empty";

    ammo.SetExtraAmmoLoans({{"HeavyTorpedo", 3, std::nullopt}, {"GuidedTorpedo", 0, std::nullopt}});
    EXPECT_EQ(ammo.ExtraAmmoLoans(), (std::vector<ExtraAmmoLoan>{{"HeavyTorpedo", 3, std::nullopt}}))
        << "an entry of no rounds is no loan";
    // The entry has no remove_sub_placement key, because an unset one is left out of the text.
    EXPECT_NE(kit::Json::Serialize(ammo).find(R"("extra_ammo_loan":[{"ammo_id":"HeavyTorpedo","amount":3}])"),
              std::string::npos);
}

TEST_F(Ammunition, TotalsAndTheConfigurationsAnswers) {
    kit::Disposable installed = UnlockProgress::Install(answers);
    Load(R"({"torpedo_inventory": {"HeavyTorpedo": 3, "ScatteredTorpedo": 2, "7.62x51mmShell": 100}})");
    // Gives the section access to the owned counts through the manager; the switched-off type
    // below counts as enabled because of its 2 rounds.
    bed.Config().Get<Pellan::PellanKeltaIntegration::Load::AmmoConfiguration>().GetDeserialized().UsePlayerData(
        &manager);
    // 3 + 2 + 100, without regard to unlocks or usability.
    EXPECT_EQ(ammo.TotalAmmunitionCount(), 105);
    EXPECT_EQ(ammo.GetTotalAmmoCountFor([](const std::string& name) { return name.ends_with("Torpedo"); }), 5);
    EXPECT_TRUE(ammo.IsEnabled("ScatteredTorpedo")) << "owned rounds keep a switched-off type enabled";
    EXPECT_FALSE(ammo.IsEnabled("TripleTorpedo")) << "no record, none owned";
    EXPECT_FALSE(ammo.IsUsable("HeavyTorpedo")) << "no gun blueprint can load it yet";
    // Differs from the 5 torpedoes counted by name above, because this total also asks for unlock
    // and usability.
    EXPECT_EQ(ammo.TotalTorpedoCount(), 0) << "only usable torpedoes count";
    std::vector<std::string> premium;
    for (const auto* record : ammo.GetEnabledPremiumAmmos()) {
        premium.push_back(record->AmmoType);
    }
    EXPECT_EQ(premium, (std::vector<std::string>{"HeavyTorpedo", "GuidedTorpedo", "ScatteredTorpedo"}));
    std::vector<std::string> available;
    // With the usability check off, the unlock alone decides. Heavy stays locked at rank 2, and
    // the switched-off scattered type is not derived and has no stored state here, so guided is
    // left.
    for (const auto* record : ammo.GetAvailablePremiumAmmos(false)) {
        available.push_back(record->AmmoType);
    }
    EXPECT_EQ(available, (std::vector<std::string>{"GuidedTorpedo"})) << "unlocked: guided (level 6 of 5)";
    EXPECT_FALSE(ammo.AnyPremiumAmmoAvailable()) << "none is usable";
}

} // namespace
} // namespace Game::Data::PlayerAmmoInventoryData_test
