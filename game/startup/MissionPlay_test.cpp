#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/startup/testing/MissionPlayRig.h"

namespace Game {
namespace {

using testing::MissionPlayRig;

// The shipped test level: one tanker broadside ahead of the start heading.
const LevelIdentifier TestLevel(900, LevelType::Regular);

// Each run starts a new player's game, presses Play at the title scene and
// plays the test level with two counted torpedoes.
struct MissionPlay : ::testing::TestWithParam<bool> {
    MissionPlay() : rig(TestLevel, 2) {}
    void SetUp() override {
        ASSERT_TRUE(rig.StepUntilTitle()) << rig.Problems();
        rig.UseNewAmmunitionLoseConditions(GetParam());
        ASSERT_TRUE(rig.PressPlayAndStepUntilOngoing()) << rig.Problems();
        ASSERT_NE(rig.InGameData(), nullptr);
        ASSERT_NE(rig.Guns(), nullptr);
        ASSERT_NE(rig.Guns()->Current(), nullptr) << rig.Problems();
        rig.Step(2); // the aim takes the joystick a frame after the start
    }
    MissionPlayRig rig;
};

TEST_P(MissionPlay, ATorpedoAimedAtTheShipSinksItAndWinsTheLevel) {
    EXPECT_EQ(rig.InGameData()->TorpedoesLeft, 2);
    EXPECT_EQ(rig.Guns()->Current()->ControlledGun()->Identifier(), "TorpedoLauncher");
    // Away from the ship and back onto it, through the stick.
    ASSERT_TRUE(rig.AimAt(25.0f)) << rig.AimYaw();
    ASSERT_TRUE(rig.AimAt(0.0f, 0.5f)) << rig.AimYaw();
    rig.PressFire();
    EXPECT_EQ(rig.InGameData()->TorpedoesLeft, 1);
    ASSERT_TRUE(rig.StepUntil([this] { return rig.LevelEnded(); }, 60 * 40)) << rig.Problems();
    EXPECT_TRUE(rig.Won());
    rig.StepSeconds(3.0);
    EXPECT_EQ(rig.Journal(), (std::vector<std::string>{"GameplayWillStart", "LevelStarted", "PlayerFired",
                                                       "UnitDestroyed", "LevelEnded(win)"}))
        << rig.Problems();
    EXPECT_EQ(rig.FrameOf("GameLoseRequest"), -1);
}

TEST_P(MissionPlay, ALastTorpedoThatMissesLosesTheLevelOnceItsRunIsOver) {
    ASSERT_TRUE(rig.AimAt(40.0f)) << rig.AimYaw();
    rig.PressFire();
    rig.StepSeconds(2.5); // the launcher's shot delay and reload
    rig.PressFire();
    EXPECT_EQ(rig.InGameData()->TorpedoesLeft, 0);
    EXPECT_EQ(rig.FrameOf("GameLoseRequest"), -1) << "the last torpedo may still hit";
    ASSERT_TRUE(rig.StepUntil([this] { return rig.LevelEnded(); }, 60 * 40)) << rig.Problems();
    EXPECT_FALSE(rig.Won());
    EXPECT_EQ(rig.LastLoseType(), LoseType::TorpedoFinished);
    EXPECT_EQ(rig.Journal(), (std::vector<std::string>{"GameplayWillStart", "LevelStarted", "PlayerFired",
                                                       "PlayerFired", "GameLoseRequest", "LevelEnded(loss)"}));
}

INSTANTIATE_TEST_SUITE_P(BothLoseRules, MissionPlay, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "NewRule" : "OldRule"; });

} // namespace
} // namespace Game
