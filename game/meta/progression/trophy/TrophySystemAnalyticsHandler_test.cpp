/*
 * Plays two openings of the road with claims during and after them, then compares the recorded
 * analytics with the exact expected sequence.
 */
#include "game/meta/progression/trophy/TrophySystemAnalyticsHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "game/meta/progression/testing/TrophyRig.h"

namespace Game::Meta::TrophySystemAnalyticsHandler_test {
namespace {

using Names = std::vector<std::string>;

// "Trophy_Road_Open Level=8": the road's events with their one property.
Names RoadEvents(const std::vector<backends::AnalyticsRecord>& records) {
    Names events;
    for (const backends::AnalyticsRecord& record : records) {
        // rfind with position 0 matches only at the start of the name, so this skips records
        // without the prefix.
        if (record.Name.rfind("Trophy_Road_", 0) != 0) {
            continue;
        }
        EXPECT_EQ(record.Type, std::optional<std::string>("custom"));
        std::string line = record.Name;
        for (const auto& [key, value] : record.Context) {
            // std::get throws if a property is not an int32_t, so a changed value type fails the
            // test too.
            line += " " + key + "=" + std::to_string(std::get<int32_t>(value));
        }
        events.push_back(line);
    }
    return events;
}

TEST(TrophySystemAnalyticsHandler, ReportsTheRoadsOpeningsClosingsAndEachClaimOnce) {
    testing::TrophyRig rig;
    ASSERT_TRUE(rig.Start());
    rig.Road({"trophy-small|ammo-small"}, {"trophy-medium|ammo-small"});
    rig.StartAt(7);
    rig.MenuOpensAt(8);
    rig.analytics->OnAllInitFinished();

    auto openRoad = [&] {
        rig.screens.ui->Open<ITrophyRoadScreen>();
        rig.Step(30);
    };
    auto closeRoad = [&] {
        rig.screens.ui->Close<ITrophyRoadScreen>();
        rig.Step(30);
    };
    // Opened twice, the claim tracker is still attached once.
    openRoad();
    closeRoad();
    rig.MenuOpensAt(9);
    openRoad();
    ASSERT_TRUE(rig.rewards->ClaimLootbox(8, false));
    // Each box is closed before the next claim, as an open one would make that claim be refused.
    rig.CloseBox();
    ASSERT_TRUE(rig.rewards->ClaimLootbox(9, true));
    rig.CloseBox();
    closeRoad();
    // A claim with the road closed is not the road's.
    ASSERT_TRUE(rig.rewards->ClaimLootbox(8, true));
    rig.CloseBox();

    EXPECT_EQ(RoadEvents(rig.Records()),
              (Names{"Trophy_Road_Open Level=8", "Trophy_Road_Close Level=8", "Trophy_Road_Open Level=9",
                     "Trophy_Road_Claim Position=8", "Trophy_Road_Claim Position=9", "Trophy_Road_Close Level=9"}));

    // Gone, it hears nothing more.
    rig.analytics->Dispose();
    openRoad();
    // Still six: a live handler would have added a seventh record for this opening.
    EXPECT_EQ(RoadEvents(rig.Records()).size(), 6u);
}

} // namespace
} // namespace Game::Meta::TrophySystemAnalyticsHandler_test
