/*
 * Takes a gun view through a whole unlock on the shared rig: the slider starts at 3 of 5, an
 * update carries it to 5, and a later start finds no gun locked. Frames are stepped by hand, so
 * the order of the unlock report, the changed look and the end of the task can be checked.
 */
#include "game/meta/progression/GunProgressView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/meta/progression/testing/ProgressViewRig.h"

namespace Game::Meta::GunProgressView_test {
namespace {

using testing::LooksOf;
using testing::ProgressViewRig;

TEST(GunProgressView, ARankUpdateThatUnlocksTheNextGunEndsUnlockedAFifthOfASecondLater) {
    ProgressViewRig rig;
    // The gun view's text is kept when the translation is blank.
    rig.texts = R"({"result_screen_gun_unlock_progress": "  "})";
    rig.unlock.weapons = testing::GunSection({{"Braun", R"({"unlock_type": "Level", "unlock_level": 5})"},
                                              {"Artillery", R"({"unlock_type": "Level", "unlock_level": 9})"}});
    ASSERT_TRUE(rig.Start());
    rig.unlock.Set(0, 3);
    GunProgressView* view = rig.GunView();
    view->unlockText.Get()->SetText("authored");
    view->Initialize(0, 0.0f);
    EXPECT_EQ(view->unlockText.Get()->text(), "authored");
    // The player's 3 is the value, and Braun's required level 5 is the slider's end.
    EXPECT_FLOAT_EQ(view->slider.Get()->value(), 3.0f);
    EXPECT_FLOAT_EQ(view->slider.Get()->maxValue(), 5.0f);

    rig.unlock.Set(0, 5);
    kit::Task<> update = rig.guns.OnRankUpdated(0);
    // Reported as soon as the update is called, before a single frame is stepped.
    EXPECT_EQ(rig.fired, (std::vector<std::string>{"gun Braun"}));
    rig.Step(16);
    EXPECT_FLOAT_EQ(view->slider.Get()->value(), 5.0f);
    const testing::Looks unlocked = LooksOf(*view);
    EXPECT_FALSE(unlocked.sliderShown);
    EXPECT_TRUE(unlocked.unlockedBackground);
    EXPECT_FLOAT_EQ(unlocked.effect, 1.0f);
    EXPECT_EQ(view->unlockText.Get()->text(), "authored") << "the gun view keeps its text";
    // The look is already final here, but the task is still in its 0.2 s wait, which the next 13
    // steps cover.
    EXPECT_FALSE(update.IsCompleted());
    rig.Step(13);
    EXPECT_TRUE(update.IsCompleted());

    // Every gun unlocked: the next start switches the view off.
    rig.unlock.guns.SetUnlocked("Artillery");
    GunProgressView* done = rig.GunView();
    done->Initialize(0, 0.0f);
    EXPECT_FALSE(done->gameObject()->activeSelf());
}

} // namespace
} // namespace Game::Meta::GunProgressView_test
