/*
 * Tests the difficulty's debug text from the controller's switch to the label on the panel.
 * DebugTextRig builds a mission scene with known difficulty tables and a UIManager that has the
 * panel registered, and Panel reads the text while the screen is open. The tests flip the switch,
 * start levels and compare the text, including outside development builds and without a mission
 * context. One test opens the screen directly, without the controller.
 */
#include "game/battle/hud/results/DebugInformationScreen.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/device/ApplicationService.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/ui/LayerInfo.h"
#include "game/battle/hud/types/IDebugInformationScreen.h"
#include "game/battle/mission/difficulty/CoreGameplayDifficultyController.h"
#include "game/battle/mission/difficulty/testing/DifficultyRig.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/ui/GameUISettings.h"
#include "game/core/ui/UIFrame.h"
#include "game/core/ui/UIManager.h"
#include "game/core/ui/UISettings.h"
#include "kit/core/Log.h"

namespace Game::Core::UI::DebugInformationScreen_test {
namespace {

using Controller = CoreGameplayDifficultyController;
using Core::MissionProgressType;

// A mission scene with the debug panel in the screens' panel layer, in a
// development build; the regular progression's rating 7 in the band 5 to 9
// at the player's level, health 1.5, the player's damage 0.8 with a quarter
// of a precision hit's extra cut, the rest as it is.
struct DebugTextRig : Game::testing::DifficultyRig {
    std::shared_ptr<Lumarth::UIFramework::UISettings> settings;
    UIManager* ui = nullptr;

    // Makes the settings before delegating: the base class is constructed before the member
    // settings, so its setup callback could not read them from there.
    explicit DebugTextRig(bool developmentBuild = true)
        : DebugTextRig(developmentBuild, GameUISettings::Create()) {}

    DebugTextRig(bool developmentBuild, std::shared_ptr<Lumarth::UIFramework::UISettings> made)
        : DifficultyRig([made](kit::DiContainer& project, engine::Engine& engine) {
              // The panel must be in its layer before BuildUIFrame below turns the settings into
              // the frame.
              for (Lumarth::UIFramework::LayerInfo& layer : made->layers) {
                  if (layer.Name == GameUISettings::PanelLayer) {
                      layer.Screens.push_back(DebugInformationScreen::RegisterTemplate(engine));
                  }
              }
              project.BindInstance(*made->BuildUIFrame());
              project.BindInterfacesAndSelfTo<UIManager>().AsSingle().NonLazy();
          }),
          settings(std::move(made)) {
        // The build kind is set before the UI and the mission start, so what runs from there on
        // sees the requested value.
        auto& application = engine.Service<engine::ApplicationService>();
        engine::ApplicationSettings app = application.Settings();
        app.isDevelopmentBuild = developmentBuild;
        application.Configure(app);
        ui = &project.Resolve<UIManager>();
        bool showArmory = false;
        ui->StartAfterPlayerData(showArmory);

        // The rule covers ratings 5 to 9, so the rating 7 set below falls inside it; 5 and 9
        // return as MIN and MAX in the expected text.
        configuration.adaptiveDifficultyConfiguration.adaptiveDifficultyData = {
            Game::testing::AdaptiveRules(MissionProgressType::Regular, 5, 9)};
        // The first damage table supplies the player's values, 0.8 and 0.25; the second, 1 and 0,
        // supplies the lines without the Player prefix.
        Game::testing::UseTables(configuration, Game::testing::HpTable(1.5f),
                                 Game::testing::MovementTable(1.0f, 1.0f, 0.0f, false),
                                 Game::testing::DamageTable(0.8f, 0.25f), Game::testing::DamageTable(1.0f, 0.0f, false));
        player.difficulty.SetDifficultyRating(MissionProgressType::Regular, 7);
        Start();
        Play(Game::testing::MakeMission(MissionProgressType::Regular), MissionState::Ongoing);
        Step();
    }
    void Step(int frames = 1) { Ticks(frames); }
    // The panel's text while it is open, else none.
    std::optional<std::string> Panel() {
        IDebugInformationScreen* screen = nullptr;
        // A screen that exists but is closed also gives none, so a hidden panel's old text does
        // not count as shown.
        if (!ui->TryGetScreen(screen) || !ui->IsOpen<IDebugInformationScreen>()) {
            return std::nullopt;
        }
        return dynamic_cast<DebugInformationScreen&>(*screen).Text();
    }
};

// The values are the rig's: rating 7, health 1.5, player damage 0.8 and cut 0.25, band 5 to 9.
// Whole floats print without decimals, so 1.0 reads as 1. The comparison is exact, including line
// order and brackets.
const std::string ExpectedText = "[difficultyRating:7\n"
                                 "PlayerDamageMultiplier:0.8\n"
                                 "PlayerPrecisionShotReductionPercentage:0.25\n"
                                 "DamageMultiplier:1\n"
                                 "PrecisionShotReductionPercentage:0\n"
                                 "NormalSpeedRatio:1\n"
                                 "AlertSpeedRatio:1\n"
                                 "CorrectDodgeDecisionPercentage:0\n"
                                 "HpScaleRatio:1.5\n"
                                 "Difficulty Rating MIN:5\n"
                                 "Difficulty Rating MAX:9]";

TEST(DifficultyDebugText, SwitchedOnDuringALevelThePanelShowsTheValuesAndTheBandAtOnce) {
    DebugTextRig rig;
    rig.LoadLevel();
    rig.StartLevel();
    rig.Step();
    EXPECT_FALSE(Controller::ShouldDisplayDebugText()) << "off in a new engine";
    EXPECT_EQ(rig.Panel(), std::nullopt);

    Controller::SetShouldDisplayDebugText(true);
    EXPECT_TRUE(Controller::ShouldDisplayDebugText());
    // No frame passes between the switch and this check, so the panel has to open within the call
    // itself.
    EXPECT_EQ(rig.Panel(), ExpectedText);

    // Every level start shows it again, with the values of that level.
    rig.player.difficulty.SetDifficultyRating(MissionProgressType::Regular, 8);
    // The new rating is set before the level start, and the switch is not touched again; the start
    // alone must refresh the text.
    rig.StartLevel();
    rig.Step();
    std::optional<std::string> again = rig.Panel();
    ASSERT_TRUE(again.has_value());
    // Searching backwards from position 0 can only match at the start, so this tests the prefix:
    // the rating line must come first and read 8.
    EXPECT_EQ(again->rfind("[difficultyRating:8\n", 0), 0u) << *again;

    Controller::SetShouldDisplayDebugText(false);
    // Gives the closing one frame before the panel is checked.
    rig.Step();
    EXPECT_EQ(rig.Panel(), std::nullopt);
    rig.StartLevel();
    rig.Step();
    EXPECT_EQ(rig.Panel(), std::nullopt) << "off, a level start shows nothing";
}

TEST(DebugInformationScreen, ShowsTheTextOfItsLatestOpening) {
    DebugTextRig rig;
    auto* screen = dynamic_cast<DebugInformationScreen*>(rig.ui->Open<IDebugInformationScreen>(
        std::make_shared<DebugInformationScreenProperties>("[difficultyRating:4\nHpScaleRatio:1.5]")));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->Text(), "[difficultyRating:4\nHpScaleRatio:1.5]");
    EXPECT_EQ(screen->debugTextTmp->gameObject()->name(), "debugTextTmp");
    rig.ui->Close<IDebugInformationScreen>();
    rig.Step();
    // Opens the screen again with other text; the old pointer must show it, so the same instance
    // is reused and its label overwritten.
    rig.ui->Open<IDebugInformationScreen>(std::make_shared<DebugInformationScreenProperties>("[]"));
    EXPECT_EQ(screen->Text(), "[]");
}

TEST(DifficultyDebugText, OutsideDevelopmentBuildsTheSwitchStaysOff) {
    // Captures from before the rig is made, so messages logged during its setup count too.
    kit::LogCapture log;
    DebugTextRig rig(false);
    Controller::SetShouldDisplayDebugText(true);
    EXPECT_FALSE(Controller::ShouldDisplayDebugText());
    rig.StartLevel();
    // Asks for the text directly as well, past the switch; this must not open the panel either.
    Controller::ShowDebugText();
    rig.Step();
    EXPECT_EQ(rig.Panel(), std::nullopt);
    // Exactly one message is expected for the whole test, although both the switch and the direct
    // call were tried.
    EXPECT_EQ(log.CountContaining("the difficulty's debug text works in development builds only"), 1u);
}

TEST(DifficultyDebugText, OutsideAMissionSceneTheSwitchShowsNothingQuietly) {
    DebugTextRig rig;
    // Made after the rig, so only what the calls below log is counted.
    kit::LogCapture log;
    // Takes the mission's container out of the scene contexts while the mission object itself
    // stays alive, which puts the controller in the position of running outside a mission.
    Core::PKSceneContext::RemoveContainer(*rig.mission);
    Controller::SetShouldDisplayDebugText(true);
    Controller::ShowDebugText();
    rig.Step();
    EXPECT_EQ(rig.Panel(), std::nullopt);
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
    // Puts the context back before the rig is torn down.
    Core::PKSceneContext::InitSceneContext(*rig.mission, Core::SceneContextType::Mission);
}

} // namespace
} // namespace Game::Core::UI::DebugInformationScreen_test
