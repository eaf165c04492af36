/*
 * Checks that port data survives a JSON round trip, drops its dirty flag only after a server save,
 * and takes its gold multiplier from the active diorama.
 */
#include "game/data/player/PortData.h"

#include <gtest/gtest.h>

#include <string>

#include "game/data/config/testing/ConfigTestbed.h"
#include "kit/json/Json.h"

namespace Game::Data::PortData_test {
namespace {

using Pellan::PellanKeltaIntegration::RemoteConfig::testing::ConfigTestbed;

TEST(PortData, ASavedCopyReadsBackAndStaysDirtyUntilTheServerHasIt) {
    PortData port;
    port.PortIndex = 3;
    port.CurrentDioramaIndex = 2;
    port.BuildingCompletionPercent = 0.75f;
    port.LastPortsVisitedTime = kit::DateTime(2025, 6, 1, 8, 0, 0, kit::DateTimeKind::Utc);
    const std::string json = kit::Json::Serialize(port);
    // Members left at zero or at their minimum time are expected too, so defaults must not be
    // dropped from the JSON.
    for (const char* key : {"\"levels_to_complete_building\"", "\"levels_to_complete_port\"", "\"port_index\":3",
                            "\"current_building_index\"", "\"active_diorama_index\"", "\"current_diorama_index\":2",
                            "\"building_complete_percent\"", "\"last_ports_visited_time\"",
                            "\"last_ports_button_shown_time\""}) {
        EXPECT_NE(json.find(key), std::string::npos) << key << " in " << json;
    }
    PortData loaded;
    ASSERT_TRUE(kit::Json::Populate(json, loaded));
    EXPECT_EQ(loaded.PortIndex, 3);
    EXPECT_FLOAT_EQ(loaded.BuildingCompletionPercent, 0.75f);
    EXPECT_EQ(loaded.LastPortsVisitedTime.Ticks(), port.LastPortsVisitedTime.Ticks());

    // No SetDirty call comes before this, so a freshly populated container has to be dirty
    // already.
    loaded.OnAfterSave(false);
    EXPECT_TRUE(loaded.IsDirty()) << "only the device has it";
    loaded.OnAfterSave(true);
    EXPECT_FALSE(loaded.IsDirty());
}

TEST(PortData, TheGoldMultiplierFollowsTheActiveDiorama) {
    ConfigTestbed bed;
    bed.SetVariable("MetaGameConfiguration", "PortsGoldMultiplier", "0.5");
    ASSERT_TRUE(bed.Start());
    PortData port;
    port.UseConfig(&bed.Config());
    // Only the active index is set; the current one stays 0. The expected 2 equals the variable's
    // 0.5 times 4.
    port.ActiveDioramaIndex = 4;
    EXPECT_FLOAT_EQ(port.GetPortsMultiplier(), 2.0f);
}

} // namespace
} // namespace Game::Data::PortData_test
