/*
 * Checks the rating handler through a rig that supplies its configuration, player data, clock,
 * streak counts and signal bus. A test puts its rules into the tables, starts the rig and a
 * mission, sets a stored rating, and then reads the rating or ends the mission. The value the
 * handler returns and the value left in the player's data are compared separately, since a read
 * may clamp without storing. MissionEnd runs one body over a table of mission ends, and captured
 * logs are counted where a message must not repeat.
 */
#include "game/battle/mission/difficulty/AdaptiveDifficultyRatingHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/battle/mission/difficulty/testing/DifficultyRig.h"
#include "kit/core/Log.h"

namespace Game::AdaptiveDifficultyRatingHandler_test {
namespace {

using Core::MissionProgressType;
using testing::AdaptiveRules;
using testing::DifficultyRig;
using testing::MakeMission;
using AdaptiveData = AdaptiveDifficultyRatingHandler::AdaptiveData;

constexpr MissionProgressType Regular = MissionProgressType::Regular;

// A rig whose regular progression plays under `rules`, a regular mission
// of player level 3 under way.
struct RatingRig : DifficultyRig {
    // The rules go into the tables before Start, and a mission is played before the helpers below
    // are used, because they take the progression from CurrentMissionConfig without a null check.
    explicit RatingRig(const AdaptiveData& rules) {
        configuration.adaptiveDifficultyConfiguration.adaptiveDifficultyData = {rules};
        Start();
        Play(MakeMission(rules.ProgressType), MissionState::Ongoing);
    }
    // Reads the player's data directly, past the handler's decay and clamp.
    uint32_t Stored() const { return player.difficulty.GetDifficultyRating(missionManager.CurrentMissionConfig->MissionProgressType); }
    void Store(uint32_t rating) {
        player.difficulty.SetDifficultyRating(missionManager.CurrentMissionConfig->MissionProgressType, rating);
    }
};

TEST(AdaptiveDifficultyRating, SwitchedOffItIsThePlayersLevelAndNothingIsKept) {
    AdaptiveData off = AdaptiveRules(Regular, 5, 9);
    off.IsEnabled = false;
    // With a win count of 1, a single win would add 4 if the rules were on. The stored 0 below
    // therefore shows that the switch stops the mission's end as well as the read.
    off.WinCountToDifficultyIncrease = 1;
    off.IncreaseAmountOnWin = 4;
    RatingRig rig(off);
    rig.Play(MakeMission(Regular, 1, LevelType::Regular, 7), MissionState::Ongoing);
    EXPECT_FALSE(rig.rating->ShouldUseAdaptiveDifficulty());
    EXPECT_EQ(rig.rating->DifficultyRating(), 7u);
    rig.streaks->SetRegularWinStreak(1);
    rig.EndMission(true);
    // The time away must leave no decay date either, as a switched-off read does not get as far as
    // CheckDecay.
    rig.player.clock.now = rig.player.clock.now.AddDays(30);
    EXPECT_EQ(rig.rating->DifficultyRating(), 7u);
    EXPECT_EQ(rig.Stored(), 0u) << "nothing stored";
    EXPECT_FALSE(rig.player.difficulty.HasDecayDate(Regular)) << "nothing decayed";

    // A progression the tables do not list is switched off too.
    rig.Play(MakeMission(MissionProgressType::FourXMap, 1, LevelType::Regular, 2), MissionState::Ongoing);
    EXPECT_FALSE(rig.rating->ShouldUseAdaptiveDifficulty());
    EXPECT_EQ(rig.rating->DifficultyRating(), 2u);
}

TEST(AdaptiveDifficultyRating, WithoutAStoredRatingItIsTheBandsMinimumAndTheReadStoresNothing) {
    RatingRig rig(AdaptiveRules(Regular, 5, 9));
    EXPECT_TRUE(rig.rating->ShouldUseAdaptiveDifficulty());
    EXPECT_EQ(rig.rating->CurrentSnapshot(), (AdaptiveDifficultyRatingHandler::Snapshot{5, 9}));
    // The unset rating counts as 0, and the band of 5 to 9 lifts it to 5.
    EXPECT_EQ(rig.rating->DifficultyRating(), 5u);
    EXPECT_EQ(rig.Stored(), 0u) << "the clamped value is read, not stored";
    EXPECT_TRUE(rig.player.difficulty.HasDecayDate(Regular)) << "the first read starts the decay clock";
    // The same clamp works downwards: 12 is read as 9.
    rig.Store(12);
    EXPECT_EQ(rig.rating->DifficultyRating(), 9u);
}

// Without interval points the band is 1 to 1, so 0, 1 and 40 are all read as 1.
TEST(AdaptiveDifficultyRating, ABandWithoutPointsHoldsEveryRatingAtOne) {
    AdaptiveData rules = AdaptiveRules(Regular, 5, 9);
    rules.IntervalPointData.clear();
    RatingRig rig(rules);
    for (const uint32_t stored : {0u, 1u, 40u}) {
        rig.Store(stored);
        EXPECT_EQ(rig.rating->DifficultyRating(), 1u) << stored;
    }
}

// Clean wins: every third win in a row raises the rating by 2; the others
// store nothing.
TEST(AdaptiveDifficultyRating, CleanWinsRaiseItAtEveryMultipleOfTheWinCount) {
    AdaptiveData rules = AdaptiveRules(Regular, 1, 100);
    rules.WinCountToDifficultyIncrease = 3;
    rules.IncreaseAmountOnWin = 2;
    RatingRig rig(rules);
    rig.Store(10);
    struct Win {
        int32_t streak;
        uint32_t stored;
    };
    for (const Win win : {Win{1, 10}, Win{2, 10}, Win{3, 12}, Win{4, 12}, Win{5, 12}, Win{6, 14}}) {
        // The streak is set by hand to what the handler sees once the win is counted. Only 3 and 6
        // divide by 3, which takes 10 to 12 and then to 14.
        rig.streaks->SetRegularWinStreak(win.streak);
        rig.EndMission(true);
        EXPECT_EQ(rig.Stored(), win.stored) << "win streak " << win.streak;
    }
}

// One mission end and the stored rating expected after it. The name becomes part of the test's
// name, so it must be unique and hold only letters, digits and underscores.
struct EndCase {
    const char* name;
    uint32_t stored;
    bool success;
    int32_t continues;
    int32_t restarts;
    int32_t winStreak;
    // 0 turns off the raise by wins.
    uint32_t winCount;
    uint32_t minRating;
    uint32_t maxRating;
    uint32_t expected;
};

class MissionEnd : public ::testing::TestWithParam<EndCase> {};

// Increase 2 per counted win, 1 per continue, 3 more for a give-up.
TEST_P(MissionEnd, MovesTheStoredRatingByWhatTheMissionTook) {
    const EndCase& c = GetParam();
    AdaptiveData rules = AdaptiveRules(Regular, c.minRating, c.maxRating);
    rules.WinCountToDifficultyIncrease = c.winCount;
    rules.IncreaseAmountOnWin = 2;
    rules.DecreaseAmountPerEgp = 1;
    rules.DecreaseAmountOnGiveUp = 3;
    RatingRig rig(rules);
    // Stored past the handler, so the start may lie outside the band; the cases that begin at 120
    // rely on this.
    rig.Store(c.stored);
    rig.streaks->SetEgpCount(c.continues);
    rig.streaks->SetRestartCount(c.restarts);
    rig.streaks->SetRegularWinStreak(c.winStreak);
    rig.EndMission(c.success);
    EXPECT_EQ(rig.Stored(), c.expected);
}

// A continue and a give-up cost 1 + 3, so 10 becomes 6, while 6 becomes 2 and is lifted to the
// minimum of 5. Nine continues and a give-up cost 12, more than the 2 stored, and end at 0 instead
// of wrapping. From 120, a win after a restart and a win without a win count both store 100, but
// an uncounted win returns before the store and keeps 120. A counted win from 99 reaches 101 and
// is cut to 100.
INSTANTIATE_TEST_SUITE_P(
    Cases, MissionEnd,
    ::testing::Values(EndCase{"AWinWithTwoContinues", 10, true, 2, 0, 0, 3, 1, 100, 8},
                      EndCase{"AGiveUpWithOneContinue", 10, false, 1, 0, 0, 3, 1, 100, 6},
                      EndCase{"AGiveUpNeverBelowTheBand", 6, false, 1, 0, 0, 3, 5, 100, 5},
                      EndCase{"MoreThanTheRatingEndsAtTheBand", 2, false, 9, 0, 0, 3, 0, 100, 0},
                      EndCase{"AWinAfterARestartStoresTheClampedRating", 120, true, 0, 1, 3, 3, 1, 100, 100},
                      EndCase{"NoWinCountStoresTheClampedRating", 120, true, 0, 0, 1, 0, 1, 100, 100},
                      EndCase{"AnUncountedWinStoresNothing", 120, true, 0, 0, 1, 3, 1, 100, 120},
                      EndCase{"ACountedWinRisesWithinTheBand", 99, true, 0, 0, 3, 3, 1, 100, 100}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

TEST(AdaptiveDifficultyRating, AMissionWithoutAResultMovesNothing) {
    AdaptiveData rules = AdaptiveRules(Regular, 1, 100);
    rules.DecreaseAmountOnGiveUp = 3;
    RatingRig rig(rules);
    rig.Store(10);
    // Were the null result taken for a lost mission, the give-up would cost 3 and leave 7.
    rig.bus->Fire(MissionEndedSignal(nullptr));
    EXPECT_EQ(rig.Stored(), 10u);
}

TEST(AdaptiveDifficultyRating, DecaysByWholePeriodsAndRestartsTheClockAtEachStep) {
    AdaptiveData rules = AdaptiveRules(Regular, 1, 100);
    rules.DaysToDifficultyDrop = 3;
    rules.DecreaseAmountOnDecay = 1;
    RatingRig rig(rules);
    rig.Store(10);
    // Sets the last decay to the clock's present time, so the days below count from a known start.
    rig.player.difficulty.LogDecay(Regular);
    rig.player.clock.now = rig.player.clock.now.AddDays(7.5);
    EXPECT_EQ(rig.rating->DifficultyRating(), 8u) << "two whole periods";
    EXPECT_EQ(rig.Stored(), 8u);
    EXPECT_EQ(rig.player.difficulty.GetLastDecayDate(Regular), rig.player.clock.now)
        << "the half period already passed is dropped";
    // One day is short of a period, so neither the rating nor the decay date moves, and the date
    // stays a day behind the clock.
    rig.player.clock.now = rig.player.clock.now.AddDays(1);
    EXPECT_EQ(rig.rating->DifficultyRating(), 8u);
    EXPECT_EQ(rig.player.difficulty.GetLastDecayDate(Regular), rig.player.clock.now.AddDays(-1));

    // A long absence ends at the band's minimum; a clock set back decays nothing.
    rig.player.clock.now = rig.player.clock.now.AddDays(3000);
    // 3001 days since the last step hold 1000 whole periods. Taking 1000 points from 8 stops at 0,
    // and the band lifts that to 1.
    EXPECT_EQ(rig.rating->DifficultyRating(), 1u);
    // Well above the minimum, so that a decay applied by mistake would show instead of being
    // hidden by the clamp.
    rig.Store(50);
    rig.player.clock.now = rig.player.clock.now.AddDays(-20);
    EXPECT_EQ(rig.rating->DifficultyRating(), 50u);
}

TEST(AdaptiveDifficultyRating, ADecayAtTheMissionsEndComesBeforeItsChange) {
    AdaptiveData rules = AdaptiveRules(Regular, 1, 100);
    rules.DecreaseAmountOnDecay = 2;
    rules.DecreaseAmountPerEgp = 1;
    RatingRig rig(rules);
    rig.Store(10);
    rig.player.difficulty.LogDecay(Regular);
    rig.player.clock.now = rig.player.clock.now.AddDays(3);
    rig.streaks->SetEgpCount(1);
    // No read comes before this, so the mission's end itself has to apply the decay: 10 loses 2
    // for one period and 1 for the continue.
    rig.EndMission(true);
    EXPECT_EQ(rig.Stored(), 7u);
}

// Left open by the rules: a period of 0 days would divide by zero.
TEST(AdaptiveDifficultyRating, ADecayPeriodOfZeroDaysDecaysNothingAndSaysSoOnce) {
    AdaptiveData rules = AdaptiveRules(Regular, 1, 100);
    rules.DaysToDifficultyDrop = 0;
    rules.DecreaseAmountOnDecay = 5;
    kit::LogCapture log;
    RatingRig rig(rules);
    rig.Store(10);
    rig.player.difficulty.LogDecay(Regular);
    // Kept to show that a decay that is skipped does not restart the clock.
    const kit::DateTime logged = rig.player.clock.now;
    rig.player.clock.now = rig.player.clock.now.AddDays(400);
    EXPECT_EQ(rig.rating->DifficultyRating(), 10u);
    // The second read reaches the same check again, yet the message must be logged once.
    EXPECT_EQ(rig.rating->DifficultyRating(), 10u);
    EXPECT_EQ(rig.player.difficulty.GetLastDecayDate(Regular), logged);
    EXPECT_EQ(log.CountContaining("has a decay period of 0 days; the rating does not decay"), 1u);
}

// A band whose minimum lies above its maximum would make the clamp throw in
// the mission's end.
TEST(AdaptiveDifficultyRating, ABrokenBandIsLoggedAndKeepsTheStoredRating) {
    AdaptiveData rules = AdaptiveRules(Regular, 9, 5);
    rules.DecreaseAmountOnGiveUp = 3;
    rules.DecreaseAmountOnDecay = 1;
    kit::LogCapture log;
    RatingRig rig(rules);
    rig.Store(20);
    rig.player.clock.now = rig.player.clock.now.AddDays(30);
    EXPECT_EQ(rig.rating->DifficultyRating(), 20u) << "read as stored";
    EXPECT_EQ(rig.rating->DifficultyRating(), 20u);
    // A give-up would cost 3 points with a usable band; the 20 still stored shows that neither it
    // nor the 30 days took effect.
    rig.EndMission(false);
    EXPECT_EQ(rig.Stored(), 20u);
    // Reads and mission ends log different texts. The two reads and the end share one progression,
    // level and band, so each text appears once.
    EXPECT_EQ(log.CountContaining("is (9, 5), its minimum above its maximum; the stored rating is read as it is"), 1u);
    EXPECT_EQ(log.CountContaining("is (9, 5), its minimum above its maximum; the stored rating 20 is kept"), 1u);
}

TEST(AdaptiveDifficultyRating, WithoutTheStoredRatingsItIsThePlayersLevelAfterOneError) {
    // The error is logged while the rig starts, so the capture has to exist before that.
    kit::LogCapture log;
    DifficultyRig rig;
    rig.configuration.adaptiveDifficultyConfiguration.adaptiveDifficultyData = {AdaptiveRules(Regular, 5, 9)};
    // Leaves the difficulty container out of the player's data, so the handler finds none when it
    // starts.
    rig.player.data.Use({&rig.player.local, &rig.player.raid}, {});
    rig.Start();
    rig.Play(MakeMission(Regular, 1, LevelType::Regular, 4), MissionState::Ongoing);
    EXPECT_FALSE(rig.rating->ShouldUseAdaptiveDifficulty());
    EXPECT_EQ(rig.rating->DifficultyRating(), 4u);
    // Must not get as far as the rating's calculation, which would use the missing container.
    rig.EndMission(false);
    EXPECT_EQ(log.CountContaining("the player's data has no DifficultyDataContainer"), 1u);
}

} // namespace
} // namespace Game::AdaptiveDifficultyRatingHandler_test
