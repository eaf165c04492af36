// The rewarded-video button: a free button grants on a tap without a video,
// a rewarded one reports no reward while the game shows no videos, and a
// switched-off one ignores taps.

#include "game/core/ui/AdsButton.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/UiAutomation.h"
#include "engine/ui/testing/UiRig.h"
#include "kit/core/Log.h"

namespace Game::Core::UI {
namespace {

// A tappable button with the component on it and a list of each reported result. Members are
// initialised in the order declared, so press must stay above ads and indicator, which are built
// from it.
struct AdsButtonRig : engine::testing::UiRig {
    engine::Button* press = ButtonAt("HealButton", engine::Rect(400, 800, 280, 120));
    AdsButton* ads = press->gameObject()->AddComponent<AdsButton>();
    engine::GameObject* indicator = engine::GameObject::Create("AdIndicator", press->transform());
    std::vector<bool> results;

    AdsButtonRig() {
        // Set before the first frame, since Start subscribes to the click only if it finds a
        // button.
        ads->button = press;
        ads->adIndicator = indicator;
        ads->AddRvRewarded([this](bool rewarded) { results.push_back(rewarded); });
        Frame();
    }
    void Tap() {
        // A failed assertion here leaves only Tap; the test that called it goes on.
        ASSERT_TRUE(engine::UiAutomation::Tap(press->gameObject()));
        Frame(2);
    }
};

TEST(AdsButton, AFreeButtonGrantsAtOnceAndARewardedOneWaitsForAVideo) {
    AdsButtonRig rig;
    kit::LogCapture log;
    rig.ads->SetFree();
    EXPECT_TRUE(rig.ads->IsFree());
    EXPECT_FALSE(rig.indicator->activeSelf()) << "no video mark on a free button";
    rig.Tap();
    EXPECT_EQ(rig.results, std::vector<bool>{true});
    EXPECT_EQ(log.CountContaining("AdsButton is a stand-in"), 0u) << "no video asked for";

    rig.ads->SetRewarded();
    EXPECT_FALSE(rig.ads->IsFree());
    EXPECT_TRUE(rig.indicator->activeSelf());
    rig.Tap();
    // The list keeps the free tap's true, so the second entry alone belongs to the rewarded tap.
    EXPECT_EQ(rig.results, (std::vector<bool>{true, false})) << "no video is shown yet: no reward";
    EXPECT_EQ(log.CountContaining("AdsButton is a stand-in"), 1u);
}

TEST(AdsButton, ASwitchedOffButtonIgnoresTapsFreeOrNot) {
    AdsButtonRig rig;
    rig.ads->SetFree();
    rig.ads->SetEnabled(false);
    // Calls the handler directly, past the button's own interactable state, to test the
    // component's own switch.
    rig.ads->OnClick();
    EXPECT_TRUE(rig.results.empty());
    rig.ads->SetEnabled(true);
    // SetEnabled does not touch the free state, so this tap grants without another SetFree.
    rig.Tap();
    EXPECT_EQ(rig.results, std::vector<bool>{true});
}

} // namespace
} // namespace Game::Core::UI
