/*
 * Drives the view through the stages of its life: initialising, a rank update sent by the handler,
 * and being hidden. Each test starts a ProgressViewRig, stores a total and a level where they
 * matter, and steps time by hand to see where the slider stands and whether the update's task has
 * completed. The switches for chapters and bonus levels are set before Start.
 */
#include "game/meta/progression/BonusProgressView.h"

#include <gtest/gtest.h>

#include "game/meta/progression/testing/ProgressViewRig.h"

namespace Game::Meta::BonusProgressView_test {
namespace {

using testing::ProgressViewRig;

RankUpdateData Record(ProgressViewRig& rig, int64_t prev, int64_t current) {
    RankUpdateData data;
    data.PrevXp = prev;
    data.CurrentXp = current;
    data.PrevXpRankData = rig.rankMap.GetRankForXp(prev);
    data.CurrentXpRankData = rig.rankMap.GetRankForXp(current);
    return data;
}

// The four parts that tell the ready look from the progress look, read together so that a test can
// compare one moment.
struct BonusLooks {
    float effect;
    bool bar;
    bool unlockedText;
    bool progressText;
};

BonusLooks LooksOf(const BonusProgressView& view) {
    return {view.grayscaleEffect.Get()->EffectAmount(), view.sliderBar.Get()->activeSelf(),
            view.unlockedText.Get()->activeSelf(), view.progressText.Get()->activeSelf()};
}

TEST(BonusProgressView, TheSliderRunsToItsProgressAfterItsDelayAtHalfASecondAWholeProgress) {
    ProgressViewRig rig;
    ASSERT_TRUE(rig.Start());
    rig.unlock.Set(1500, 3);
    BonusProgressView* view = rig.BonusView();
    ASSERT_EQ(rig.bonus.ProgressView(), view);
    // The 0 passed as the earlier total is what puts the slider at 0; the gain shows only after
    // the update below.
    view->Initialize(1500, 0);
    // 0 to 1,500 is 0.6 of the way to the middle of rank 2: the slider shows 0 for now.
    EXPECT_FLOAT_EQ(view->slider.Get()->value(), 0.0f);
    const BonusLooks progress = LooksOf(*view);
    EXPECT_FLOAT_EQ(progress.effect, 1.0f);
    EXPECT_TRUE(progress.bar);
    EXPECT_FALSE(progress.unlockedText);
    EXPECT_TRUE(progress.progressText);
    EXPECT_FALSE(view->slider.Get()->interactable());

    // Sent through the handler, so this also proves that its task stays open until the view's
    // tween has ended.
    kit::Task<> update = rig.bonus.OnRankUpdated(Record(rig, 0, 1500));
    EXPECT_FLOAT_EQ(ProgressViewRig::Alpha(view), 1.0f);
    // These steps end inside the 0.4 s delay. The next ten bring the bar to about half of its 0.3
    // s run, hence the wide tolerance, and the last ten take it past the end.
    rig.Step(23);
    EXPECT_FLOAT_EQ(view->slider.Get()->value(), 0.0f) << "0.4 s before it moves";
    rig.Step(10);
    EXPECT_NEAR(view->slider.Get()->value(), 0.3f, 0.06f) << "linear";
    EXPECT_FALSE(update.IsCompleted());
    rig.Step(10);
    EXPECT_FLOAT_EQ(view->slider.Get()->value(), 0.6f);
    EXPECT_TRUE(update.IsCompleted()) << "0.3 s after its delay";
}

TEST(BonusProgressView, AWaitingBonusMissionShowsTheReadyLookAndARankUpdateOnlyShowsTheView) {
    ProgressViewRig rig;
    ASSERT_TRUE(rig.Start());
    rig.unlock.Set(1500, 3);
    // The flag has to be set before Initialize, which chooses the look.
    rig.unlock.local.SetBonusLevelActive(true);
    BonusProgressView* view = rig.BonusView();
    view->Initialize(1500, 0);
    const BonusLooks ready = LooksOf(*view);
    EXPECT_FLOAT_EQ(ready.effect, 0.0f);
    EXPECT_FALSE(ready.bar);
    EXPECT_TRUE(ready.unlockedText);
    EXPECT_FALSE(ready.progressText);
    // Alpha is lowered by hand so that the 1 checked below can only come from the update.
    view->canvasGroup.Get()->SetAlpha(0.0f);

    kit::Task<> update = rig.bonus.OnRankUpdated(Record(rig, 0, 1500));
    EXPECT_TRUE(update.IsCompleted());
    EXPECT_FLOAT_EQ(ProgressViewRig::Alpha(view), 1.0f) << "shown";
    // Far longer than delay and run together, so a tween started by mistake would have moved the
    // slider.
    rig.Step(60);
    EXPECT_FLOAT_EQ(view->slider.Get()->value(), 0.0f) << "no tween";
    EXPECT_FALSE(LooksOf(*view).bar);
}

// Uses the chapters' switch to check two separate guards: updates before Initialize are ignored,
// and SetActive(true) cannot bring the view up.
TEST(BonusProgressView, NeverShowsWhileChaptersAreOnAndWaitsForItsStart) {
    ProgressViewRig rig;
    rig.unlock.bed.SetVariable("ChapterConfiguration", "IsActive", "true");
    ASSERT_TRUE(rig.Start());
    rig.unlock.Set(1500, 3);
    BonusProgressView* view = rig.BonusView();
    // Not started yet: a rank update does nothing.
    kit::Task<> early = rig.bonus.OnRankUpdated(Record(rig, 0, 1500));
    EXPECT_TRUE(early.IsCompleted());
    EXPECT_FALSE(view->IsInitialized());
    EXPECT_TRUE(view->gameObject()->activeSelf());

    view->Initialize(1500, 0);
    view->SetActive(true);
    EXPECT_FLOAT_EQ(ProgressViewRig::Alpha(view), 0.0f);
    EXPECT_FALSE(view->gameObject()->activeSelf());
    EXPECT_EQ(rig.bonus.ProgressView(), nullptr) << "a hidden view is not registered";
    // Called on the view itself, because the handler no longer has a view and would complete
    // without reaching it.
    kit::Task<> update = view->OnRankUpdated(Record(rig, 0, 1500));
    EXPECT_TRUE(update.IsCompleted());
    EXPECT_FALSE(view->gameObject()->activeSelf());
}

TEST(BonusProgressView, SwitchedOffBonusLevelsSwitchTheViewOff) {
    ProgressViewRig rig;
    rig.unlock.bed.SetVariable("BonusLevelsConfiguration", "IsActive", "false");
    ASSERT_TRUE(rig.Start());
    BonusProgressView* view = rig.BonusView();
    view->Initialize(0, 0);
    // A view that was switched off still counts as initialised, since the mark is set before the
    // switch is checked.
    EXPECT_TRUE(view->IsInitialized());
    EXPECT_FALSE(view->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(ProgressViewRig::Alpha(view), 0.0f);
}

} // namespace
} // namespace Game::Meta::BonusProgressView_test
