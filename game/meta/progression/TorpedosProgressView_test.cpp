/*
 * Drives the view through a rig that advances frames by hand, 60 to the second, and checks alpha,
 * slider, look and registration at chosen moments. Two torpedoes, at ranks 5 and 8, serve the
 * tests. The first follows one view from fade to unlock, the second covers the cases that switch
 * it off, and the third covers registration and cancelled fades. Step counts sit a little past or
 * well inside each duration, so a change of the animation's timing shows up here.
 */
#include "game/meta/progression/TorpedosProgressView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/meta/progression/testing/ProgressViewRig.h"

namespace Game::Meta::TorpedosProgressView_test {
namespace {

using testing::LooksOf;
using testing::ProgressViewRig;

constexpr const char* Rank5 = R"({"unlock_type": "Rank", "unlock_rank": 5})";
constexpr const char* Rank8 = R"({"unlock_type": "Rank", "unlock_rank": 8})";

// A torpedo needs an entry in three places: the ammunition section makes it a candidate, the
// features give its requirement, and the blueprint gives its name. The tests call this before the
// rig starts.
void ShipTorpedoes(ProgressViewRig& rig) {
    const std::vector<testing::TorpedoSpec> torpedoes = {{"Five", Rank5}, {"Eight", Rank8}};
    rig.unlock.ammunition = testing::TorpedoSection(torpedoes);
    rig.unlock.features = testing::TorpedoFeatures(torpedoes);
    rig.blueprintIds = {"Five", "Eight"};
}

TEST(TorpedosProgressView, FadesInAfterItsDelayThenARankUpdateRunsTheSliderAndShowsTheTorpedoUnlocked) {
    ProgressViewRig rig;
    ShipTorpedoes(rig);
    ASSERT_TRUE(rig.Start());
    // Just at rank 4, the player is short of Five's requirement, so the view opens in its progress
    // look.
    const int64_t before = rig.XpOfRank(4);
    const int64_t after = rig.XpOfRank(5);
    rig.unlock.Set(before, 10);
    TorpedosProgressView* view = rig.TorpedoView();
    view->Initialize(true, before, 0.5f);
    EXPECT_EQ(view->torpedoNameText.Get()->text(), "text of ammo_five_short");
    EXPECT_EQ(view->unlockText.Get()->text(), "text of result_screen_ torpedo_unlock_progress");
    const testing::Looks progress = LooksOf(*view);
    EXPECT_TRUE(progress.progressBackground);
    EXPECT_FALSE(progress.unlockedBackground);
    EXPECT_FLOAT_EQ(progress.effect, 0.0f);
    // No torpedo comes before Five, so the slider starts at 0 experience and ends at what rank 5
    // needs.
    EXPECT_FLOAT_EQ(view->slider.Get()->minValue(), 0.0f);
    EXPECT_FLOAT_EQ(view->slider.Get()->maxValue(), static_cast<float>(after));
    EXPECT_FLOAT_EQ(view->slider.Get()->value(), static_cast<float>(before));

    // Half a second of nothing, then 0.5 s of fading in.
    rig.Step(30);
    EXPECT_FLOAT_EQ(ProgressViewRig::Alpha(view), 0.0f);
    // 15 frames are 0.25 s of fading, and the alpha runs at twice the elapsed time, giving about
    // 0.5.
    rig.Step(15);
    EXPECT_NEAR(ProgressViewRig::Alpha(view), 0.5f, 0.05f);
    // 31 frames in all since the delay ended, just past the 0.5 s fade; only then does the group
    // become interactable.
    rig.Step(16);
    EXPECT_FLOAT_EQ(ProgressViewRig::Alpha(view), 1.0f);
    EXPECT_TRUE(view->gameObject()->GetComponent<engine::CanvasGroup>()->interactable);

    // The rank view has shown the gain to rank 5.
    rig.unlock.Set(after, 10);
    kit::Task<TorpedoProgressState> update = rig.torpedoes.OnRankUpdated(after);
    EXPECT_EQ(rig.fired, (std::vector<std::string>{"ammo Five"})) << "unlocked and signalled before the animation";
    // 8 frames are about 0.13 s, and at four times the elapsed time the slider has covered a
    // little over half of its way.
    rig.Step(8);
    const float halfway = view->slider.Get()->value();
    EXPECT_GT(halfway, static_cast<float>(before));
    EXPECT_LT(halfway, static_cast<float>(after));
    EXPECT_TRUE(LooksOf(*view).sliderShown);
    // At its end after 0.25 s: hidden, and the torpedo unlocked.
    rig.Step(8);
    EXPECT_FLOAT_EQ(view->slider.Get()->value(), static_cast<float>(after));
    const testing::Looks unlocked = LooksOf(*view);
    EXPECT_FALSE(unlocked.sliderShown);
    EXPECT_FALSE(unlocked.progressBackground);
    EXPECT_TRUE(unlocked.unlockedBackground);
    EXPECT_FLOAT_EQ(unlocked.effect, 1.0f);
    EXPECT_EQ(view->unlockText.Get()->text(), "text of result_screen_ torpedo_unlock_result");
    EXPECT_FALSE(update.IsCompleted()) << "0.2 s to go";
    // 13 frames are about 0.217 s, enough to outlast the pause of 0.2 s.
    rig.Step(13);
    ASSERT_TRUE(update.IsCompleted());
    EXPECT_EQ(update.Result().FirstLocked->AmmoType, "Five");
}

// Covers two ways to end up switched off: the caller disables the view, or the walk finds no
// locked candidate.
TEST(TorpedosProgressView, OffWhenPremiumTorpedoesAreOffOrNothingIsLocked) {
    ProgressViewRig rig;
    ShipTorpedoes(rig);
    ASSERT_TRUE(rig.Start());
    TorpedosProgressView* disabled = rig.TorpedoView();
    disabled->Initialize(false, 0, 0.0f);
    EXPECT_FLOAT_EQ(ProgressViewRig::Alpha(disabled), 0.0f);
    EXPECT_FALSE(disabled->gameObject()->activeSelf());

    // With both stored as unlocked the state has no first locked torpedo, and Initialize switches
    // the object off, which also unregisters it.
    rig.unlock.ammo.SetUnlocked("Five");
    rig.unlock.ammo.SetUnlocked("Eight");
    TorpedosProgressView* done = rig.TorpedoView();
    done->Initialize(true, 0, 0.0f);
    EXPECT_FALSE(done->gameObject()->activeSelf());
    EXPECT_EQ(rig.torpedoes.ProgressView(), nullptr) << "a switched-off view is not registered";
}

TEST(TorpedosProgressView, RegistersWhileEnabledAndDisablingStopsItsFadeWhereItIs) {
    ProgressViewRig rig;
    ShipTorpedoes(rig);
    ASSERT_TRUE(rig.Start());
    TorpedosProgressView* first = rig.TorpedoView();
    EXPECT_EQ(rig.torpedoes.ProgressView(), first);
    first->Initialize(true, 0, 0.0f);
    // 16 frames with no delay leave the alpha near 0.53, so the wide bounds catch a fade that is
    // clearly under way.
    rig.Step(16);
    const float stopped = ProgressViewRig::Alpha(first);
    EXPECT_GT(stopped, 0.3f);
    EXPECT_LT(stopped, 0.7f);
    first->gameObject()->SetActive(false);
    EXPECT_EQ(rig.torpedoes.ProgressView(), nullptr);
    // 40 frames would have finished the fade had it still been running.
    rig.Step(40);
    EXPECT_FLOAT_EQ(ProgressViewRig::Alpha(first), stopped) << "a cancelled fade leaves the alpha where it was";

    // A rank update while no view is enabled reaches none; the unlock still happens.
    rig.unlock.Set(rig.XpOfRank(5), 10);
    kit::Task<TorpedoProgressState> update = rig.torpedoes.OnRankUpdated(rig.XpOfRank(5));
    EXPECT_TRUE(update.IsCompleted());
    EXPECT_TRUE(rig.unlock.ammo.IsUnlocked("Five"));

    // The newest view registers; an older one going away leaves it there.
    first->gameObject()->SetActive(true);
    TorpedosProgressView* second = rig.TorpedoView();
    EXPECT_EQ(rig.torpedoes.ProgressView(), second);
    first->gameObject()->SetActive(false);
    EXPECT_EQ(rig.torpedoes.ProgressView(), second);
    second->gameObject()->SetActive(false);
    EXPECT_EQ(rig.torpedoes.ProgressView(), nullptr);
}

} // namespace
} // namespace Game::Meta::TorpedosProgressView_test
