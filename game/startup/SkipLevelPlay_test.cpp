/*
 * Plays a level to check when the skip button is offered and what its video does. SkipRig brings
 * the game to the title, writes the restart limit and the player's level, starts the level and
 * looks up the button's parts; the tests use those parts only after Start has returned true. One
 * test then steps the button through a table of states, another plays videos through the local
 * publisher SDK, and the last holds the offer back in the first mission.
 */
#include <gtest/gtest.h>

#include <memory>

#include "backends/publisher/IPublisherSdk.h"
#include "backends/publisher/LocalPublisherSdk.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UiAutomation.h"
#include "game/battle/hud/results/SkipLevelButton.h"
#include "game/battle/mission/CoreGameplayLevelStreakController.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/gameplay/CoreGameConfiguration.h"
#include "game/data/player/CurrencyData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/ProgressData.h"
#include "game/menus/common/AdsButton.h"
#include "game/online/ads/PKAdsManager.h"
#include "game/startup/testing/MissionPlayRig.h"
#include "kit/signals/SignalBus.h"

namespace Game::SkipLevelPlay_test {
namespace {

using testing::MissionPlayRig;

const LevelIdentifier TestLevel(900, LevelType::Regular);

// A new player's game at the title, with the skip offer's restart limit and
// the player's level set before the battle's HUD is first made.
struct SkipRig {
    MissionPlayRig rig{TestLevel, 2};
    // These point into the battle's HUD and stay null until Start finds them; the rig does not own
    // them.
    Core::UI::SkipLevelButton* skip = nullptr;
    Core::UI::AdsButton* video = nullptr;
    engine::GameObject* button = nullptr;

    // Returns false if the title, the running level or a part of the button is not reached, so a
    // test asserts on it before touching the pointers.
    bool Start(int32_t restartLimit, int32_t playerLevel) {
        if (!rig.StepUntilTitle()) {
            return false;
        }
        auto* config =
            MissionPlayRig::Find<Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager>(Core::SceneContextType::Project);
        // Written between the title and the start of play, because the HUD made for the level
        // takes the limit from here.
        config->Get<Pellan::PellanKeltaIntegration::Load::CoreGameConfiguration>().SkipLevelRvFailCount = restartLimit;
        MissionPlayRig::Find<Data::DataManager>(Core::SceneContextType::Project)->Get<Data::ProgressData>().SetLevel(
            playerLevel);
        if (!rig.PressPlayAndStepUntilOngoing()) {
            return false;
        }
        engine::GameObject* parent = engine::UiAutomation::Find("_skipButtonParent", true);
        // Each lookup leans on the one before, so a missing parent leaves all three null and ends
        // in false instead of a crash.
        skip = parent ? parent->GetComponent<Core::UI::SkipLevelButton>() : nullptr;
        video = skip ? skip->_adsButton.Get() : nullptr;
        button = skip ? skip->_skipGo.Get() : nullptr;
        return skip && video && button;
    }
    // The controller lives in the mission's context, so this may be called only once Start has
    // succeeded.
    CoreGameplayLevelStreakController& Streak() {
        return *MissionPlayRig::Find<CoreGameplayLevelStreakController>(Core::SceneContextType::Mission);
    }
};

TEST(SkipLevelButton, ShowsOnceTheRestartsReachTheLimitPastTheFirstMissionAndReportsEachNewShowing) {
    SkipRig rig;
    ASSERT_TRUE(rig.Start(2, 3));
    EXPECT_EQ(rig.skip->RestartLimit(), 2);
    EXPECT_FALSE(rig.button->activeSelf()) << "a level start counts no restart";
    EXPECT_EQ(rig.video->RewardType(), Pellan::PellanKeltaIntegration::EAdsPlacementType::SkipLvl);
    // The rows share one rig and run in order. The displays column is a running total, so moving
    // or adding a row changes what the later ones must expect.
    struct Case {
        const char* name;
        int32_t restarts;
        int32_t playerLevel;
        bool active;
        bool shown;
        int displays;
    };
    const Case cases[] = {
        {"one restart", 1, 3, true, false, 0},
        {"two restarts", 2, 3, true, true, 1},
        {"shown already: not reported again", 3, 3, true, true, 1},
        {"the level's end", 3, 3, false, false, 1},
        {"shown anew", 5, 3, true, true, 2},
        {"in the first mission", 5, 0, true, false, 2},
    };
    Data::ProgressData& progress =
        MissionPlayRig::Find<Data::DataManager>(Core::SceneContextType::Project)->Get<Data::ProgressData>();
    // With a limit of 2, the second row reaches it and counts one display; the third finds the
    // button already shown and adds none. The fourth hides it, so the fifth is a new showing and
    // makes two. The last has restarts enough, but level 0 hides the button.
    for (const Case& c : cases) {
        rig.Streak().SetRestartCount(c.restarts);
        progress.SetLevel(c.playerLevel);
        // Comes after the count and the level are set, so the button is judged on this row's
        // values.
        rig.skip->UpdateState(c.active);
        EXPECT_EQ(rig.button->activeSelf(), c.shown) << c.name;
        EXPECT_EQ(rig.video->DisplayCount(), c.displays) << c.name;
    }
}

TEST(SkipLevelButton, WithNoRestartsAskedItShowsAtTheStartAndAGrantedVideoSkipsTheLevel) {
    SkipRig rig;
    // A limit of 0 is met by no restarts at all, and level 1 is past the first mission, so the
    // offer stands from the start.
    ASSERT_TRUE(rig.Start(0, 1));
    EXPECT_TRUE(rig.button->activeSelf());
    EXPECT_EQ(rig.video->DisplayCount(), 1);
    bool skipped = false;
    // The handle keeps the subscription alive for the rest of the test. It is declared after the
    // flag its handler writes to, so it is released first.
    kit::Disposable heard = rig.rig.ProjectBus()->Subscribe<Core::LevelEndedSignal>(
        [&skipped](const Core::LevelEndedSignal& signal) { skipped = signal.SkippedLevel; });

    // The device's SDK plays the videos: one left early grants nothing and
    // the level goes on; one watched to its end skips the level.
    auto* sdk = dynamic_cast<backends::LocalPublisherSdk*>(
        MissionPlayRig::Find<backends::IPublisherSdk>(Core::SceneContextType::Project));
    auto* ads = MissionPlayRig::Find<Pellan::PellanKeltaIntegration::PKAdsManager>(Core::SceneContextType::Project);
    ASSERT_TRUE(sdk && ads);
    // Without the new player's gift of skipits, which would pay instead of the videos.
    auto& currency = MissionPlayRig::Find<Data::DataManager>(Core::SceneContextType::Project)->Get<Data::CurrencyData>();
    // Spends the whole balance, whatever it is, so that the click has to go through a video.
    currency.Spend(Data::CurrencyType::Zeradov, currency.Zeradov(),
                   Pellan::PellanKeltaIntegration::AnalyticsPlacement(Pellan::PellanKeltaIntegration::Placement::rv));
    // The outcome is set before the click, since it decides how the video about to play will end.
    // The wait is needed before both videos, as the click needs one that is ready.
    auto watch = [&](backends::RewardedOutcome outcome) {
        sdk->Settings().rewardedOutcome = outcome;
        ASSERT_TRUE(rig.rig.StepUntil([&] { return ads->RewardedAvailable().Value(); }, 600)) << "a video loads";
        rig.video->OnClick();
        EXPECT_TRUE(rig.video->IsBusy());
    };
    watch(backends::RewardedOutcome::Skipped);
    ASSERT_TRUE(rig.rig.StepUntil([&] { return !rig.video->IsBusy(); }, 600));
    // One more frame after the button is free again, so that a level end set off by the video
    // would have shown itself before the check.
    rig.rig.Step();
    EXPECT_FALSE(rig.rig.LevelEnded()) << "a video without its reward skips nothing";

    watch(backends::RewardedOutcome::Completed);
    ASSERT_TRUE(rig.rig.StepUntil([&] { return rig.rig.LevelEnded(); }, 600));
    // A skipped level counts as won, so the signal's flag is what tells it from a level won by
    // play.
    EXPECT_TRUE(rig.rig.Won());
    EXPECT_TRUE(skipped);
    EXPECT_FALSE(rig.button->activeSelf()) << "the level's end hides the offer";
}

TEST(SkipLevelButton, TheFirstMissionNeverOffersIt) {
    SkipRig rig;
    // The same limit of 0 that shows the button at level 1 in the test above; only the player's
    // level differs, so level 0 alone holds the offer back.
    ASSERT_TRUE(rig.Start(0, 0));
    EXPECT_FALSE(rig.button->activeSelf());
    EXPECT_EQ(rig.video->DisplayCount(), 0);
}

} // namespace
} // namespace Game::SkipLevelPlay_test
