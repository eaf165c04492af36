// The upgrade tutorials in the running game: a player who reaches the
// tutorial's level finds the menu pointing at the armory, is led through two
// free upgrades and back (or, with the vehicle upgrades on, one free vehicle
// level) by taps on the controls themselves, keeps the steps saved and never
// sees the tutorial again; the first port visit shows the ports' hint once.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "backends/publisher/LocalPublisherSdk.h"
#include "engine/device/ApplicationService.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiAutomation.h"
#include "game/battle/hud/tutorials/MetaTutorialScreen.h"
#include "game/battle/hud/types/IMetaTutorialScreen.h"
#include "game/battle/hud/types/MetaTutorialScreenProperties.h"
#include "game/battle/player/UpgradeController.h"
#include "game/battle/player/types/EAdsPlacementType.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/core/ui/IArmoryScreen.h"
#include "game/core/ui/IMetaScreen.h"
#include "game/core/ui/ITopPanelHUD.h"
#include "game/core/ui/UIManager.h"
#include "game/data/player/CurrencyData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/MetaTutorialData.h"
#include "game/data/player/ProgressData.h"
#include "game/data/player/VehicleProgressData.h"
#include "game/menus/types/IArmoryShardedPanels.h"
#include "game/menus/armory/UpgradeSelector.h"
#include "game/menus/main/MenuLeftPanel.h"
#include "game/menus/types/IArmoryUpgradePanel.h"
#include "game/menus/types/IMenuLeftPanel.h"
#include "kit/signals/SignalBus.h"
#include "game/startup/testing/MissionPlayRig.h"

namespace Game::MenuTutorialsPlace_test {
namespace {

using Pellan::PellanKeltaIntegration::EAdsPlacementType;
using testing::MissionPlayRig;

// A player at the main menu, with the lookups and taps that the tests are written in. Construction
// steps the game to the title, raises the level to 2 and reopens the left panel, so a test starts
// with the armory button in place. The lookups return null or Undefined when something is absent,
// which lets them be polled or passed straight to Tap.
struct Player {
    // Declared first and so destroyed last. The two pointers below lead into the running game and
    // are valid while it lives.
    MissionPlayRig rig{LevelIdentifier(900, LevelType::Regular), 1};
    Core::UIManager* ui = nullptr;
    Data::DataManager* data = nullptr;

    explicit Player(bool vehicleUpgrades = false) {
        if (vehicleUpgrades) {
            // The switch as the A/B layer hands it out, laid in before the publisher's start.
            const std::filesystem::path overrides =
                std::filesystem::path(rig.engine.Service<engine::ApplicationService>().Settings().persistentDataPath) /
                backends::LocalPublisherSdk::RemoteSettingsOverrideFile;
            // The data folder may not have this subfolder yet, and opening the file for writing
            // would not create it.
            std::filesystem::create_directories(overrides.parent_path());
            // The stream is a temporary, so the file is flushed and closed by the end of this
            // statement, before the first step of the game can read it.
            std::ofstream(overrides) << R"({"variables": {"VehicleUpgradeConfiguration": {"IsActive": true}}})";
        }
        // An EXPECT, since googletest's fatal assertions return from the function and cannot be
        // used in a constructor.
        EXPECT_TRUE(rig.StepUntilTitle());
        ui = rig.Ui();
        data = MissionPlayRig::Find<Data::DataManager>(Core::SceneContextType::Project);
        // Past the first missions, when the menu shows its section buttons.
        data->Find<Data::ProgressData>()->SetLevel(2);
        // The panel that is already open was made for a lower level. Reopening it brings up the
        // buttons for level 2, with steps after each call for the transitions.
        ui->TryClose<Menus::IMenuLeftPanel>();
        rig.Step(30);
        ui->TryOpen<Menus::IMenuLeftPanel>();
        rig.Step(30);
        // Drops what the startup logged, so that the log holds what the test itself causes.
        rig.log.Clear();
    }
    Meta::Tutorial::MetaTutorialData& Steps() { return *data->Find<Meta::Tutorial::MetaTutorialData>(); }
    // Undefined stands for no step on view: no screen made, a screen that is closed, or one
    // without properties. The open check matters because a closed screen can still be found and
    // may hold its last step.
    EMetaTutorialStep Shown() {
        Core::UI::IMetaTutorialScreen* screen = nullptr;
        if (!ui->TryGetScreen(screen) || !ui->IsOpen<Core::UI::IMetaTutorialScreen>()) {
            return EMetaTutorialStep::Undefined;
        }
        auto* shown = dynamic_cast<Core::UI::MetaTutorialScreen*>(screen);
        return shown && shown->Properties ? shown->Properties->Step : EMetaTutorialStep::Undefined;
    }
    // The control the step points at, lifted above the dimming.
    engine::GameObject* PointedAt() {
        Core::UI::IMetaTutorialScreen* screen = nullptr;
        // The result can be ignored: without a screen the pointer stays null, the cast of null is
        // null, and the function returns null. This does not check that the screen is open, so the
        // tests wait for a step to be shown before they ask. When there are several targets, the
        // first one counts.
        ui->TryGetScreen(screen);
        auto* shown = dynamic_cast<Core::UI::MetaTutorialScreen*>(screen);
        return shown && !shown->Targets().empty() && shown->Targets().front().transform.Get()
                   ? shown->Targets().front().transform->gameObject()
                   : nullptr;
    }
    // Returns as soon as the step is on view, or false once the limit is reached, so a step that
    // never comes fails the test and does not hang it.
    bool StepUntilShown(EMetaTutorialStep step) {
        return rig.StepUntil([&] { return Shown() == step; }, 300);
    }
    // Looked up anew on every call, because the left panel is closed and opened again during the
    // tests.
    engine::GameObject* ArmoryButton() {
        auto* left = dynamic_cast<Menus::MenuLeftPanel*>(ui->GetScreen<Menus::IMenuLeftPanel>());
        return left && left->_armoryButton.Get() ? left->_armoryButton->gameObject() : nullptr;
    }
    // Null when the top panel or its button is missing. It does not tell whether the button can be
    // pressed; Tap finds that out.
    engine::GameObject* BackButton() {
        Core::ITopPanelHUD* top = nullptr;
        return ui->TryGetScreen(top) && top->BackButton() ? top->BackButton()->gameObject() : nullptr;
    }
    // Asks for an open panel, so a panel left over from an earlier visit to the armory does not
    // count.
    Menus::IArmoryUpgradePanel* UpgradePanel() {
        Menus::IArmoryUpgradePanel* panel = nullptr;
        return ui->TryGetScreen(panel) && ui->IsOpen<Menus::IArmoryUpgradePanel>() ? panel : nullptr;
    }
    // A tap where the player sees the control, through whatever lies above.
    ::testing::AssertionResult Tap(engine::GameObject* control, const char* what) {
        // Accepts null, so callers can pass a lookup's result unchecked and get a failure that
        // names the missing control.
        if (!control) {
            return ::testing::AssertionFailure() << "no " << what;
        }
        const std::string path = engine::UiAutomation::PathOf(control);
        // Goes through the UI automation and not the button's click event, so a control that
        // cannot take the tap makes the test fail with the reason given.
        const engine::UiTapResult tap = engine::UiAutomation::Tap(path);
        if (!tap) {
            return ::testing::AssertionFailure() << what << " (" << path << ") took no tap: " << tap.reason;
        }
        // Gives the screens time to change, so callers may check the outcome right after a tap.
        rig.Step(45);
        return ::testing::AssertionSuccess();
    }
    // To the armory and back to the menu, which opens the menu again.
    void RoundTrip() {
        // A failed assert leaves this helper and not the test that called it. Fatal asserts need a
        // function returning void, as this one does.
        ASSERT_TRUE(Tap(ArmoryButton(), "armory button"));
        ASSERT_TRUE(ui->IsOpen<Core::IArmoryScreen>());
        ASSERT_TRUE(Tap(BackButton(), "back button"));
        ASSERT_TRUE(ui->IsOpen<Menus::IMenuLeftPanel>());
    }
};

TEST(MenuTutorialsPlace, TheTutorialLeadsThroughTwoFreeUpgradesAndBackOnlyAtItsLevel) {
    Player player;
    ASSERT_NE(player.data, nullptr);
    auto* progress = player.data->Find<Data::ProgressData>();
    auto* currencies = player.data->Find<Data::CurrencyData>();
    auto* upgrades = MissionPlayRig::Find<::UpgradeController>(Core::SceneContextType::Project);
    ASSERT_NE(upgrades, nullptr);

    // Either side of the tutorial's level the menu and the armory stay as they are.
    for (int32_t level : {2, 4}) {
        SCOPED_TRACE(level);
        progress->SetLevel(level);
        // One round trip opens the armory and then the menu again, so both places are tried at
        // each level. With the tutorial at level 3, levels 2 and 4 are its nearest neighbours.
        player.RoundTrip();
        EXPECT_EQ(player.Shown(), EMetaTutorialStep::Undefined);
    }

    // Back from the armory at the tutorial's level, with no points at all.
    ASSERT_TRUE(player.Tap(player.ArmoryButton(), "armory button"));
    // Raised while the armory is open, so the first thing to open at level 3 is the menu, where
    // the tutorial has to begin.
    progress->SetLevel(3);
    // With no points, an ordinary purchase could not be paid for, so any level gained below must
    // have been free.
    currencies->GetProperty(Data::CurrencyType::UpgradePoints).SetValue(0);
    // Both levels are noted before the tutorial, so the later checks measure a gain of one
    // whatever levels the player starts with.
    const int32_t speedBefore = upgrades->GetUpgradeLevel(EAdsPlacementType::TorpedoSpeed);
    const int32_t reloadBefore = upgrades->GetUpgradeLevel(EAdsPlacementType::TorpedoReload);
    ASSERT_TRUE(player.Tap(player.BackButton(), "back button"));
    ASSERT_TRUE(player.StepUntilShown(EMetaTutorialStep::OpenArmory));

    // Lifting the control above the dimming must leave it the same object, so comparing pointers
    // is enough.
    EXPECT_EQ(player.PointedAt(), player.ArmoryButton());
    ASSERT_TRUE(player.Tap(player.PointedAt(), "the armory button pointed at"));
    ASSERT_TRUE(player.StepUntilShown(EMetaTutorialStep::SelectTorpedoSpeedUpgrade));
    // Asserted here because the buy button is read through this panel further down.
    ASSERT_NE(player.UpgradePanel(), nullptr);
    ASSERT_NE(player.PointedAt(), nullptr);
    ASSERT_NE(player.PointedAt()->GetComponent<Menus::UpgradeSelector>(), nullptr);
    // The armory has a selector for each kind of upgrade, so the object's type is not enough: it
    // must be the one for torpedo speed.
    EXPECT_TRUE(player.PointedAt()->GetComponent<Menus::UpgradeSelector>()->IsUpgradeType(EAdsPlacementType::TorpedoSpeed));
    ASSERT_TRUE(player.Tap(player.PointedAt(), "the speed selector"));
    ASSERT_TRUE(player.StepUntilShown(EMetaTutorialStep::DoTorpedoSpeedUpgrade));
    EXPECT_EQ(player.PointedAt(), player.UpgradePanel()->UpgradeButton()->gameObject());
    ASSERT_TRUE(player.Tap(player.PointedAt(), "the buy button"));
    ASSERT_TRUE(player.StepUntilShown(EMetaTutorialStep::SelectTorpedoReloadUpgrade));
    // Read once the next step shows, so the purchase has been carried through by the time the
    // level is compared.
    EXPECT_EQ(upgrades->GetUpgradeLevel(EAdsPlacementType::TorpedoSpeed), speedBefore + 1) << "bought free";

    ASSERT_NE(player.PointedAt(), nullptr);
    ASSERT_NE(player.PointedAt()->GetComponent<Menus::UpgradeSelector>(), nullptr);
    EXPECT_TRUE(player.PointedAt()->GetComponent<Menus::UpgradeSelector>()->IsUpgradeType(EAdsPlacementType::TorpedoReload));
    ASSERT_TRUE(player.Tap(player.PointedAt(), "the reload selector"));
    ASSERT_TRUE(player.StepUntilShown(EMetaTutorialStep::DoTorpedoReloadUpgrade));
    // The same buy button serves both upgrades; what it buys depends on the selector tapped before
    // it.
    EXPECT_EQ(player.PointedAt(), player.UpgradePanel()->UpgradeButton()->gameObject());
    ASSERT_TRUE(player.Tap(player.PointedAt(), "the buy button"));
    ASSERT_TRUE(player.StepUntilShown(EMetaTutorialStep::BackToMenu));
    EXPECT_EQ(upgrades->GetUpgradeLevel(EAdsPlacementType::TorpedoReload), reloadBefore + 1);
    // Still 0 after two purchases: nothing was charged, and no points granted for the tutorial
    // were left over.
    EXPECT_EQ(currencies->UpgradePoints(), 0);

    EXPECT_EQ(player.PointedAt(), player.BackButton());
    // The last step is completed by this tap, which is why the saved steps are checked after it
    // and not before.
    ASSERT_TRUE(player.Tap(player.PointedAt(), "the back button pointed at"));
    EXPECT_TRUE(player.ui->IsOpen<Menus::IMenuLeftPanel>());
    EXPECT_EQ(player.Shown(), EMetaTutorialStep::Undefined);
    for (EMetaTutorialStep step : {EMetaTutorialStep::OpenArmory, EMetaTutorialStep::SelectTorpedoSpeedUpgrade,
                                   EMetaTutorialStep::DoTorpedoSpeedUpgrade,
                                   EMetaTutorialStep::SelectTorpedoReloadUpgrade,
                                   EMetaTutorialStep::DoTorpedoReloadUpgrade, EMetaTutorialStep::BackToMenu}) {
        EXPECT_TRUE(player.Steps().IsStepCompleted(step)) << static_cast<int32_t>(step);
    }

    EXPECT_TRUE(player.Steps().IsDirty()) << "kept for the next save";

    // Not again.
    player.RoundTrip();
    // The level is still 3, the one that started the tutorial, so it is the completed steps that
    // keep it away now.
    EXPECT_EQ(player.Shown(), EMetaTutorialStep::Undefined);
    EXPECT_EQ(player.rig.Problems(), "");
}

TEST(MenuTutorialsPlace, WithTheVehicleUpgradesOnTheArmoryIsPointedAtOnceAndOneFreeLevelEndsIt) {
    // The switch has to be chosen at construction, since the override file is read while the game
    // starts.
    Player player(true);
    auto* progress = player.data->Find<Data::ProgressData>();
    auto* vehicles = player.data->Find<Data::VehicleProgressData>();
    const std::string vehicle = "VIISubmarine";
    // Noted before the tutorial, so the check below measures the one level gained.
    const uint32_t levelBefore = vehicles->GetVehicleLevel(vehicle);

    // Back from the armory past the tutorial's level, which this one takes.
    ASSERT_TRUE(player.Tap(player.ArmoryButton(), "armory button"));
    // Level 4 is where the first test expects no tutorial. With the switch on, the same level has
    // to start one.
    progress->SetLevel(4);
    ASSERT_TRUE(player.Tap(player.BackButton(), "back button"));
    ASSERT_TRUE(player.StepUntilShown(EMetaTutorialStep::OpenShardedArmory)) << "its own step, not the legacy armory's";
    // Both tutorials begin at the same button, so the step on view is what tells them apart.
    EXPECT_EQ(player.PointedAt(), player.ArmoryButton());

    ASSERT_TRUE(player.Tap(player.PointedAt(), "the armory button pointed at"));
    ASSERT_TRUE(player.StepUntilShown(EMetaTutorialStep::TapToUpgradeVehicle));
    EXPECT_TRUE(player.Steps().IsStepCompleted(EMetaTutorialStep::OpenShardedArmory));
    // The two tutorials keep separate steps: finishing this opening step must not mark the other
    // tutorial's as done.
    EXPECT_FALSE(player.Steps().IsStepCompleted(EMetaTutorialStep::OpenArmory));
    Menus::IArmoryShardedPurchasePanel* panel = nullptr;
    ASSERT_TRUE(player.ui->TryGetScreen(panel));
    EXPECT_EQ(player.PointedAt(), panel->UpgradeButton()->gameObject());
    ASSERT_TRUE(player.Tap(player.PointedAt(), "the upgrade button pointed at"));
    // Tap has already stepped 45 times, so the upgrade and the closing of the tutorial get 105
    // steps in all before the checks.
    player.rig.Step(60);
    EXPECT_EQ(vehicles->GetVehicleLevel(vehicle), levelBefore + 1) << "the free level";
    // Nothing is shown although the player is still in the armory: this tutorial ends with the
    // upgrade and has no step leading back to the menu.
    EXPECT_EQ(player.Shown(), EMetaTutorialStep::Undefined);
    EXPECT_TRUE(player.Steps().IsStepCompleted(EMetaTutorialStep::TapToUpgradeVehicle));

    // Neither the menu nor the armory points anywhere again.
    ASSERT_TRUE(player.Tap(player.BackButton(), "back button"));
    EXPECT_EQ(player.Shown(), EMetaTutorialStep::Undefined);
    player.RoundTrip();
    EXPECT_EQ(player.Shown(), EMetaTutorialStep::Undefined);
    EXPECT_EQ(player.rig.Problems(), "");
}

TEST(MenuTutorialsPlace, TheFirstPortVisitShowsTheHintWhichATapClearsForGood) {
    Player player;
    kit::SignalBus* bus = player.rig.ProjectBus();
    ASSERT_NE(bus, nullptr);
    // Fires the signal directly, so the test does not depend on where the port's button sits in
    // the menu.
    bus->Fire(Core::PortButtonPressedSignal{});
    ASSERT_TRUE(player.rig.StepUntil([&] { return player.ui->IsOpen<Core::IMetaScreen>(); }, 600));
    ASSERT_TRUE(player.StepUntilShown(EMetaTutorialStep::PortInfo));

    Core::UI::IMetaTutorialScreen* hint = nullptr;
    ASSERT_TRUE(player.ui->TryGetScreen(hint));
    // This step is a plain hint, so the tap goes to the screen's own object and not to a control
    // it points at.
    engine::GameObject* dimming = dynamic_cast<Core::UI::MetaTutorialScreen*>(hint)->gameObject();
    // Once the scene's fade has handed the input back.
    ASSERT_TRUE(player.rig.StepUntil([&] { return engine::UiAutomation::Check(dimming).ok(); }, 300))
        << engine::UiAutomation::Check(dimming).reason;
    ASSERT_TRUE(player.Tap(dimming, "the hint"));
    // Extra time for the hint to close after the tap, before it is checked to be gone.
    player.rig.StepSeconds(1.0);
    EXPECT_EQ(player.Shown(), EMetaTutorialStep::Undefined);
    EXPECT_TRUE(player.Steps().IsStepCompleted(EMetaTutorialStep::PortInfo));
    EXPECT_TRUE(player.ui->IsOpen<Core::IMetaScreen>()) << "the port stays";

    // The next visit shows it no more.
    player.ui->TryClose<Core::IMetaScreen>();
    // Lets the port finish closing, so the wait below sees the second visit open and is not
    // satisfied by the first.
    player.rig.Step(30);
    bus->Fire(Core::PortButtonPressedSignal{});
    ASSERT_TRUE(player.rig.StepUntil([&] { return player.ui->IsOpen<Core::IMetaScreen>(); }, 600));
    // Absence can be judged only after a wait: these steps give a second hint the time to appear
    // if it were going to.
    player.rig.Step(60);
    EXPECT_EQ(player.Shown(), EMetaTutorialStep::Undefined);
}

} // namespace
} // namespace Game::MenuTutorialsPlace_test
