/*
 * Checks the counts prepared for the level start event, first with a filled inventory and then
 * without a data manager. Comparing them as text covers all seven counts in one string.
 */
#include "game/battle/flow/MissionTrackingHelper.h"

#include <gtest/gtest.h>

#include "game/data/player/DataManager.h"
#include "game/data/player/PlayerAmmoInventoryData.h"
#include "game/online/analytics/types/AnalyticsPlacement.h"

namespace Game::MissionTrackingHelper_test {
namespace {

TEST(MissionTrackingHelper, TheTorpedoTypesAreTheChunksBasicOnesAndThePlayersOwnedOthers) {
    Data::PlayerAmmoInventoryData inventory;
    const Pellan::PellanKeltaIntegration::AnalyticsPlacement placement;
    inventory.SetInventoryFor("HomingTorpedo", 3, placement);
    inventory.SetInventoryFor("ScatteredTorpedo", 7, placement);
    // A stock of 50 differs from the 12 passed below, so a mix-up of the two would show.
    inventory.SetInventoryFor("BasicTorpedo", 50, placement);
    Data::DataManager data;
    // The inventory is passed by address; being declared before the manager, it is destroyed after
    // it.
    data.Use({&inventory}, {});

    const auto types = MissionTrackingHelper::PrepareTorpedoesType(12, &data);
    EXPECT_EQ(types.ToString(), "Basic:12,Homing:3,Triple:0,Double:0,Heavy:0,Guided:0,Scattered:7")
        << "the basic count is the chunk's, not the player's stock";
    EXPECT_EQ(MissionTrackingHelper::PrepareTorpedoesType(4, nullptr).ToString(),
              "Basic:4,Homing:0,Triple:0,Double:0,Heavy:0,Guided:0,Scattered:0");
}

} // namespace
} // namespace Game::MissionTrackingHelper_test
