/*
 * Drives the finger screen and its finger view on a HUD test rig, stepping the rig's time instead
 * of waiting. The fixture opens the screen and builds controls to point at; the tests then read
 * the screen's links, the control's components and its scale. They cover opening without
 * properties, the wait for the fade, lifting a control and giving it back, and two bounces in a
 * row.
 */
#include "game/battle/hud/tutorials/TutorialFingerScreen.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/battle/hud/testing/HudScreensRig.h"
#include "game/battle/hud/tutorials/TutorialFingerView.h"
#include "game/core/ui/UIManager.h"

namespace Game::Core::UI::TutorialFingerScreen_test {
namespace {

// `screens` is built with a callback that registers the finger screen's template. Start runs in
// the constructor body, when that member is complete.
struct FingerRig {
    FingerRig() { screens.Start(); }

    // Opened and stepped past the dimming's fade.
    TutorialFingerScreen* Open(std::shared_ptr<TutorialFingerScreenProps> props) {
        auto* screen = dynamic_cast<TutorialFingerScreen*>(screens.ui->Open<ITutorialFingerScreen>(std::move(props)));
        // Half a second outlasts the 0.3 s fade, so the finger has been placed when this returns.
        // A failed cast comes back as null, which the tests assert against.
        screens.hud.StepSeconds(0.5f);
        return screen;
    }
    // A control on a panel's canvas, as the game's controls are.
    engine::RectTransform* Control(engine::Vector3 position) {
        engine::Canvas* panel = engine::UiFactory::CreateCanvas("Panel");
        engine::GameObject* object = engine::GameObject::Create("Control");
        auto* rect = object->AddComponent<engine::RectTransform>();
        rect->SetParent(panel->transform(), false);
        object->AddComponent<engine::Image>();
        // Set after the parenting, so the control ends up at the position asked for, however the
        // panel is placed.
        rect->SetPosition(position);
        return rect;
    }
    bool FingerShown(const TutorialFingerScreen& screen) const { return screen._finger->gameObject()->activeSelf(); }

    Testing::HudScreensRig screens{[](engine::Engine& engine) {
        return std::vector<Lumarth::UIFramework::ScreenInfo>{TutorialFingerScreen::RegisterTemplate(engine)};
    }};
};

// Takes the null-properties path through both OnOpened and OnBgFaded. The finger is shown only if
// the fade completes although its image is inactive.
TEST(TutorialFingerScreen, OpenedWithoutPropertiesItPointsAtTheOriginWithoutTheDimming) {
    FingerRig rig;
    TutorialFingerScreen* screen = rig.Open(nullptr);
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->_bg->gameObject()->activeSelf());
    EXPECT_TRUE(rig.FingerShown(*screen));
    EXPECT_EQ(screen->_finger->transform()->position(), engine::Vector3(0.0f));
}

TEST(TutorialFingerScreen, AtAPositionTheFingerComesAfterTheDimmingHasFadedIn) {
    FingerRig rig;
    const engine::Vector3 where(200.0f, 640.0f, 0.0f);
    // Opened directly because FingerRig::Open would step past the fade, and this test has to look
    // in the middle of it.
    auto* screen = dynamic_cast<TutorialFingerScreen*>(
        rig.screens.ui->Open<ITutorialFingerScreen>(std::make_shared<TutorialFingerScreenProps>(where)));
    ASSERT_NE(screen, nullptr);
    // One step has to be shorter than the 0.3 s fade for the next check to mean anything.
    rig.screens.hud.Step();
    EXPECT_FALSE(rig.FingerShown(*screen)) << "still fading";
    rig.screens.hud.StepSeconds(0.5f);
    EXPECT_TRUE(screen->_bg->gameObject()->activeSelf());
    EXPECT_NEAR(screen->_bg->color().a, TutorialFingerScreen::_bgAlpha, 1e-4f);
    EXPECT_TRUE(rig.FingerShown(*screen));
    EXPECT_EQ(screen->_finger->transform()->position(), where);
}

// A control pointed at draws just under the finger and keeps its taps; the
// screen takes all of that away again when cleaned or closed, the control's
// own canvas included.
TEST(TutorialFingerScreen, AControlIsLiftedUnderTheFingerAndGivenBackWhenCleanedOrClosed) {
    // Runs all four combinations, each with a new rig and control, so components left by one case
    // cannot affect the next.
    for (const bool ownCanvas : {false, true}) {
        for (const bool byClosing : {false, true}) {
            SCOPED_TRACE(std::string(ownCanvas ? "a control with its own canvas" : "a plain control") +
                         (byClosing ? ", closed" : ", cleaned"));
            FingerRig rig;
            engine::RectTransform* control = rig.Control(engine::Vector3(300.0f, 400.0f, 0.0f));
            if (ownCanvas) {
                // An order of 5 is far from the 999 expected below, so the check proves that the
                // existing canvas was given a new order.
                control->gameObject()->AddComponent<engine::Canvas>()->SetSortingOrder(5);
            }
            TutorialFingerScreen* screen = rig.Open(std::make_shared<TutorialFingerScreenProps>(control));
            ASSERT_NE(screen, nullptr);
            auto* canvas = control->gameObject()->GetComponent<engine::Canvas>();
            ASSERT_NE(canvas, nullptr);
            EXPECT_TRUE(canvas->overrideSorting());
            EXPECT_EQ(canvas->sortingOrder(), TutorialFingerScreen::FingerSortingOrder - 1);
            EXPECT_NE(control->gameObject()->GetComponent<engine::GraphicRaycaster>(), nullptr);
            EXPECT_EQ(screen->Target(), control);
            EXPECT_TRUE(rig.FingerShown(*screen));
            EXPECT_EQ(screen->_finger->transform()->position(), control->position());
            if (byClosing) {
                // Here CleanTarget is reached through OnClosing, and the half second gives the
                // closing time to run.
                rig.screens.ui->Close<ITutorialFingerScreen>();
                rig.screens.hud.StepSeconds(0.5f);
            } else {
                screen->CleanTarget();
                EXPECT_FALSE(rig.FingerShown(*screen));
                EXPECT_EQ(screen->Target(), nullptr);
            }
            rig.screens.hud.Step();
            EXPECT_EQ(control->gameObject()->GetComponent<engine::GraphicRaycaster>(), nullptr);
            EXPECT_EQ(control->gameObject()->GetComponent<engine::Canvas>(), nullptr);
        }
    }
}

TEST(TutorialFingerView, BouncesInARowStartFromTheRememberedScaleSoTheControlNeverShrinks) {
    FingerRig rig;
    engine::RectTransform* control = rig.Control(engine::Vector3(300.0f, 400.0f, 0.0f));
    // A scale other than 1 tells the remembered scale apart from the view's default of 1.
    control->SetLocalScale(engine::Vector3(2.0f));
    TutorialFingerScreen* screen = rig.Open(std::make_shared<TutorialFingerScreenProps>(control));
    ASSERT_NE(screen, nullptr);
    TutorialFingerView& finger = *screen->_finger;
    EXPECT_FALSE(finger._particle->activeSelf());
    // The punch is 2.0 * -0.1 = -0.2, so the control first shrinks towards 1.8 and then swings
    // back.
    finger.BounceTarget();
    // A tenth of a second falls inside the 0.5 s bounce, so the scale must be off its resting
    // value.
    rig.screens.hud.StepSeconds(0.1f);
    EXPECT_NE(control->localScale().x, 2.0f) << "mid-bounce";
    // No time passes between this call and the check, so the exact value can only come from the
    // reset at the start of BounceTarget.
    finger.BounceTarget();
    EXPECT_EQ(control->localScale(), engine::Vector3(2.0f)) << "restarted from the remembered scale";
    EXPECT_TRUE(finger._particle->activeSelf());
    // One second outlasts the bounce, and a punch ends on the scale it started from.
    rig.screens.hud.StepSeconds(1.0f);
    EXPECT_NEAR(control->localScale().x, 2.0f, 1e-4f);
}

} // namespace
} // namespace Game::Core::UI::TutorialFingerScreen_test
