/*
 * Opens three popups through a PopupRig and steps its time by hand to check what they show and
 * when they close. The step lengths are chosen around the popups' own durations, so changing an
 * animation or display time can break these tests without any change in logic.
 */
#include "game/menus/common/OneButtonPopupV2.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Transform.h"
#include "engine/ui/UiAutomation.h"
#include "game/menus/common/LoadingPopup.h"
#include "game/menus/common/ToastPopup.h"
#include "game/menus/common/testing/PopupRig.h"

namespace Game::Menus::OneButtonPopupV2_test {
namespace {

using Testing::PopupRig;

TEST(OneButtonPopupV2, ShowsItsTextsAndEachButtonsCallbackRunsAfterTheCloseRequest) {
    for (const char* button : {"okayButton", "closeButton"}) {
        PopupRig rig;
        auto props = std::make_shared<OneButtonPopupProperties>("Bought", "It is yours");
        std::vector<std::string> heard;
        auto* popup = dynamic_cast<OneButtonPopupV2*>(rig.ui->Open<IOneButtonPopup>(props));
        ASSERT_NE(popup, nullptr);
        // Set after Open on purpose: the popup reads its callbacks from the shared properties only
        // when a button is pressed. The popup's state at that moment tells whether the close was
        // asked for first.
        auto callback = [popup, &heard, button] {
            const bool closing = popup->GetState() == Lumarth::UIFramework::ScreenState::Closing;
            heard.push_back(std::string(button) + (closing ? " closing" : " not yet asked to close"));
        };
        (std::string(button) == "okayButton" ? props->OkayButtonPressed : props->CloseButtonPressed) = callback;
        props->OnClosed = [&heard] { heard.push_back("closed"); };
        rig.StepSeconds(0.3f);
        EXPECT_EQ(popup->titleText->text(), "Bought");
        EXPECT_EQ(popup->messageText->text(), "It is yours");
        ASSERT_TRUE(engine::UiAutomation::Tap(std::string("OneButtonPopup/") + button));
        // Longer than the closing's 0.1 + 0.25 = 0.35 s, so the closed callback has been heard
        // too, after the button's own.
        rig.StepSeconds(0.5f);
        EXPECT_EQ(heard, (std::vector<std::string>{std::string(button) + " closing", "closed"}));
    }
}

TEST(LoadingPopup, TheDotsCycleWithEachBounceAndStartAgain) {
    PopupRig rig;
    auto* popup = dynamic_cast<LoadingPopup*>(rig.ui->Open<ILoadingPopup>());
    ASSERT_NE(popup, nullptr);
    rig.Step(2);
    std::vector<std::string> shown;
    for (int step = 0; step < 5; ++step) {
        rig.StepSeconds(0.5f);
        shown.push_back(popup->_dots_text->text());
    }
    // Four texts make a cycle, so the fifth sample shows the first one again.
    EXPECT_EQ(shown, (std::vector<std::string>{" ", " .", " . .", " . . .", " "}));
    rig.ui->Close<ILoadingPopup>();
    rig.Step(2);
    EXPECT_FLOAT_EQ(popup->_emblem->localScale().x, 1.0f) << "the emblem back at rest";
}

TEST(ToastPopup, ShowsItsTextAndClosesItselfAfterItsTime) {
    PopupRig rig;
    auto* toast = dynamic_cast<ToastPopup*>(
        rig.ui->Open<IToastPopup>(std::make_shared<ToastPopupProperties>("Saved", 1.0f)));
    ASSERT_NE(toast, nullptr);
    rig.StepSeconds(0.9f);
    EXPECT_TRUE(rig.ui->IsOpen<IToastPopup>());
    EXPECT_EQ(toast->descriptionText->text(), "Saved");
    // The total is now 0.9 + 0.3 = 1.2 s, past the toast's 1.0 s; the check before it fell just
    // short of that.
    rig.StepSeconds(0.3f);
    EXPECT_FALSE(rig.ui->IsOpen<IToastPopup>());
}

} // namespace
} // namespace Game::Menus::OneButtonPopupV2_test
