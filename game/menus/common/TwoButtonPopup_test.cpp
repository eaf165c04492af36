/*
 * Drives the popup through the UI manager and checks the events of each answer, the sprites per
 * sentiment and the logging of a missing set. TwoButtonRig supplies properties whose handlers
 * write into heard, opens the popup and taps its buttons, stepping the engine after each so that
 * the screen can settle before the checks.
 */
#include "game/menus/common/TwoButtonPopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiAutomation.h"
#include "game/menus/common/testing/PopupRig.h"
#include "kit/core/Log.h"

namespace Game::Menus::TwoButtonPopup_test {
namespace {

using Sentiment = ITwoButtonPopup::Sentiment;
using Testing::PopupRig;

struct TwoButtonRig {
    PopupRig rig;
    std::vector<std::string> heard;

    // The handlers capture the rig, so the rig must stay in place and outlive the use of the
    // properties made here.
    std::shared_ptr<TwoButtonPopupProperties> Props() {
        auto props = std::make_shared<TwoButtonPopupProperties>();
        props->Title = "Leave?";
        props->PrimaryActionText = "Yes";
        props->SecondaryActionText = "No";
        *props->PrimaryButtonClicked += [this] { heard.push_back("primary"); };
        *props->SecondaryButtonClicked += [this] { heard.push_back("secondary"); };
        *props->CloseButtonClicked += [this] { heard.push_back("close"); };
        *props->OnSelection += [this](bool primary) { heard.push_back(primary ? "selected yes" : "selected no"); };
        return props;
    }
    // Gives null if the opened screen is not a TwoButtonPopup; the half second is 50 frames at the
    // rig's 0.01.
    TwoButtonPopup* Open(std::shared_ptr<TwoButtonPopupProperties> props) {
        auto* popup = dynamic_cast<TwoButtonPopup*>(rig.ui->Open<ITwoButtonPopup>(props));
        rig.StepSeconds(0.5f);
        return popup;
    }
    void Tap(const char* button) {
        const engine::UiTapResult tap = engine::UiAutomation::Tap(std::string("TwoButtonPopup/") + button);
        // A failed assertion leaves Tap only, not the calling test, which goes on to its own
        // checks.
        ASSERT_TRUE(tap) << tap.reason;
        rig.StepSeconds(0.5f);
    }
};

TEST(TwoButtonPopup, EachAnswerRaisesItsEventThenTheSelectionAndClosesWhenAutomatic) {
    struct Case {
        const char* button;
        std::vector<std::string> heard;
    };
    for (const Case& c : {Case{"_primaryButton", {"primary", "selected yes"}},
                          Case{"_secondaryButton", {"secondary", "selected no"}},
                          Case{"_closeButton", {"close", "selected no"}}}) {
        for (bool automatic : {true, false}) {
            // A fresh rig for each of the six combinations, so heard starts empty and no popup is
            // left open from the last one.
            TwoButtonRig popup;
            auto props = popup.Props();
            // Hidden unless asked for, and the third case has to tap it.
            props->ShowCloseButton = true;
            props->AutoCloseOnSelection = automatic;
            ASSERT_NE(popup.Open(props), nullptr);
            popup.Tap(c.button);
            EXPECT_EQ(popup.heard, c.heard) << c.button;
            EXPECT_EQ(popup.rig.ui->IsOpen<ITwoButtonPopup>(), !automatic) << c.button;
        }
    }
}

TEST(TwoButtonPopup, APositiveQuestionWearsPositiveOnThePrimaryAndNegativeOnTheSecondary) {
    TwoButtonRig popup;
    auto props = popup.Props();
    props->Sentiment = Sentiment::Positive;
    props->ShowSecondaryButton = true;
    TwoButtonPopup* shown = popup.Open(props);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->_primaryButton->GetComponent<engine::Image>()->spriteName(), "Popup_Button_Positive");
    EXPECT_EQ(shown->_secondaryButton->GetComponent<engine::Image>()->spriteName(), "Popup_Button_Negative");
    EXPECT_TRUE(shown->_titleBg->gameObject()->activeSelf());
    EXPECT_EQ(shown->_titleBg->spriteName(), "Popup_Title_Positive");
    EXPECT_FALSE(shown->_closeButton->gameObject()->activeSelf()) << "not asked for";
    EXPECT_EQ(shown->_title->text(), "Leave?");

    // Neutral has no title background.
    popup.rig.ui->Close<ITwoButtonPopup>();
    popup.rig.StepSeconds(0.5f);
    auto neutral = popup.Props();
    neutral->ShowSecondaryButton = false;
    popup.Open(neutral);
    // Read through the pointer of the first opening: this relies on the manager keeping the closed
    // popup and reusing it.
    EXPECT_FALSE(shown->_titleBg->gameObject()->activeSelf());
    EXPECT_FALSE(shown->_secondaryButton->gameObject()->activeSelf());
    EXPECT_TRUE(shown->_primaryButton->gameObject()->activeSelf());
}

TEST(TwoButtonPopup, ASentimentWithoutSpritesIsLoggedAndTheLookStays) {
    TwoButtonRig popup;
    TwoButtonPopup* shown = popup.Open(popup.Props());
    ASSERT_NE(shown, nullptr);
    popup.rig.ui->Close<ITwoButtonPopup>();
    popup.rig.StepSeconds(0.5f);
    // Removes the set from this instance after a first, neutral opening; the later Positive one
    // then needs Negative for the secondary and can't find it.
    std::erase_if(shown->_sprites, [](const TwoButtonPopup::Sprites& sprites) {
        return sprites.Sentiment == Sentiment::Negative;
    });
    // Started after the first opening, so the count covers the second one alone.
    kit::LogCapture log;
    auto props = popup.Props();
    props->Sentiment = Sentiment::Positive;
    popup.Open(props);
    EXPECT_EQ(log.CountContaining("TwoButtonPopup: no sprites for the sentiment Negative"), 1u);
    // The primary's own set is still there, so it changes although the secondary's lookup failed.
    EXPECT_EQ(shown->_primaryButton->GetComponent<engine::Image>()->spriteName(), "Popup_Button_Positive");
    EXPECT_EQ(shown->_secondaryButton->GetComponent<engine::Image>()->spriteName(), "Popup_Button_Neutral")
        << "as the last opening left it";
}

} // namespace
} // namespace Game::Menus::TwoButtonPopup_test
