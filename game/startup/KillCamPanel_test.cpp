/*
 * Plays the kill camera's skip panel inside a stepped mission run, without a real camera shot. A
 * rig starts a level and then counts the end requests that reach the mission bus. The tests fire
 * the camera's request signal, step time around the skip button's two second delay, and read the
 * panel's state or tap the button by its path. They also fire the camera's ended signal
 * themselves, so a skip shows up as a counted request and the closing is a separate step.
 */
#include "game/battle/hud/killcam/KillCamPanel.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/UiAutomation.h"
#include "game/battle/flow/types/CoreSignals.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/hud/killcam/KillCamUiElementsHandler.h"
#include "game/battle/hud/types/IKillCamPanel.h"
#include "game/menus/common/GenericUITweener.h"
#include "game/menus/common/ButtonBase.h"
#include "game/startup/testing/MissionRunRig.h"

namespace Game::testing::KillCamPanel_test {
namespace {

// The path runs through the tweener's object, so the button reads as Inactive for as long as that
// parent is switched off. Renaming an object along it breaks the lookup.
constexpr const char* SkipPath = "KillCamPanel/_tweener/killCamSkipButton";

// The mission run with the kill camera's UI handler, a level on with
// `targets` enemy ships. Counts the end requests the panel's skip sends.
struct KillCamUiRig {
    // Nothing here resolves the handler from the container, so NonLazy is what brings it to life
    // to listen on the bus.
    MissionRunRig run{{}, [](kit::DiContainer& mission) {
                          mission.BindInterfacesAndSelfTo<Core::UI::KillCamUiElementsHandler>().AsSingle().NonLazy();
                      }};
    int endRequests = 0;
    // Keeps the subscription alive. Declared after `run`, it is released first, while the bus
    // still exists.
    kit::Disposable counting;

    explicit KillCamUiRig(int targets) {
        // Set before the mission is requested, because the level takes its number of enemies from
        // here.
        run.world->enemiesPerLevel = targets;
        run.RequestMission();
        EXPECT_TRUE(run.StepUntilOngoing()) << run.Problems();
        counting = run.missionBus->Subscribe<CoreSignals::KillCamEndRequestSignal>([this] { ++endRequests; });
    }

    void Request() { run.missionBus->Fire(CoreSignals::KillCamRequestSignal(nullptr, nullptr)); }
    void CameraBack() { run.missionBus->Fire(CoreSignals::KillCamEndedSignal{}); }
    bool PanelOpen() { return run.ui->IsOpen<Core::UI::IKillCamPanel>(); }
    // A non-null result does not mean that the panel is open: the tests also read the panel
    // through this after it has closed. PanelOpen answers that question.
    Core::UI::KillCamPanel* Panel() {
        Core::UI::IKillCamPanel* panel = nullptr;
        return run.ui->TryGetScreen(panel) ? dynamic_cast<Core::UI::KillCamPanel*>(panel) : nullptr;
    }
    engine::UiTapStatus Skip() { return engine::UiAutomation::Check(SkipPath).status; }
    // Both conditions are needed, the slid-in parent being active and the button taking input.
    // With no panel made yet the answer is false.
    bool SkipShown() {
        Core::UI::KillCamPanel* panel = Panel();
        return panel != nullptr && panel->_tweener->gameObject()->activeSelf() &&
               panel->killCamSkipButton->interactable();
    }
};

TEST(KillCamPanel, TheSkipStaysOffAndHiddenForItsDelayThenSlidesIn) {
    KillCamUiRig rig(2);
    rig.Request();
    ASSERT_TRUE(rig.PanelOpen());
    rig.run.Step();
    EXPECT_EQ(rig.Skip(), engine::UiTapStatus::Inactive);
    EXPECT_FALSE(rig.Panel()->killCamSkipButton->interactable());
    // One step and 1.8 seconds stay short of the two second delay; the 0.3 seconds below bring the
    // total to just over 2.1.
    rig.run.StepSeconds(1.8);
    EXPECT_FALSE(rig.SkipShown()) << "still within its two seconds";
    rig.run.StepSeconds(0.3);
    EXPECT_TRUE(rig.SkipShown());
    EXPECT_TRUE(rig.Panel()->_tweener->Sequence().IsActive()) << "sliding in";
    // Gives the slide time to finish before the button is tapped.
    rig.run.StepSeconds(0.5);
    ASSERT_EQ(rig.Skip(), engine::UiTapStatus::Ok) << engine::UiAutomation::Check(SkipPath).reason;
    ASSERT_TRUE(engine::UiAutomation::Tap(SkipPath));
    rig.run.Step(2);
    EXPECT_EQ(rig.endRequests, 1) << "the skip asks the camera to end";

    // The camera is back: the panel closes and lets go of the skip.
    rig.CameraBack();
    rig.run.Step();
    EXPECT_FALSE(rig.PanelOpen());
    // Called directly, past the hidden button, the click handler still has to refuse once the
    // panel is closed.
    EXPECT_FALSE(rig.Panel()->OnKillCamSkipButtonClicked());
    EXPECT_FALSE(rig.SkipShown());
    EXPECT_EQ(rig.run.Problems(), "");
}

TEST(KillCamPanel, ClosedWithinItsDelayTheSkipNeverComesAndTheNextOpeningWaitsAfresh) {
    KillCamUiRig rig(2);
    rig.Request();
    rig.run.StepSeconds(1.0);
    rig.CameraBack();
    // The panel closed 1.0 second after it opened. Two more seconds reach 3.0, well past the 2.0
    // at which the first timer would have shown the button.
    rig.run.StepSeconds(2.0);
    ASSERT_NE(rig.Panel(), nullptr);
    EXPECT_FALSE(rig.SkipShown()) << "the closed panel's timer was ended";

    rig.Request();
    ASSERT_TRUE(rig.PanelOpen());
    // If the first opening's second were carried over, the timer would stand at 2.5 here and the
    // button would show. Counted afresh it stands at 1.5, and the next 0.6 takes it to 2.1.
    rig.run.StepSeconds(1.5);
    EXPECT_FALSE(rig.SkipShown());
    rig.run.StepSeconds(0.6);
    EXPECT_TRUE(rig.SkipShown());
}

TEST(KillCamUiElementsHandler, TheLastTargetsCameraRunsWithoutAPanelAndAContinueClosesIt) {
    KillCamUiRig rig(2);
    // A panel made for an earlier camera, closed again.
    rig.Request();
    rig.run.Step();
    rig.CameraBack();
    rig.run.Step();
    ASSERT_FALSE(rig.PanelOpen());

    // One of the two targets goes, which leaves the count at one, the case where the handler opens
    // no panel.
    rig.run.units->RemoveUnit(rig.run.world->spawned[0]->CoreGameUnit());
    ASSERT_EQ(rig.run.controller->TargetsActive(), 1);
    rig.Request();
    rig.run.Step();
    EXPECT_FALSE(rig.PanelOpen()) << "the last target's camera runs without the skip";
    rig.CameraBack();
    rig.run.Step();

    // Two targets again; the player continues after a loss during the camera.
    rig.run.units->AddUnit(rig.run.world->spawned[0]->CoreGameUnit());
    rig.Request();
    rig.run.Step();
    ASSERT_TRUE(rig.PanelOpen());
    // No ended signal is sent this time, so the resume signal alone has to close the panel. The
    // count of end requests staying at 0 shows that it did not close by way of the skip.
    rig.run.missionBus->Fire(LevelResumeSignal(LoseType::TorpedoFinished, 0));
    rig.run.Step();
    EXPECT_FALSE(rig.PanelOpen());
    EXPECT_EQ(rig.endRequests, 0);
    EXPECT_EQ(rig.run.Problems(), "") << "a panel that is not open is not closed again";
}

} // namespace
} // namespace Game::testing::KillCamPanel_test
