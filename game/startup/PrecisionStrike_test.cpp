/*
 * Plays a shipped level with one aimed torpedo and checks that a precision strike is reported,
 * counted and paid for in rounds. The configuration is changed at the title, before play is
 * pressed, and the strike is caught by a listener on the mission's signal bus. Counts taken before
 * the shot are then compared with those after the strike, and the level is left to run to its win.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/battle/units/kinds/IGameUnit.h"
#include "game/battle/weapons/precision/PrecisionMechanicHandler.h"
#include "game/battle/weapons/types/HealthSignals.h"
#include "game/battle/weapons/types/IProjectile.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/gameplay/CoreGameConfiguration.h"
#include "game/data/config/sections/precision/PrecisionConfiguration.h"
#include "game/startup/testing/MissionPlayRig.h"

namespace Game::PrecisionStrike_test {
namespace {

using testing::MissionPlayRig;

// The shipped test level: one tanker broadside ahead of the start heading.
const LevelIdentifier TestLevel(900, LevelType::Regular);

// The whole game with precision hits switched on (they ship off) and three
// rounds a strike: a torpedo fired at the tanker strikes its middle zone, and
// the ammunition rewards pay the strike.
TEST(PrecisionStrike, ATorpedoInTheTankersMiddleIsAStrikeThatPaysItsRounds) {
    MissionPlayRig rig(TestLevel, 2);
    ASSERT_TRUE(rig.StepUntilTitle()) << rig.Problems();
    auto* config =
        MissionPlayRig::Find<Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager>(Core::SceneContextType::Project);
    ASSERT_NE(config, nullptr);
    // Set before the mission starts, because the handler is expected to be hooked as soon as the
    // level is running.
    config->Get<Pellan::PellanKeltaIntegration::Load::PrecisionConfiguration>().PrecisionHitActive = true;
    config->Get<Pellan::PellanKeltaIntegration::Load::CoreGameConfiguration>().TorpedoRewardForPrecisionHit = 3;
    ASSERT_TRUE(rig.PressPlayAndStepUntilOngoing()) << rig.Problems();
    auto* precision = MissionPlayRig::Find<Weapons::PrecisionMechanicHandler>(Core::SceneContextType::Mission);
    ASSERT_NE(precision, nullptr);
    EXPECT_TRUE(precision->IsHooked());
    rig.Step(2);

    std::vector<std::string> strikes;
    kit::Disposable listening = rig.MissionBus()->Subscribe<Weapons::PrecisionStrikeSignal>(
        [&strikes](const Weapons::PrecisionStrikeSignal& strike) {
            // Each strike becomes one line of text, so the comparison below checks the number of
            // strikes, the presence of a unit and the projectile together.
            strikes.push_back((strike.GameUnit != nullptr ? "unit " : "none ") +
                              (strike.Projectile != nullptr ? strike.Projectile->Identifier() : "none"));
        });
    // Both numbers are read before firing. With 10 of each, the stock would end at 10 - 1 + 3 = 12
    // and the level's total at 13, since firing does not lower the total.
    const int32_t stock = rig.Ammunition()->StockOf("BasicTorpedo");
    const int32_t total = rig.InGameData()->TotalTorpedoesForThisLevel;

    ASSERT_TRUE(rig.AimAt(0.0f, 0.5f)) << rig.AimYaw();
    rig.PressFire();
    // Also stops when the level ends, so a miss fails at the comparison below without using up all
    // 2400 frames.
    ASSERT_TRUE(rig.StepUntil([&] { return !strikes.empty() || rig.LevelEnded(); }, 60 * 40)) << rig.Problems();
    EXPECT_EQ(strikes, std::vector<std::string>{"unit BasicTorpedoHead"}) << rig.Problems();
    LevelInGameData* level = rig.InGameData();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->PerfectHitCount, 1);
    EXPECT_EQ(level->RewardedTorpedoCount, 3);
    EXPECT_EQ(level->TotalTorpedoesForThisLevel, total + 3);
    EXPECT_EQ(rig.Ammunition()->StockOf("BasicTorpedo"), stock - 1 + 3) << "one fired, three paid";
    ASSERT_TRUE(rig.StepUntil([&] { return rig.LevelEnded(); }, 60 * 40)) << rig.Problems();
    EXPECT_TRUE(rig.Won());
}

} // namespace
} // namespace Game::PrecisionStrike_test
