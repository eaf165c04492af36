/*
 * Checks the streak counters by firing the signals of the mission flow and comparing all five
 * numbers afterwards. Most scenarios are rows of a table: starting counters, steps to play,
 * expected counters. A small runner sets up a rig with the player's data, turns each step into its
 * signal and moves the mission on after a won chunk. Separate tests cover a check halfway through
 * a mission, direct access to the database, the integer limit and a container without the player's
 * data.
 */
#include "game/battle/mission/CoreGameplayLevelStreakController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/battle/flow/types/LevelInGameData.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/flow/types/MissionChunkData.h"
#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/flow/types/MissionSignals.h"
#include "game/battle/mission/MissionSystemInstaller.h"
#include "game/battle/mission/difficulty/testing/DifficultyRig.h"
#include "game/core/flow/ProjectSignals.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/signals/SignalBusInstaller.h"

namespace Game::CoreGameplayLevelStreakController_test {
namespace {

using Core::MissionProgressType;
using testing::DifficultyRig;
using testing::MakeMission;

// What the mission flow fires, in the order a player's choices make it.
enum class Step { Start, Lose, Continue, Restart, Win };

// The cases fill this by position, so the order of the fields is part of every table row: {0, 0,
// 1, 3, 0} is a losing streak of 1 and a winning streak of 3.
struct Counters {
    int32_t restarts = 0;
    int32_t continues = 0;
    int32_t losing = 0;
    int32_t winning = 0;
    int32_t raidLosing = 0;
    bool operator==(const Counters&) const = default;
};

// GoogleTest prints values through this operator, so a failed comparison shows named counters
// instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Counters& c) {
    return out << "{restarts " << c.restarts << ", continues " << c.continues << ", losing " << c.losing
               << ", winning " << c.winning << ", raid losing " << c.raidLosing << "}";
}

// Plays the steps on one mission: a win moves on to the next chunk, as
// the flow does two frames after the level's end.
struct StreakRun {
    DifficultyRig rig;
    std::shared_ptr<MissionConfig> mission;

    // The counters are set last, once the rig runs and the mission is in play, so they are what
    // the first step meets.
    StreakRun(MissionProgressType type, int chunks, const Counters& before) {
        rig.Start();
        mission = rig.Play(MakeMission(type, chunks), MissionState::Ongoing);
        CoreGameplayLevelStreakController& s = *rig.streaks;
        s.SetRestartCount(before.restarts);
        s.SetEgpCount(before.continues);
        s.SetRegularLosingStreak(before.losing);
        s.SetRegularWinStreak(before.winning);
        // The raid's streak is built up one loss at a time through its own data: a starting value
        // of 4 takes four calls.
        for (int i = 0; i < before.raidLosing; ++i) {
            rig.player.raid.AddLosingStreak();
        }
    }

    void Play(const std::vector<Step>& steps) {
        for (const Step step : steps) {
            // Fetched anew for each step, because a win may have moved the mission to another
            // chunk.
            std::shared_ptr<MissionChunkData> chunk = mission->GetCurrentChunk();
            switch (step) {
            case Step::Start:
                // The second argument is false for the first chunk and true for the later ones.
                rig.bus->Fire(LevelStartedSignal(*chunk, mission->CurrentChunkIndex > 0));
                break;
            case Step::Lose:
                rig.bus->Fire(Core::LevelEndedSignal(false, chunk->InGameData(), LoseType::NoHealthPoints, false));
                break;
            case Step::Continue:
                rig.bus->Fire(LevelResumeSignal(LoseType::NoHealthPoints, 3));
                break;
            case Step::Restart:
                rig.bus->Fire(MissionRestartSignal{});
                break;
            case Step::Win:
                // The signal goes out before the mission moves on, since the controller asks the
                // mission whether a chunk follows while it handles the end.
                rig.bus->Fire(Core::LevelEndedSignal(true, chunk->InGameData(), LoseType::None, false));
                // After the last chunk the mission stays where it is, so a later step still finds
                // a chunk.
                if (mission->HasNextChunk()) {
                    mission->ChunkCompleted();
                }
                break;
            }
        }
    }

    // Regular counters are read through the controller, the raid's straight from its data, so a
    // raid loss that landed in the wrong place shows up.
    Counters Read() const {
        const CoreGameplayLevelStreakController& s = *rig.streaks;
        return {s.RestartCount(), s.EgpCount(), s.RegularLosingStreak(), s.RegularWinStreak(),
                rig.player.raid.LosingStreak()};
    }
};

struct StreakCase {
    const char* name;
    MissionProgressType type;
    int chunks;
    Counters before;
    std::vector<Step> steps;
    Counters after;
};

// The table's cases run under the suite name Cases/Streaks, so the plain tests below can use the
// name Streaks without sharing this fixture.
class Streaks : public ::testing::TestWithParam<StreakCase> {};

TEST_P(Streaks, MoveAsTheLevelsEnd) {
    const StreakCase& c = GetParam();
    StreakRun run(c.type, c.chunks, c.before);
    run.Play(c.steps);
    EXPECT_EQ(run.Read(), c.after);
}

using S = Step;
using P = MissionProgressType;

// Each case's name becomes part of the test's name, so it must be unique and made of letters and
// digits. As an example, TheNextStartClearsRestartsAndContinues begins with 5 restarts and 6
// continues: the start sets both to 0, the loss makes the losing streak 1, the restart counts 1,
// and the second start clears that again while the losing streak stays.
INSTANTIATE_TEST_SUITE_P(
    Cases, Streaks,
    ::testing::Values(
        // Each loss ends the level, each continue resumes it without a new start.
        StreakCase{"LoseContinueLoseContinue", P::Regular, 1, {0, 0, 1, 3, 0},
                   {S::Start, S::Lose, S::Continue, S::Lose, S::Continue}, {0, 2, 3, 0, 0}},
        StreakCase{"ThreeChunksWonRaiseTheWinStreakOnce", P::Regular, 3, {0, 0, 4, 1, 0},
                   {S::Start, S::Win, S::Start, S::Win, S::Start, S::Win}, {0, 0, 0, 2, 0}},
        StreakCase{"AContinuedLastChunkStillCountsTheWin", P::Regular, 2, {0, 0, 0, 0, 0},
                   {S::Start, S::Win, S::Start, S::Lose, S::Continue, S::Win}, {0, 1, 0, 1, 0}},
        StreakCase{"ALostRaidGoesToTheRaidsStreak", P::RaidEvent, 1, {0, 0, 1, 2, 4},
                   {S::Start, S::Lose}, {0, 0, 1, 2, 5}},
        StreakCase{"AWonRaidChangesNoCounter", P::RaidEvent, 1, {0, 0, 1, 2, 4}, {S::Start, S::Win},
                   {0, 0, 1, 2, 4}},
        StreakCase{"ALossEndsTheWinStreakWhateverTheLosingStreak", P::Regular, 1, {0, 0, 2, 5, 0},
                   {S::Start, S::Lose}, {0, 0, 3, 0, 0}},
        StreakCase{"ARestartCountsUntilTheNextStart", P::Regular, 1, {0, 0, 0, 0, 0},
                   {S::Start, S::Lose, S::Restart, S::Restart}, {2, 0, 1, 0, 0}},
        StreakCase{"TheNextStartClearsRestartsAndContinues", P::Regular, 1, {5, 6, 0, 0, 0},
                   {S::Start, S::Lose, S::Restart, S::Start}, {0, 0, 1, 0, 0}},
        StreakCase{"TheFourXMapCountsAsRegular", P::FourXMap, 1, {0, 0, 3, 0, 0}, {S::Start, S::Win},
                   {0, 0, 0, 1, 0}}),
    [](const ::testing::TestParamInfo<StreakCase>& info) { return std::string(info.param.name); });

// Stops after two of three chunks to show that the streaks have not moved yet, which a check at
// the end alone could not tell. The third win then clears the losing streak of 2 and takes the win
// streak from 4 to 5.
TEST(Streaks, AThreeChunkMissionMovesTheStreaksOnlyAtItsLastChunk) {
    StreakRun run(MissionProgressType::Regular, 3, {0, 0, 2, 4, 0});
    run.Play({Step::Start, Step::Win, Step::Start, Step::Win});
    EXPECT_EQ(run.Read(), (Counters{0, 0, 2, 4, 0})) << "nothing before the last chunk";
    run.Play({Step::Start, Step::Win});
    EXPECT_EQ(run.Read(), (Counters{0, 0, 0, 5, 0}));
    EXPECT_EQ(run.rig.streaks->GetLosingStreak(MissionProgressType::Regular), 0);
}

TEST(Streaks, LiveInTheKeyValueDatabaseAndNowhereElse) {
    StreakRun run(MissionProgressType::Regular, 1, {});
    Data::LocalData& local = run.rig.player.local;
    // Written past the controller, so a value cached there would show as a wrong read. One key
    // comes from the constant and the other is spelled out, which also pins the stored name.
    local.SetIntDirect(CoreGameplayLevelStreakController::LosingStreakKey, 7);
    local.SetIntDirect("levelWinStreak", 2);
    EXPECT_EQ(run.rig.streaks->RegularLosingStreak(), 7) << "read through on every access";
    EXPECT_EQ(run.rig.streaks->GetLosingStreak(MissionProgressType::Regular), 7);
    // The loss takes the losing streak from 7 to 8 and the win streak from 2 to 0; the continue
    // and the restart add one each to the counts the start had cleared.
    run.Play({Step::Start, Step::Lose, Step::Continue, Step::Restart});
    // The default of -1 tells a key that was never written from a stored 0.
    EXPECT_EQ(local.GetIntDirect("levelRestartCount", -1), 1);
    EXPECT_EQ(local.GetIntDirect("levelEgpCount", -1), 1);
    EXPECT_EQ(local.GetIntDirect("levelLosingStreak", -1), 8);
    EXPECT_EQ(local.GetIntDirect("levelWinStreak", -1), 0);

    // The flag is cleared first, so finding it set later proves that the raid loss itself marked
    // the data as changed.
    run.rig.player.raid.SetIsDirty(false);
    run.rig.streaks->AddLosingStreak(MissionProgressType::RaidEvent);
    EXPECT_EQ(run.rig.streaks->GetLosingStreak(MissionProgressType::RaidEvent), 1);
    EXPECT_TRUE(run.rig.player.raid.IsDirty()) << "the raid's data goes with the next save";
}

TEST(Streaks, AStreakAtTheIntMaximumStaysThere) {
    // 2147483647 is the largest int32_t; one more loss must leave it as it is.
    StreakRun run(MissionProgressType::Regular, 1, {0, 0, 2147483647, 0, 0});
    run.Play({Step::Start, Step::Lose});
    EXPECT_EQ(run.rig.streaks->RegularLosingStreak(), 2147483647);
}

// Binds the controller and its signals but no player data, so both data pointers stay null.
TEST(Streaks, WithoutThePlayersDataTheyReadZeroAfterOneError) {
    kit::LogCapture log;
    kit::DiContainer container{"Mission"};
    kit::SignalBusInstaller::Install(container);
    LevelSignals::DeclareSignals(container);
    Core::ProjectSignals::DeclareSignals(container);
    MissionSystemInstaller::DeclareSignals(container);
    container.BindInterfacesAndSelfTo<CoreGameplayLevelStreakController>().AsSingle();
    container.Start();
    auto& streaks = container.Resolve<CoreGameplayLevelStreakController>();
    streaks.OnAllInitFinished();
    auto mission = MakeMission(MissionProgressType::Regular);
    container.Resolve<kit::SignalBus>().Fire(
        Core::LevelEndedSignal(false, mission->GetCurrentChunk()->InGameData(), LoseType::NoHealthPoints, false));
    streaks.SetEgpCount(4);
    EXPECT_EQ(streaks.EgpCount(), 0);
    EXPECT_EQ(streaks.GetLosingStreak(MissionProgressType::RaidEvent), 0);
    // Five accesses meet the absent local data: three from the loss (a write, then a read and a
    // write), one from the setter and one from the getter. Only the first is logged.
    EXPECT_EQ(log.CountContaining("the player's data has no LocalData"), 1u);
    EXPECT_EQ(log.CountContaining("the player's data has no RaidEventData"), 1u);
}

} // namespace
} // namespace Game::CoreGameplayLevelStreakController_test
