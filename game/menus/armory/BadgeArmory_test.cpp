// The armory button's mark: what the player can buy in either armory.

#include "game/menus/armory/BadgeArmory.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/menus/armory/testing/ArmoryRig.h"

namespace Game::Menus::BadgeArmory_test {
namespace {

using Testing::ArmoryRig;
using T = Pellan::PellanKeltaIntegration::EAdsPlacementType;

// The step lets the badge's Start run, and Start sets the first state, so a test must set up
// points, levels and shards before calling this.
BadgeArmory* MakeBadge(ArmoryRig& rig) {
    auto* badge = engine::GameObject::Create("BadgeArmory")->AddComponent<BadgeArmory>();
    rig.Step();
    return badge;
}

TEST(BadgeArmory, TheLegacyMarkFollowsThePointsAndTheLevels) {
    ArmoryRig rig;
    ASSERT_TRUE(rig.started);
    // Read from the controller so the test does not depend on a set price. One point less must
    // afford nothing, so no other upgrade may be cheaper than this one.
    const int32_t price = rig.controller.GetUpgradePrice(T::TorpedoDamage);
    rig.Points(price - 1);
    BadgeArmory* badge = MakeBadge(rig);
    EXPECT_FALSE(badge->gameObject()->activeSelf()) << "nothing affordable";

    rig.Points(price);
    // The badge is inactive at this point, so this also shows that its handler still works while
    // it is hidden.
    rig.bus->Fire(Core::CurrencyChangedSignal{});
    EXPECT_TRUE(badge->gameObject()->activeSelf());

    // A level bought at that price leaves too little for any other.
    rig.controller.UpgradeAbility(T::TorpedoDamage, false);
    // The test fires nothing itself here: the badge has to learn of the purchase from a signal
    // sent while the upgrade is made.
    EXPECT_FALSE(badge->gameObject()->activeSelf());
}

TEST(BadgeArmory, TheVehicleArmoryMarksANextLevelOrALockedVehicleThePlayerCanPay) {
    // Sub has two levels: from level 0 the next costs 500 points, from level 1 it costs 10 shards,
    // and level 2 is the end.
    const std::string levels = R"({"VehicleUpgradeData": {"config_data": [
        {"vehicle_id": "Sub", "upgrade_types": [2], "level_data": [
            {"is_sharded": false, "points_cost": 500, "upgrades": [1]},
            {"is_sharded": true, "shard_id": "SubShard", "shard_amount": 10, "upgrades": [1]}]}]}})";
    struct Case {
        const char* what;
        std::string purchases;
        uint32_t subLevel;
        int64_t points;
        int32_t shards;
        bool shown;
    };
    const std::string noPurchases = R"({"ConfigDataContainer": {"config_data": []}})";
    // The cases sit on either side of each price: 499 and 500 points, 9 and 10 shards. The
    // locked-vehicle cases put Sub at level 2, so only the purchase can light the mark.
    const Case cases[] = {
        {"the next points level is affordable", noPurchases, 0, 500, 0, true},
        {"one point short", noPurchases, 0, 499, 0, false},
        {"the sharded level takes shards, not points", noPurchases, 1, 100000, 9, false},
        {"enough shards for the sharded level", noPurchases, 1, 0, 10, true},
        {"past the last level", noPurchases, 2, 100000, 100, false},
        {"a locked vehicle sold for points",
         R"({"ConfigDataContainer": {"config_data": [{"vehicle_id": "Locked", "purchase_type": "Currency",
             "currency_type": "UpgradePoints", "currency_cost": 300}]}})",
         2, 300, 0, true},
        {"a locked vehicle sold for shards",
         R"({"ConfigDataContainer": {"config_data": [{"vehicle_id": "Locked", "purchase_type": "Shard",
             "shard_id": "LockedShard", "shard_cost": 4}]}})",
         2, 0, 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own rig, so no funds or levels carry over.
        ArmoryRig rig({.vehicleArmory = true, .vehicleLevels = levels, .vehiclePurchases = c.purchases});
        ASSERT_TRUE(rig.started);
        rig.vehicleProgress.SetVehicleLevel("Sub", c.subLevel);
        rig.Points(c.points);
        rig.shards.Add("SubShard", c.shards, {});
        // Both shard ids get the same amount; each case has a price in at most one of them.
        rig.shards.Add("LockedShard", c.shards, {});
        BadgeArmory* badge = MakeBadge(rig);
        EXPECT_EQ(badge->gameObject()->activeSelf(), c.shown);
    }
}

} // namespace
} // namespace Game::Menus::BadgeArmory_test
