// The trophy road in the running game, switched on the way the A/B layer
// hands it out: the menu shows the progress panel, a level gained grants its
// boxes and plays the panel's sequence with the crate flying to the menu's
// badge, and the badge opens the road on the player's level with the earned
// boxes to claim.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "backends/publisher/LocalPublisherSdk.h"
#include "engine/device/ApplicationService.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAutomation.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/core/ui/IMenuScreen.h"
#include "game/core/ui/UIManager.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/progression/TrophyProgressConfiguration.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/ProgressData.h"
#include "game/data/player/TrophyProgressDataContainer.h"
#include "game/menus/common/GenericDooberTargetRegistry.h"
#include "game/menus/types/DooberViewType.h"
#include "game/menus/types/IGenericDooberReceiver.h"
#include "game/meta/progression/trophy/TrophyProgressPanel.h"
#include "game/meta/progression/trophy/TrophyRoadRewardPairView.h"
#include "game/meta/progression/trophy/TrophyRoadScreen.h"
#include "game/meta/progression/trophy/TrophyWidget.h"
#include "game/meta/progression/types/ITrophyProgressPanel.h"
#include "game/meta/progression/types/ITrophyRoadScreen.h"
#include "game/startup/testing/MissionPlayRig.h"
#include "kit/core/Disposable.h"
#include "kit/signals/SignalBus.h"

namespace Game::TrophyRoadPlace_test {
namespace {

using testing::MissionPlayRig;

std::string IconOf(Menus::DooberViewType type) {
    switch (type) {
    case Menus::DooberViewType::TrophyCrateDoober:
        return "crate";
    case Menus::DooberViewType::TrophyMissionDoober:
        return "mission icon";
    case Menus::DooberViewType::TrophyAmmoDoober:
        return "ammunition";
    case Menus::DooberViewType::LegacyRewardDoober:
        break;
    }
    return "reward";
}

engine::GameObject* BadgeOnTheMenu() {
    return engine::UiAutomation::Find("MenuScreen/TrophyWidget", true);
}

TEST(TrophyRoadPlace, SwitchedOnTheMenuShowsThePanelAndItsBadgeOpensTheRoad) {
    MissionPlayRig rig(LevelIdentifier(900, LevelType::Regular), 1);
    const std::filesystem::path overrides =
        std::filesystem::path(rig.engine.Service<engine::ApplicationService>().Settings().persistentDataPath) /
        backends::LocalPublisherSdk::RemoteSettingsOverrideFile;
    std::filesystem::create_directories(overrides.parent_path());
    std::ofstream(overrides) << R"({"variables": {"TrophyProgressConfiguration": {"IsEnabled": true}}})";
    ASSERT_TRUE(rig.StepUntilTitle());
    auto* config = MissionPlayRig::Find<Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager>(
        Core::SceneContextType::Project);
    ASSERT_NE(config, nullptr);
    ASSERT_TRUE(config->Get<Pellan::PellanKeltaIntegration::Load::TrophyProgressConfiguration>().IsEnabled);
    Core::UIManager* ui = rig.Ui();
    ASSERT_NE(ui, nullptr);
    auto* data = MissionPlayRig::Find<Data::DataManager>(Core::SceneContextType::Project);
    ASSERT_NE(data, nullptr);
    Data::TrophyProgressDataContainer* trophy = data->Find<Data::TrophyProgressDataContainer>();
    ASSERT_NE(trophy, nullptr);

    // Every target the panel's three flights look for is on the menu's templates.
    auto& targets = rig.engine.Service<Menus::GenericDooberTargetRegistry>();
    for (Menus::GenericDooberTargetType kind :
         {Menus::GenericDooberTargetType::MissionButtonTarget, Menus::GenericDooberTargetType::TrophyRoadChestTarget,
          Menus::GenericDooberTargetType::MainMenuAmmoButton}) {
        EXPECT_NE(targets.GetReceiver(kind), nullptr) << Menus::GenericDooberTargetTypeName(kind);
    }

    // The flights the panel sends, by the kind of icon and of its target.
    auto* bus = MissionPlayRig::Find<kit::SignalBus>(Core::SceneContextType::Project);
    ASSERT_NE(bus, nullptr);
    std::vector<std::string> flights;
    kit::Disposable listening = bus->Subscribe<Core::SendGenericDooberSignal>(
        [&flights](const Core::SendGenericDooberSignal& flight) {
            flights.push_back(IconOf(flight.DooberViewType) + " to " +
                              (flight.Receiver ? std::string(Menus::GenericDooberTargetTypeName(
                                                     flight.Receiver->TargetType()))
                                               : std::string("nothing")));
        });

    // Two levels gained, and the menu shown again: the panel opens with it,
    // the grant lists the boxes, and the sequence ends on the next reward.
    const int32_t before = data->CurrentLevel();
    data->Find<Data::ProgressData>()->SetLevel(before + 2);
    const int32_t level = data->CurrentLevel();
    ASSERT_GT(level, 0);
    ui->Open<Meta::ITrophyRoadScreen>();
    ASSERT_TRUE(rig.StepUntil([ui] { return ui->IsOpen<Meta::ITrophyRoadScreen>(); }, 120));
    EXPECT_FALSE(ui->IsOpen<Meta::ITrophyProgressPanel>()) << "the road's section hides the menu and its panel";
    ASSERT_TRUE(ui->TryClose<Meta::ITrophyRoadScreen>());
    ASSERT_TRUE(rig.StepUntil([ui] { return ui->IsOpen<Core::IMenuScreen>(); }, 120));
    ASSERT_TRUE(rig.StepUntil([ui] { return ui->IsOpen<Meta::ITrophyProgressPanel>(); }, 120));
    auto* panel = dynamic_cast<Meta::TrophyProgressPanel*>(ui->GetScreen<Meta::ITrophyProgressPanel>());
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->gameObject()->activeInHierarchy()) << "a reward lies ahead";
    EXPECT_NE(targets.GetReceiver(
                  Menus::GenericDooberTargetType::TrophyRoadProgressionViewTarget),
              nullptr);
    ASSERT_TRUE(rig.StepUntil([trophy, level] { return trophy->LatestLevelUpdate == level; }, 600));
    // The sequence's fill and flight play out.
    rig.Step(600);
    EXPECT_GT(trophy->AvailableRewardsSum(), 0);
    EXPECT_EQ(trophy->LastShownSum, trophy->AvailableRewardsSum()) << "the sequence ended";
    ASSERT_NE(panel->label.Get(), nullptr);
    EXPECT_EQ(panel->label->text().substr(0, 2), "0/") << "the next reward with an empty bar";
    EXPECT_EQ(flights, (std::vector<std::string>{"mission icon to TrophyRoadProgressionViewTarget",
                                                 "crate to TrophyRoadChestTarget"}))
        << "the mission icon from the battle button, then the crate of the reward reached";
    listening.Dispose();

    // The badge shows the count and, tapped as a player would, opens the road.
    engine::GameObject* badge = BadgeOnTheMenu();
    ASSERT_NE(badge, nullptr);
    ASSERT_TRUE(badge->activeInHierarchy());
    auto* widget = badge->GetComponent<Meta::TrophyWidget>();
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->amountText->text(), std::to_string(trophy->AvailableRewardsSum()));
    rig.log.Clear();
    const engine::UiTapResult tap = engine::UiAutomation::Tap(badge);
    ASSERT_TRUE(tap.ok()) << tap.reason;
    ASSERT_TRUE(rig.StepUntil([ui] { return ui->IsOpen<Meta::ITrophyRoadScreen>(); }, 120));
    auto* road = dynamic_cast<Meta::TrophyRoadScreen*>(ui->GetScreen<Meta::ITrophyRoadScreen>());
    ASSERT_NE(road, nullptr);
    ASSERT_FALSE(road->Pairs().empty());
    EXPECT_EQ(road->Pairs().front()->Level(), trophy->FeatureUnlockLevel + 1);

    // The player's level carries an earned box, ready to claim by its path.
    const std::string claimPath = "TrophyRoadScreen/_scrollView/Viewport/Content/_pair" + std::to_string(level) +
                                  "/_lootboxContainer/_claimButton";
    engine::GameObject* claim = engine::UiAutomation::Find(claimPath);
    ASSERT_NE(claim, nullptr) << claimPath;
    EXPECT_TRUE(claim->activeInHierarchy());
    EXPECT_EQ(rig.Problems(), "") << "the road opens without an error";

    ASSERT_TRUE(ui->TryClose<Meta::ITrophyRoadScreen>());
    EXPECT_TRUE(rig.StepUntil([ui] { return ui->IsOpen<Core::IMenuScreen>(); }, 120)) << "the menu is back";
}

} // namespace
} // namespace Game::TrophyRoadPlace_test
