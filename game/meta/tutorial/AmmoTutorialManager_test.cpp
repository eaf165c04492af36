/*
 * Drives the ammunition tutorials end to end, with the menu's introduction and the mission's
 * lesson running on real screens, a real action queue and saved tutorial state. A test builds the
 * rig, changes its section or inventory if it needs to, and then calls Start, where the manager
 * settles which ammunitions it looks after. From there it fires signals or plays a level, steps
 * the rig so that queued work can run, and reads the outcome from the open screen, the inventory
 * and the saved state. Leaving a scene is played by making another one active.
 */
#include "game/meta/tutorial/AmmoTutorialManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle/hud/testing/HintRig.h"
#include "game/battle/weapons/blueprints/AmmoHandler.h"
#include "game/core/flow/ActionQueue.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/data/config/sections/ammotutorial/AmmoTutorialConfiguration.h"
#include "game/data/player/AmmoTutorialData.h"
#include "game/meta/progression/types/UnlockSignals.h"
#include "game/meta/shop/cards/ShopCard.h"
#include "game/meta/tutorial/AmmoIntroductionScreen.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalDeclarations.h"

namespace Game::Core::Tutorial::Ammo::AmmoTutorialManager_test {
namespace {

using Pellan::PellanKeltaIntegration::Load::AmmoTutorialConfig;
using Pellan::PellanKeltaIntegration::Load::AmmoTutorialConfiguration;
using UI::AmmoIntroductionScreen;
using UI::IAmmoIntroductionScreen;

// The hints' world (the boat with basic and homing torpedoes, the hint
// screen, the finger, the gun and ammunition panels) with the action queue,
// the introduction screen, the lesson's texts and the manager, started over
// its own section: the homing torpedo grants `freeAmount` and has two texts.
class AmmoTutorialRig {
public:
    // Only prepares the world. The manager is started in Start, so a test can still rename the
    // entry or unlock an ammunition between the two.
    explicit AmmoTutorialRig(int32_t freeAmount = 3, bool active = true,
                             std::vector<std::string> keys = {"lesson_1", "lesson_2"}) {
        AmmoTutorialConfig homing;
        homing.AmmoId = "HomingTorpedo";
        homing.FreeAmount = freeAmount;
        homing.TextKeys = std::move(keys);
        tutorials.GetDeserialized().Tutorials = {homing};
        tutorials.AmmoTutorialActive = active;
        hints.screens.popupScreens = [](engine::Engine& engine) {
            return std::vector<Lumarth::UIFramework::ScreenInfo>{AmmoIntroductionScreen::RegisterTemplate(engine)};
        };
        // The hints' own installer is copied before the member is overwritten, and the new one
        // calls the copy first. Calling the member from inside the lambda would call the lambda
        // itself without end.
        Install hintProject = hints.screens.projectExtras;
        hints.screens.projectExtras = [this, hintProject](kit::DiContainer& project) {
            hintProject(project);
            // `taught` is handed over by address, so State() reads the same record that the
            // manager writes to.
            hints.data.Use({&hints.screens.hud.rig.inventory, &hints.hintData, &taught}, {});
            kit::DeclareSignal<Meta::AmmoUnlockedSignal>(project);
            project.BindInterfacesAndSelfTo<ActionQueue>().AsSingle().NonLazy();
            // The blueprints as the game's project has them.
            project.Bind<Weapons::AmmoHandler>().AsSingle();
        };
        hints.texts.AddLanguage("en", R"({"ammo_tutorial_unlocked": "{0} unlocked", "lesson_1": "Switch to homing",
                                         "lesson_2": "Fire near a ship", "ammo_tutorial_homing_torpedo_info": "Steers itself"})",
                                "test");
        hints.texts.SetLanguage("en");
    }

    // The order matters: the hints' project must exist before the manager is injected from it, and
    // the sources must be set before OnInitFinishedFor, which fixes the ammunitions from them.
    void Start() {
        hints.Start();
        kit::DiContainer& project = hints.screens.hud.rig.project;
        manager.Inject(project);
        manager.UseSources({&tutorials, &hints.screens.hud.rig.ammunition});
        manager.OnInitFinishedFor(hints.data);
    }
    // Runs before any member is destroyed, so the manager lets go while the hints, whose bus it
    // listens on, are still whole.
    ~AmmoTutorialRig() { manager.Dispose(); }

    // The open introduction, or null when none is up. The cast to the concrete screen gives the
    // tests its texts, card and button, which the interface does not offer.
    AmmoIntroductionScreen* Introduction() {
        IAmmoIntroductionScreen* screen = nullptr;
        return hints.Ui().IsOpen<IAmmoIntroductionScreen>() && hints.Ui().TryGetScreen(screen)
                   ? dynamic_cast<AmmoIntroductionScreen*>(screen)
                   : nullptr;
    }
    AmmoTutorialState State() { return taught.GetTutorialState("HomingTorpedo"); }
    int32_t Owned() { return hints.Inventory().GetInventoryFor("HomingTorpedo"); }
    ActionQueue& Queue() { return hints.screens.hud.rig.project.Resolve<ActionQueue>(); }
    void OpenMenu() { hints.Bus().Fire(MenuOpenedSignal{}); }

    using Install = std::function<void(kit::DiContainer&)>;
    // The manager keeps pointers into the members above it. Being declared last it is destroyed
    // first, so this order must stay.
    AmmoTutorialConfiguration tutorials;
    AmmoTutorialData taught;
    Core::UI::Testing::HintRig hints;
    AmmoTutorialManager manager;
};

// Both the unlock and the next menu opening queue an introduction; the
// second finds the first done. The grant is made once, before the screen.
TEST(AmmoIntroduction, RunsOncePerAmmunitionWithItsGrantAndItsLook) {
    struct Case {
        int32_t freeAmount;
        int32_t owned;
        bool cardShown;
    };
    // With 3 free rounds the player owns 3 and the card reads "x3". With 0 the ammunition is still
    // introduced and saved, but nothing is granted and the reward card stays hidden.
    for (const Case& c : {Case{3, 3, true}, Case{0, 0, false}}) {
        AmmoTutorialRig rig(c.freeAmount);
        rig.Start();
        ASSERT_EQ(rig.manager.TutorialAmmos(), std::vector<std::string>{"HomingTorpedo"});
        rig.hints.Bus().Fire(Meta::AmmoUnlockedSignal{"HomingTorpedo"});
        rig.OpenMenu();
        rig.hints.Step(3);
        AmmoIntroductionScreen* screen = rig.Introduction();
        ASSERT_NE(screen, nullptr) << "free " << c.freeAmount;
        EXPECT_TRUE(rig.State().Introduced);
        EXPECT_FALSE(rig.State().TutorialShown);
        EXPECT_EQ(rig.Owned(), c.owned);
        EXPECT_EQ(screen->_messageText->text(), "Steers itself");
        // Looks only for the fixed part of "{0} unlocked", so the check does not depend on what
        // fills the placeholder.
        EXPECT_NE(screen->_titleText->text().find("unlocked"), std::string::npos) << screen->_titleText->text();
        EXPECT_EQ(screen->_card->gameObject()->activeSelf(), c.cardShown);
        if (c.cardShown) {
            EXPECT_EQ(screen->_card->_countText->text(), "x3");
        }

        // Ends the first introduction, which lets the queue go on to the second one. The steps
        // after it give that one time to run and find the ammunition already introduced.
        screen->_continueButton->onClick.Invoke();
        rig.hints.Step(5);
        EXPECT_EQ(rig.Introduction(), nullptr) << "the second introduction opens nothing";
        EXPECT_EQ(rig.Owned(), c.owned) << "nor grants again";
        EXPECT_FALSE(rig.Queue().IsActive());
        rig.OpenMenu();
        rig.hints.Step(3);
        EXPECT_EQ(rig.Introduction(), nullptr) << "a later menu opening neither";
    }
}

// The scene left while the screen is up: the queue cancels the
// introduction, which closes its screen and ends, so the queue is free again.
TEST(AmmoIntroduction, LeavingTheSceneClosesTheScreenAndFreesTheQueue) {
    AmmoTutorialRig rig;
    rig.Start();
    rig.OpenMenu();
    rig.hints.Step(3);
    ASSERT_NE(rig.Introduction(), nullptr);
    engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene("MetaScene"));
    rig.hints.Step(3);
    EXPECT_EQ(rig.Introduction(), nullptr);
    EXPECT_FALSE(rig.Queue().IsActive());
    // The flag is set although the player never pressed continue, so an introduction cut short
    // this way does not come back at the next menu.
    EXPECT_TRUE(rig.State().Introduced) << "saved before the screen opened";
}

TEST(AmmoIntroduction, AnAmmunitionWithoutBlueprintOrEntryIsNotIntroducedAndStaysToDo) {
    AmmoTutorialRig rig;
    // Renaming the only entry sets up both gaps at once: "NoSuchTorpedo" has an entry but no
    // blueprint, and "HomingTorpedo" has a blueprint but no entry.
    rig.tutorials.GetDeserialized().Tutorials[0].AmmoId = "NoSuchTorpedo";
    // Without this the absent screen could simply mean that the ammunition was still locked.
    rig.hints.Inventory().SetUnlocked("NoSuchTorpedo");
    rig.Start();
    rig.OpenMenu();
    rig.hints.Bus().Fire(Meta::AmmoUnlockedSignal{"HomingTorpedo"});
    rig.hints.Step(3);
    EXPECT_EQ(rig.Introduction(), nullptr);
    EXPECT_FALSE(rig.taught.GetTutorialState("NoSuchTorpedo").Introduced) << "tried again at the next menu";
    EXPECT_FALSE(rig.State().Introduced) << "an ammunition without an entry";
}

TEST(AmmoIntroduction, SwitchedOffThereIsNoScreenNoGrantNoLesson) {
    AmmoTutorialRig rig(3, false);
    rig.Start();
    EXPECT_TRUE(rig.manager.TutorialAmmos().empty());
    rig.OpenMenu();
    rig.hints.Play();
    // Well past the lesson's first second, during which its first hint is already up, so a lesson
    // that had wrongly started would show here.
    rig.hints.StepSeconds(2.0f);
    EXPECT_EQ(rig.Introduction(), nullptr);
    EXPECT_EQ(rig.hints.OpenHint(), nullptr);
    EXPECT_EQ(rig.Owned(), 0);
    EXPECT_FALSE(rig.hints.Paused());
}

// The lesson comes with the regular level's start and keeps the mission
// paused: the first text, the forced choice, then each further text until
// the player continues it.
TEST(AmmoLesson, ForcesTheChoiceReadsTheTextsAndIsSavedAsShown) {
    AmmoTutorialRig rig;
    rig.Start();
    // No menu was opened before, so nothing has been introduced or granted yet. The 3 rounds found
    // below come from the lesson itself, which raises the count from 0.
    rig.hints.Play();
    EXPECT_EQ(rig.hints.WaitForHint(), "Switch to homing");
    EXPECT_TRUE(rig.hints.Paused());
    // Goes past LessonStartSeconds, 1.0, after which the choice is forced and the finger points
    // the way.
    rig.hints.StepSeconds(1.5f);
    EXPECT_EQ(rig.Owned(), 3) << "topped up to the free amount";
    ASSERT_NE(rig.hints.Finger(), nullptr);
    rig.hints.SwitchAmmunition();
    ASSERT_EQ(rig.hints.CurrentAmmo(), "HomingTorpedo");
    rig.hints.Step(2);
    ASSERT_NE(rig.hints.OpenHint(), nullptr);
    EXPECT_EQ(rig.hints.OpenHint()->_hintText->text(), "Fire near a ship") << "the next text on the same hint";
    EXPECT_TRUE(rig.hints.Paused());
    // The choice alone does not save the lesson while a text is still up. Saving comes when the
    // lesson ends after the choice, here through the continue below.
    EXPECT_FALSE(rig.State().TutorialShown);

    rig.hints.Continue();
    rig.hints.Step(3);
    EXPECT_EQ(rig.hints.OpenHint(), nullptr);
    EXPECT_TRUE(rig.State().TutorialShown);
    EXPECT_FALSE(rig.hints.Paused());

    // Starts a level a second time with the same saved state, and waits long enough for a repeated
    // lesson to show its hint.
    rig.hints.StartLevel();
    rig.hints.StepSeconds(1.5f);
    EXPECT_EQ(rig.hints.OpenHint(), nullptr) << "taught once";
}

TEST(AmmoLesson, OneTextClosesRightAfterTheChoiceAndABonusLevelHasNone) {
    {
        AmmoTutorialRig rig(3, true, {"lesson_1"});
        rig.Start();
        rig.hints.Play();
        EXPECT_EQ(rig.hints.WaitForHint(), "Switch to homing");
        rig.hints.StepSeconds(1.5f);
        rig.hints.SwitchAmmunition();
        // With a single key there is no later text to wait on, so the hint has to close without
        // any call to Continue.
        rig.hints.Step(3);
        EXPECT_EQ(rig.hints.OpenHint(), nullptr);
        EXPECT_TRUE(rig.State().TutorialShown);
        EXPECT_FALSE(rig.hints.Paused());
    }
    {
        AmmoTutorialRig rig;
        rig.Start();
        // Only the level type departs from a regular mission; the environment stays Regular. The
        // missing hint is therefore due to the bonus level.
        rig.hints.mission = rig.hints.screens.hud.rig.Mission({{LevelType::BonusCargoHunt, LevelEnvironmentType::Regular}});
        rig.hints.screens.hud.rig.Load(*rig.hints.mission);
        rig.hints.Step();
        rig.hints.StartLevel();
        rig.hints.StepSeconds(1.5f);
        EXPECT_EQ(rig.hints.OpenHint(), nullptr);
        EXPECT_FALSE(rig.hints.Paused());
    }
}

// Leaving the scene cancels the running lesson. Whenever that comes, the
// lesson's hint goes with it and the mission is let go; cancelled before the
// choice was forced, it is not saved and comes again.
TEST(AmmoLesson, ACancelledLessonClosesItsHintAndLeavesTheMissionRunning) {
    struct Case {
        const char* when;
        bool choiceMade;
        bool saved;
    };
    // In the first case no time is stepped after the hint appears, so the choice is never forced
    // and TutorialShown stays false. In the second, 1.5 seconds pass, the ammunition is switched
    // and two steps bring up "Fire near a ship"; cancelling there still saves the lesson.
    for (const Case& c : {Case{"during the first second", false, false}, Case{"on a later text", true, true}}) {
        AmmoTutorialRig rig;
        rig.Start();
        rig.hints.Play();
        ASSERT_EQ(rig.hints.WaitForHint(), "Switch to homing") << c.when;
        if (c.choiceMade) {
            rig.hints.StepSeconds(1.5f);
            rig.hints.SwitchAmmunition();
            rig.hints.Step(2);
        }
        // The hint and the pause must both be there before the scene changes, or the checks after
        // it would pass without proving anything.
        ASSERT_NE(rig.hints.OpenHint(), nullptr) << c.when;
        ASSERT_TRUE(rig.hints.Paused()) << c.when;

        engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene("MetaScene"));
        rig.hints.Step(3);
        EXPECT_EQ(rig.hints.OpenHint(), nullptr) << c.when;
        EXPECT_FALSE(rig.hints.Paused()) << c.when;
        EXPECT_FALSE(rig.Queue().IsActive()) << c.when;
        EXPECT_EQ(rig.State().TutorialShown, c.saved) << c.when;
    }
}

} // namespace
} // namespace Game::Core::Tutorial::Ammo::AmmoTutorialManager_test
