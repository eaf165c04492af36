/*
 * Runs the mission manager frame by frame in a MissionRunRig and checks the signals it sends, its
 * state, the screens it opens and what it changes in the player's data. A test sets up the rig,
 * requests a mission, steps until the level is ongoing, ends the level and then answers the result
 * screen through its signal or its properties. The rig's journal records the signals in order, so
 * most checks compare a stretch of it with an expected list. The game flow is started only in the
 * last test; elsewhere the test itself fires the unload request the flow would send.
 */
#include "game/battle/flow/MissionManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/battle/flow/types/MissionRewardValues.h"
#include "game/battle/flow/types/MissionVehicleData.h"
#include "game/battle/player/types/AbilityAttribute.h"
#include "game/battle/player/types/ExperienceGainAttribute.h"
#include "game/battle/player/types/PlayerVehicleBlueprint.h"
#include "game/battle/hud/health/MissionHealthBarView.h"
#include "game/battle/hud/types/EgpReward.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/core/ui/IFadePanel.h"
#include "game/data/config/sections/gameplay/MissionRewardSections.h"
#include "game/startup/testing/MissionRunRig.h"

namespace Game::MissionManager_test {
namespace {

using Core::MissionProgressType;
using testing::MissionRunRig;
using testing::ScriptedMissions;
using Events = std::vector<std::string>;

// Plays the running level to a win and waits for the next level start or
// the win screen.
void WinLevel(MissionRunRig& rig, int limit = 900) {
    // Only entries after this point count. In a mission of three chunks the second call would
    // otherwise find the first transition's level start and return after a single frame.
    const size_t before = rig.journal.size();
    rig.EndLevel(true);
    for (int i = 0; i < limit; ++i) {
        rig.Step();
        // The last chunk, or a skipped level, leads here instead of to another level start.
        if (rig.WinScreenOpen()) {
            return;
        }
        for (size_t j = before; j < rig.journal.size(); ++j) {
            // The suffix matters: the mission's first level is journaled as plain LevelStarted and
            // must not pass for a next chunk.
            if (rig.journal[j].second == "LevelStarted(transition)") {
                return;
            }
        }
    }
    // Not fatal, so the calling test goes on and its own checks show where the run got stuck. The
    // default limit of 900 frames is 15 s at 60 frames a second, while the longest wait for the
    // win screen tested below is 392 frames.
    ADD_FAILURE() << "neither the next chunk nor the win screen came";
}

// Leaves the manager waiting on the open lose screen, whose properties the caller then uses to
// choose between restart, continue and abort. A failed ASSERT returns from this helper alone, not
// from the test.
void LoseLevel(MissionRunRig& rig, LoseType loseType = LoseType::NoHealthPoints) {
    rig.EndLevel(false, loseType);
    for (int i = 0; i < 10 && !rig.LoseScreenOpen(); ++i) {
        rig.Step();
    }
    ASSERT_TRUE(rig.LoseScreenOpen());
}

// After the win screen: the player moves on, and the game flow (not here)
// answers with its unload request.
void DismissWinScreen(MissionRunRig& rig) {
    // The step between the two signals lets the manager end the mission first; the journal then
    // has MissionEnded ahead of MissionUnloadRequest. The last two frames let the screen and the
    // level go.
    rig.bus->Fire(MissionWinUiDismissSignal{});
    rig.Step();
    rig.bus->Fire(MissionUnloadRequestSignal{});
    rig.Step(2);
}

TEST(MissionManagerRun, AThreeChunkMissionRunsEachChunkThroughATransitionAndEndsWon) {
    MissionRunRig rig;
    // Set before the request, since that is when the mission is made.
    rig.missions.chunks = 3;
    rig.RequestMission();
    ASSERT_TRUE(rig.StepUntilOngoing()) << rig.Problems();
    EXPECT_EQ(rig.manager->CurrentMissionConfig->ChunkCount(), 3);
    ASSERT_NE(rig.Hud(), nullptr);

    // The first two calls return at the start of the next chunk, the third at the win screen.
    WinLevel(rig);
    EXPECT_EQ(rig.manager->CurrentMissionState, MissionState::Ongoing) << "a transition keeps the state";
    WinLevel(rig);
    WinLevel(rig);
    ASSERT_TRUE(rig.WinScreenOpen());
    EXPECT_EQ(rig.manager->CurrentMissionState, MissionState::Finished);
    EXPECT_EQ(rig.Hud(), nullptr) << "the win screen replaces the HUD";
    DismissWinScreen(rig);
    EXPECT_FALSE(rig.WinScreenOpen());

    // The mission's own signals come once and the level's once per chunk. LevelUnloadRequest
    // carries true when another chunk follows and false when the mission is left for good.
    const Events expected = {"LevelLoadRequest",
                             "LevelLoadComplete",
                             "MissionLoadComplete",
                             "MissionStarted",
                             "LevelStarted",
                             "LevelEnded(win)",
                             "LevelUnloadRequest(true)",
                             "ChunkTransitionRequest",
                             "LevelLoadRequest(transition)",
                             "LevelLoadComplete",
                             "LevelStarted(transition)",
                             "LevelEnded(win)",
                             "LevelUnloadRequest(true)",
                             "ChunkTransitionRequest",
                             "LevelLoadRequest(transition)",
                             "LevelLoadComplete",
                             "LevelStarted(transition)",
                             "LevelEnded(win)",
                             "MissionWon",
                             "MissionEnded(won)",
                             "MissionUnloadRequest",
                             "LevelUnloadRequest(false)"};
    EXPECT_EQ(rig.Journal(), expected);
    // One success for the whole mission, not one per chunk.
    EXPECT_EQ(rig.missions.successes, std::vector<MissionProgressType>{MissionProgressType::Regular});
    EXPECT_EQ(rig.Problems(), "");
    // Three chunks have two transitions between them.
    EXPECT_EQ(rig.transition->answered, 2);
}

TEST(MissionManagerRun, ARestartLoadsANewMissionOfTheSameProgressionWithoutEndingTheOldOne) {
    MissionRunRig rig;
    rig.missions.chunks = 2;
    // Not the default progression, so a restart that forgot which one was played would show up
    // below.
    rig.RequestMission(MissionProgressType::FourXMap);
    ASSERT_TRUE(rig.StepUntilOngoing());
    // Holding the first mission keeps its memory in use, so the new one cannot land at the same
    // address and the comparison of the two pointers below means what it says.
    std::shared_ptr<MissionConfig> first = rig.manager->CurrentMissionConfig;
    LoseLevel(rig);
    EXPECT_EQ(rig.manager->CurrentMissionState, MissionState::LoseScreen);
    EXPECT_EQ(rig.LoseProperties()->LoseType, LoseType::NoHealthPoints);
    // Under the lose screen the HUD stays and only the player's health bar is hidden; the win
    // screen removes the whole HUD.
    EXPECT_FALSE(rig.Hud()->PlayerHealthBar()->gameObject()->activeSelf());
    const size_t from = rig.journal.size();

    rig.LoseProperties()->OnGameRestarted.SafeInvoke();
    rig.Step();
    EXPECT_EQ(rig.manager->CurrentMissionState, MissionState::LoseScreen) << "until the new load starts";
    ASSERT_TRUE(rig.StepUntilOngoing());

    // No MissionEnded appears: the old level is unloaded and a full load follows, with a plain
    // LevelStarted rather than one marked as a transition.
    const Events expected = {"MissionRestart",    "LevelUnloadRequest(false)", "LevelLoadRequest",
                             "LevelLoadComplete", "MissionLoadComplete",       "MissionStarted",
                             "LevelStarted"};
    EXPECT_EQ(rig.Journal(from), expected);
    // Once for the first request and once for the restart.
    EXPECT_EQ(rig.missions.asked, 2);
    EXPECT_NE(rig.manager->CurrentMissionConfig, first);
    EXPECT_EQ(rig.manager->CurrentMissionConfig->MissionProgressType, MissionProgressType::FourXMap);
    EXPECT_FALSE(rig.LoseScreenOpen());
    EXPECT_FALSE(rig.ui->HasUIInteractionUnblockRequest(rig.manager)) << "the restart's input block is released";
}

// Frames from the level end to the win screen: two for the level end, then
// 0.5 s and 2.5 s (6 s with the skip control), none when a level was skipped.
struct WinDelayCase {
    const char* name;
    bool skippedLevel;
    bool showSkipEnd;
    // Counted from 1 after the first step, so -1 never matches.
    int pressSkipAfter; // frames after the level end; -1 never
    int expectedFrames;
};

class MissionManagerWinDelay : public ::testing::TestWithParam<WinDelayCase> {};

TEST_P(MissionManagerWinDelay, TheWinScreenOpensAfterItsDelays) {
    const WinDelayCase& c = GetParam();
    MissionRunRig rig([&c](auto& bed) {
        if (c.showSkipEnd) {
            // Written only for the cases that want the control; the others run on the
            // configuration's own value.
            bed.SetVariable("UIAndVisualsConfiguration", "ShowSkipEnd", "true");
        }
    });
    // A skipped first chunk of three ends the mission; otherwise its only chunk.
    rig.missions.chunks = c.skippedLevel ? 3 : 1;
    rig.RequestMission();
    ASSERT_TRUE(rig.StepUntilOngoing());
    rig.EndLevel(true, LoseType::None, c.skippedLevel);
    int frames = 0;
    // The cap lies well above the longest expected wait of 392 frames. A screen that never opens
    // ends the loop at 1000 and fails the frame check instead of hanging the test.
    while (!rig.WinScreenOpen() && frames < 1000) {
        rig.Step();
        ++frames;
        if (frames == c.pressSkipAfter) {
            // The press goes to the HUD, which therefore has to be still there during the wait.
            ASSERT_NE(rig.Hud(), nullptr);
            rig.PressHud();
        }
    }
    EXPECT_EQ(frames, c.expectedFrames);
    EXPECT_EQ(rig.manager->CurrentMissionState, MissionState::Finished);
    if (c.skippedLevel) {
        // FrameOf gives -1 for a signal that never came.
        EXPECT_EQ(rig.FrameOf("ChunkTransitionRequest"), -1) << "a skipped level ends the whole mission";
    }
}

// At 60 frames a second, 0.5 s is 30 frames, 2.5 s is 150 and 6 s is 360, so the plain case takes
// 2 + 30 + 150 = 182 and the shown control 392. The press at frame 100 falls inside the long wait,
// which starts at 32, and the screen opens on the very next frame. With a skipped level only the
// two frames of the level end remain.
INSTANTIATE_TEST_SUITE_P(Cases, MissionManagerWinDelay,
                         ::testing::Values(WinDelayCase{"Plain", false, false, -1, 2 + 30 + 150},
                                           WinDelayCase{"SkipControlShown", false, true, -1, 2 + 30 + 360},
                                           WinDelayCase{"SkipControlPressed", false, true, 100, 101},
                                           WinDelayCase{"SkippedLevelOpensAtOnce", true, false, -1, 2},
                                           WinDelayCase{"SkippedLevelIgnoresTheSkipControl", true, true, -1, 2}),
                         [](const ::testing::TestParamInfo<WinDelayCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(MissionManagerRun, ASkippedFirstChunkEndsTheMissionWonAndTheResultSaysSo) {
    MissionRunRig rig;
    rig.missions.chunks = 3;
    rig.RequestMission();
    ASSERT_TRUE(rig.StepUntilOngoing());
    std::shared_ptr<MissionResultData> result;
    // The result travels only in the signal, so it is caught here before the mission ends. The
    // subscription is declared after the variable its handler writes to and so is gone before it.
    kit::Disposable watch = rig.bus->Subscribe<MissionEndedSignal>(
        [&result](const MissionEndedSignal& signal) { result = signal.MissionResult; });
    rig.EndLevel(true, LoseType::None, true);
    // Enough because a skipped level opens the win screen after two frames; a level played to its
    // end would need 182.
    rig.Step(3);
    ASSERT_TRUE(rig.WinScreenOpen());
    DismissWinScreen(rig);
    // Stays null if the signal never came or came without a result, so it is checked before it is
    // read.
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->MissionSuccess);
    // The win does not hide the skip: both flags are set in the same result.
    EXPECT_TRUE(result->SkippedAnyLevel);
}

struct ContinueCase {
    const char* name;
    int heal;
    int torpedo;
};

class MissionManagerContinue : public ::testing::TestWithParam<ContinueCase> {};

TEST_P(MissionManagerContinue, AContinueResumesTheLevelAndHealsOnlyWhenTheOfferHeals) {
    const ContinueCase& c = GetParam();
    MissionRunRig rig;
    // With a ship left to sink, the resumed level stays ongoing instead of ending by itself.
    rig.world->enemiesPerLevel = 1;
    rig.RequestMission();
    ASSERT_TRUE(rig.StepUntilOngoing());
    LoseLevel(rig, LoseType::TorpedoFinished);
    const size_t from = rig.journal.size();
    // EgpReward takes the torpedoes first and the heal second, the other way round from the fields
    // of ContinueCase. WithHeal becomes EgpReward(3, 50).
    rig.LoseProperties()->RewardGranted.SafeInvoke(Core::UI::EgpReward(c.torpedo, c.heal));
    // A second choice on the same screen changes nothing.
    rig.LoseProperties()->OnAbort.SafeInvoke(true);
    rig.Step(2);

    // The heal comes before the resume, so the level goes on with the healed vehicle. WithHeal
    // expects VehicleHealRequest(50) and LevelResume(3); WithoutHeal expects LevelResume(5) alone,
    // not a heal of 0.
    Events expected;
    if (c.heal > 0) {
        expected.push_back("VehicleHealRequest(" + std::to_string(c.heal) + ")");
    }
    expected.push_back("LevelResume(" + std::to_string(c.torpedo) + ")");
    EXPECT_EQ(rig.Journal(from), expected);
    EXPECT_EQ(rig.manager->CurrentMissionState, MissionState::Ongoing);
    EXPECT_FALSE(rig.LoseScreenOpen());
    // The ignored abort asked for the armory, so a flag set here would mean the second choice got
    // through.
    EXPECT_FALSE(rig.transient.ShowArmory);
}

INSTANTIATE_TEST_SUITE_P(Cases, MissionManagerContinue,
                         ::testing::Values(ContinueCase{"WithHeal", 50, 3}, ContinueCase{"WithoutHeal", 0, 5}),
                         [](const ::testing::TestParamInfo<ContinueCase>& info) {
                             return std::string(info.param.name);
                         });

class MissionManagerAbort : public ::testing::TestWithParam<bool> {};

TEST_P(MissionManagerAbort, AnAbortEndsTheMissionLostAndLeavesTheArmoryFlagForTheFlow) {
    const bool armory = GetParam();
    MissionRunRig rig;
    rig.RequestMission();
    ASSERT_TRUE(rig.StepUntilOngoing());
    LoseLevel(rig);
    const size_t from = rig.journal.size();
    rig.LoseProperties()->OnAbort.SafeInvoke(armory);
    rig.Step();
    // The manager only notes where the player wants to go; it opens nothing itself.
    EXPECT_EQ(rig.transient.ShowArmory, armory);
    EXPECT_EQ(rig.manager->CurrentMissionState, MissionState::LoseScreen) << "an abort keeps the state";
    EXPECT_TRUE(rig.LoseScreenOpen()) << "until the flow unloads the mission";
    // Sent here in place of the game flow. Until it arrives the lose screen stays open, which
    // covers the way back.
    rig.bus->Fire(MissionUnloadRequestSignal{});
    rig.Step(2);
    EXPECT_FALSE(rig.LoseScreenOpen());
    EXPECT_EQ(rig.Hud(), nullptr);
    // Unlike a restart, an abort does end the mission, with a lost result, and no MissionWon comes
    // before it.
    const Events expected = {"MissionEnded(lost)", "MissionUnloadRequest", "LevelUnloadRequest(false)"};
    EXPECT_EQ(rig.Journal(from), expected);
    EXPECT_TRUE(rig.missions.successes.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, MissionManagerAbort, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& info) {
    return std::string(info.param ? "ToTheArmory" : "ToTheTitle");
});

TEST(MissionManagerRun, ALevelStartWaitsUntilEveryPauseRequesterHasLetGo) {
    MissionRunRig rig;
    // The two variables serve only as identities: a pause request is told apart by its requester's
    // address, so they have to be two objects, while their values do not matter.
    const int loadout = 0;
    const int intro = 0;
    rig.bus->AbstractFire(LevelPauseStateChangeRequestSignal(&loadout, true, false));
    rig.bus->AbstractFire(LevelPauseStateChangeRequestSignal(&intro, true, false));
    rig.RequestMission();
    rig.Step(60);
    // The pause holds back the level only; the mission itself loads and starts.
    EXPECT_EQ(rig.FrameOf("MissionStarted") >= 0, true);
    EXPECT_EQ(rig.FrameOf("LevelStarted"), -1);
    EXPECT_EQ(rig.manager->CurrentMissionState, MissionState::PreLevel);
    // One of two requesters lets go and the level still waits, so the pauses are kept per
    // requester and the latest request does not decide alone.
    rig.bus->AbstractFire(LevelPauseStateChangeRequestSignal(&loadout, false, false));
    rig.Step(10);
    EXPECT_EQ(rig.FrameOf("LevelStarted"), -1);
    rig.bus->AbstractFire(LevelPauseStateChangeRequestSignal(&intro, false, false));
    // Taken before stepping, so the check below asks for the start on the very first frame after
    // the last release. The second frame only gives room for a late start to be seen as late.
    const int64_t released = rig.Frame();
    rig.Step(2);
    EXPECT_EQ(rig.FrameOf("LevelStarted"), released + 1);
    EXPECT_EQ(rig.manager->CurrentMissionState, MissionState::Ongoing);
}

// What a won mission adds, by its progression and kind.
struct TransactionCase {
    const char* name;
    MissionProgressType progress;
    LevelType levelType;
    // Whether the player's level goes up by one, here from 3 to 4.
    bool raisesLevel;
    // Whether the missions' handler is told of the win, which is separate from the level: the
    // bonus and FourXMap cases report without raising it.
    bool reportsSuccess;
};

class MissionManagerTransactions : public ::testing::TestWithParam<TransactionCase> {};

TEST_P(MissionManagerTransactions, AWinAddsWhatItsProgressionGrants) {
    const TransactionCase& c = GetParam();
    MissionRunRig rig;
    // The kind of level is set apart from the progression, as a bonus level can turn up inside the
    // regular one.
    rig.missions.levelType = c.levelType;
    rig.progress.SetLevel(3);
    rig.RequestMission(c.progress);
    ASSERT_TRUE(rig.StepUntilOngoing());
    rig.EndLevel(true);
    // Three frames cover the level end and stop long before the win screen would open, so what a
    // win grants has to be in the data by then.
    rig.Step(3);
    EXPECT_EQ(rig.progress.Level(), c.raisesLevel ? 4 : 3);
    EXPECT_EQ(rig.missions.successes.size(), c.reportsSuccess ? 1u : 0u);
}

// The level goes up only for a regular level in the regular progression. A win in the raid event
// changes neither value.
INSTANTIATE_TEST_SUITE_P(
    Cases, MissionManagerTransactions,
    ::testing::Values(TransactionCase{"Regular", MissionProgressType::Regular, LevelType::Regular, true, true},
                      TransactionCase{"BonusInTheRegularProgression", MissionProgressType::Regular,
                                      LevelType::BonusPlaneHunt, false, true},
                      TransactionCase{"FourXMap", MissionProgressType::FourXMap, LevelType::Regular, false, true},
                      TransactionCase{"RaidEventAddsNothing", MissionProgressType::RaidEvent, LevelType::Regular, false,
                                      false}),
    [](const ::testing::TestParamInfo<TransactionCase>& info) { return std::string(info.param.name); });

TEST(MissionManagerRun, AWinAddsTheMissionsRankPointsToThePlayersExperience) {
    MissionRunRig rig;
    // A start other than 0 shows that the points are added to the experience and do not replace
    // it.
    rig.progress.Xp = 10;
    rig.RequestMission();
    ASSERT_TRUE(rig.StepUntilOngoing());
    rig.EndLevel(true);
    rig.Step(3);
    std::shared_ptr<MissionConfig> mission = rig.manager->CurrentMissionConfig;
    // The expected points are worked out from the mission just played, so the check follows the
    // configured reward values and fixes only the flat 100.
    const MissionResultData result(mission, nullptr, nullptr, true, false);
    const MissionRewardValues values = Pellan::PellanKeltaIntegration::Load::MissionRewardSections::Current();
    // The flat points of a finished mission come on top (XpLevelComplete, 100 as shipped).
    EXPECT_EQ(rig.progress.Xp,
              10 + result.GetUpgradePoints(values) + result.GetRankPointsBonus(1.0f, values) + 100);
    EXPECT_EQ(rig.log.CountContaining("RankManager"), 0u) << "no stand-in, no complaint";
}

// The result screens open with what the mission did to the player's data:
// the win record's rewards are what the win added, the lose record's what
// a win would have added.
TEST(MissionManagerRun, TheResultRecordsShowWhatTheMissionPaidOrWouldHave) {
    {
        // The lost mission has a rig and a scope of its own, so nothing it did can reach the
        // amounts of the won one.
        MissionRunRig rig;
        rig.RequestMission();
        ASSERT_TRUE(rig.StepUntilOngoing()) << rig.Problems();
        rig.manager->CurrentMissionConfig->GetCurrentChunk()->InGameData()->PerfectHitCount = 1;
        LoseLevel(rig, LoseType::TorpedoFinished);
        const std::shared_ptr<Core::UI::LoseScreenProperties> lost = rig.LoseProperties();
        ASSERT_NE(lost, nullptr);
        EXPECT_EQ(lost->MissionConfig, rig.manager->CurrentMissionConfig);
        EXPECT_EQ(lost->LoseType, LoseType::TorpedoFinished);
        // The precision hit's 10 points (the rig's level counts no
        // torpedoes); 18 gold hammers rounded up; the rank points with the
        // port bonus at the multiplier the flow reads without port data (1)
        // and a finished level's 100.
        EXPECT_EQ(lost->PossibleUpgradePoints, 10);
        // 18 gold hammers round up to 20, so the record holds the rounded amount.
        EXPECT_EQ(lost->PossibleMetaPoints, 20);
        EXPECT_EQ(lost->PossibleRankPoints, 10 + 10 + 100);
        // Ends the manager's wait on the lose screen before the rig goes away.
        lost->OnAbort.SafeInvoke(false);
        rig.Step(3);
    }
    MissionRunRig rig;
    // The starting amounts differ from each other and none is 0, so a record that showed a total
    // in place of the gain, or mixed up two currencies, would fail.
    rig.progress.Xp = 40;
    rig.progress.LastXp = 40;
    rig.currencies.GetProperty(Data::CurrencyType::UpgradePoints).SetValue(500);
    rig.currencies.GetProperty(Data::CurrencyType::GoldHammers).SetValue(70);
    rig.RequestMission();
    ASSERT_TRUE(rig.StepUntilOngoing()) << rig.Problems();
    // Three precision hits at the shipped 10 points.
    rig.manager->CurrentMissionConfig->GetCurrentChunk()->InGameData()->PerfectHitCount = 3;
    WinLevel(rig);
    const std::shared_ptr<Core::UI::WinScreenProperties> won = rig.WinProperties();
    ASSERT_NE(won, nullptr);
    // Read after the win, so these are the new totals: 500 + 30 = 530 upgrade points and 70 + 60 =
    // 130 gold hammers.
    const int64_t points = rig.currencies.GetAmount(Data::CurrencyType::UpgradePoints);
    const int64_t gold = rig.currencies.GetAmount(Data::CurrencyType::GoldHammers);
    EXPECT_EQ(won->PointsLevelCount, 30);
    EXPECT_EQ(won->GoldLevelCount, 60);
    EXPECT_EQ(won->PerfectHitCount, 3);
    EXPECT_EQ(won->PointsAllCount, points);
    EXPECT_EQ(won->TotalGoldCurrency, gold);
    EXPECT_EQ(won->PointsLevelCount, points - 500) << "the upgrade points the win added";
    EXPECT_EQ(won->GoldLevelCount, gold - 70);
    // The record splits the rank points into the mission's and the ports' share; only their sum
    // has to match what the player's experience gained.
    EXPECT_EQ(won->MissionRankPoints + won->PortsRankPoints, rig.progress.Xp - 40) << "the rank points it added";
    EXPECT_EQ(won->Level, rig.manager->CurrentMissionConfig->PlayerLevel);
    EXPECT_EQ(won->MissionResultData->MissionConfig, rig.manager->CurrentMissionConfig);
    EXPECT_EQ(rig.log.CountContaining("ResultPropertiesFactory"), 0u) << "no stand-in, no complaint";
    DismissWinScreen(rig);
}

// The mission vehicle's first experience gain scales the rank points, in
// single precision and halves to even; a vehicle without one earns them as
// they are.
TEST(MissionManagerRun, TheVehiclesFirstExperienceGainScalesTheRankPoints) {
    struct Case {
        // A list, because the order counts: the first gain found is used and later ones are not
        // multiplied in.
        std::vector<float> gains; // NaN: an attribute of another kind
        int xp;                   // of the 200 points the mission earns: its own 100 and a finished level's flat 100
    };
    // 200 * 1.0625 = 212.5 goes down to 212 and 200 * 1.1875 = 237.5 goes up to 238, each to the
    // even neighbour; rounding halves up would give 213 for the first. Both factors are exact in
    // binary, so the halves are real ones. In the last case the other attribute is passed over, 2
    // applies and 3 does not, which gives 400.
    const Case cases[] = {
        {{}, 200},
        {{1.5f}, 300},
        {{1.0625f}, 212},
        {{1.1875f}, 238},
        {{std::nanf(""), 2.0f, 3.0f}, 400},
    };
    for (const Case& c : cases) {
        MissionRunRig rig;
        Player::PlayerVehicleBlueprint boat("TestBoat");
        auto attributes = std::make_shared<std::vector<std::shared_ptr<Player::VehicleAttribute>>>();
        for (float gain : c.gains) {
            // Tested with isnan because NaN compares unequal even to itself.
            if (std::isnan(gain)) {
                attributes->push_back(std::make_shared<Player::CharmAttribute>());
                continue;
            }
            auto attribute = std::make_shared<Player::ExperienceGainAttribute>();
            attribute->XpMultiplier = gain;
            attributes->push_back(attribute);
        }
        boat.ObjectData().VehicleAttributes = attributes;
        // Replaces the rig's usual mission with one that carries this vehicle. It is set before
        // the request, which is what calls it.
        rig.missions.next = [&boat](Core::MissionProgressType type) {
            std::shared_ptr<MissionConfig> mission = ScriptedMissions::Make(type, 1);
            mission->SetVehicleData(std::make_shared<MissionVehicleData>(&boat, 1000));
            return mission;
        };
        rig.progress.Xp = 0;
        rig.RequestMission();
        ASSERT_TRUE(rig.StepUntilOngoing());
        rig.EndLevel(true);
        rig.Step(3);
        const MissionResultData result(rig.manager->CurrentMissionConfig, nullptr, nullptr, true, false);
        const MissionRewardValues values = Pellan::PellanKeltaIntegration::Load::MissionRewardSections::Current();
        const int points = result.GetUpgradePoints(values) + result.GetRankPointsBonus(1.0f, values);
        // Guards the table above: its 200 points hold only while the mission's own share is 100.
        // If the reward values change, this fails first and says why.
        ASSERT_EQ(points, 100) << "the rig's mission earns 100 points";
        EXPECT_EQ(rig.progress.Xp, c.xp) << c.gains.size() << " attributes";
    }
}

// A mission that cannot be played answers the flow's load and ends without
// a result, so the flow goes back instead of waiting behind its fade.
struct NoMissionCase {
    const char* name;
    // 0 gives a mission that exists but has nothing to play.
    int chunks;      // of the mission the handler gives; -1 none, -2 throws
    bool failLoad;   // the battle world cannot build the level
    const char* log; // the error that says why
};

class MissionManagerNoMission : public ::testing::TestWithParam<NoMissionCase> {};

TEST_P(MissionManagerNoMission, TheLoadIsAnsweredAndTheMissionEndsWithoutAResult) {
    const NoMissionCase& c = GetParam();
    MissionRunRig rig;
    rig.world->failLoads = c.failLoad;
    rig.missions.next = [&c](MissionProgressType type) -> std::shared_ptr<MissionConfig> {
        if (c.chunks == -2) {
            // The manager has to catch this: its text comes back at the end of the logged error in
            // the HandlerThrows case.
            throw std::logic_error("no handler");
        }
        return c.chunks < 0 ? nullptr : ScriptedMissions::Make(type, c.chunks);
    };
    rig.RequestMission();
    rig.Step(5);
    // Sent although nothing was played, as the flow would do once told that the mission is over.
    rig.bus->Fire(MissionUnloadRequestSignal{});
    rig.Step(2);
    Events events = rig.Journal();
    // How far the level load gets differs between the cases, so its signals are left out of the
    // comparison. rfind with position 0 tests for a prefix; LevelUnloadRequest does not start with
    // LevelLoad and stays in.
    events.erase(
        std::remove_if(events.begin(), events.end(), [](const std::string& e) { return e.rfind("LevelLoad", 0) == 0; }),
        events.end());
    // The load is reported complete even though it failed, because the flow waits for that answer.
    // The missing result shows as none, neither won nor lost.
    const Events expected = {"MissionLoadComplete", "MissionEnded(none)", "MissionUnloadRequest",
                             "LevelUnloadRequest(false)"};
    EXPECT_EQ(events, expected);
    EXPECT_EQ(rig.FrameOf("MissionStarted"), -1);
    EXPECT_EQ(rig.FrameOf("LevelStarted"), -1);
    EXPECT_NE(rig.manager->CurrentMissionState, MissionState::Ongoing);
    EXPECT_TRUE(rig.log.Contains(c.log)) << rig.Problems();
    EXPECT_EQ(rig.Hud(), nullptr);
}

// Each cause has its own message, so a case also fails when the mission was refused for another
// reason than the one meant.
INSTANTIATE_TEST_SUITE_P(
    Cases, MissionManagerNoMission,
    ::testing::Values(NoMissionCase{"HandlerGivesNone", -1, false, "gave no mission"},
                      NoMissionCase{"HandlerThrows", -2, false, "no mission for progression Regular: no handler"},
                      NoMissionCase{"MissionWithoutChunks", 0, false, "has no chunk"},
                      NoMissionCase{"LevelCannotBeBuilt", 1, true, "the level Level_10 could not be built"}),
    [](const ::testing::TestParamInfo<NoMissionCase>& info) { return std::string(info.param.name); });

TEST(MissionManagerRun, DisposingTheManagerWhileTheLoseScreenWaitsEndsItsFlowsQuietly) {
    auto rig = std::make_unique<MissionRunRig>();
    rig->RequestMission();
    ASSERT_TRUE(rig->StepUntilOngoing());
    LoseLevel(*rig);
    // Held by the test, so the handlers can still be counted and called after the manager has let
    // go of the screen.
    std::shared_ptr<Core::UI::LoseScreenProperties> properties = rig->LoseProperties();
    EXPECT_EQ(properties->OnGameRestarted.HandlerCount(), 1u);
    // Disposed of while its flow still waits for a choice, as when the scene is torn down under an
    // open screen.
    rig->manager->Dispose();
    EXPECT_EQ(properties->OnGameRestarted.HandlerCount(), 0u) << "the wait took its handlers with it";
    // With no handler left the call does nothing; a handler that had stayed behind would reach a
    // disposed manager and journal a MissionRestart.
    properties->OnGameRestarted.SafeInvoke();
    rig->Step(3);
    EXPECT_EQ(rig->FrameOf("MissionRestart"), -1);
}

} // namespace
} // namespace Game::MissionManager_test

namespace Game::MissionManager_test {
namespace {

// The game flow's battle start and return against the real mission run:
// the menu's press, the mission scene, the played level, the win screen and
// the way back to the title scene.
TEST(MissionFlow, ABattleFromTheTitleSceneIsPlayedWonAndLeftBackToTheTitle) {
    MissionRunRig rig;
    rig.world->enemiesPerLevel = 1;
    auto& scenes = rig.project->Resolve<Core::GameSceneManager>();
    std::vector<std::string> changes;
    kit::Disposable changed =
        rig.bus->Subscribe<Core::SceneChangedSignal>([&changes](const Core::SceneChangedSignal& s) {
            changes.push_back(std::string(Core::SceneTypeName(s.ActivatedScene)));
        });
    // Starts the game flow, which the other tests leave out; it brings up the title scene and
    // later answers the mission's signals.
    rig.flow->OnAllInitFinished();
    rig.Step(30);
    ASSERT_EQ(scenes.ActiveScene().Value(), Core::SceneType::Menu);

    rig.bus->AbstractFire(Core::StartMissionButtonPressedSignal(Core::MissionGameplayType::FirstPersonBattle));
    // The limit is wide because the scene change and the fades come before the level starts.
    ASSERT_TRUE(rig.StepUntilOngoing(600)) << rig.Problems();
    EXPECT_EQ(scenes.ActiveScene().Value(), Core::SceneType::Mission);
    rig.Step(60);
    EXPECT_FALSE(rig.ui->IsOpen<Menus::IFadePanel>()) << "the flow and the mission both faded out";

    // The level is won by sinking its only ship rather than through EndLevel, so the world's own
    // detection of the level end takes part too.
    rig.Destroy(*rig.world->spawned[0]);
    for (int i = 0; i < 300 && !rig.WinScreenOpen(); ++i) {
        rig.Step();
    }
    ASSERT_TRUE(rig.WinScreenOpen());
    // Only the dismissal is fired here. The unload request and the change of scene have to come
    // from the flow, or the loop below runs out and the scene check fails.
    rig.bus->Fire(MissionWinUiDismissSignal{});
    for (int i = 0; i < 300 && scenes.ActiveScene().Value() != Core::SceneType::Menu; ++i) {
        rig.Step();
    }
    rig.Step(60);
    EXPECT_EQ(scenes.ActiveScene().Value(), Core::SceneType::Menu);
    EXPECT_FALSE(rig.WinScreenOpen());
    EXPECT_EQ(changes.back(), "Menu");
    // Only the journal's end is compared, since this test is about the way out. The size check
    // comes first because stepping back past the beginning of a vector is undefined.
    const Events tail = {"MissionWon", "MissionEnded(won)", "MissionUnloadRequest", "LevelUnloadRequest(false)"};
    const Events journal = rig.Journal();
    ASSERT_GE(journal.size(), tail.size());
    EXPECT_EQ(Events(journal.end() - static_cast<std::ptrdiff_t>(tail.size()), journal.end()), tail);
    EXPECT_EQ(rig.Problems(), "");
}

} // namespace
} // namespace Game::MissionManager_test
