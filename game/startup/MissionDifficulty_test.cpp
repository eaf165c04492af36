/*
 * Plays missions against the difficulty system and checks how the stored rating moves and what it
 * does to the player's damage. DifficultyRun joins a mission run with a fixed clock, the player's
 * data, the streak counters and the difficulty system, and its helpers each play one step of a
 * mission. A level takes the stored rating when it is made, and the mission's outcome is written
 * back for the next one. Begin therefore comes first, Continue and GiveUp need the lose screen
 * that Lose opens, and a mission has to end in Win or GiveUp before the next Begin.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>

#include "game/battle/hud/types/EgpReward.h"
#include "game/battle/mission/CoreGameplayLevelStreakController.h"
#include "game/battle/mission/difficulty/AdaptiveDifficultyRatingHandler.h"
#include "game/battle/mission/difficulty/CoreGameplayDifficultyController.h"
#include "game/battle/mission/difficulty/DifficultySystemInstaller.h"
#include "game/core/util/time/ITimeProvider.h"
#include "game/core/startup/IInitializableAfterAll.h"
#include "game/data/player/DifficultyDataContainer.h"
#include "game/data/player/LocalData.h"
#include "game/data/player/RaidEventData.h"
#include "game/data/storage/DataBaseService.h"
#include "game/startup/testing/MissionRunRig.h"

namespace Game::MissionDifficulty_test {
namespace {

using Core::MissionProgressType;
using testing::MissionRunRig;

// Time stands still, so no days go by between missions and the section's decay_decrease cannot mix
// into the expected ratings.
class FixedClock final : public Online::ITimeProvider {
public:
    kit::DateTime UtcNow() const override { return {2025, 6, 1, 8, 0, 0, kit::DateTimeKind::Utc}; }
};

// The shipped difficulty section, switched on for the regular progression:
// every second clean win in a row adds 3, a continue takes 1, a give-up 2
// more, the rating held between 1 and 30; the player's damage halves at a
// rating of 20 and above.
constexpr const char* DifficultySection = R"({
  "adaptiveDifficultyConfiguration": {"adaptive_difficulty_data": [{
    "is_enabled": true, "progress_type": "Regular", "win_count": 2, "win_increase": 3, "give_up_decrease": 2,
    "egp_decrease": 1, "day_count": 3, "decay_decrease": 1,
    "rating_interval_data": [{"level": 1, "min_rating": 1, "max_rating": 30}]}]},
  "playerDamageScalingConfiguration": {"scale_data": [{"is_enabled": true, "progress_type": "Regular",
    "scale_points": [{"level": 19, "precision_shot_reduction": 0, "damage_multiplier": 1},
                     {"level": 20, "precision_shot_reduction": 0, "damage_multiplier": 0.5}]}]}
})";

// The mission run with the player's local values, the raid's data and the
// stored ratings, the streak counters and the difficulty system installed
// as the mission scene's installer does.
struct DifficultyRun {
    // Members are destroyed in reverse order, so the clock, the database and the data containers
    // stand before the rig that uses them and outlive it. The database stands before the local
    // values for the same reason.
    FixedClock clock;
    Pellan::Morsk::DB::DataBaseService db;
    Data::LocalData local;
    Data::RaidEventData raid;
    Data::DifficultyDataContainer difficulty;
    MissionRunRig rig{
        [](Pellan::PellanKeltaIntegration::RemoteConfig::testing::ConfigTestbed& bed) {
            bed.WriteAsset("Configs/Pellan.PellanKeltaIntegration.Load.CoreGameplayDifficultyConfigurationDeserialized"
                           ".json",
                           DifficultySection);
        },
        [this](kit::DiContainer& mission) {
            mission.BindInstance<Online::ITimeProvider>(clock);
            mission.BindInterfacesAndSelfTo<CoreGameplayLevelStreakController, Core::IInitializableAfterAll>()
                .AsSingle();
            mission.Install<DifficultySystemInstaller>();
        }};
    CoreGameplayLevelStreakController* streaks = nullptr;

    // The rating is stored before the listeners run and before a mission is asked for, so the
    // first level already plays at it: a run built with 10 reports a LevelRating of 10.
    explicit DifficultyRun(uint32_t storedRating) {
        db.Init({});
        local.UseDatabase(&db);
        difficulty.UseTimeProvider(&clock);
        difficulty.SetDifficultyRating(MissionProgressType::Regular, storedRating);
        rig.data.Use({&rig.transient, &rig.progress, &rig.currencies, &rig.ammunition, &local, &raid, &difficulty},
                     {});
        for (Core::IInitializableAfterAll* listener :
             rig.mission->ResolveAll<Core::IInitializableAfterAll>(kit::Lookup::Local)) {
            listener->OnAllInitFinished();
        }
        streaks = &rig.mission->Resolve<CoreGameplayLevelStreakController>();
        // A level with a ship to sink does not end by itself when it goes on.
        rig.world->enemiesPerLevel = 1;
    }

    uint32_t Stored() const { return difficulty.GetDifficultyRating(MissionProgressType::Regular); }
    // The rating the running level was played at.
    int64_t LevelRating() {
        // Read from the running level's own parameters, not from the stored data, which may move
        // on while the level is played. std::get throws if the parameter is held as anything but
        // an int64_t.
        return std::get<int64_t>(
            rig.manager->CurrentMissionConfig->GetCurrentChunk()->InGameData()->DifficultyParameters.At(
                "difficultyRating"));
    }
    void Begin() {
        rig.RequestMission();
        ASSERT_TRUE(rig.StepUntilOngoing()) << rig.Problems();
    }
    void Lose() {
        rig.EndLevel(false, LoseType::NoHealthPoints);
        for (int i = 0; i < 10 && !rig.LoseScreenOpen(); ++i) {
            rig.Step();
        }
        ASSERT_TRUE(rig.LoseScreenOpen());
    }
    void Continue() {
        // Three torpedoes and no heal.
        rig.LoseProperties()->RewardGranted.SafeInvoke(Core::UI::EgpReward(3, 0));
        rig.Step(2);
    }
    void GiveUp() {
        // The abort gets a frame of its own to end the mission before the unload request, which is
        // fired here in place of the game flow, arrives.
        rig.LoseProperties()->OnAbort.SafeInvoke(false);
        rig.Step();
        rig.bus->Fire(MissionUnloadRequestSignal{});
        rig.Step(2);
    }
    void Win() {
        rig.EndLevel(true);
        for (int i = 0; i < 900 && !rig.WinScreenOpen(); ++i) {
            rig.Step();
        }
        ASSERT_TRUE(rig.WinScreenOpen());
        rig.bus->Fire(MissionWinUiDismissSignal{});
        rig.Step();
        rig.bus->Fire(MissionUnloadRequestSignal{});
        rig.Step(2);
    }
};

// The stored rating goes 10, 8, 11, 9. Two continues take 1 each, and the win after them only
// brings the streak to 1, so it adds nothing. The next win reaches win_count 2 and adds 3. The
// give-up, with no continue before it, takes 2.
TEST(MissionDifficulty, TheRatingFollowsThePlayersMissionsThroughTheirStreaks) {
    DifficultyRun run(10);
    run.Begin();
    EXPECT_EQ(run.LevelRating(), 10);
    run.Lose();
    run.Continue();
    run.Lose();
    run.Continue();
    EXPECT_EQ(run.streaks->EgpCount(), 2);
    EXPECT_EQ(run.streaks->RegularLosingStreak(), 2);
    run.Win();
    EXPECT_EQ(run.streaks->RegularLosingStreak(), 0);
    EXPECT_EQ(run.streaks->RegularWinStreak(), 1);
    EXPECT_EQ(run.Stored(), 8u) << "two continues";

    run.Begin();
    EXPECT_EQ(run.LevelRating(), 8);
    EXPECT_EQ(run.streaks->EgpCount(), 0) << "cleared by the level start";
    run.Win();
    EXPECT_EQ(run.Stored(), 11u) << "the second clean win in a row";

    run.Begin();
    run.Lose();
    run.GiveUp();
    EXPECT_EQ(run.streaks->RegularWinStreak(), 0);
    EXPECT_EQ(run.Stored(), 9u) << "given up";
    EXPECT_EQ(run.rig.Problems(), "");
}

TEST(MissionDifficulty, TheStoredRatingDecidesThePlayersDamageOfTheLevel) {
    // 19 is the last scale point with full damage; 25 lies past the last point and still gets the
    // halving of point 20.
    for (const auto& [stored, taken] : {std::pair<uint32_t, int>{19, 100}, std::pair<uint32_t, int>{25, 50}}) {
        SCOPED_TRACE(stored);
        DifficultyRun run(stored);
        run.Begin();
        Weapons::Testing::TestGameUnit& enemy = *run.rig.world->spawned[0];
        auto info = std::make_shared<Weapons::DamageOperationInfo>(
            std::make_shared<Weapons::DamageOperationData>(100), &enemy, Weapons::OwnerRef::Named("Player"));
        // Far more health than the hit's 100 points, so the unit survives and the loss shows the
        // whole damage.
        enemy.health.baseHealth = 1000;
        enemy.health.currentHealth = 1000;
        run.rig.bus->AbstractFire(Weapons::DamageRegistrationRequestSignal(std::move(info)));
        // No frame is stepped after the signal, so the damage has to be taken while it is fired:
        // 100 * 0.5 = 50 at a rating of 25.
        EXPECT_EQ(1000 - enemy.CurrentHealthPoints(), taken);
    }
}

} // namespace
} // namespace Game::MissionDifficulty_test
