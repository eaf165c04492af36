// The sharded armory in the running game: with the vehicle upgrades
// switched on, the menu's armory button opens it over its three panels on
// the player's vehicle, its controls answer, and the back closes it all.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "backends/publisher/LocalPublisherSdk.h"
#include "engine/device/ApplicationService.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/ui/IArmoryScreen.h"
#include "game/core/ui/UIManager.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/vehicles/VehicleUpgradeConfiguration.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/ProgressData.h"
#include "game/menus/armory/ArmoryShardedPurchasePanel.h"
#include "game/menus/armory/ArmoryShardedScreen.h"
#include "game/menus/armory/ArmoryShardedVehicleInfoPanel.h"
#include "game/menus/armory/ArmoryShardedVehicleSelectionPanel.h"
#include "game/menus/armory/StatView.h"
#include "game/menus/main/MenuLeftPanel.h"
#include "game/menus/types/IMenuLeftPanel.h"
#include "game/startup/testing/MissionPlayRig.h"

namespace Game::ShardedArmoryPlace_test {
namespace {

TEST(ShardedArmoryPlace, TheMenusArmoryButtonOpensItAndItsPanelsAnswerTheirControls) {
    testing::MissionPlayRig rig(LevelIdentifier(900, LevelType::Regular), 1);
    // The switch as the A/B layer hands it out, laid in before the publisher's start.
    const std::filesystem::path overrides =
        std::filesystem::path(rig.engine.Service<engine::ApplicationService>().Settings().persistentDataPath) /
        backends::LocalPublisherSdk::RemoteSettingsOverrideFile;
    // The folder may not exist yet on a fresh data path, and opening a stream does not create it.
    std::filesystem::create_directories(overrides.parent_path());
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the game starts up and reads it.
    std::ofstream(overrides) << R"({"variables": {"VehicleUpgradeConfiguration": {"IsActive": true}}})";
    ASSERT_TRUE(rig.StepUntilTitle());
    auto* config = testing::MissionPlayRig::Find<Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager>(
        Core::SceneContextType::Project);
    ASSERT_NE(config, nullptr);
    // Proves the override reached the configuration. Without this check a switch left off would
    // show up only later, as the wrong armory screen.
    ASSERT_TRUE(config->Get<Pellan::PellanKeltaIntegration::Load::VehicleUpgradeConfiguration>().IsActive);
    Core::UIManager* ui = rig.Ui();
    ASSERT_NE(ui, nullptr);
    // Past the first mission, when the menu shows its section buttons.
    auto* data = testing::MissionPlayRig::Find<Data::DataManager>(Core::SceneContextType::Project);
    ASSERT_NE(data, nullptr);
    data->Find<Data::ProgressData>()->SetLevel(3);
    // The panel is closed and opened again so that it comes up with level 3 already set; the
    // frames between let each change finish.
    ui->TryClose<Menus::IMenuLeftPanel>();
    rig.Step(30);
    ui->TryOpen<Menus::IMenuLeftPanel>();
    rig.Step(30);
    ASSERT_TRUE(ui->IsOpen<Menus::IMenuLeftPanel>());
    auto* left = dynamic_cast<Menus::MenuLeftPanel*>(ui->GetScreen<Menus::IMenuLeftPanel>());
    ASSERT_NE(left, nullptr);
    engine::Button* armoryButton = left->_armoryButton.Get();
    ASSERT_NE(armoryButton, nullptr);
    // Invoking onClick below bypasses the pointer, so this check stands in for the player being
    // able to see the button.
    ASSERT_TRUE(armoryButton->gameObject()->activeInHierarchy());
    // Drops what startup logged, so the check for problems further down covers only what happens
    // from the armory tap on.
    rig.log.Clear();

    armoryButton->onClick.Invoke();
    rig.Step(60);
    ASSERT_TRUE(ui->IsOpen<Core::IArmoryScreen>());
    // The UI manager knows the armory by its interface, so being open does not tell which armory
    // it is; the cast does.
    EXPECT_NE(dynamic_cast<Menus::ArmoryShardedScreen*>(ui->GetScreen<Core::IArmoryScreen>()), nullptr);
    ASSERT_TRUE(ui->IsOpen<Menus::IArmoryShardedVehicleSelectionPanel>());
    ASSERT_TRUE(ui->IsOpen<Menus::IArmoryShardedVehicleInfoPanel>());
    ASSERT_TRUE(ui->IsOpen<Menus::IArmoryShardedPurchasePanel>());
    // The panels are opened by interface too, and the casts reach the concrete classes whose
    // vehicle ids and controls the test needs.
    auto* info = dynamic_cast<Menus::ArmoryShardedVehicleInfoPanel*>(ui->GetScreen<Menus::IArmoryShardedVehicleInfoPanel>());
    auto* row = dynamic_cast<Menus::ArmoryShardedVehicleSelectionPanel*>(
        ui->GetScreen<Menus::IArmoryShardedVehicleSelectionPanel>());
    ASSERT_NE(info, nullptr);
    ASSERT_NE(row, nullptr);
    // Both panels must stand on the same vehicle from the start, before a selector has been
    // tapped.
    EXPECT_EQ(info->VehicleId(), "VIISubmarine");
    EXPECT_EQ(row->SelectedId(), "VIISubmarine");
    EXPECT_FALSE(info->_statsPanel->SpawnedViews().empty()) << "the owned vehicle opens on its stats";

    // The info panel's toggle turns to the description and back.
    engine::Button* toggle = info->_toggle->toggleButton.Get();
    // The panel opened on its stats, so the first tap must bring the description and the second
    // the stats again.
    toggle->onClick.Invoke();
    rig.Step(5);
    EXPECT_TRUE(info->_descriptionView->gameObject()->activeSelf());
    toggle->onClick.Invoke();
    rig.Step(5);
    EXPECT_TRUE(info->_statsPanel->gameObject()->activeSelf());

    // Each selector of the row, then back to the player's own vehicle.
    std::vector<std::string> shown;
    // A selector with no button, or with one that can't be pressed, is passed over. The screen is
    // checked anew on each turn, since an earlier tap may have changed what is open.
    for (Menus::ShardedVehicleSelector* selector : row->Selectors()) {
        if (engine::Button* button = selector->GetComponentInChildren<engine::Button>()) {
            if (ui->IsOpen<Core::IArmoryScreen>() && button->interactable()) {
                button->onClick.Invoke();
                rig.Step(30);
                // Read after the 30 frames, when the info panel has had time to follow the
                // selection.
                shown.push_back(info->VehicleId());
            }
        }
    }
    // At least one selector must have taken a tap, or the loop would have tested nothing.
    EXPECT_FALSE(shown.empty());
    EXPECT_EQ(rig.Problems(), "") << "taps through the panels log nothing";

    // Only the screen is closed by hand. The three panels must follow by themselves within the
    // next 60 frames, and the left menu panel must be open again.
    ASSERT_TRUE(ui->TryClose<Core::IArmoryScreen>());
    rig.Step(60);
    EXPECT_FALSE(ui->IsOpen<Menus::IArmoryShardedVehicleSelectionPanel>());
    EXPECT_FALSE(ui->IsOpen<Menus::IArmoryShardedVehicleInfoPanel>());
    EXPECT_FALSE(ui->IsOpen<Menus::IArmoryShardedPurchasePanel>());
    EXPECT_TRUE(ui->IsOpen<Menus::IMenuLeftPanel>()) << "the menu is back";
}

} // namespace
} // namespace Game::ShardedArmoryPlace_test
