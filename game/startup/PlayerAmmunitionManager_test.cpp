/*
 * Checks how shots are counted and when an empty stock ends the level. Each test starts from
 * AmmunitionRun, which has already stepped to a running level, then shoots and lets time pass
 * around LoseDelay. The outcome is read from the level's data and from the frames of the recorded
 * win or loss, where -1 means that it did not happen.
 */
#include "game/battle/player/ammo/PlayerAmmunitionManager.h"

#include <gtest/gtest.h>

#include <string>

#include "game/battle/flow/types/CoreSignals.h"
#include "game/startup/testing/MissionRunRig.h"

namespace Game {
namespace {

using testing::MissionRunRig;

// The stand-in ammunition on a level of 5 base torpedoes and one enemy.
struct AmmunitionRun : MissionRunRig {
    // The checks here are EXPECT because a fatal ASSERT returns from its function with a value,
    // which a constructor does not allow.
    AmmunitionRun() {
        world->enemiesPerLevel = 1;
        RequestMission();
        EXPECT_TRUE(StepUntilOngoing());
        ammunition = &mission->Resolve<Player::PlayerAmmunitionManager>();
    }
    LevelInGameData& Data() { return *manager->CurrentMissionConfig->GetCurrentChunk()->InGameData(); }
    Player::PlayerAmmunitionManager* ammunition = nullptr;
};

TEST(PlayerAmmunitionStandIn, EveryShotSpendsATorpedoAndTheLastOneLosesTheLevelIfNothingEndsItFirst) {
    AmmunitionRun run;
    EXPECT_EQ(run.Data().TorpedoesLeft, 5);
    run.missionBus->Fire(CoreSignals::AddHardLevelTorpedoes(2));
    EXPECT_EQ(run.Data().TorpedoesLeft, 7);
    for (int i = 0; i < 7; ++i) {
        run.Shoot();
    }
    // The stock was 5 + 2 = 7, so this eighth shot must leave the count at 0 and the used total at
    // 7.
    run.Shoot(); // nothing left to spend
    EXPECT_EQ(run.Data().TorpedoesLeft, 0);
    int32_t basic = 0;
    EXPECT_TRUE(run.Data().TorpedoesTypesUsed.TryGetValue("BasicTorpedo", basic));
    EXPECT_EQ(basic, 7);
    // The two waits bracket the delay: 0.1 seconds before it there is no loss, and 0.1 seconds
    // after it there is one.
    run.StepSeconds(Player::PlayerAmmunitionManager::LoseDelay - 0.1);
    EXPECT_EQ(run.FrameOf("LevelEnded(loss)"), -1) << "the last torpedo may still hit";
    run.StepSeconds(0.2);
    EXPECT_GE(run.FrameOf("LevelEnded(loss)"), 0);
    EXPECT_EQ(run.lastLoseType, LoseType::TorpedoFinished);
    EXPECT_TRUE(run.log.Contains("PlayerAmmunitionManager is a stand-in"));
}

TEST(PlayerAmmunitionStandIn, ALastTorpedoThatSinksTheLastTargetWinsTheLevel) {
    AmmunitionRun run;
    for (int i = 0; i < 5; ++i) {
        run.Shoot();
    }
    run.Step(30);
    run.Destroy(*run.world->spawned[0]);
    // Waits the whole delay again after the win, so a loss still pending from the last shot would
    // have shown up by now.
    run.StepSeconds(Player::PlayerAmmunitionManager::LoseDelay);
    EXPECT_GE(run.FrameOf("LevelEnded(win)"), 0);
    EXPECT_EQ(run.FrameOf("LevelEnded(loss)"), -1);
}

TEST(PlayerAmmunitionStandIn, AContinueWithTorpedoesGivesTheLevelItsShotsBack) {
    AmmunitionRun run;
    for (int i = 0; i < 5; ++i) {
        run.Shoot();
    }
    run.StepSeconds(Player::PlayerAmmunitionManager::LoseDelay + 0.1);
    ASSERT_TRUE(run.LoseScreenOpen());
    run.LoseProperties()->RewardGranted.SafeInvoke(Core::UI::EgpReward(3, 0));
    run.Step();
    EXPECT_EQ(run.ammunition->TorpedoesLeft(), 3);
    EXPECT_EQ(run.Data().TorpedoesLeft, 3);
}

} // namespace
} // namespace Game
