/*
 * Drives the tutorial screen and the shared tutorial base together on a rig with a real action
 * queue and saved step data. Most tests queue a step through ShowStep, step some frames until the
 * queue has opened the screen, and then look at the screen, the saved steps and the tracking
 * calls. Closing the screen and tapping the hint are both exercised as ways to finish a step. The
 * timed tests advance the clock in chunks chosen to land between the events of the finger and hint
 * sequences.
 */
#include "game/battle/hud/tutorials/MetaTutorialScreen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/battle/hud/testing/HudScreensRig.h"
#include "game/battle/hud/tutorials/AbstractMetaTutorial.h"
#include "game/core/flow/ActionQueue.h"
#include "game/core/flow/MetaSignals.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/MetaTutorialData.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/json/Json.h"
#include "kit/signals/SignalBus.h"

namespace Game::Core::UI::MetaTutorialScreen_test {
namespace {

using Meta::Tutorial::MetaTutorialData;
using Testing::HudScreensRig;

// A tutorial that owns the steps a test gives it and writes down what it
// tracks.
class StepsTutorial final : public AbstractMetaTutorial {
public:
    std::vector<EMetaTutorialStep> owned;
    std::vector<std::string> tracked;

protected:
    std::vector<EMetaTutorialStep> requiredSteps() const override { return owned; }
    void InitTutorial() override {}
    // Entries carry the step's numeric value, so the expected texts read like "start 100" and not
    // like the step's name.
    void TrackStepStart(EMetaTutorialStep step) override { tracked.push_back("start " + Name(step)); }
    void TrackStepEnd(EMetaTutorialStep step) override { tracked.push_back("end " + Name(step)); }

private:
    static std::string Name(EMetaTutorialStep step) { return std::to_string(static_cast<int32_t>(step)); }
};

// The menus' action queue, the tutorial screen in the popup layer, the
// saved steps, and tutorials made on it.
struct TutorialRig {
    HudScreensRig rig{[](engine::Engine&) { return std::vector<Lumarth::UIFramework::ScreenInfo>{}; }};
    MetaTutorialData steps;
    Data::DataManager data;
    std::vector<EMetaTutorialStep> tapped;
    // Declared last and therefore destroyed first, before the list its handler writes to and
    // before the rig that owns the bus.
    kit::Disposable heard;

    TutorialRig() {
        data.Use({&steps}, {});
        // Both hooks are assigned before Start, and the signal is declared in the second one
        // before the subscription below is made.
        rig.popupScreens = [](engine::Engine& engine) {
            return std::vector{MetaTutorialScreen::RegisterTemplate(engine)};
        };
        rig.projectExtras = [this](kit::DiContainer& project) {
            kit::DeclareSignal<MetaSignals::TutorialStepTappedSignal>(project);
            project.BindInstance(data);
            project.BindInterfacesAndSelfTo<ActionQueue>().AsSingle().NonLazy();
        };
        rig.Start();
        // The handler captures this rig by pointer, so a rig has to stay at one address for its
        // whole life.
        heard = rig.hud.Bus().Subscribe<MetaSignals::TutorialStepTappedSignal>(
            [this](const MetaSignals::TutorialStepTappedSignal& signal) { tapped.push_back(signal.Step); });
    }
    std::unique_ptr<StepsTutorial> Tutorial(std::vector<EMetaTutorialStep> owned) {
        auto tutorial = std::make_unique<StepsTutorial>();
        // The owned steps are filled in before the tutorial is initialised, so its start-up
        // already sees them. The caller must keep the returned pointer: a queued action holds its
        // tutorial weakly and ends without showing anything once it is gone.
        tutorial->owned = std::move(owned);
        tutorial->Inject(rig.hud.rig.project);
        tutorial->OnAllInitFinished();
        return tutorial;
    }
    MetaTutorialScreen* Screen() {
        IMetaTutorialScreen* screen = nullptr;
        // Finding a screen is not enough, because a closed one may still be kept for reuse, so it
        // must be open as well. The cast goes from the interface to the concrete class to reach
        // its public parts.
        if (!rig.ui->TryGetScreen(screen) || !rig.ui->IsOpen<IMetaTutorialScreen>()) {
            return nullptr;
        }
        return dynamic_cast<MetaTutorialScreen*>(screen);
    }
    EMetaTutorialStep ShownStep() {
        MetaTutorialScreen* screen = Screen();
        // Undefined stands for both no open screen and a screen without properties.
        return screen && screen->Properties ? screen->Properties->Step : EMetaTutorialStep::Undefined;
    }
    void Step(int frames = 1) { rig.Step(frames); }
    void StepSeconds(float seconds) { rig.hud.StepSeconds(seconds); }
};

TEST(MetaTutorial, StepsShowInTheQueuesOrderAndClosingTheScreenFinishesAndSavesEach) {
    TutorialRig rig;
    auto armory = rig.Tutorial({EMetaTutorialStep::OpenArmory});
    auto ports = rig.Tutorial({EMetaTutorialStep::OpenPorts});
    kit::LogCapture log;
    // The step with priority 5 is queued first and the one with priority 1 second, before any
    // frame has run. Both are in progress at once, and the order they are shown in comes from the
    // priority and not from the calls.
    armory->ShowStep(EMetaTutorialStep::OpenArmory, nullptr, 5);
    ports->ShowStep(EMetaTutorialStep::OpenPorts, nullptr, 1);
    EXPECT_EQ(log.CountContaining("Tutorial step started: OpenArmory"), 1u);
    EXPECT_TRUE(armory->InProgress());
    rig.Step(3);
    EXPECT_EQ(rig.ShownStep(), EMetaTutorialStep::OpenPorts) << "the smaller priority goes first";

    // Closed directly, without a tap, to show that closing alone saves the step and lets the queue
    // move on to the next one.
    rig.rig.ui->Close<IMetaTutorialScreen>();
    rig.Step(3);
    EXPECT_TRUE(rig.steps.IsStepCompleted(EMetaTutorialStep::OpenPorts));
    EXPECT_FALSE(ports->InProgress());
    EXPECT_FALSE(ports->IsStepRequired(EMetaTutorialStep::OpenPorts));
    EXPECT_EQ(rig.ShownStep(), EMetaTutorialStep::OpenArmory) << "then the next queued step";
    EXPECT_FALSE(rig.steps.IsStepCompleted(EMetaTutorialStep::OpenArmory));
    EXPECT_EQ(ports->tracked, (std::vector<std::string>{"start 100", "end 100"}));
}

TEST(MetaTutorial, AFinishedStepIsNeverRequiredAgainAlsoAfterTheSaveIsReadBack) {
    TutorialRig rig;
    auto tutorial = rig.Tutorial({EMetaTutorialStep::OpenArmory, EMetaTutorialStep::BackToMenu});
    EXPECT_TRUE(tutorial->IsStepRequired(EMetaTutorialStep::OpenArmory));
    EXPECT_FALSE(tutorial->IsStepRequired(EMetaTutorialStep::OpenPorts)) << "not its step";
    // No step has been shown here, so this finishes one without any being in progress.
    tutorial->FinishStep(EMetaTutorialStep::OpenArmory);
    EXPECT_FALSE(tutorial->IsStepRequired(EMetaTutorialStep::OpenArmory));

    // The save goes through text into a fresh object. The second step was never finished and must
    // come back that way, which rules out a reader that marks everything.
    const std::string text = kit::Json::Serialize(rig.steps);
    EXPECT_NE(text.find("\"steps\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"OpenArmory\""), std::string::npos) << "saved by the step's name: " << text;
    MetaTutorialData read;
    ASSERT_TRUE(kit::Json::Populate(text, read, {"MetaTutorialData"})) << text;
    EXPECT_TRUE(read.IsStepCompleted(EMetaTutorialStep::OpenArmory));
    EXPECT_FALSE(read.IsStepCompleted(EMetaTutorialStep::BackToMenu));
}

TEST(MetaTutorial, FinishingAStepTracksTheEndOfTheOneInProgressAndAFinishedStepChangesNothing) {
    TutorialRig rig;
    auto tutorial = rig.Tutorial({EMetaTutorialStep::OpenArmory, EMetaTutorialStep::BackToMenu});
    tutorial->ShowStep(EMetaTutorialStep::BackToMenu, nullptr, 1);
    rig.Step(3);
    ASSERT_EQ(rig.ShownStep(), EMetaTutorialStep::BackToMenu);

    // Finishes a different step from the one on the screen. The end that is tracked still belongs
    // to the shown step, hence "end 45", and the screen closes although its own step was not the
    // one named.
    tutorial->FinishStep(EMetaTutorialStep::OpenArmory);
    EXPECT_TRUE(rig.steps.IsStepCompleted(EMetaTutorialStep::OpenArmory));
    EXPECT_EQ(tutorial->StepInProgress(), EMetaTutorialStep::BackToMenu) << "the other step stays in progress";
    EXPECT_EQ(tutorial->tracked, (std::vector<std::string>{"start 45", "end 45"}));
    EXPECT_FALSE(rig.rig.ui->IsOpen<IMetaTutorialScreen>()) << "the screen closes";

    // The flag is cleared first, so that a second finish which wrote anything would be seen to set
    // it again.
    rig.steps.SetIsDirty(false);
    tutorial->FinishStep(EMetaTutorialStep::OpenArmory);
    EXPECT_EQ(tutorial->tracked.size(), 2u) << "not even a tracking call";
    EXPECT_FALSE(rig.steps.IsDirty());
}

TEST(MetaTutorialScreen, LiftedControlsKeepTheMenusLayoutAndGoBackWhereTheyWere) {
    TutorialRig rig;
    engine::RectTransform* row = engine::UiFactory::CreateRect("Row", rig.rig.hud.canvas->transform());
    row->SetSizeDelta(engine::Vector2(600.0f, 100.0f));
    row->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    std::vector<engine::RectTransform*> buttons;
    for (const char* name : {"Shop", "Armory", "Ports"}) {
        engine::RectTransform* button = engine::UiFactory::CreateRect(name, row);
        button->SetSizeDelta(engine::Vector2(150.0f, 100.0f));
        // Only Armory is 250 wide, so the later check on the placeholder's width cannot be met by
        // a default or by a neighbour's 150.
        button->gameObject()->AddComponent<engine::LayoutElement>()->SetPreferredWidth(
            std::string(name) == "Armory" ? 250.0f : 150.0f);
        buttons.push_back(button);
    }
    // The row is laid out before the positions are recorded, so that later comparisons are made
    // against settled values.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    engine::RectTransform* armory = buttons[1];
    const engine::Vector3 armoryAt = armory->position();
    const engine::Vector3 armoryLocal = armory->localPosition();
    const engine::Vector3 portsAt = buttons[2]->position();

    auto tutorial = rig.Tutorial({EMetaTutorialStep::OpenArmory});
    tutorial->ShowStep(EMetaTutorialStep::OpenArmory, armory, 1);
    rig.Step(3);
    MetaTutorialScreen* screen = rig.Screen();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->Targets().size(), 1u);
    EXPECT_EQ(armory->parent(), screen->transform()) << "drawn above the dimming";
    // Armory was child 1 of the row, so its placeholder is expected in the same slot.
    engine::Transform* dummy = row->GetChild(1);
    ASSERT_NE(dummy, nullptr);
    EXPECT_EQ(dummy->gameObject()->name(), MetaTutorialScreen::DummyName);
    ASSERT_NE(dummy->GetComponent<engine::LayoutElement>(), nullptr);
    EXPECT_FLOAT_EQ(dummy->GetComponent<engine::LayoutElement>()->preferredWidth(), 250.0f);
    // The row is laid out again with the placeholder in it, and the next frame's late update then
    // moves the control onto the result. Without that frame the control's position would not have
    // been refreshed.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    rig.Step();
    EXPECT_EQ(buttons[2]->position(), portsAt) << "the placeholder keeps the row as it was";
    EXPECT_EQ(armory->position(), armoryAt) << "the control sits on its placeholder";
    EXPECT_TRUE(screen->_callToActionView->gameObject()->activeSelf()) << "the finger points at it";
    EXPECT_EQ(screen->_callToActionView->parent(), armory);
    EXPECT_FALSE(screen->_hintContinue->activeSelf());

    rig.rig.ui->Close<IMetaTutorialScreen>();
    rig.Step(2);
    EXPECT_EQ(armory->parent(), row);
    EXPECT_EQ(armory->GetSiblingIndex(), 1);
    EXPECT_EQ(armory->localPosition(), armoryLocal);
    // Three children are again Shop, Armory and Ports. A placeholder still attached would make
    // four.
    EXPECT_EQ(row->childCount(), 3) << "no placeholder left";
    EXPECT_TRUE(rig.steps.IsStepCompleted(EMetaTutorialStep::OpenArmory));
}

TEST(MetaTutorialScreen, TheFingerLeansTowardsTheMiddleAndShowsOnEverySecondPulse) {
    TutorialRig rig;
    engine::RectTransform* button = engine::UiFactory::CreateRect("Armory", rig.rig.hud.canvas->transform());
    button->SetSizeDelta(engine::Vector2(150.0f, 100.0f));
    // Placed 300 units left of its anchor, which puts the finger in the left half of the screen
    // and gives the positive lean.
    button->SetAnchoredPosition(engine::Vector2(-300.0f, 0.0f));
    auto tutorial = rig.Tutorial({EMetaTutorialStep::OpenArmory});
    tutorial->ShowStep(EMetaTutorialStep::OpenArmory, button, 1);
    rig.Step(3);
    MetaTutorialScreen* screen = rig.Screen();
    ASSERT_NE(screen, nullptr);
    engine::Image& finger = *screen->_callToTheActionImage;
    EXPECT_FLOAT_EQ(finger.transform()->localEulerAngles().z, 30.0f) << "left of the middle";
    // Pulses of 0.6 s out and 0.6 s back; each finished pulse swaps the
    // sprite over the next 0.6 s.
    EXPECT_FALSE(finger.enabled());
    // At about 1 s the first pulse, 1.2 s long, is not over. At 2 s its swap has ended, at 1.8 s,
    // and the finger shows. At 3.2 s the second swap, ended at 3 s, has hidden it again.
    rig.StepSeconds(1.0f);
    EXPECT_FALSE(finger.enabled());
    rig.StepSeconds(1.0f);
    EXPECT_TRUE(finger.enabled()) << "after the first pulse";
    EXPECT_EQ(finger.sprite(), screen->_fingerSprites[1].Get());
    rig.StepSeconds(1.2f);
    EXPECT_FALSE(finger.enabled()) << "hidden after the second";
}

TEST(MetaTutorialScreen, TheSameControlListedTwiceIsLiftedOnce) {
    TutorialRig rig;
    engine::RectTransform* button = engine::UiFactory::CreateRect("Armory", rig.rig.hud.canvas->transform());
    engine::Ref<engine::RectTransform> ref(button);
    // Opened directly with two references to one button, since ShowStep takes a single control.
    // The second is skipped because the button is by then a child of the screen.
    rig.rig.ui->Open<IMetaTutorialScreen>(std::make_shared<MetaTutorialScreenProperties>(
        EMetaTutorialStep::OpenArmory, nullptr, std::vector<engine::Ref<engine::RectTransform>>{ref, ref}));
    rig.Step();
    MetaTutorialScreen* screen = rig.Screen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->Targets().size(), 1u);
}

TEST(MetaTutorialScreen, AStepWithoutAControlFinishesOnceItsTapToContinueHintHasPoppedOut) {
    TutorialRig rig;
    auto tutorial = rig.Tutorial({EMetaTutorialStep::PortInfo});
    tutorial->ShowStep(EMetaTutorialStep::PortInfo, nullptr, 1);
    rig.Step(3);
    MetaTutorialScreen* screen = rig.Screen();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->_hintContinue->activeSelf());
    EXPECT_FALSE(screen->_callToActionView->gameObject()->activeSelf()) << "no finger without a control";

    engine::PointerEventData tap;
    screen->OnPointerDown(tap);
    EXPECT_FALSE(screen->IsOut()) << "a finger going down does nothing";
    screen->OnPointerUp(tap);
    EXPECT_TRUE(screen->IsOut());
    // The pop-out lasts 0.65 s. The second tap comes at 0.3 s and is ignored, and after another
    // 0.5 s, 0.8 s in all, the step has been reported once.
    rig.StepSeconds(0.3f);
    screen->OnPointerUp(tap);
    EXPECT_TRUE(rig.tapped.empty()) << "still popping out";
    rig.StepSeconds(0.5f);
    EXPECT_EQ(rig.tapped, std::vector<EMetaTutorialStep>{EMetaTutorialStep::PortInfo}) << "once, for both taps";
    // The report arrives from the end of the sequence, and the frames after it give the screen
    // time to close.
    rig.Step(2);
    EXPECT_TRUE(rig.steps.IsStepCompleted(EMetaTutorialStep::PortInfo));
    EXPECT_FALSE(rig.rig.ui->IsOpen<IMetaTutorialScreen>());

    // Opened again for another such step, the hint takes a tap again.
    auto again = rig.Tutorial({EMetaTutorialStep::BackToMenu});
    again->ShowStep(EMetaTutorialStep::BackToMenu, nullptr, 1);
    rig.Step(3);
    ASSERT_NE(rig.Screen(), nullptr);
    // OnOpening resets the flag, and without that a screen used again would ignore the tap and its
    // step could not be finished by one.
    EXPECT_FALSE(rig.Screen()->IsOut());
}

} // namespace
} // namespace Game::Core::UI::MetaTutorialScreen_test
