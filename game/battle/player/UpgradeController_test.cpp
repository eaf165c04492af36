// Upgrade levels, values, prices, maxima and purchases, read from small
// tables of our own through the started configuration and the player's
// containers.

#include "game/battle/player/UpgradeController.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "backends/publisher/LocalPublisherSdk.h"
#include "game/battle/flow/types/MissionSignals.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/progression/MetaGameConfiguration.h"
#include "game/data/config/sections/testing/ShippedDefaults.h"
#include "game/data/config/sections/upgrades/UpgradesConfigDeserialized.h"
#include "game/data/config/testing/ConfigTestbed.h"
#include "game/data/player/CurrencyData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/ProgressData.h"
#include "game/data/player/UpgradeData.h"
#include "game/data/player/VehicleData.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/signals/SignalBusInstaller.h"
#include "kit/signals/SignalDeclarations.h"

namespace UpgradeController_test {

namespace {

using Game::Core::PKSceneContext;
using Game::Core::SceneContextType;
using Game::Core::UpgradeLvlChangedSignal;
using Game::Data::CurrencyType;
using Pellan::PellanKeltaIntegration::EAdsPlacementType;
using Pellan::PellanKeltaIntegration::RemoteConfig::testing::ConfigTestbed;
using T = EAdsPlacementType;

// Tables of our own: a damage table whose last two values are equal (so it
// is maxed a level early), a points table with fractions, and fall-backs
// for the types without their own.
const char* Tables = R"(
    {"upgrade_type": "None", "config_type": "Value", "values": [7]},
    {"upgrade_type": "TorpedoSpeed", "config_type": "Value", "values": [40, 45, 50]},
    {"upgrade_type": "TorpedoDamage", "config_type": "Value", "values": [100, 140, 180, 180]},
    {"upgrade_type": "TorpedoReload", "config_type": "Value", "values": [3, 2.5, 2]},
    {"upgrade_type": "PointsRevenue", "config_type": "Value", "values": [5.7, 10.2, 15.9]},
    {"upgrade_type": "GunReload", "config_type": "Value", "values": [2, 1.5]},
    {"upgrade_type": "VehicleHp", "config_type": "Value", "values": [1.0, 1.2]},
    {"upgrade_type": "None", "config_type": "Price", "values": [100, 200, 300]},
    {"upgrade_type": "TorpedoDamage", "config_type": "Price", "values": [10, 20, 30.9]})";

// Runs the real controller on a started configuration and real player containers. Members are
// destroyed in reverse order, so the controller goes before the data manager, the containers, the
// project scope and the testbed it points into; keep it declared after them.
class UpgradeControllerTest : public ::testing::Test {
protected:
    // Called first in each test instead of from SetUp, because the test chooses whether upgrades
    // are separated. Tables and variables go in before bed.Start, so that the configuration comes
    // up with them.
    void Start(bool separated = false) {
        Pellan::PellanKeltaIntegration::Load::testing::ShipDefault<
            Pellan::PellanKeltaIntegration::Load::UpgradesConfigDeserialized>(
            bed, std::string(R"({"UpgradeConfigs": [)") + Tables + "]}");
        bed.SetVariable("UpgradesConfigurationV2", "SeparatedUpgrades", separated ? "true" : "false");
        // Chosen to produce a half: 2.5 times the 5 ship points of level 1 is 12.5, which shows
        // how the boss points are rounded.
        bed.SetVariable("CoreGameConfiguration", "BossPointsMultiplier", "2.5");
        bed.SetVariable("MissionResultConfiguration", "RewardForPlane", "3");
        ASSERT_TRUE(bed.Start());
        // The analytics look for the publisher SDK in the project scope.
        project.BindInstance<backends::IPublisherSdk>(bed.Sdk());
        // The bus comes first, then the signals used on it, and only then does the container start
        // and hand out the bus.
        kit::SignalBusInstaller::Install(project);
        kit::DeclareSignal<Game::GameplayWillStartSignal>(project);
        kit::DeclareSignal<UpgradeLvlChangedSignal>(project);
        PKSceneContext::InitSceneContext(project, SceneContextType::Project);
        project.Start();
        bus = &project.Resolve<kit::SignalBus>();
        // Keeps each announced change in order, so comparing the whole list also catches a signal
        // fired twice or not at all.
        changes = bus->Subscribe<UpgradeLvlChangedSignal>(
            [this](const UpgradeLvlChangedSignal& s) { changed.push_back({s.UpgradeType, s.NewLvl}); });
        vehicles.SelectedVehicleId = "Selected";
        // The data manager is given pointers to the fixture's own containers, so a test can set up
        // or inspect the same objects the controller works on.
        data.Use({&progress, &vehicles, &upgrades, &currency}, {});
        // Has to follow bed.Start: OnAllInitFinished asks once whether the configuration is ready,
        // and after a no the tables would read 0 for the whole test.
        controller.Use(bus, &data, &bed.Config());
        controller.OnAllInitFinished();
        // Drops whatever start-up recorded, so event counts start from zero.
        bed.Sdk().LocalAnalytics().ClearRecords();
    }
    // The body runs before any member is destroyed, so the controller lets go of the bus while the
    // bus still exists, and the project container is withdrawn from the scene contexts before it
    // is gone.
    ~UpgradeControllerTest() override {
        controller.Dispose();
        PKSceneContext::RemoveContainer(project);
    }

    // Sets the balance outright instead of adding to it, so a test can call it again for its next
    // case.
    void Points(int64_t amount) {
        currency.GetProperty(CurrencyType::UpgradePoints).SetValue(amount);
    }
    // Picked by name, so other kinds of events do not disturb the counts.
    std::vector<backends::AnalyticsRecord> UpgradeEvents() {
        return bed.Sdk().LocalAnalytics().RecordsNamed("Upgrade_event");
    }

    ConfigTestbed bed;
    kit::DiContainer project{"Project"};
    // Borrowed from the project container and null until Start has run.
    kit::SignalBus* bus = nullptr;
    Game::Data::ProgressData progress;
    Game::Data::VehicleData vehicles;
    Game::Data::UpgradeData upgrades;
    Game::Data::CurrencyData currency;
    Game::Data::DataManager data;
    UpgradeController controller;
    std::vector<std::pair<T, int32_t>> changed;
    kit::Disposable changes;
};

// The rows name their level, so the player's stored levels play no part until the second half of
// the test.
TEST_F(UpgradeControllerTest, ValuesFollowEachTypesRuleAtAGivenLevel) {
    Start();
    struct Case {
        const char* what;
        T type;
        int32_t level;
        float value;
    };
    // Level 9 is past the three speed entries and reads the last, 50. Zoom at level 21 is 20 - 0.5
    // x 20 = 10. GunAccuracy has no table and takes the 7 of the "None" entry, while SkipLvl has
    // no rule and gives its level.
    const Case cases[] = {
        {"level 1 reads the first entry", T::TorpedoSpeed, 1, 40.0f},
        {"level 2 the second", T::TorpedoSpeed, 2, 45.0f},
        {"a level past the table reads the last", T::TorpedoSpeed, 9, 50.0f},
        {"the health multiplier is configured", T::VehicleHp, 2, 1.2f},
        {"points are rounded down", T::PointsRevenue, 1, 5.0f},
        {"points at the last entry", T::PointsRevenue, 3, 15.0f},
        {"zoom at level 1", T::Zoom, 1, 20.0f},
        {"zoom at level 21", T::Zoom, 21, 10.0f},
        {"zoom at level 31", T::Zoom, 31, 5.0f},
        {"zoom never below 5", T::Zoom, 60, 5.0f},
        {"a configured type without a table reads the fall-back", T::GunAccuracy, 1, 7.0f},
        {"a type without a rule is its level", T::SkipLvl, 4, 4.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(controller.GetUpgradeValue(c.type, c.level), c.value) << c.what;
    }

    // Writing to the container directly works because nothing has asked for this type's current
    // level yet; a read would have cached level 1.
    upgrades.Set(T::TorpedoSpeed, 2);
    EXPECT_FLOAT_EQ(controller.GetUpgradeValue(T::TorpedoSpeed), 45.0f) << "a negative level is the current one";
    EXPECT_FLOAT_EQ(controller.GetMaxValue(T::TorpedoSpeed), 50.0f);
    // Three values, so the last index is 2.
    EXPECT_EQ(controller.GetMaxLevel(T::TorpedoSpeed), 2);
}

TEST_F(UpgradeControllerTest, LevelsStartAt1AndReadCappedAboveTheMaximum) {
    Start();
    EXPECT_EQ(controller.GetUpgradeLevel(T::TorpedoDamage), 1) << "never raised";
    // A different type from the one above, whose level 1 is cached by now.
    upgrades.Set(T::ArtilleryGunDamage, 70);
    EXPECT_EQ(controller.GetUpgradeLevel(T::ArtilleryGunDamage), 51) << "UpgradeMaxLevel 50, plus one";
    EXPECT_TRUE(controller.HasUpgradeHigherThan(50));
    // The store holds 70, yet 51 is not exceeded, so the comparison uses the capped level.
    EXPECT_FALSE(controller.HasUpgradeHigherThan(51));
}

TEST_F(UpgradeControllerTest, TheNextPriceIsTheTableAtTheCurrentLevelOrNothingWhenMarkedFree) {
    Start();
    EXPECT_EQ(controller.GetUpgradePrice(T::TorpedoDamage), 10) << "level 1: the first entry";
    EXPECT_EQ(controller.GetUpgradePrice(T::GunDamage), 100) << "no table of its own: the fall-back's";
    EXPECT_EQ(controller.GetUpgradePrice(T::TorpedoDamage, 3), 30) << "prices lose their fraction";
    // Raised through the controller, because the price queries above have cached level 1 and a
    // direct write to the container would go unnoticed.
    controller.UpgradeAddLevel(T::TorpedoDamage, 0, 1);
    EXPECT_EQ(controller.GetUpgradePrice(T::TorpedoDamage), 20) << "level 2: the second";
    // The mark hides the price without changing the level, so taking it back brings the same 20.
    controller.SetNextFree(T::TorpedoDamage, true);
    EXPECT_EQ(controller.GetUpgradePrice(T::TorpedoDamage), 0);
    controller.SetNextFree(T::TorpedoDamage, false);
    EXPECT_EQ(controller.GetUpgradePrice(T::TorpedoDamage), 20);
}

TEST_F(UpgradeControllerTest, ATypeIsMaxedWhenItsNextValueIsTheSameOrPastTheMaximumLevel) {
    Start();
    struct Case {
        const char* what;
        T type;
        int32_t level;
        bool maxed;
    };
    // Torpedo damage goes from 140 to 180 after level 2 and stays at 180 after level 3. Zoom goes
    // from 5.5 to 5 after level 30 and then stops. Points go from 10.2 to 15.9, compared as 10 and
    // 15. SkipLvl still grows at level 50, so only the cap ends it at 51.
    const Case cases[] = {
        {"the value still rises", T::TorpedoDamage, 2, false},
        {"the next value is the same", T::TorpedoDamage, 3, true},
        {"past the table every value is the last", T::TorpedoSpeed, 3, true},
        {"a type that is its level, at the maximum", T::SkipLvl, 50, false},
        {"a type that is its level, past it", T::SkipLvl, 51, true},
        {"zoom still narrows", T::Zoom, 30, false},
        {"zoom stops at 5", T::Zoom, 31, true},
        {"points compare rounded down", T::PointsRevenue, 2, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(controller.IsUpgradeMaxLevel(c.type, c.level), c.maxed) << c.what;
    }
    // The rows pass explicit levels and fill no cache, so this write is still seen.
    upgrades.Set(T::TorpedoDamage, 3);
    EXPECT_TRUE(controller.IsUpgradeMaxLevel(T::TorpedoDamage)) << "at the current level";
}

// CanUpgrade subtracts prices from a budget while UpgradeAbility compares price and balance by
// itself. The test holds the two to the same answer at the border.
TEST_F(UpgradeControllerTest, AffordingAndBuyingAgreeAtTheExactPrice) {
    Start();
    struct Case {
        const char* what;
        int64_t shortBy;
        bool bought;
    };
    const Case cases[] = {{"exactly the price", 0, true}, {"one point short", 1, false}};
    // The cases build on each other: the first pays 10 out of 10 and reaches level 2, the second
    // has 19 for a price of 20 and must leave level and balance alone.
    for (const Case& c : cases) {
        const int32_t level = controller.GetUpgradeLevel(T::TorpedoDamage);
        const int64_t balance = controller.GetUpgradePrice(T::TorpedoDamage) - c.shortBy;
        Points(balance);
        EXPECT_EQ(controller.CanUpgrade(T::TorpedoDamage, 1), c.bought) << c.what;
        controller.UpgradeAbility(T::TorpedoDamage, true);
        EXPECT_EQ(controller.GetUpgradeLevel(T::TorpedoDamage), c.bought ? level + 1 : level) << c.what;
        EXPECT_EQ(currency.UpgradePoints(), c.bought ? 0 : balance) << c.what;
    }
}

TEST_F(UpgradeControllerTest, ABudgetPaysLevelAfterLevelAndStaysReducedWithTheCaller) {
    Start();
    // 35 - 10 - 20 leaves 5. The 25 below leaves 15 after the first level and -5 after the second.
    int64_t points = 35;
    EXPECT_TRUE(controller.CanUpgrade(T::TorpedoDamage, 2, points)) << "10 + 20";
    EXPECT_EQ(points, 5);
    points = 25;
    EXPECT_FALSE(controller.CanUpgrade(T::TorpedoDamage, 2, points));
    EXPECT_EQ(points, -5) << "the reduced budget stays with the caller";
    // Money is plentiful here, so only the maximum can refuse: the third step would start at level
    // 3, where the next value is 180 again.
    points = 1000;
    EXPECT_FALSE(controller.CanUpgrade(T::TorpedoDamage, 3, points)) << "level 3 is maxed already";

    Points(109);
    // The torpedo speed has no price table and costs the fall-back's 100; the damage costs 10.
    const std::map<T, int32_t> both{{T::TorpedoSpeed, 1}, {T::TorpedoDamage, 1}, {T::Zoom, 0}};
    EXPECT_FALSE(controller.CanUpgrade(both)) << "10 + 100 out of one balance";
    Points(110);
    EXPECT_TRUE(controller.CanUpgrade(both)) << "the zoom entry of no level is skipped";

    Points(0);
    EXPECT_FALSE(controller.CanUpgrade());
    // 10 is the lowest first price in the tables, so a single type is enough for a yes.
    Points(10);
    EXPECT_TRUE(controller.CanUpgrade()) << "the torpedo damage is affordable";
}

TEST_F(UpgradeControllerTest, BuyingALevelSpendsReportsAndAnnouncesIt) {
    Start();
    // The player's level, which the event carries as level_number; it is unrelated to the
    // upgrade's level.
    progress.SetLevel(6);
    Points(50);
    controller.UpgradeAbility(T::TorpedoDamage, true);
    EXPECT_EQ(currency.UpgradePoints(), 40);
    EXPECT_EQ(upgrades.Get(T::TorpedoDamage), 2);
    EXPECT_EQ(changed, (std::vector<std::pair<T, int32_t>>{{T::TorpedoDamage, 2}}));
    const auto events = UpgradeEvents();
    ASSERT_EQ(events.size(), 1u);
    // The event mixes two moments: upgrade_level is the level after the purchase,
    // points_before_upgrade the balance before the 10 points were spent.
    EXPECT_EQ(events[0].Context, (backends::AnalyticsValues{{"upgrade_type", std::string("TorpedoDamage")},
                                                            {"upgrade_level", int32_t{2}},
                                                            {"level_number", int32_t{6}},
                                                            {"points_before_upgrade", int64_t{50}},
                                                            {"upgrade_price", int32_t{10}},
                                                            {"with_points", true}}));
}

// Covers both ways to a level without points: a purchase marked free, then a level granted
// directly.
TEST_F(UpgradeControllerTest, AFreeLevelSpendsNothingReportsNoPurchaseAndClearsItsMark) {
    Start();
    // An empty balance still passes, because the price of a marked type is 0.
    Points(0);
    controller.SetNextFree(T::TorpedoDamage, true);
    controller.UpgradeAbility(T::TorpedoDamage, true);
    EXPECT_EQ(upgrades.Get(T::TorpedoDamage), 2);
    EXPECT_TRUE(UpgradeEvents().empty()) << "no paid event, and the inner store reports nothing";
    EXPECT_EQ(controller.GetUpgradePrice(T::TorpedoDamage), 20) << "the mark is gone";

    // A price of 0 together with the last argument makes UpgradeAddLevel send the event itself,
    // with with_points false.
    controller.UpgradeAddLevel(T::TorpedoSpeed, 0, 1, {}, true);
    const auto events = UpgradeEvents();
    ASSERT_EQ(events.size(), 1u) << "a granted level reports itself when asked";
    const backends::AnalyticsValue* withPoints = events[0].Find("with_points");
    // Fatal, since the next line dereferences the pointer.
    ASSERT_NE(withPoints, nullptr);
    EXPECT_EQ(*withPoints, backends::AnalyticsValue(false));
}

TEST_F(UpgradeControllerTest, SeparatedUpgradesKeepEachVehiclesLevelAndWriteTheGlobalOne) {
    Start(true);
    // The two vehicles start at different levels, so reading or raising the wrong one gives a
    // wrong number below.
    upgrades.Set(T::TorpedoDamage, 3, "Other");
    upgrades.Set(T::TorpedoDamage, 2, "Selected");
    controller.UpgradeAddLevel(T::TorpedoDamage, 0, 2, "Other");
    EXPECT_EQ(upgrades.Get(T::TorpedoDamage, "Other"), 5);
    EXPECT_EQ(upgrades.Get(T::TorpedoDamage), 5) << "the global level follows";
    // Two levels are stored, the vehicle's and the global one, but one signal is fired, and two
    // levels in one call count as one change.
    EXPECT_EQ(changed, (std::vector<std::pair<T, int32_t>>{{T::TorpedoDamage, 5}}));
    EXPECT_EQ(controller.GetUpgradeLevel(T::TorpedoDamage), 2) << "the selected vehicle keeps its own";
    EXPECT_EQ(controller.GetUpgradeLevel(T::TorpedoDamage, "  "), 2) << "a blank id is the selected vehicle";
    EXPECT_EQ(controller.GetUpgradeLevel(T::TorpedoDamage, "Other"), 5);
    // Level 5 is past the four damage entries and reads the last one.
    EXPECT_FLOAT_EQ(controller.GetUpgradeValue(T::TorpedoDamage, -1, "Other"), 180.0f);
    EXPECT_EQ(controller.GetVehicleUpgradeLevel(T::TorpedoDamage, "Selected"), 2);
}

TEST_F(UpgradeControllerTest, MissionValuesAreCachedForTheSelectedVehicleBeforeEachBattle) {
    Start();
    kit::LogCapture log;
    // Set before anything reads these levels, so the first read takes them from the store.
    upgrades.Set(T::TorpedoSpeed, 2);
    upgrades.Set(T::Zoom, 21);
    EXPECT_FLOAT_EQ(controller.SpeedTorpedo, 0.0f) << "stale until the first battle";
    bus->Fire(Game::GameplayWillStartSignal{});
    // One line in the log means the refresh ran once for one signal.
    EXPECT_EQ(log.CountContaining("UpdateUpgradedGameValues"), 1u);
    EXPECT_FLOAT_EQ(controller.SpeedTorpedo, 45.0f);
    // Never raised, so the reload values are the first entries of their tables.
    EXPECT_FLOAT_EQ(controller.SpeedReload, 3.0f);
    EXPECT_FLOAT_EQ(controller.GunReloadTime, 2.0f);
    EXPECT_FLOAT_EQ(controller.MaxedZoom, 10.0f);
    // The table's 5.7 rounded down.
    EXPECT_EQ(controller.PointsCountShip(), 5);
    EXPECT_EQ(controller.PointsCountPlane(), 3);
    EXPECT_EQ(controller.PointsCountBoss(), 12) << "2.5 x 5 = 12.5, halves to even";

    // Level 2 becomes 3, whose speed is 50, but the snapshot moves only with the next signal.
    controller.UpgradeAddLevel(T::TorpedoSpeed, 0, 1);
    EXPECT_FLOAT_EQ(controller.SpeedTorpedo, 45.0f) << "kept until the next battle";
    bus->Fire(Game::GameplayWillStartSignal{});
    EXPECT_FLOAT_EQ(controller.SpeedTorpedo, 50.0f);
}

TEST_F(UpgradeControllerTest, BigMoneyAddsTheConfiguredPoints) {
    Start();
    Points(5);
    controller.AddBigMoney();
    // The expected amount is read from the configuration, so the test holds for any configured
    // reward. Starting from 5 shows that the reward is added and does not replace the balance.
    EXPECT_EQ(currency.UpgradePoints(),
              5 + bed.Config().Get<Pellan::PellanKeltaIntegration::Load::MetaGameConfiguration>().BigMoneyRewardAmount);
}

// Made without the fixture: neither Use nor OnAllInitFinished runs, so each pointer in the
// controller is null and every call has to cope with that.
TEST(UpgradeControllerBeforeStart, ReadsLevel1AndStoresNothing) {
    kit::LogCapture log;
    UpgradeController controller;
    EXPECT_EQ(controller.GetUpgradeLevel(T::TorpedoDamage), 1);
    EXPECT_FLOAT_EQ(controller.GetUpgradeValue(T::TorpedoSpeed), 0.0f);
    EXPECT_EQ(controller.GetUpgradePrice(T::TorpedoSpeed), 0);
    // The event flag stays off, so no analytics are needed. The level is still worked out as 1 +
    // 1, and the log names the 2 that could not be stored.
    controller.UpgradeAddLevel(T::TorpedoDamage, 0, 1);
    EXPECT_EQ(log.CountContaining("no upgrade data to store TorpedoDamage level 2"), 1u);
}

} // namespace

} // namespace UpgradeController_test
